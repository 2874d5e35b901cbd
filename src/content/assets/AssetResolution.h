#pragma once

// The settings and results of the atlas builder for one screen scale. The game reads only the sprite tables
// that the builder makes (AtlasDataResolution); these describe how they were made.

#include <string>
#include <vector>

namespace plumette {

/// What every resolution of an asset has: its scale and the limits of its atlases.
class AssetResolution {
public:
    static constexpr int DEFAULT_TEXTURE_MAXIMUM_SIZE = 1024;
    static constexpr int DEFAULT_DICING_SIZE = 64;

    virtual ~AssetResolution() = default;

    float Scale() const { return m_Scale; }
    /// Ignores a scale of 0 or less.
    void SetScale(float scale);
    /// In pixels.
    int MaxAtlasSize() const { return m_MaxAtlasSize; }
    void SetMaxAtlasSize(int size) { m_MaxAtlasSize = size; }
    /// In pixels. Ignores a size of 1 or less.
    int DicingSize() const { return m_DicingSize; }
    void SetDicingSize(int size);
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    /// Orders the largest scale first.
    int CompareTo(const AssetResolution& other) const;
    /// "@2x".
    std::string ToString() const;

protected:
    AssetResolution() = default;

private:
    float m_Scale = 1;
    int m_MaxAtlasSize = DEFAULT_TEXTURE_MAXIMUM_SIZE;
    int m_DicingSize = DEFAULT_DICING_SIZE;
    bool m_IsEnabled = true;
};

/// Resolutions of equal scale are equal, though they are different records.
bool operator==(const AssetResolution& a, const AssetResolution& b);

/// "@" and the scale, as the sprite tables and the builder write it.
std::string FormatResolutionScale(float scale);

/// One atlas that the builder made.
class AtlasBuilderResolutionAtlas {
public:
    /// `wastage` in percent of the atlas left empty; the sides in pixels.
    AtlasBuilderResolutionAtlas(float wastage, int width, int height)
        : m_Wastage(wastage), m_Width(width), m_Height(height) {}

    float Wastage() const { return m_Wastage; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// "512 x 256, 12.50% of wastage".
    std::string ToString() const;

private:
    float m_Wastage;
    int m_Width;
    int m_Height;
};

/// The builder's settings for one scale, and the atlases it made for it.
class AtlasBuilderResolution : public AssetResolution {
public:
    /// The share of texture area reused, as the builder reports it; 0 when that is not a number.
    float Reuse() const;
    void SetReuse(float reuse) { m_Reuse = reuse; }

    std::vector<AtlasBuilderResolutionAtlas> m_Atlases;
    /// The source textures' names.
    std::vector<std::string> m_Textures;
    /// Names of textures that are packed together, a list for each group.
    std::vector<std::vector<std::string>> m_TextureGroups;
    /// Whether the builder shows this resolution opened out.
    bool IsFoldout = false;

private:
    float m_Reuse = 0;
};

} // namespace plumette
