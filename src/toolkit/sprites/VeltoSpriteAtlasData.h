#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "toolkit/SerializableContainers.h"

namespace plumette {

class Material;

/// One sprite at one resolution: its quad, its window on the atlas page, and that page.
using SpriteData = Sprite;

/// A resolution's sprites by name.
class DictionaryStringSpriteData : public VeltoSpriteDictionary<std::string, std::shared_ptr<SpriteData>> {};

/// The sprites of an atlas at one scale.
struct AtlasDataResolution {
    /// Null when this scale lacks the sprite.
    const SpriteData* Find(std::string_view name) const;
    void ClearData() { SpriteDataList.clear(); }
    /// "@2x".
    std::string ToString() const;

    float Scale = 1;
    DictionaryStringSpriteData SpriteDataList;
};

/// A sprite as the older atlas tool recorded it. It is kept and handed back; nothing is drawn from it.
struct LegacySpriteData {
    static void Describe(Fields<LegacySpriteData>& fields);

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> indices{0, 3, 1, 2, 3, 0};
    std::shared_ptr<Material> material;
    std::string sourceTextureGUID;
};

/// An atlas at all its scales. In data it is the path of a packed folder under assets/art/, or that of a
/// single picture, which then makes an atlas of one. A page is decoded only when it is first drawn. An atlas
/// that the older tool made has a legacy.yaml beside its atlas.yaml, with the tool's versions and records:
///
///     {m_CreatedVersion: "1.4", m_GeneratedVersion: "1.6", m_SpriteDataList: [{name: IconHome}]}
class VeltoSpriteAtlasData {
public:
    static constexpr int kInvalidResolutionIndex = -1;

    static std::shared_ptr<VeltoSpriteAtlasData> LoadResource(std::string_view path);

    /// Kept largest scale first, whatever the order given. The last is the default, and lists every sprite.
    VeltoSpriteAtlasData(std::string name, std::vector<AtlasDataResolution> resolutions);

    const std::string& AtlasName() const { return m_AtlasName; }
    const std::vector<std::string>& Sprites() const { return m_Sprites; }
    int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    const std::vector<AtlasDataResolution>& Resolutions() const { return m_Resolutions; }

    // Empty unless the older tool made the atlas.
    const std::string& CreatedVersion() const { return m_CreatedVersion; }
    const std::string& GeneratedVersion() const { return m_GeneratedVersion; }
    const std::vector<LegacySpriteData>& LegacySpriteDataList() const { return m_SpriteDataList; }
    void SetLegacySpriteDataList(std::vector<LegacySpriteData> list) { m_SpriteDataList = std::move(list); }

    bool Contains(std::string_view name) const { return m_Resolutions.back().SpriteDataList.contains(name); }
    /// 0 for a name that is not listed.
    int IndexOf(std::string_view name) const;

    /// The largest scale that the screen's does not fall short of, or else the default. Given a sprite's
    /// name, it passes over the scales that lack that sprite.
    int GetCurrentResolutionIndex(std::string_view spriteName = {}) const;

    // Null when the resolution lacks the sprite.
    const SpriteData* GetSpriteDataByIndex(int resolution, int index) const;
    const SpriteData* GetSpriteDataByIndex(int index) const;
    /// At the resolution that the screen's scale gave at the first call, for the atlas's whole life.
    const SpriteData* GetCurrentResolutionSpriteDataByIndex(int index) const;
    std::vector<const SpriteData*> GetCurrentResolutionSpriteDatas() const;

private:
    std::string m_AtlasName;
    std::vector<AtlasDataResolution> m_Resolutions;
    std::vector<std::string> m_Sprites;
    std::string m_CreatedVersion;
    std::string m_GeneratedVersion;
    std::vector<LegacySpriteData> m_SpriteDataList;
    mutable int m_CurrentResolutionIndex = kInvalidResolutionIndex;
};

/// One sprite of one atlas. In data: the picture's path, such as `Ui/IconHome`.
struct AtlasSprite {
    std::shared_ptr<VeltoSpriteAtlasData> atlas;
    std::string name;
};

void ReadPlain(AtlasSprite& sprite, const class DataNode& node);

} // namespace plumette
