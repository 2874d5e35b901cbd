#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace plumette {

class Camera;
class DrawList;

/// Base of every component that cameras draw.
///
/// Renderers are drawn by rising `order`, then from far to near (falling z), then oldest first.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    Renderer();
    ~Renderer() override;

    /// This renderer's own material, which the first call copies from the shared one.
    const std::shared_ptr<Material>& GetMaterial();
    /// Takes `material` as its own: GetMaterial will not copy it.
    void SetMaterial(std::shared_ptr<Material> material);
    /// The material that it draws with, uncopied; others may be using it. Never null.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    /// A property of its own material as a field, for animation; empty when the shader lacks it. It is
    /// a float or a Color (any vector), or a Vec2 for "_Texture.scale" and "_Texture.offset".
    BoundField FindMaterialField(std::string_view name);

    /// Tells renderers apart for as long as the program runs: none has the serial of another, even of a
    /// destroyed one.
    std::uint64_t Serial() const { return m_Serial; }

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Both are current at once after any change, also while the object is inactive.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

    /// Adds its geometry to the list. It must not change the scene.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    /// False when it lies wholly outside the view. Override it where the bounds are costly or loose.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Starts to decode on other threads the pictures that it draws with, as far as its material tells,
    /// so that its first drawing need not wait for them.
    virtual void PreloadPictures() const;

    /// The running renderers that the camera sees, in drawing order.
    static std::vector<Renderer*> SeenBy(const Camera& camera);
    /// The running renderers that it draws and whose bounds lie wholly beside its view, within `views` times
    /// the view's width and height of it: what a scroll of that much would bring in.
    static std::vector<Renderer*> NearlySeenBy(const Camera& camera, float views);

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> m_Material = Material::Default();
    bool m_OwnsMaterial = false;
    int m_SortingOrder = 0;
    std::uint64_t m_Serial;
};

} // namespace plumette
