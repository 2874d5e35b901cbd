/*
 * Tells which brush and which shading texture a kind of polish uses. The static lookups turn a
 * colour id into its kind, ask the registered service and copy the texture on request. BrushData
 * answers by size index and falls back to its default record.
 */
#include "game/nails/polish/DrawingService.h"

#include "framework/core/Services.h"
#include "game/nails/ColorUtilities.h"

namespace plumette {
namespace {

constexpr float kPearlescentAspectRatio = 0.58467025f;

// Null stays null even when a copy is asked for. Without a copy the caller holds the service's own
// texture, and changes to it would show wherever else it is used.
std::shared_ptr<Texture> SharedOrCopied(const std::shared_ptr<Texture>& texture, bool instantiate) {
    if (!instantiate || !texture)
        return texture;
    const std::shared_ptr<Texture> copy = Texture::Create(texture->Pixels());
    // Create receives only the pixels, so this setting has to be carried over separately.
    copy->AllowsMipmaps = texture->AllowsMipmaps;
    return copy;
}

} // namespace

void BrushData::BrushInfo::Describe(Fields<BrushInfo>& fields) {
    fields.Add("Texture", &BrushInfo::Texture)
        .Add("PixelStep", &BrushInfo::PixelStep)
        .Add("Size", &BrushInfo::Size);
}

void BrushData::Describe(Fields<BrushData>& fields) {
    fields.Add("m_DefaultInfo", &BrushData::m_DefaultInfo).Add("m_InfoBySize", &BrushData::m_InfoBySize);
}

// An index past the end takes the largest entry: with three sizes, 5 gives entry 2. Negative ones
// must be caught first, since as size_t a -1 would become huge and pick the last size too.
const BrushData::BrushInfo& BrushData::InfoFor(int index) const {
    if (index < 0 || m_InfoBySize.empty())
        return m_DefaultInfo;
    return m_InfoBySize[std::min<size_t>(index, m_InfoBySize.size() - 1)];
}

// Null when neither the size nor the default record has a texture.
const std::shared_ptr<Texture>& BrushData::GetTexture(int index) const {
    return InfoFor(index).Texture ? InfoFor(index).Texture : m_DefaultInfo.Texture;
}

// Each value falls back by itself: a record with a step of 0 and a size of 0.5 takes the default
// step but keeps its own size.
int BrushData::GetPixelStep(int index) const {
    return InfoFor(index).PixelStep > 0 ? InfoFor(index).PixelStep : m_DefaultInfo.PixelStep;
}

float BrushData::GetSize(int index) const {
    return InfoFor(index).Size > 0 ? InfoFor(index).Size : m_DefaultInfo.Size;
}

void DrawingService::Describe(Fields<DrawingService>& fields) {
    fields.Add("MainColorRamp", &DrawingService::MainColorRamp)
        .Add("SolidBrush", &DrawingService::SolidBrush)
        .Add("GlitterBrush", &DrawingService::GlitterBrush)
        .Add("PearlescentBrush", &DrawingService::PearlescentBrush)
        .Add("Eraser", &DrawingService::Eraser)
        .Add("m_DefaultPolish", &DrawingService::m_DefaultPolish)
        .Add("m_DefaultGlitter", &DrawingService::m_DefaultGlitter)
        .Add("m_DefaultNeon", &DrawingService::m_DefaultNeon)
        .Add("m_DefaultPearlescent", &DrawingService::m_DefaultPearlescent)
        .Add("m_DefaultGlitterMask", &DrawingService::m_DefaultGlitterMask);
}

DrawingService::sTextureInfo DrawingService::GetDefaultTexture(std::string_view colorID,
                                                               bool instantiateTexture) {
    sTextureInfo info =
        PlumetteServices::Require<DrawingService>().GetDefaultTexture(ColorUtilities::ColorType(colorID));
    // The info is a copy, so replacing its texture leaves the service's own in place.
    info.Texture = SharedOrCopied(info.Texture, instantiateTexture);
    return info;
}

std::shared_ptr<Texture> DrawingService::GetDefaultGlitterMaskTexture(bool instantiateTexture) {
    return SharedOrCopied(PlumetteServices::Require<DrawingService>().m_DefaultGlitterMask,
                          instantiateTexture);
}

DrawingService::sTextureInfo DrawingService::GetDefaultTexture(eNailColorType colorType) const {
    switch (colorType) {
    case eNailColorType::Pearlescent: return {m_DefaultPearlescent, true, kPearlescentAspectRatio};
    case eNailColorType::Neon: return {m_DefaultNeon};
    case eNailColorType::Glitter: return {m_DefaultGlitter};
    default: return {m_DefaultPolish};
    }
}

// Neon has a shading of its own but shares the solid brush with the remaining kinds. The eraser
// depends on the brush mode rather than a colour, so it is not among the answers.
const std::shared_ptr<BrushData>& DrawingService::BrushFor(eNailColorType colorType) const {
    if (colorType == eNailColorType::Glitter)
        return GlitterBrush;
    return colorType == eNailColorType::Pearlescent ? PearlescentBrush : SolidBrush;
}

} // namespace plumette
