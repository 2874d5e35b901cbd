/*
 * Puts downloaded creatives into the hub's icons, logos and banners, and turns taps on them into
 * telemetry followed by either the interest question or a ButtonTapped event. Set-up stores the
 * metadata that a later tap reads, so a tap before it does nothing. Textures are shared with the
 * content cache: a widget that is done with a cached one empties its pixels, while other textures
 * are merely released. The remaining classes resize the layout around the content and fit the
 * coloured fill to the ad text.
 */
#include "crosspromo/hub/widgets/HubWidgets.h"

#include "base/Text.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/tray/UserInterest.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"

#include <fmt/format.h>

namespace plumette {

void UIIcon::Describe(Fields<UIIcon>& fields) {
    using Self = UIIcon;
    fields.Add("m_IconImage", &Self::m_IconImage)
        .Add("m_UserInterestSupported", &Self::m_UserInterestSupported);
    fields.Add("SplitTitle", &Self::SplitTitle).Add("m_AssetType", &Self::m_AssetType);
    fields.Add("m_AppNameLine1", &Self::m_AppNameLine1).Add("m_AppNameLine2", &Self::m_AppNameLine2);
    fields.Add("m_SingleLineAppName", &Self::m_SingleLineAppName);
    fields.Method("OnIconClicked", &Self::OnIconClicked);
}

std::shared_ptr<Sprite> UIIcon::TextureToSprite(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return nullptr;
    auto sprite = Sprite::Create(texture);
    // One pixel to a unit, whatever scale the texture was made for.
    sprite->size = Vec2(texture->Size());
    return sprite;
}

// The metadata is stored and the icon's parent switched on even without a texture; the picture and
// the name texts then stay as they were.
void UIIcon::SetupIcon(std::shared_ptr<Texture> texture, std::string storeKey, std::string applNameLine1,
                       std::string applNameLine2, std::string appname, std::string assetName,
                       int iconPosition) {
    EnableUI();
    m_IconMetadata = IconMetadata{.AppNameLine1 = std::move(applNameLine1),
                                  .AppNameLine2 = std::move(applNameLine2),
                                  .StoreKey = std::move(storeKey),
                                  .AppAcronym = std::move(appname),
                                  .AppAssetName = std::move(assetName),
                                  .IconTexture = std::move(texture),
                                  .AppPosition = iconPosition};
    SetupIcon();
}

void UIIcon::SetupIcon() {
    if (!m_IconMetadata || !m_IconMetadata->IconTexture)
        return;
    ShowTexture(m_IconMetadata->IconTexture);
    // A split title needs both text fields, and does not fall back to the single line when one is
    // missing.
    if (SplitTitle) {
        if (m_AppNameLine1 && m_AppNameLine2) {
            m_AppNameLine1->SetText(m_IconMetadata->AppNameLine1);
            m_AppNameLine2->SetText(m_IconMetadata->AppNameLine2);
        }
    } else if (m_SingleLineAppName) {
        m_SingleLineAppName->SetText(
            fmt::format("{0} {1}", m_IconMetadata->AppNameLine1, m_IconMetadata->AppNameLine2));
    }
}

void UIIcon::ShowTexture(const std::shared_ptr<Texture>& texture) {
    if (!m_IconImage || !texture)
        return;
    // Showing the same texture again must not destroy it, or its pixels would be emptied just
    // before it is displayed.
    if (m_ShownTexture != texture)
        DestroyTexture(m_ShownTexture);
    m_ShownTexture = texture;
    m_IconImage->SetSprite(TextureToSprite(texture));
    // A template may keep its picture unseen until there is one to show.
    m_IconImage->SetEnabled(true);
}

// Emptying the pixels affects every holder of a cached texture, not just this widget, so call it
// only when the picture is no longer needed. For a texture from elsewhere only this reference is
// dropped.
void UIIcon::DestroyTexture(std::shared_ptr<Texture>& texture) {
    if (texture && VeltoNetworkContentProvider::IsCachedTexture(*texture))
        texture->SetPixels(Image());
    texture.reset();
}

// Switches the image's parent rather than the image, so whatever else sits under that parent
// appears and vanishes with the picture.
void UIIcon::EnableUI() {
    if (m_IconImage && m_IconImage->Object().Parent())
        m_IconImage->Object().Parent()->SetActive(true);
}

void UIIcon::DisableUI() {
    if (m_IconImage && m_IconImage->Object().Parent())
        m_IconImage->Object().Parent()->SetActive(false);
}

void UIIcon::ToggleTouch(bool enable) {
    if (m_IconImage)
        m_IconImage->TakesHits = enable;
}

// A tap goes on only if the configuration knows the app and there is somewhere to go: the interest
// question, a store key or a URL. Otherwise it ends before any telemetry is written.
void UIIcon::OnIconClicked() {
    if (!m_IconMetadata)
        return;
    const auto app = VeltoNetworkCreativesConfiguration::GetAppMetadata(m_IconMetadata->AppAcronym);
    if (!app)
        return;
    // An early concept asks the question instead, and has no store page: it goes on without one.
    const bool asksInterest = app->CheckUserInterest && m_UserInterestSupported;
    // Either one is enough: an empty store key with a URL still passes.
    if (!asksInterest && m_IconMetadata->StoreKey.empty() && app->Url.empty())
        return;
    // Recorded before the popup or the event, so that anything these log finds the tapped app
    // already in place.
    UserActivity::AddToHubTelemery("cross_promo_type", EnumName(m_AssetType));
    UserActivity::CreativesTapped(m_IconMetadata->AppAcronym, m_IconMetadata->AppAssetName);
    UserActivity::AddToHubTelemery("app_name", m_IconMetadata->AppAcronym);
    AgeGateTelemetry::AddProperty("creative_name", m_IconMetadata->AppAssetName);
    if (asksInterest) {
        VeltoNetworkHubUserInterestService::PresentPopup(
            m_IconMetadata->IconTexture, VeltoNetworkHubUserInterestView::eLocation::Hub, m_AssetType);
        return;
    }
    ButtonTapped(*m_IconMetadata);
}

void UIIcon::OnDestroy() {
    // Only a picture that the content cache gave is freed; the template's own stays for its other users.
    if (m_ShownTexture && m_IconImage)
        m_IconImage->SetSprite(nullptr);
    DestroyTexture(m_ShownTexture);
}

void UILogo::Describe(Fields<UILogo>& fields) {
    fields.Inherit<UIIcon>();
}

// The logo is what gets shown; the icon's texture is only kept in the metadata, where the interest
// popup takes its picture from. Name lines and position keep their defaults.
void UILogo::SetupIcon(std::shared_ptr<Texture> iconTexture, std::shared_ptr<Texture> logoTexture,
                       std::string storeKey, std::string appname, std::string assetName) {
    m_IconMetadata = IconMetadata{.StoreKey = std::move(storeKey),
                                  .AppAcronym = std::move(appname),
                                  .AppAssetName = std::move(assetName),
                                  .IconTexture = std::move(iconTexture)};
    m_LogoTexture = std::move(logoTexture);
    SetupIcon();
}

void UILogo::SetupIcon() {
    if (m_LogoTexture)
        ShowTexture(m_LogoTexture);
}

void UILogo::OnDestroy() {
    UIIcon::OnDestroy();
    // A logo that was shown is also the base's shown texture and has been emptied already. This
    // call matters for a logo that had no image to appear on.
    DestroyTexture(m_LogoTexture);
}

void UIBanner::Describe(Fields<UIBanner>& fields) {
    using Self = UIBanner;
    fields.Add("m_IconImage", &Self::m_IconImage).Add("m_BannerImage", &Self::m_BannerImage);
    fields.Add("m_AssetType", &Self::m_AssetType);
    fields.Method("OnIconClicked", &Self::OnIconClicked);
}

void UIBanner::SetupBanner(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> banner,
                           std::string storeKey, std::string bannerName, std::string assetName) {
    m_IconMetadata = UIIcon::IconMetadata{.StoreKey = std::move(storeKey),
                                          .AppAcronym = std::move(bannerName),
                                          .AppAssetName = std::move(assetName),
                                          .IconTexture = icon,
                                          .AppPosition = 1};
    // The icon was copied into the metadata rather than moved, because it is still read here.
    if (m_IconImage && icon)
        m_IconImage->SetSprite(UIIcon::TextureToSprite(icon));
    if (m_BannerImage && banner)
        m_BannerImage->SetSprite(UIIcon::TextureToSprite(banner));
    // Moved last, since the lines above still use it. It is kept for the interest popup and for
    // OnDestroy.
    m_BannerTextureToAssign = std::move(banner);
}

// Looser than UIIcon's tap: an app that the configuration does not know still raises ButtonTapped,
// and the store key is not checked, so listeners may receive an empty one.
void UIBanner::OnIconClicked() {
    if (!m_IconMetadata)
        return;
    UserActivity::CreativesTapped(m_IconMetadata->AppAcronym, m_IconMetadata->AppAssetName);
    UserActivity::AddToHubTelemery("cross_promo_type", EnumName(m_AssetType));
    UserActivity::AddToHubTelemery("app_name", m_IconMetadata->AppAcronym);
    AgeGateTelemetry::AddProperty("creative_name", m_IconMetadata->AppAssetName);
    // An early concept asks the question with the banner's picture instead, and may have no store page.
    const auto app = VeltoNetworkCreativesConfiguration::GetAppMetadata(m_IconMetadata->AppAcronym);
    if (app && app->CheckUserInterest) {
        VeltoNetworkHubUserInterestService::PresentPopup(
            m_BannerTextureToAssign, VeltoNetworkHubUserInterestView::eLocation::Hub, m_AssetType);
        return;
    }
    ButtonTapped(*m_IconMetadata);
}

void UIBanner::OnDestroy() {
    // Only a banner from the content cache is emptied, and the image lets go of its sprite first
    // so that it does not go on showing an emptied texture.
    if (m_BannerTextureToAssign && VeltoNetworkContentProvider::IsCachedTexture(*m_BannerTextureToAssign)) {
        if (m_BannerImage)
            m_BannerImage->SetSprite(nullptr);
        m_BannerTextureToAssign->SetPixels(Image());
    }
}

void UIContentContainer::Describe(Fields<UIContentContainer>& fields) {
    fields.Add("m_PanelTransform", &UIContentContainer::m_PanelTransform);
    fields.Add("m_BlurbTransform", &UIContentContainer::m_BlurbTransform);
}

// Adds to the present height, so calls accumulate: a panel of 100 adjusted twice by 20 ends at
// 140. A negative offset shrinks it.
void UIContentContainer::AdjustPanelHeight(float offset) {
    if (m_PanelTransform)
        m_PanelTransform->SetSizeDelta(m_PanelTransform->SizeDelta() + Vec2(0, offset));
}

// Changes the blurb's height, not its position, and accumulates in the same way as the panel.
void UIContentContainer::AdjustBlurbPosition(float offset) {
    if (m_BlurbTransform)
        m_BlurbTransform->SetSizeDelta(m_BlurbTransform->SizeDelta() + Vec2(0, offset));
}

void UILocalizedAdText::Describe(Fields<UILocalizedAdText>& fields) {
    fields.Add("m_AdText", &UILocalizedAdText::m_AdText);
    fields.Add("m_AdTextColorFill", &UILocalizedAdText::m_AdTextColorFill);
}

// Remembers the margin that the layout gave the fill. UpdateAdText measures from it, so this has
// to run first.
void UILocalizedAdText::OnCreate() {
    if (m_AdTextColorFill)
        m_RectLength = canvas::AnchoredRect::Of(m_AdTextColorFill->Object()).Margin().low.x;
}

void UILocalizedAdText::UpdateAdText() {
    if (!m_AdText || !m_AdTextColorFill)
        return;
    auto& fill = canvas::AnchoredRect::Of(m_AdTextColorFill->Object());
    // Counted in code points, so a letter that takes several bytes counts once.
    const auto characters = static_cast<float>(ToCodePoints(m_AdText->Text()).size());
    canvas::Insets margin = fill.Margin();
    // Each character lowers the margin by one reference character's width, which widens the fill
    // for longer texts. With a width of 10 and a starting margin of 50, a text of 3 characters
    // gives 20. Starting from the remembered margin keeps repeated updates from adding up.
    margin.low.x = m_RectLength - characters * (REFERENCE_FILL_WIDTH / REFERENCE_STRING_LENGTH);
    fill.SetMargin(margin);
}

} // namespace plumette
