#pragma once

#include "content/localisation/components/LocalizedText.h"

namespace plumette {

class BlurEffect;
class Material;
class Outline;

/// A localised text whose glows are made again each time it changes.
class TextOutline : public LocalizedText {
public:
    static void Describe(Fields<TextOutline>& fields);

    void UpdateText(const std::string& text) override;
    void RefreshText() override;
    virtual void CreateOutline();

protected:
    void OnCreate() override;

private:
    void UpdateBlurValues(BlurEffect& blur, float textureWidth);

    std::vector<Ref<Outline>> m_Outlines;
    std::shared_ptr<Material> m_SpecificMaterial;
    /// With false, the blur grows with the letters.
    bool m_KeepLocalBlurValues = true;
};

} // namespace plumette
