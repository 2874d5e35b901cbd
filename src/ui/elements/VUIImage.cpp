/*
 * Fills pictures from textures and styles, and leaves them as they were when the texture, style or
 * material is missing.
 */
#include "ui/elements/VUIImage.h"

namespace plumette {

void VUIImage::SetTexture(const std::shared_ptr<Texture>& texture) {
    if (texture)
        SetSprite(ToSprite(texture));
}

void VUIGrayscaleImage::SetStyle(const StylePtr& style) {
    if (style && style->GrayscaleMaterial())
        SetMaterial(style->GrayscaleMaterial());
}

void VUIBackground::Describe(Fields<VUIBackground>& fields) {
    fields.Add("m_Style", &VUIBackground::m_Style);
}

void VUIBackground::SetStyle(const StylePtr& style) {
    // Kept as well as applied, so that OnCreate loads the newest style if it runs later.
    if (style)
        LoadColorFromStyle(m_Style = style);
}

void VUIBackground::LoadColorFromStyle(const StylePtr& style) {
    if (const auto image = GetComponent<VUIImage>(); image && style)
        image->SetColor(style->BackgroundColor);
}

// OnDisable passes IsEnabled(), so the image is hidden when this component is switched off, but
// not when only its object is deactivated.
void VUIBackground::SetImageEnabled(bool isEnabled) {
    if (const auto image = GetComponent<VUIImage>())
        image->SetEnabled(isEnabled);
}

void VeltoGamesImage::Describe(Fields<VeltoGamesImage>& fields) {
    fields.Add("m_Image", &VeltoGamesImage::m_Image).Add("m_Texture", &VeltoGamesImage::m_Texture);
}

void VeltoGamesImage::OnCreate() {
    if (BuildInfo::IsVeltoGames && m_Image)
        m_Image->SetTexture(m_Texture);
}

} // namespace plumette
