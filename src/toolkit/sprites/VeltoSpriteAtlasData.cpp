/*
 * Loads atlases, one table of sprites for each scale found, and answers lookups by name, index and
 * screen scale. The constructor sorts the tables from the largest scale to the smallest, and the
 * rest relies on that: the last table defines the names and their indices, and the search for a
 * resolution starts from it. ReadPlain turns a written path into an atlas and a sprite name.
 */
#include "toolkit/sprites/VeltoSpriteAtlasData.h"

#include "content/assets/AssetResolution.h"
#include "engine/render/Material.h"
#include "toolkit/sprites/VeltoSprite.h"

#include <algorithm>

namespace plumette {

void LegacySpriteData::Describe(Fields<LegacySpriteData>& fields) {
    fields.Add("name", &LegacySpriteData::name).Add("vertices", &LegacySpriteData::vertices);
    fields.Add("uvs", &LegacySpriteData::uvs).Add("indices", &LegacySpriteData::indices);
    fields.Add("material", &LegacySpriteData::material);
    fields.Add("sourceTextureGUID", &LegacySpriteData::sourceTextureGUID);
}

const SpriteData* AtlasDataResolution::Find(std::string_view name) const {
    const auto* sprite = SpriteDataList.Find(name);
    // An entry without a texture counts as missing, so the search for a resolution passes over it.
    return sprite && *sprite && (*sprite)->texture ? sprite->get() : nullptr;
}

std::string AtlasDataResolution::ToString() const {
    return FormatResolutionScale(Scale);
}

std::shared_ptr<VeltoSpriteAtlasData> VeltoSpriteAtlasData::LoadResource(std::string_view path) {
    std::vector<AtlasDataResolution> resolutions;
    for (const int scale : {2, 1}) {
        if (const auto atlas = Atlas::LoadAtScale(path, scale)) {
            auto& table = resolutions.emplace_back(AtlasDataResolution{float(scale)}).SpriteDataList;
            for (const std::string& name : atlas->SpriteNames())
                table[name] = atlas->Find(name);
        }
    }
    // With no atlas at either scale, a single picture stands in as an atlas of one sprite, whose
    // scale is the picture's pixels per unit.
    if (resolutions.empty()) {
        const auto picture = Resources::Load<Sprite>(path);
        if (!picture)
            return nullptr;
        resolutions.push_back({picture->texture->PixelsPerUnit()});
        resolutions.back().SpriteDataList[picture->name] = picture;
    }
    auto atlas = std::make_shared<VeltoSpriteAtlasData>(std::string(path), std::move(resolutions));
    // The record of the older tool is optional. Its created version matters to
    // VeltoSprite::OnBeforeSave, which leaves an index alone when that version is empty.
    if (const auto file = Resources::FindFile("art", path, {"/legacy.yaml"})) {
        const DataNode record = DataNode::ParseFile(*file);
        record.AllowKeys({"m_CreatedVersion", "m_GeneratedVersion", "m_SpriteDataList"});
        const auto read = [&record]<class T>(std::string_view key, T& value) {
            // A key that is absent leaves the member at its default.
            if (const DataNode* node = record.Find(key))
                value = ReadAs<T>(*node);
        };
        read("m_CreatedVersion", atlas->m_CreatedVersion);
        read("m_GeneratedVersion", atlas->m_GeneratedVersion);
        read("m_SpriteDataList", atlas->m_SpriteDataList);
    }
    return atlas;
}

VeltoSpriteAtlasData::VeltoSpriteAtlasData(std::string name, std::vector<AtlasDataResolution> resolutions)
    : m_AtlasName(std::move(name)), m_Resolutions(std::move(resolutions)) {
    // There is at least one resolution from here on, so the other methods can call back() without
    // a check.
    if (m_Resolutions.empty())
        m_Resolutions.emplace_back();
    std::ranges::stable_sort(m_Resolutions, std::greater{}, &AtlasDataResolution::Scale);
    // Names come from the smallest scale, so a sprite found just in a larger one gets no index.
    m_Sprites = m_Resolutions.back().SpriteDataList.VeltoSpriteDictionaryData().Keys();
}

int VeltoSpriteAtlasData::IndexOf(std::string_view name) const {
    const auto& table = m_Resolutions.back().SpriteDataList;
    const auto found = table.find(name);
    // An unknown name gives 0, the same as the first sprite, so a caller who has to tell them
    // apart needs Contains.
    return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

int VeltoSpriteAtlasData::GetCurrentResolutionIndex(std::string_view spriteName) const {
    const float screenScale = VeltoSprite::ScreenScale();
    int chosen = static_cast<int>(m_Resolutions.size()) - 1;
    // Goes from the smallest scale upward and keeps the largest that does not exceed the screen's.
    // With scales 2 and 1, a screen scale of 1.5 gives index 1 and a scale of 2 gives index 0.
    // Below 1 the loop breaks at once and the smallest stays chosen. Tables without the named
    // sprite are skipped; an empty name skips none.
    for (int index = chosen; index >= 0; --index) {
        if (!spriteName.empty() && !m_Resolutions[index].Find(spriteName))
            continue;
        if (m_Resolutions[index].Scale > screenScale)
            break;
        chosen = index;
    }
    return chosen;
}

const SpriteData* VeltoSpriteAtlasData::GetSpriteDataByIndex(int resolution, int index) const {
    // An index out of range throws, while a sprite that this resolution lacks gives null.
    return m_Resolutions.at(resolution).Find(m_Sprites.at(index));
}

const SpriteData* VeltoSpriteAtlasData::GetSpriteDataByIndex(int index) const {
    return m_Resolutions.back().Find(m_Sprites.at(index));
}

const SpriteData* VeltoSpriteAtlasData::GetCurrentResolutionSpriteDataByIndex(int index) const {
    // Worked out on first use, without regard to a particular sprite, and kept for later calls.
    if (m_CurrentResolutionIndex == kInvalidResolutionIndex)
        m_CurrentResolutionIndex = GetCurrentResolutionIndex();
    return GetSpriteDataByIndex(m_CurrentResolutionIndex, index);
}

std::vector<const SpriteData*> VeltoSpriteAtlasData::GetCurrentResolutionSpriteDatas() const {
    std::vector<const SpriteData*> sprites;
    for (const auto& [name, sprite] : m_Resolutions[GetCurrentResolutionIndex()].SpriteDataList)
        sprites.push_back(sprite.get());
    return sprites;
}

void ReadPlain(AtlasSprite& sprite, const DataNode& node) {
    const std::string& path = node.Text();
    const size_t slash = path.rfind('/');
    // "Stickers/Sea/Fish" splits into the atlas "Stickers/Sea" and the name "Fish". Without a
    // slash, npos + 1 wraps to 0, so the whole text serves as both name and atlas path.
    sprite.name = path.substr(slash + 1);
    sprite.atlas = Resources::Load<VeltoSpriteAtlasData>(path.substr(0, slash));
    // When the part before the slash is no atlas, the whole path is tried, as for a picture that
    // stands alone.
    if (!sprite.atlas)
        sprite.atlas = Resources::Load<VeltoSpriteAtlasData>(path);
    // Fails here with the path, since a sprite given this name later would quietly show the
    // atlas's first picture.
    if (!sprite.atlas || !sprite.atlas->Contains(sprite.name))
        node.Fail("there is no picture '" + path + "'");
}

} // namespace plumette
