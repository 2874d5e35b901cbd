/*
 * Compares line, polygon and collider geometry with results that can be worked out on paper. The
 * line and triangulation tests call static functions on plain points. The Notch scene then shows
 * one polygon feeding a mesh, a collider and the inside test together, away from the origin so
 * that local and world coordinates cannot be confused.
 */
#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestScene.h"
#include "toolkit/geometry/Polygon.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

// Parallel lines have no crossing, which is reported as NaN, so callers have to test for it before
// using the point. The projection works for slanted lines: (0, 2) falls on y = x at (1, 1). For a
// level or upright line at least one coordinate of the foot is NaN.
TEST(Line, CrossesAlsoAVerticalLineButProjectsOnlyOntoASlantedOne) {
    EXPECT_EQ(Line::GetIntersection({0, 0}, {3, 3}, {0, 2}, {2, 0}), Vec2(1, 1));
    EXPECT_EQ(Line::GetIntersection({0, 0}, {3, 3}, {2, 0}, {2, 9}), Vec2(2, 2));
    EXPECT_TRUE(std::isnan(Line::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}).x));
    EXPECT_EQ(Line::GetNormalIntersectOnLine({0, 0}, {4, 4}, {0, 2}), Vec2(1, 1));
    EXPECT_EQ(Line::GetNormalIntersectOnLine({0, 2}, {2, 0}, {0, 0}), Vec2(1, 1));
    for (const auto& [a, b] : {std::pair<Vec2, Vec2>{{0, 1}, {4, 1}}, {{1, 0}, {1, 4}}}) {
        const Vec2 foot = Line::GetNormalIntersectOnLine(a, b, {3, 7});
        EXPECT_TRUE(std::isnan(foot.x) || std::isnan(foot.y)) << foot.x << ", " << foot.y;
    }
}

// A simple polygon with n corners gives n - 2 triangles of three indices each: 2 for the clockwise
// square, 3 for the counterclockwise shape with a notch. Corners on one line, edges that cross and
// an empty list give no indices at all.
TEST(Polygon, TriangulatesEitherWindingAndRefusesWhatIsNotSimple) {
    const std::pair<std::vector<Vec2>, size_t> cases[] = {{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
                                                          {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 3},
                                                          {{{0, 0}, {1, 1}, {2, 2}}, 0},
                                                          {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0},
                                                          {{}, 0}};
    for (const auto& [corners, triangles] : cases)
        EXPECT_EQ(Polygon::Triangulate(corners).size(), 3 * triangles);
}

TEST(Polygon, ShapesItsRendererAndColliderAndKnowsItsInside) {
    LoadTestScene(R"(
- name: Notch
  position: [100, 0]
  components:
    MeshRenderer: {}
    MeshCollider: {}
    Polygon: {m_Vertices: [[0, 0], [8, 0], [8, 4], [4, 1], [0, 4]], m_UseColliderDepth: true, m_ColliderDepth: 2}
)");
    const auto& polygon = ComponentAt<Polygon>("Notch");
    // In local coordinates this is (4, 3), above the notch at (4, 1): within the bounding box but
    // outside the polygon.
    EXPECT_FALSE(polygon.IsInside({104, 3, 0}));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(polygon.IsInside({polygon.GetRandomPoint(), 0}));
    // Corner (8, 4) is divided by the height 4 in both directions, which keeps a texture's
    // proportions and lets it repeat along the width.
    EXPECT_EQ(ComponentAt<MeshRenderer>("Notch").SharedMesh()->vertices[2].uv, Vec2(2, 1));
    // The depth of 2 is centred on the plane, so the front lies at z = -1, and the ray from -10
    // meets it after 9.
    EXPECT_EQ(ComponentAt<MeshCollider>("Notch").Raycast({{101, 1, -10}}), 9);
}

// Two squares of equal size, one turned by 45 degrees, overlap like a star, but no corner of
// either lies within the other: the turned corners reach 7.07 along the axes, past the edges at 5.
// The test is by corners, so this pair counts as not colliding.
TEST(PolygonColliders, CollideOnlyWithACornerInside) {
    const auto square = [](float half, float degrees) {
        const auto collider = Spawn<PolygonCollider2D>();
        collider->Points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        collider->GetTransform().SetAngle(degrees);
        return collider;
    };
    EXPECT_TRUE(IsCollidingWithPolygon(*square(5, 0), *square(1, 0)));
    EXPECT_FALSE(IsCollidingWithPolygon(*square(5, 0), *square(5, 45)));
}

} // namespace
} // namespace plumette
