/*
 * Keeps resolution settings within their accepted ranges, orders and compares them by scale alone,
 * and formats them and their atlases as text.
 */
#include "content/assets/AssetResolution.h"

#include "base/Format.h"

#include <fmt/format.h>

#include <cmath>

namespace plumette {

void AssetResolution::SetScale(float scale) {
    // NaN fails this comparison too, so it leaves the old scale in place just as 0 or -1 does.
    if (scale > 0)
        m_Scale = scale;
}

void AssetResolution::SetDicingSize(int size) {
    if (size > 1)
        m_DicingSize = size;
}

int AssetResolution::CompareTo(const AssetResolution& other) const {
    // Scale 2 against scale 1 gives -1, so 2 comes first.
    return m_Scale > other.m_Scale ? -1 : m_Scale < other.m_Scale ? 1 : 0;
}

std::string AssetResolution::ToString() const {
    return FormatResolutionScale(m_Scale);
}

bool operator==(const AssetResolution& a, const AssetResolution& b) {
    return a.Scale() == b.Scale();
}

std::string FormatResolutionScale(float scale) {
    return "@" + FormatFloat(scale) + "x";
}

std::string AtlasBuilderResolutionAtlas::ToString() const {
    return fmt::format("{} x {}, {:.2f}% of wastage", m_Width, m_Height, m_Wastage);
}

float AtlasBuilderResolution::Reuse() const {
    return std::isnan(m_Reuse) ? 0 : m_Reuse;
}

} // namespace plumette
