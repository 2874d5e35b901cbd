#pragma once

#include "crosspromo/hub/widgets/HubWidgets.h"
#include "ui/views/VUIView.h"

namespace plumette {

class Camera;
class IVUIButton;
class ParticleSystem;
class Texture;
class VUIButton;
class VUIImage;
class VUIText;

/// The kinds of picture that a promoted app is shown with.
using eTappableAssetType = TappableHubAsset::eType;

/// An early concept's question: the app's picture with a yes and a no, a thank-you, and a close 2.5 s later.
/// The answer only goes to telemetry.
class VeltoNetworkHubUserInterestView : public VUIView {
public:
    enum class eLocation { Hub, Drawer };
    BOOST_DESCRIBE_NESTED_ENUM(eLocation, Hub, Drawer)

    struct PopUpAsset {
        std::shared_ptr<Texture> Image;
        std::shared_ptr<Texture> Mask;
        eTappableAssetType Type = eTappableAssetType::Ico;
    };

    static constexpr const char* APP_ICON_IMAGE = "APP_ICON_IMAGE";
    static constexpr const char* APP_MASK_IMAGE = "APP_MASK_IMAGE";
    static constexpr const char* LOCATION = "Location";
    static constexpr const char* ASSET_TYPE = "AssetType";
    static constexpr float WAIT_TIME_TO_CLOSE = 2.5f;
    static constexpr const char* LIKE_TEXT = "You're awesome, thanks for the feedback!";
    static constexpr const char* DISLIKE_TEXT = "Your feedback is much appreciated!";

    static void Describe(Fields<VeltoNetworkHubUserInterestView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OnYesButtonReleased(IVUIButton& button);
    void OnNoButtonReleased(IVUIButton& button);
    void OnPromptClosed();
    void LogTelemetry(const std::string& response);

    eLocation Location() const { return m_Location; }
    Event<const PopUpAsset&>& PopupImageReceived() { return m_PopupImageReceived; }

protected:
    void OnDestroy() override;

private:
    void Answer(std::string text, std::string response, bool withParticles);
    Routine CloseAfterPayoff(float seconds);

    Ref<VUIButton> m_YesButton;
    Ref<VUIButton> m_NoButton;
    Ref<ParticleSystem> m_ParticleSystem;
    Ref<SceneObject> m_Payoff;
    Ref<VUIText> m_PayOffText;
    /// Draws the popup after every other camera, the hub's too.
    Ref<Camera> m_PopupCamera;

    eLocation m_Location = eLocation::Hub;
    Event<const PopUpAsset&> m_PopupImageReceived;
    RoutineHandle m_Closing;
};

/// Asks the question for a tapped app.
namespace VeltoNetworkHubUserInterestService {

/// `assetType` names the kind of picture shown, an eTappableAssetType.
void PresentPopup(std::shared_ptr<Texture> appImage, VeltoNetworkHubUserInterestView::eLocation location,
                  eTappableAssetType assetType);
/// The parameters of the last request.
const ValueTable& Parameters();

} // namespace VeltoNetworkHubUserInterestService

/// One picture of the question's screen, shown only for requests of its kind of asset.
class UIUserInterestAsset : public Component {
public:
    static void Describe(Fields<UIUserInterestAsset>& fields);

    void SetImage(const VeltoNetworkHubUserInterestView::PopUpAsset& asset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VeltoNetworkHubUserInterestView> m_UserInterestView;
    Ref<VUIImage> m_TargetImage;
    eTappableAssetType m_AssetType = eTappableAssetType::Ico;
};

} // namespace plumette
