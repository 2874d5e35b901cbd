// Reads the pictures and atlases that the asset build writes; assets/README.md gives the format.

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"

namespace plumette {
namespace {

/// Up to this height the plain pictures are stretched too little to look soft.
constexpr int kTallestPlainScreen = 840;

/// The picture file STEM.png, or its doubled form.
std::shared_ptr<Texture> OpenTexture(const std::string& stem, const DataNode& sizeNode, bool isExact,
                                     int artScale) {
    const int scale = isExact ? 1 : artScale;
    const auto file = Resources::FindFile("art", stem, {scale == 2 ? "@2x.png" : ".png"});
    if (!file)
        sizeNode.Fail("the picture of '" + stem + "' is missing");
    const IVec2 size = IVec2(glm::ceil(ReadAs<Vec2>(sizeNode))) * scale;
    auto texture = Texture::Deferred([file] { return Image::Load(*file); }, size, static_cast<float>(scale));
    texture->Name = std::filesystem::path(stem).filename();
    texture->AllowsMipmaps = !isExact;
    return texture;
}

Sprite ReadSprite(const DataNode& node, std::string name, std::shared_ptr<Texture> texture) {
    const Vec2 size = ReadAs<Vec2>(node["size"]);
    const Vec2 pivot = ReadAs<Vec2>(node["pivot"]) / size;
    const Vec4 border = ReadAs<Vec4>(node["border"]);
    return {std::move(name),        std::move(texture),
            kWholeTexture,          size,
            {pivot.x, 1 - pivot.y}, {border.x, border.y, border.z, border.w}};
}

std::shared_ptr<Sprite> FindPacked(std::string_view path) {
    const size_t slash = path.rfind('/');
    const auto atlas = slash == path.npos ? nullptr : Resources::Load<Atlas>(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

/// For a material that wants a packed picture as a texture of its own.
std::shared_ptr<Texture> CutOut(const Sprite& sprite) {
    const Texture& page = *sprite.texture;
    const IVec2 origin(glm::round(sprite.uv.Min() * Vec2(page.Size())));
    const IVec2 size(glm::round(sprite.uv.Size() * Vec2(page.Size())));
    const auto decode = [decodePage = page.GetDecoder(), origin, size]() -> std::optional<Image> {
        const std::optional<Image> whole = decodePage();
        return whole ? std::optional(whole->Cropped(origin, size)) : std::nullopt;
    };
    auto texture = Texture::Deferred(decode, size, page.PixelsPerUnit());
    texture->Name = sprite.name;
    texture->AllowsMipmaps = true;
    return texture;
}

} // namespace

int ArtScale() {
    return Screen::Height() > kTallestPlainScreen ? 2 : 1;
}

std::shared_ptr<Texture> Texture::LoadResource(std::string_view path) {
    if (const auto file = Resources::FindFile("art", path, {".yaml"})) {
        const DataNode picture = DataNode::ParseFile(*file);
        return OpenTexture(std::string(path), picture["size"], picture["exact"].Bool(), ArtScale());
    }
    const std::shared_ptr<Sprite> packed = FindPacked(path);
    return packed ? CutOut(*packed) : nullptr;
}

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
    const auto file = Resources::FindFile("art", path, {".yaml"});
    if (!file)
        return FindPacked(path);
    const std::shared_ptr<Texture> texture = Resources::Load<Texture>(path);
    return std::make_shared<Sprite>(ReadSprite(DataNode::ParseFile(*file), texture->Name, texture));
}

std::shared_ptr<Atlas> Atlas::LoadResource(std::string_view path) {
    return Read(path, ArtScale());
}

std::shared_ptr<Atlas> Atlas::LoadAtScale(std::string_view path, int scale) {
    return scale == ArtScale() ? Resources::Load<Atlas>(path) : Read(path, scale);
}

std::shared_ptr<Atlas> Atlas::Read(std::string_view path, int scale) {
    const auto file = Resources::FindFile("art", path, {"/atlas.yaml"});
    if (!file)
        return nullptr;
    const DataNode table = DataNode::ParseFile(*file);
    auto atlas = std::make_shared<Atlas>();
    atlas->m_Name = path;
    for (const DataNode& size : table["pages"].Items())
        atlas->m_Pages.push_back(
            OpenTexture(fmt::format("{}/atlas-{}", path, atlas->m_Pages.size()), size, false, scale));

    for (const DataNode& entry : table["sprites"].Entries()) {
        Sprite sprite = ReadSprite(entry, entry.Key(), atlas->m_Pages.at(ReadAs<size_t>(entry["page"])));
        const Vec2 page = sprite.texture->WorldSize();
        const Rect frame = ReadAs<Rect>(entry["frame"]);
        sprite.uv = {frame.x / page.x, 1 - frame.Max().y / page.y, frame.width / page.x,
                     frame.height / page.y};
        atlas->m_Sprites.emplace(entry.Key(), std::move(sprite));
    }
    return atlas;
}

} // namespace plumette
