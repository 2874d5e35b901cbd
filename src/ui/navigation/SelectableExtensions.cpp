/*
 * Picks the nearest of a list of controls to a given one, either anywhere or on one side of it.
 * Both searches share one scan, which filters the candidates and compares distances; the
 * directional search hands it an extra test on where a candidate lies. That test takes its
 * direction and two corners from a table indexed by canvas::Direction.
 */
#include "ui/navigation/SelectableExtensions.h"

namespace plumette {
namespace {

using canvas::Selectable;

/// An edge of a rectangle: its ends as seen when looking out of it, as indices of the world corners.
struct QuadrantInfo {
    size_t leftCorner;
    size_t rightCorner;
    Vec2 direction;
};

/// By canvas::Direction.
constexpr QuadrantInfo kQuadrants[] = {{1, 2, {0, 1}}, {3, 0, {0, -1}}, {0, 1, {-1, 0}}, {2, 3, {1, 0}}};

Vec2 PlaceOf(const Selectable& selectable) {
    return selectable.GetTransform().Position();
}

Selectable* FindNearest(const Selectable& from, const SelectableList& candidates, const auto& acceptsPlace) {
    Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        // The control itself must be skipped: at distance 0 it would beat all the others.
        if (!candidate || candidate == &from || !candidate->Object().IsActiveInHierarchy() ||
            candidate->Links.mode == canvas::NavigationMode::None || !acceptsPlace(PlaceOf(*candidate)))
            continue;
        if (const float distance = glm::distance(PlaceOf(*candidate), PlaceOf(from));
            distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace

Selectable* FindNearestSelectable(const Selectable& selectable, const SelectableList& candidates,
                                  canvas::Direction direction) {
    const QuadrantInfo& quadrant = kQuadrants[static_cast<size_t>(direction)];
    const auto corners = selectable.GetRect().WorldCorners();
    return FindNearest(selectable, candidates, [&](Vec2 place) {
        const auto angleFrom = [&](Vec2 origin) {
            return GetSignedAngle(quadrant.direction, place - origin);
        };
        // The first test drops what lies behind. Looking up, a place straight below is some 175
        // degrees from the left corner and -175 from the right, which passes both corner tests.
        return std::abs(angleFrom(PlaceOf(selectable))) <= 90 &&
               angleFrom(corners[quadrant.leftCorner]) >= -45 &&
               angleFrom(corners[quadrant.rightCorner]) <= 45;
    });
}

Selectable* FindNearestSelectable(const Selectable& selectable, const SelectableList& candidates) {
    return FindNearest(selectable, candidates, [](Vec2) { return true; });
}

// From (0, 1) to (1, 0) the cross product is -1, so the result is +90.
float GetSignedAngle(Vec2 from, Vec2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float angle = glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to)));
    return cross < 0 ? angle : -angle;
}

} // namespace plumette
