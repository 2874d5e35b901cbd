/*
 * Keeps a shader with values by name, and reads such materials from data. A name gets a slot at
 * its first write; reading an unwritten name falls back to defaults and adds none. Data is applied
 * to a clone of a base: first the shader, then each other entry, checked against that shader.
 * Setters called from code make no such check.
 */
#include "engine/render/Material.h"

#include "engine/render/Damage.h"

#include "engine/scene/Codec.h"

namespace plumette {
namespace {

// A plain node gives just the texture; a map changes only the parts it names, so a base material's
// scale or offset can stay.
void ReadTexture(Material& material, const std::string& name, const DataNode& node) {
    if (!node.IsMap()) {
        material.SetTexture(name, ReadAs<std::shared_ptr<Texture>>(node));
        return;
    }
    node.AllowKeys({"texture", "scale", "offset", "wrap"});
    if (const DataNode* texture = node.Find("texture"))
        material.SetTexture(name, ReadAs<std::shared_ptr<Texture>>(*texture));
    if (const DataNode* scale = node.Find("scale"))
        material.SetTextureScale(name, ReadAs<Vec2>(*scale));
    if (const DataNode* offset = node.Find("offset"))
        material.SetTextureOffset(name, ReadAs<Vec2>(*offset));
    // Comes after the texture, so it lands on the one just read or, without that key, on the
    // base's. It is stored in the texture itself, so all holders of that texture get it.
    if (const DataNode* wrap = node.Find("wrap")) {
        if (!material.GetTexture(name))
            wrap->Fail("'wrap' needs a texture");
        material.GetTexture(name)->Wrap = ReadAs<TextureWrap>(*wrap);
    }
}

void ReadProperty(Material& material, const DataNode& node) {
    const std::string& name = node.Key();
    const Shader::Property* property = material.GetShader()->FindProperty(name);
    if (!property)
        node.Fail(fmt::format("the shader '{}' has no property '{}'", material.GetShader()->Name(), name));

    if (property->type == Shader::PropertyType::Texture)
        ReadTexture(material, name, node);
    else if (property->type == Shader::PropertyType::Float)
        material.SetFloat(name, node.Float());
    else if (property->type == Shader::PropertyType::Matrix)
        node.Fail("a matrix can be set only from code");
    else if (node.IsScalar() && node.Text().starts_with('#'))
        material.SetColor(name, ReadAs<Color>(node));
    else {
        // Starts from the present value or the shader's default, so a part that ReadPlain leaves
        // alone keeps it.
        Vec4 value = material.GetVector(name);
        ReadPlain(value, node);
        material.SetVector(name, value);
    }
}

// Only switches keywords on; those that came with the base stay on.
void ReadKeywords(Material& material, const DataNode& node) {
    const Shader& shader = *material.GetShader();
    for (const DataNode& keyword : node.Items()) {
        if (std::ranges::count(shader.Keywords(), keyword.Text()) == 0)
            keyword.Fail(fmt::format("the shader '{}' has no keyword '{}'", shader.Name(), keyword.Text()));
        material.SetKeyword(keyword.Text(), true);
    }
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader)
        throw std::runtime_error(fmt::format("There is no shader \"{}\"", shaderName));
    return std::make_shared<Material>(std::move(shader));
}

const std::shared_ptr<Material>& Material::Default() {
    static const auto material = std::make_shared<Material>();
    return material;
}

std::shared_ptr<Material> Material::LoadResource(std::string_view path) {
    // A file wins over a shader of the same name; with neither, the result is null.
    if (const auto file = Resources::FindFile("materials", path, {".yaml"}))
        return ReadResource(DataNode::ParseFile(*file), {});
    return Shader::Find(path) ? Create(path) : nullptr;
}

std::shared_ptr<Material> Material::ReadResource(const DataNode& node, const ReadContext&) {
    const DataNode* base = node.Find("base");
    // The clone keeps the edits below out of the base, which others may share.
    const auto material =
        (base && !base->IsNull() ? ReadAs<std::shared_ptr<Material>>(*base) : Default())->Clone();
    // The shader goes in before the loop, wherever it stands in the map, since names are checked
    // against it.
    if (const DataNode* shader = node.Find("shader"))
        material->SetShader(ReadAs<std::shared_ptr<Shader>>(*shader));
    for (const DataNode& entry : node.Entries()) {
        if (entry.Key() == "keywords")
            ReadKeywords(*material, entry);
        else if (entry.Key() != "base" && entry.Key() != "shader")
            ReadProperty(*material, entry);
    }
    return material;
}

// Null becomes the default here, so the other methods use m_Shader without a check.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    m_Shader = shader ? std::move(shader) : Shader::Default();
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const std::optional<Vec4>& value = Get(name).vector)
        return *value;
    const Shader::Property* property = m_Shader->FindProperty(name);
    return property ? property->defaultValue : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::count(m_Keywords, keyword) > 0;
}

// Removing first and inserting at the sorted place keeps the list free of duplicates and
// independent of the order of calls, so equal sets compare equal.
void Material::SetKeyword(std::string_view keyword, bool enabled) {
    std::erase(m_Keywords, keyword);
    if (enabled)
        m_Keywords.emplace(std::ranges::lower_bound(m_Keywords, keyword), keyword);
}

void Material::AddTo(Digest& digest) const {
    digest.AddPointer(m_Shader.get());
    for (const std::string& keyword : m_Keywords)
        digest.AddBytes(keyword.data(), keyword.size());
    for (const Slot& slot : m_Slots) {
        digest.AddBytes(slot.name.data(), slot.name.size());
        // Tells a vector never set, which reads as the shader's default, from one set to zero.
        digest.Add(slot.vector.has_value());
        digest.AddValue(slot.vector.value_or(Vec4(0)));
        digest.AddValue(slot.matrix);
        digest.AddTexture(slot.texture.get());
        digest.AddValue(slot.scale);
        digest.AddValue(slot.offset);
    }
}

// The shared blank slot supplies an identity matrix, no texture, scale 1 and offset 0.
const Material::Slot& Material::Get(std::string_view name) const {
    static const Slot unset;
    const auto found = std::ranges::find(m_Slots, name, &Slot::name);
    return found == m_Slots.end() ? unset : *found;
}

// Slots stay in order of first write, which equality also compares. Adding one may move the
// others, so don't hold references from Get or GetTexture across this call.
Material::Slot& Material::Edit(std::string_view name) {
    const auto found = std::ranges::find(m_Slots, name, &Slot::name);
    return found == m_Slots.end() ? m_Slots.emplace_back(Slot{std::string(name)}) : *found;
}

} // namespace plumette
