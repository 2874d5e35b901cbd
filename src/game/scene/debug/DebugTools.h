#pragma once

// Tools a developer adds to a screen by hand: nothing in the game creates the memory profiler or switches the
// grey-scale contrast view on.

#include "engine/render/ImageEffect.h"

namespace plumette {

/// A "Profile Memory" button that writes every loaded texture's size to the log, largest first.
class TextureMemoryProfiler : public Component {
public:
    static void Describe(Fields<TextureMemoryProfiler>& fields);

    /// One line a texture: "NAME: ###.###mb".
    static std::string Profile();
    void ProfileMemory();
};

namespace GrayscaleContrast {

/// Shows the game in grey, so that the contrast of its values can be judged.
class GrayscaleContrastRendering {
public:
    static constexpr std::string_view CAMERA_TEMPLATE = "Prefabs/GrayscaleContrastCamera";

    /// Makes the camera once; it stays across screens.
    static void Activate();
    static void Deactivate();
    static void Toggle();
    static bool IsActive();
};

/// The grey-scale camera's picture, passed through the value-contrast shader.
class GrayscaleContrastEffect : public ImageEffect {
public:
    static constexpr std::string_view SHADER = "Velto Studios/Value Contrast";

    static void Describe(Fields<GrayscaleContrastEffect>& fields);
    void Apply(const RenderTexture& source, RenderTexture& target) override;
    bool HasMaterial() const { return m_Material != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> m_Material;
};

} // namespace GrayscaleContrast
} // namespace plumette
