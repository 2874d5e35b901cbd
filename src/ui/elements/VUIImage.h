#pragma once

#include "engine/canvas/graphics/Picture.h"
#include "ui/styles/VUIStyleResource.h"

namespace plumette {

/// The picture of the UI framework's screens.
class VUIImage : public canvas::Picture, public IVUIElement {
public:
    /// Shows a whole texture; null changes nothing.
    void SetTexture(const std::shared_ptr<Texture>& texture);
};

/// A grey picture, which its style colours.
class VUIGrayscaleImage : public VUIImage, public IVUIStylable {
public:
    void SetStyle(const StylePtr& style) override;
};

/// Gives the image of its object the style's background colour, and hides that while it is disabled.
class VUIBackground : public Component, public IVUIStylable, public IVUIElement {
public:
    static void Describe(Fields<VUIBackground>& fields);

    void SetStyle(const StylePtr& style) override;
    void LoadColorFromStyle(const StylePtr& style);
    void SetImageEnabled(bool isEnabled);

protected:
    void OnCreate() override { LoadColorFromStyle(m_Style); }
    void OnEnable() override { SetImageEnabled(true); }
    void OnDisable() override { SetImageEnabled(IsEnabled()); }

private:
    StylePtr m_Style;
};

/// Swaps in the studio's other brand, in builds that carry it.
class VeltoGamesImage : public Component {
public:
    static void Describe(Fields<VeltoGamesImage>& fields);

protected:
    void OnCreate() override;

private:
    Ref<VUIImage> m_Image;
    std::shared_ptr<Texture> m_Texture;
};

} // namespace plumette
