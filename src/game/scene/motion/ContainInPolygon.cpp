#include "game/scene/motion/ContainInPolygon.h"

#include "engine/input/Collider.h"
#include "toolkit/geometry/Geometry.h"

namespace plumette {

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
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        const Vec2 foot = Line::GetNormalIntersectOnLine(from, to, place);
        const Vec2 onEdge = glm::clamp(foot, glm::min(from, to), glm::max(from, to));
        if (i == 0 || glm::distance(onEdge, place) < glm::distance(nearest, place))
            nearest = onEdge;
    }
    target.SetPosition({nearest, target.Position().z});
}

} // namespace plumette
