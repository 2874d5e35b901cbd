#pragma once

// The shapes that touches are tested against. They follow their transform at once.

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace plumette {

struct Mesh;

/// A shape in its object's local space. It can be hit while it is active and enabled.
class Collider : public Component {
public:
    /// Every collider that can be hit now.
    static std::span<const Ref<Collider>> All();

    virtual Bounds LocalBounds() const = 0;
    /// Also while the object is inactive.
    virtual Bounds WorldBounds() const;
    /// The world bounds, but of size zero while the collider cannot be hit.
    Bounds ActiveBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A collider that rays hit.
class Collider3D : public Collider {
public:
    /// The distance along the ray.
    virtual std::optional<float> Raycast(const Ray& ray) const = 0;
};

/// A collider in the world's x-y plane, which points fall into whatever their z.
class Collider2D : public Collider {
public:
    bool OverlapPoint(Vec2 worldPoint) const;

private:
    virtual bool ContainsLocal(Vec2 point) const = 0;
};

/// In data: `{size: [width, height], center: [x, y]}`.
class BoxCollider : public Collider3D {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Bounds LocalBounds() const override { return {Center, Size}; }
    std::optional<float> Raycast(const Ray& ray) const override;

    Vec3 Center{};
    Vec3 Size{1};
};

/// The triangles of a mesh; the unit quad unless another is given.
class MeshCollider : public Collider3D {
public:
    Bounds LocalBounds() const override;
    std::optional<float> Raycast(const Ray& ray) const override;

    std::shared_ptr<const Mesh> SharedMesh;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;

private:
    const Mesh& Shape() const;
};

/// In data: `{size: [width, height], offset: [x, y]}`.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Bounds LocalBounds() const override { return {Vec3(Offset, 0), Vec3(Size, 0)}; }

    Vec2 Offset{};
    Vec2 Size{1};

private:
    bool ContainsLocal(Vec2 point) const override;
};

/// In data: `{points: [[x, y], ...], offset: [x, y]}`.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    std::vector<Vec2> WorldPoints() const;

    Vec2 Offset{};
    std::vector<Vec2> Points;

private:
    bool ContainsLocal(Vec2 point) const override;
    Bounds BoundsUnder(const Mat4& matrix) const;
};

/// A collider that a test has found. For a point test the distance is 0.
struct ColliderHit {
    Collider* collider = nullptr;
    float distance = 0;
};

// Each test replaces the content of `hits`, so a list that is kept costs no allocation.

/// Every 3D collider on the ray, nearest first.
void RaycastAll(const Ray& ray, LayerMask layers, std::vector<ColliderHit>& hits);
/// Every 2D collider under the point.
void OverlapPointAll(Vec2 worldPoint, LayerMask layers, std::vector<ColliderHit>& hits);

} // namespace plumette
