/*
 * Keeps a target inside a polygon by reacting to its notifications instead of checking every
 * frame. A target outside is projected onto each edge in turn, and the nearest of these points
 * becomes its new place.
 */
#include "game/scene/motion/ContainInPolygon.h"

#include "base/Math.h"
#include "engine/input/Collider.h"

#include <algorithm>

namespace plumette {
namespace {

// The limits may come in either order, since an edge can run either way and std::clamp needs the
// lower one first.
float ClampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

/// The point of the edge from `s` to `e` nearest to `p`.
Vec2 ProjectOnEdge(Vec2 s, Vec2 e, Vec2 p) {
    // Level and upright edges are handled apart because the general formula divides by the slope
    // and by the difference in x. An edge of no length ends here too and yields its single point.
    if (s.y == e.y)
        return {ClampBetween(p.x, s.x, e.x), s.y};
    if (s.x == e.x)
        return {s.x, ClampBetween(p.y, s.y, e.y)};
    const float slope = (e.y - s.y) / (e.x - s.x);
    const float intercept = s.y - slope * s.x;
    // Where the perpendicular through the point meets the edge's line, held between the ends. For
    // an edge from (0, 0) to (4, 4), the point (0, 2) lands on (1, 1) and (10, 10) on the end (4,
    // 4).
    const float x = ClampBetween((p.y + p.x / slope - intercept) / (slope + 1 / slope), s.x, e.x);
    return {x, intercept + slope * x};
}

} // namespace

void ContainInPolygon::Describe(Fields<ContainInPolygon>& fields) {
    fields.Inherit<Observer>();
    fields.Add("m_Collider", &ContainInPolygon::m_Collider).Add("m_Target", &ContainInPolygon::m_Target);
}

void ContainInPolygon::SetTarget(Subject* target) {
    if (target) {
        target->RegisterObserver(this);
        m_Target = target;
    }
}

void ContainInPolygon::OnNotify(ISubject&, const Value&) {
    if (m_Target)
        ContainTarget();
}

void ContainInPolygon::OnStart() {
    Observer::OnStart();
    // A target that was only stored in the field is not yet observed; SetTarget registers with it.
    SetTarget(m_Target);
}

void ContainInPolygon::ContainTarget() {
    Transform& target = m_Target->GetTransform();
    const Vec2 place = target.Position();
    if (m_Collider->OverlapPoint(place))
        return;

    const std::vector<Vec2> corners = m_Collider->WorldPoints();
    Vec2 nearest = place;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first and so closes the outline.
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        const Vec2 onEdge = ProjectOnEdge(from, to, place);
        // The first edge is taken unconditionally: the search starts from the target's own place,
        // at distance 0, which no edge could beat.
        if (i == 0 || glm::distance(onEdge, place) < glm::distance(nearest, place))
            nearest = onEdge;
    }
    target.SetPosition({nearest, target.Position().z});
}

} // namespace plumette
