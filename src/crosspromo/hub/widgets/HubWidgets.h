#pragma once
// The small pieces of the hub's section templates: the app icon and its tap, the logo, the banner, the
// content container of the portrait sections and the advertisement label.
#include "base/Enum.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace plumette {

class Texture;
struct Sprite;
class VUIImage;
class VUIText;
namespace canvas {
class AnchoredRect;
}

/// What kind of creative a tap was on. The name is the "cross_promo_type" of the tap and the "utm_medium"
/// of the store page it opens.
struct TappableHubAsset {
    enum class eType { None, Img, Ico, Vid, Scr, Ban, Log };
    BOOST_DESCRIBE_NESTED_ENUM(eType, None, Img, Ico, Vid, Scr, Ban, Log)
};

/// A promoted app's icon. Its tap leads to the hub's exit gate and store page, or to the interest question.
class UIIcon : public Component {
public:
    /// What a tap on a promoted app carries.
    struct IconMetadata {
        std::string AppNameLine1;
        std::string AppNameLine2;
        std::string StoreKey;
        /// The app's code.
        std::string AppAcronym;
        /// The creative's name.
        std::string AppAssetName;
        std::shared_ptr<Texture> IconTexture;
        int AppPosition = 1;
    };

    static void Describe(Fields<UIIcon>& fields);
    /// A sprite of the whole texture, pivot in the middle, one pixel to a unit.
    static std::shared_ptr<Sprite> TextureToSprite(const std::shared_ptr<Texture>& texture);

    virtual void SetupIcon(std::shared_ptr<Texture> texture, std::string storeKey, std::string applNameLine1,
                           std::string applNameLine2, std::string appname, std::string assetName,
                           int iconPosition);
    virtual void EnableUI();
    virtual void DisableUI();
    virtual void ToggleTouch(bool enable);
    virtual void SetupIcon();
    /// Bound to the icon's button.
    void OnIconClicked();

    const std::optional<IconMetadata>& Metadata() const { return m_IconMetadata; }
    TappableHubAsset::eType AssetType() const { return m_AssetType; }
    Ref<VUIImage> IconImage() const { return m_IconImage; }

    Event<const IconMetadata&> ButtonTapped;

protected:
    void OnDestroy() override;
    /// Shows the texture, which the content cache gave, and forgets what the image showed before it only
    /// when that, too, was given.
    void ShowTexture(const std::shared_ptr<Texture>& texture);
    /// Frees a texture that came from the content cache. The template's own pictures are never given here.
    static void DestroyTexture(std::shared_ptr<Texture>& texture);

    Ref<VUIImage> m_IconImage;
    bool m_UserInterestSupported = true;
    bool SplitTitle = true;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::None;
    Ref<VUIText> m_AppNameLine1;
    Ref<VUIText> m_AppNameLine2;
    Ref<VUIText> m_SingleLineAppName;
    std::optional<IconMetadata> m_IconMetadata;

private:
    /// The content-cache texture that the image shows now, if any.
    std::shared_ptr<Texture> m_ShownTexture;
};

/// The app's logo. A tap on it counts as one on the app's icon.
class UILogo : public UIIcon {
public:
    static void Describe(Fields<UILogo>& fields);

    using UIIcon::SetupIcon;
    void SetupIcon() override;
    virtual void SetupIcon(std::shared_ptr<Texture> iconTexture, std::shared_ptr<Texture> logoTexture,
                           std::string storeKey, std::string appname, std::string assetName);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Texture> m_LogoTexture;
};

/// A wide picture of an app with its icon.
class UIBanner : public Component {
public:
    static void Describe(Fields<UIBanner>& fields);

    void SetupBanner(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> banner, std::string storeKey,
                     std::string bannerName, std::string assetName);
    /// Bound to the banner's button.
    void OnIconClicked();

    Event<const UIIcon::IconMetadata&> ButtonTapped;

protected:
    void OnDestroy() override;

private:
    Ref<VUIImage> m_IconImage;
    Ref<VUIImage> m_BannerImage;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::Ban;
    std::shared_ptr<Texture> m_BannerTextureToAssign;
    std::optional<UIIcon::IconMetadata> m_IconMetadata;
};

/// The panel and blurb of a portrait section, which grow or shrink with what the section shows.
class UIContentContainer : public Component {
public:
    static void Describe(Fields<UIContentContainer>& fields);

    void AdjustPanelHeight(float offset);
    /// Changes the blurb's height, not its place.
    void AdjustBlurbPosition(float offset);

private:
    Ref<canvas::AnchoredRect> m_PanelTransform;
    Ref<canvas::AnchoredRect> m_BlurbTransform;
};

/// The "AD" label, whose coloured backing widens to the left with the length of the translated word.
class UILocalizedAdText : public Component {
public:
    static constexpr float REFERENCE_STRING_LENGTH = 2.0f;
    static constexpr float REFERENCE_FILL_WIDTH = 12.0f;

    static void Describe(Fields<UILocalizedAdText>& fields);

    void UpdateAdText();

protected:
    void OnCreate() override;

private:
    Ref<VUIText> m_AdText;
    Ref<VUIImage> m_AdTextColorFill;
    float m_RectLength = 0;
};

} // namespace plumette
