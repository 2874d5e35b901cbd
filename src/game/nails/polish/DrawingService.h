#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/render/Texture.h"
#include "game/GameEnums.h"

namespace plumette {

/// One brush, in several sizes.
class BrushData : public SettingsAsset {
public:
    struct BrushInfo {
        static void Describe(Fields<BrushInfo>& fields);

        std::shared_ptr<plumette::Texture> Texture;
        /// The pixels between two stamps.
        int PixelStep = 1;
        float Size = 1;
    };

    static void Describe(Fields<BrushData>& fields);

    // The default record answers for a negative index, and for whatever a size leaves out.
    const std::shared_ptr<Texture>& GetTexture(int index) const;
    int GetPixelStep(int index) const;
    float GetSize(int index) const;

private:
    const BrushInfo& InfoFor(int index) const;

    BrushInfo m_DefaultInfo;
    std::vector<BrushInfo> m_InfoBySize;
};

/// The ramp, brushes and textures that polish is made with. Start-up registers it in PlumetteServices.
class DrawingService : public SettingsAsset {
public:
    /// The shading of one kind of polish.
    struct sTextureInfo {
        std::shared_ptr<plumette::Texture> Texture;
        /// Whether the picture keeps the proportions `AspectRatio` on a renderer of any shape.
        bool ApplyAspect = false;
        float AspectRatio = 1;
    };

    static void Describe(Fields<DrawingService>& fields);

    // Of the registered service. With `instantiateTexture` the caller gets a copy of its own.
    static sTextureInfo GetDefaultTexture(std::string_view colorID, bool instantiateTexture);
    static std::shared_ptr<Texture> GetDefaultGlitterMaskTexture(bool instantiateTexture);

    sTextureInfo GetDefaultTexture(eNailColorType colorType) const;
    const std::shared_ptr<BrushData>& BrushFor(eNailColorType colorType) const;

    std::shared_ptr<Texture> MainColorRamp;
    std::shared_ptr<BrushData> SolidBrush, GlitterBrush, PearlescentBrush, Eraser;

private:
    std::shared_ptr<Texture> m_DefaultPolish, m_DefaultGlitter, m_DefaultNeon, m_DefaultPearlescent;
    std::shared_ptr<Texture> m_DefaultGlitterMask;
};

} // namespace plumette
