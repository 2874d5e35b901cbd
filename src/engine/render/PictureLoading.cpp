// Reads the pictures and atlases that the asset build writes; assets/README.md gives the format.

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"

#include <charconv>

namespace plumette {
namespace {

/// Up to this height the plain pictures are stretched too little to look soft.
constexpr int kTallestPlainScreen = 840;

/// How the asset build keeps a texture. What a description leaves out is plain RGBA at the art's scale.
struct PackedForm {
    std::optional<IVec2> pixels;
    TextureFormat format = TextureFormat::Rgba32;
    int mipmaps = 0;
};

TextureFormat ReadFormat(const DataNode& node) {
    constexpr std::pair<std::string_view, TextureFormat> kFormats[] = {{"rgba", TextureFormat::Rgba32},
                                                                       {"alpha", TextureFormat::Alpha8},
                                                                       {"rgb", TextureFormat::Rgb24},
                                                                       {"rgb565", TextureFormat::Rgb565}};
    for (const auto& [name, format] : kFormats) {
        if (node.Text() == name)
            return format;
    }
    node.Fail("unknown texture format '" + node.Text() + "'");
}

/// PATH.mipN names the Nth reduced copy of the picture or atlas PATH, for a place that always draws it at
/// least 2^N times smaller, where the larger levels would take memory that nothing reads. Gives PATH and N,
/// 0 for a plain path and -1 for a malformed suffix.
std::pair<std::string_view, int> SplitReducedCopy(std::string_view path) {
    const size_t dot = path.rfind(".mip");
    if (dot == path.npos)
        return {path, 0};
    const std::string_view level = path.substr(dot + 4);
    int skipped = 0;
    if (std::from_chars(level.data(), level.data() + level.size(), skipped).ptr !=
            level.data() + level.size() ||
        skipped < 1)
        return {path, -1};
    return {path.substr(0, dot), skipped};
}

/// The picture file STEM.png, or its doubled form, with the reduced copies beside it; or, `skipped` levels
/// down, the reduced copy STEM.mipN.png in its place, with the smaller ones.
std::shared_ptr<Texture> OpenTexture(const std::string& stem, const DataNode& sizeNode, bool isExact,
                                     int artScale, const PackedForm& form, int skipped = 0) {
    const int scale = isExact ? 1 : artScale;
    const std::string suffix = scale == 2 ? "@2x" : "";
    const auto find = [&](const std::string& ending) {
        const auto file = Resources::FindFile("art", stem, {suffix + ending});
        if (!file)
            sizeNode.Fail("the picture " + stem + suffix + ending + " is missing");
        return *file;
    };
    if (skipped > form.mipmaps)
        sizeNode.Fail(fmt::format("the picture {} has no reduced copy {}", stem, skipped));
    const auto file = find(skipped > 0 ? fmt::format(".mip{}.png", skipped) : ".png");
    const IVec2 nominal = IVec2(glm::ceil(ReadAs<Vec2>(sizeNode))) * scale;
    IVec2 size = form.pixels.value_or(nominal);
    for (int level = 0; level < skipped; ++level)
        size = glm::max(size / 2, IVec2(1));
    // Soft art may come at fewer pixels than it covers.
    const float pixelsPerUnit =
        static_cast<float>(scale) * static_cast<float>(size.x) / static_cast<float>(nominal.x);
    auto texture = Texture::Deferred([file] { return Image::Load(file); }, size, pixelsPerUnit);
    texture->Name = std::filesystem::path(stem).filename();
    // The whole picture has no levels below its packed ones, so neither has a copy that stands for the last.
    texture->AllowsMipmaps = !isExact && (skipped == 0 || skipped < form.mipmaps);
    texture->Format = form.format;
    texture->SkippedLevels = skipped;
    for (int level = skipped + 1; level <= form.mipmaps; ++level)
        texture->PackedMipmaps.push_back(
            [file = find(fmt::format(".mip{}.png", level))] { return Image::Load(file); });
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
    texture->Format = page.Format;
    return texture;
}

} // namespace

int ArtScale() {
    return Screen::Height() > kTallestPlainScreen ? 2 : 1;
}

std::shared_ptr<Texture> Texture::LoadResource(std::string_view path) {
    const auto [stem, skipped] = SplitReducedCopy(path);
    if (skipped < 0)
        return nullptr;
    path = stem;
    if (const auto file = Resources::FindFile("art", path, {".yaml"})) {
        const DataNode picture = DataNode::ParseFile(*file);
        const bool isExact = picture["exact"].Bool();
        PackedForm form;
        if (const DataNode* textures = picture.Find("textures")) {
            const auto forms = textures->Items();
            const DataNode& texture = forms[std::min<size_t>(isExact ? 0 : ArtScale() - 1, forms.size() - 1)];
            form = {ReadAs<IVec2>(texture["pixels"]), ReadFormat(texture["format"]),
                    static_cast<int>(texture["mipmaps"].Integer())};
        }
        auto texture = OpenTexture(std::string(path), picture["size"], isExact, ArtScale(), form, skipped);
        texture->ResourcePath = path;
        return texture;
    }
    if (skipped > 0)
        return nullptr;
    const std::shared_ptr<Sprite> packed = FindPacked(path);
    return packed ? CutOut(*packed) : nullptr;
}

std::shared_ptr<Texture> Texture::ReducedCopy(int levels) const {
    // Changed pixels have neither a decoder nor packed copies.
    if (ResourcePath.empty() || !GetDecoder())
        return nullptr;
    levels = std::clamp(levels, 0, SkippedLevels + static_cast<int>(PackedMipmaps.size()));
    return Resources::Load<Texture>(levels > 0 ? fmt::format("{}.mip{}", ResourcePath, levels)
                                               : ResourcePath);
}

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
    // A reduced copy, PATH.mipN, keeps the picture's size and pivot.
    const auto file = Resources::FindFile("art", SplitReducedCopy(path).first, {".yaml"});
    if (!file)
        return FindPacked(path);
    const std::shared_ptr<Texture> texture = Resources::Load<Texture>(path);
    if (!texture)
        return nullptr;
    return std::make_shared<Sprite>(ReadSprite(DataNode::ParseFile(*file), texture->Name, texture));
}

std::shared_ptr<Atlas> Atlas::LoadResource(std::string_view path) {
    return Read(path, ArtScale());
}

std::shared_ptr<Atlas> Atlas::LoadAtScale(std::string_view path, int scale) {
    return scale == ArtScale() ? Resources::Load<Atlas>(path) : Read(path, scale);
}

std::shared_ptr<Atlas> Atlas::Read(std::string_view path, int scale) {
    const auto [stem, skipped] = SplitReducedCopy(path);
    if (skipped < 0)
        return nullptr;
    const auto file = Resources::FindFile("art", stem, {"/atlas.yaml"});
    if (!file)
        return nullptr;
    const DataNode table = DataNode::ParseFile(*file);
    auto atlas = std::make_shared<Atlas>();
    atlas->m_Name = path;
    const DataNode* formats = table.Find("formats");
    const DataNode* mipmaps = table.Find("mipmaps");
    for (const DataNode& size : table["pages"].Items()) {
        const size_t page = atlas->m_Pages.size();
        PackedForm form;
        if (formats && page < formats->Items().size())
            form.format = ReadFormat(formats->Items()[page]);
        if (mipmaps && page < mipmaps->Items().size())
            form.mipmaps = static_cast<int>(mipmaps->Items()[page].Integer());
        atlas->m_Pages.push_back(
            OpenTexture(fmt::format("{}/atlas-{}", stem, page), size, false, scale, form, skipped));
    }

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
