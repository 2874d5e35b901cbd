/*
 * Loads small scenes written as text and asks which colliders lie under a point. Under sends a ray
 * from z = -100, then makes a point test, and joins the names found by both. A collider that
 * answered both would be named twice, so a name expected once also shows that only one of the two
 * queries sees that shape.
 */
#include "engine/input/Collider.h"
#include "support/TestScene.h"

namespace plumette {
namespace {

/// The names of what lies under a point: by ray from the front, then by point test.
std::string Under(Vec2 point, LayerMask layers = LayerMask::Everything()) {
    std::vector<ColliderHit> byRay, byPoint;
    RaycastAll({.origin = Vec3(point, -100)}, layers, byRay);
    OverlapPointAll(point, layers, byPoint);
    std::string names;
    for (const auto& hits : {byRay, byPoint}) {
        for (const ColliderHit& hit : hits)
            names += (names.empty() ? "" : " ") + hit.collider->Object().Name();
    }
    return names;
}

TEST(Colliders, EachShapeFollowsItsTransform) {
    LoadTestScene(R"(
- {name: Turned, position: [100, 0], rotation: 45, components: {BoxCollider: {size: [20, 20]}}}
- {name: Flat, position: [200, 0], scale: [-2, 2, 0], components: {BoxCollider: {size: [10, 10], center: [5, 0]}}}
- {name: Shrunk, position: [300, 0], scale: 0, components: {BoxCollider: {size: [10, 10]}}}
- {name: Quad, position: [400, 0], scale: [40, 10], components: {MeshCollider: {}}}
- {name: Box2D, position: [500, 0], rotation: 90, components: {BoxCollider2D: {size: [40, 10], offset: [20, 0]}}}
- name: Notched
  position: [600, 0, -900]
  components: {PolygonCollider2D: {points: [[0, 0], [40, 0], [40, 40], [20, 10], [0, 40]]}}
)");
    // Turned reaches 14.1 along its axes once rotated by 45, so (113, 0) is inside and (109, 9) is
    // not. Flat has its center mirrored to x = 190 and spans 180 to 200. Notched lies at z = -900,
    // behind the ray's start, and is still found; its notch dips to y = 10 at x = 620.
    const std::pair<Vec2, std::string_view> cases[] = {
        {{113, 0}, "Turned"}, {{109, 9}, ""},     {{181, 9}, "Flat"},    {{201, 0}, ""},
        {{300, 0}, ""},       {{400, 0}, "Quad"}, {{419, -4}, "Quad"},   {{400, 6}, ""},
        {{504, 39}, "Box2D"}, {{510, 1}, ""},     {{620, 5}, "Notched"}, {{620, 20}, ""}};
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(Under(point), expected) << point.x << "," << point.y;
}

TEST(Colliders, RaysSeeOnlyWhatIsActiveAheadAndInTheMask) {
    LoadTestScene(R"(
- {name: Far, position: [0, 0, 50], layer: GUI, components: {BoxCollider: {}}}
- {name: Near, components: {BoxCollider: {}}}
- {name: Behind, position: [0, 0, -200], components: {BoxCollider: {}}}
- {name: Off, components: {BoxCollider: {enabled: false}}}
)");
    EXPECT_EQ(Under({}), "Near Far");
    EXPECT_EQ(Under({}, LayerMask::Of({"GUI"})), "Far");

    ObjectAt("Far").SetActive(false);
    ObjectAt("Far").GetTransform().SetPosition({5, 0, 0});
    DestroyNow(&ObjectAt("Near"));
    // The two results are joined, so one check covers both the old place and the new one.
    EXPECT_EQ(Under({}) + Under({5, 0}), "");
    EXPECT_EQ(ComponentAt<Collider>("Far").WorldBounds(), (Bounds{{5, 0, 0}, Vec3(1)}));
    EXPECT_EQ(ComponentAt<Collider>("Far").ActiveBounds().size, Vec3(0));
}

} // namespace
} // namespace plumette
