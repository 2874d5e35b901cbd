/*
 * Keeps the list of enabled colliders and answers ray and point queries against it. A collider
 * joins the list in OnEnable and leaves it in OnDisable. RaycastAll and OverlapPointAll both go
 * through CollectHits, which picks colliders by kind and layer and then runs the shape test of
 * each. The shape tests read the transform when they run and leave the arithmetic to the functions
 * of HitGeometry.
 */
#include "engine/input/Collider.h"

#include "engine/input/HitGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace plumette {
namespace {

std::vector<Ref<Collider>>& Enabled() {
    // Allocated once and never destroyed, so a collider that is disabled while the program's
    // statics are torn down still finds a valid list.
    static auto& colliders = *new std::vector<Ref<Collider>>;
    return colliders;
}

// `test` answers a distance for a hit and nothing for a miss. It must not enable or disable
// colliders, since the loop walks the live list.
template <class Kind, class Test>
void CollectHits(LayerMask layers, std::vector<ColliderHit>& hits, Test test) {
    hits.clear();
    for (Collider* collider : Enabled()) {
        const auto* candidate = dynamic_cast<const Kind*>(collider);
        if (!candidate || !layers.Contains(candidate->Object().Layer()))
            continue;
        if (const std::optional<float> distance = test(*candidate))
            hits.push_back({collider, *distance});
    }
}

} // namespace

std::span<const Ref<Collider>> Collider::All() {
    // The span views the live list, so it goes stale as soon as a collider is enabled or disabled.
    return Enabled();
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

Bounds Collider::ActiveBounds() const {
    return IsEnabled() && Object().IsActiveInHierarchy() ? WorldBounds() : Bounds{GetTransform().Position()};
}

void Collider::OnEnable() {
    Enabled().emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Enabled(), this);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // Subclasses test in local space and need not know the transform. A plane seen edge on has no
    // local point and counts as a miss.
    const auto local = ToLocalPlane(worldPoint, GetTransform().LocalToWorld());
    return local && ContainsLocal(*local);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::Center).Add("size", &BoxCollider::Size);
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    return IntersectBox(ray, LocalBounds(), GetTransform().LocalToWorld());
}

Bounds MeshCollider::LocalBounds() const {
    return Shape().CalculateBounds();
}

std::optional<float> MeshCollider::Raycast(const Ray& ray) const {
    const Mesh& shape = Shape();
    // Corners are taken to world space, where the ray is, so distances compare across colliders of
    // different scale.
    const auto corner = [&](std::size_t i) {
        return GetTransform().TransformPoint(shape.vertices.at(shape.triangles[i]).position);
    };
    std::optional<float> nearest;
    // Adding to `i` instead of subtracting from the unsigned size keeps an empty list from
    // wrapping around. Leftover indices are skipped: of 7, triangles start at 0 and 3.
    for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const auto distance = IntersectTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
        if (distance && (!nearest || *distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

void MeshCollider::OnCopied(const Component& source, const CopyMap&) {
    // The copy shares the mesh with its source.
    SharedMesh = static_cast<const MeshCollider&>(source).SharedMesh;
}

const Mesh& MeshCollider::Shape() const {
    return SharedMesh ? *SharedMesh : *Mesh::UnitQuad();
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Add("offset", &BoxCollider2D::Offset).Add("size", &BoxCollider2D::Size);
}

bool BoxCollider2D::ContainsLocal(Vec2 point) const {
    // The edge counts as inside, and a negative size works like a positive one: offset 1 and size
    // -2 accept x from 0 to 2.
    return glm::all(glm::lessThanEqual(glm::abs(point - Offset), glm::abs(Size) * 0.5f));
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Add("offset", &PolygonCollider2D::Offset).Add("points", &PolygonCollider2D::Points);
}

Bounds PolygonCollider2D::LocalBounds() const {
    return BoundsUnder(Mat4(1));
}

Bounds PolygonCollider2D::WorldBounds() const {
    // Placing the corners themselves fits tighter than turning the local box. A diamond reaching 1
    // from its center, turned by 45 degrees, spans about 0.71 each way instead of 1.41.
    return BoundsUnder(GetTransform().LocalToWorld());
}

std::vector<Vec2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vec2> world;
    for (const Vec2 point : Points)
        world.emplace_back(GetTransform().TransformPoint(Vec3(point + Offset, 0)));
    return world;
}

bool PolygonCollider2D::ContainsLocal(Vec2 point) const {
    return PolygonContains(Points, point - Offset);
}

Bounds PolygonCollider2D::BoundsUnder(const Mat4& matrix) const {
    const auto place = [&](Vec2 point) { return Vec3(matrix * Vec4(point + Offset, 0, 1)); };
    // Starts at a real corner, because starting at the origin would stretch the bounds to include
    // it. Without points the bounds shrink to the offset.
    Bounds bounds{place(Points.empty() ? Vec2{} : Points.front())};
    for (const Vec2 point : Points)
        bounds.Encapsulate(place(point));
    return bounds;
}

void RaycastAll(const Ray& ray, LayerMask layers, std::vector<ColliderHit>& hits) {
    CollectHits<Collider3D>(layers, hits, [&](const Collider3D& collider) { return collider.Raycast(ray); });
    // The sort is not stable, so hits at equal distance come in no fixed order.
    std::ranges::sort(hits, {}, &ColliderHit::distance);
}

void OverlapPointAll(Vec2 worldPoint, LayerMask layers, std::vector<ColliderHit>& hits) {
    CollectHits<Collider2D>(layers, hits, [&](const Collider2D& collider) {
        return collider.OverlapPoint(worldPoint) ? std::optional(0.0f) : std::nullopt;
    });
}

} // namespace plumette
