/*
 * Keeps the state that all drawn components share: a material, a sorting order and a lasting
 * serial number. Enabling a renderer enters it in one map by serial, and the camera queries walk
 * that map to find what is in view or close to it. Materials are shared until someone asks to
 * change one; GetMaterial then clones it, and the fields used for animation write through that
 * same path.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace plumette {
namespace {

/// By serial number, so that equal depths are drawn in a steady order. Never destroyed: scenes may outlive
/// statics.
std::map<std::uint64_t, Renderer*>& Running() {
    static auto& running = *new std::map<std::uint64_t, Renderer*>;
    return running;
}

/// One material property of whichever renderer it is applied to.
template <class V, V (Material::*getter)(std::string_view) const,
          void (Material::*setter)(std::string_view, V)>
class MaterialField final : public Field {
public:
    // Keeps one field for each property name for the rest of the program, so a BoundField may hold
    // the pointer. The view in m_Property points at the map's own key, which stays put as the map
    // grows.
    static const Field* Named(std::string_view property) {
        static std::map<std::string, MaterialField> fields;
        const auto entry = fields.try_emplace(std::string(property)).first;
        entry->second.m_Property = entry->first;
        return &entry->second;
    }

    const std::type_info& Type() const override { return typeid(V); }
    void Read(void* object, const DataNode& node, const ReadContext& context) const override {
        Write(object, ReadAs<V>(node, context));
    }
    void Copy(void* to, const void* from, const CopyMap&) const override { Write(to, Current(from)); }
    void Get(const void* object, void* value) const override { *static_cast<V*>(value) = Current(object); }
    void Set(void* object, const void* value) const override { Write(object, *static_cast<const V*>(value)); }

private:
    // Reads the shared material, so looking at a value never causes a clone.
    V Current(const void* object) const {
        return std::invoke(getter, static_cast<const Renderer*>(object)->SharedMaterial(), m_Property);
    }
    // Goes through GetMaterial, so animating one renderer leaves others with the same shared
    // material unchanged.
    void Write(void* object, V value) const {
        std::invoke(setter, static_cast<Renderer*>(object)->GetMaterial(), m_Property, value);
    }

    std::string_view m_Property;
};

using FloatField = MaterialField<float, &Material::GetFloat, &Material::SetFloat>;
using ColorField = MaterialField<Color, &Material::GetColor, &Material::SetColor>;
using ScaleField = MaterialField<Vec2, &Material::GetTextureScale, &Material::SetTextureScale>;
using OffsetField = MaterialField<Vec2, &Material::GetTextureOffset, &Material::SetTextureOffset>;

} // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    fields.Add("order", &Renderer::m_SortingOrder);
}

Renderer::Renderer() {
    static std::uint64_t made = 0;
    m_Serial = ++made;
}

// Erasing a serial that OnDisable already removed does nothing.
Renderer::~Renderer() {
    Running().erase(m_Serial);
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!m_OwnsMaterial)
        SetMaterial(m_Material->Clone());
    return m_Material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which clears the flag. The default material, also used in
    // place of null, is never owned, so GetMaterial clones it before anyone writes to it.
    m_OwnsMaterial = m_Material != Material::Default();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = material ? std::move(material) : Material::Default();
    m_OwnsMaterial = false;
}

BoundField Renderer::FindMaterialField(std::string_view name) {
    // "_Picture.scale" splits into "_Picture" and ".scale"; without a dot, the whole name is the
    // property and the part is empty.
    const std::string_view propertyName = name.substr(0, name.find('.'));
    const std::string_view part = name.substr(propertyName.size());
    const Shader::Property* property = m_Material->GetShader()->FindProperty(propertyName);
    if (!property || property->type == Shader::PropertyType::Matrix)
        return {};
    if (property->type == Shader::PropertyType::Texture) {
        if (part == ".scale")
            return {ScaleField::Named(propertyName), this};
        return part == ".offset" ? BoundField{OffsetField::Named(propertyName), this} : BoundField{};
    }
    // Only textures have parts, so from here on `name` equals `propertyName`.
    if (!part.empty())
        return {};
    return {property->type == Shader::PropertyType::Float ? FloatField::Named(name) : ColorField::Named(name),
            this};
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Sees(WorldBounds());
}

void Renderer::PreloadPictures() const {
    const Material& material = *SharedMaterial();
    for (const Shader::Property& property : material.GetShader()->Properties()) {
        if (property.type == Shader::PropertyType::Texture)
            if (const auto& texture = material.GetTexture(property.name))
                texture->Preload();
    }
}

std::vector<Renderer*> Renderer::SeenBy(const Camera& camera) {
    std::vector<Renderer*> seen;
    for (const auto& [serial, renderer] : Running())
        if (camera.CullingMask.Contains(renderer->Object().Layer()) && renderer->IsSeenBy(camera))
            seen.push_back(renderer);
    // The map yields rising serials and the sort is stable, so ties stay oldest first. Negating z
    // puts the far ones first: z 5 and 2 give keys -5 and -2.
    std::ranges::stable_sort(seen, {}, [](const Renderer* renderer) {
        return std::pair(renderer->m_SortingOrder, -renderer->GetTransform().Position().z);
    });
    return seen;
}

std::vector<Renderer*> Renderer::NearlySeenBy(const Camera& camera, float views) {
    const Mat4 worldToClip = camera.WorldToClip();
    // In clip space the view runs from -1 to 1, so it is 2 wide, and each side gains `views` times
    // 2. With 0.25 the side is 3, reaching from -1.5 to 1.5. Depth is not widened.
    const float side = 2 + 4 * views;
    const Bounds view{Vec3(0), Vec3(2)}, nearView{Vec3(0), Vec3(side, side, 2)};
    std::vector<Renderer*> near;
    for (const auto& [serial, renderer] : Running()) {
        if (!camera.CullingMask.Contains(renderer->Object().Layer()))
            continue;
        const Bounds box = renderer->WorldBounds().Transformed(worldToClip);
        if (box.Intersects(nearView) && !box.Intersects(view))
            near.push_back(renderer);
    }
    return near;
}

// A copy of a renderer that owns its material gets a clone of its own, so that later changes to
// either do not show on the other. A material that was merely shared stays shared.
void Renderer::OnCopied(const Component& source, const CopyMap&) {
    if (static_cast<const Renderer&>(source).m_OwnsMaterial)
        SetMaterial(m_Material->Clone());
}

void Renderer::OnEnable() {
    Running().emplace(m_Serial, this);
}

void Renderer::OnDisable() {
    Running().erase(m_Serial);
}

} // namespace plumette
