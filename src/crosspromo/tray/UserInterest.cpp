/*
 * A request travels as a table of named values: PresentPopup fills it and hands it to the flow,
 * and the view reads it back when it loads. The view then raises an event with the picture, and
 * each listening UIUserInterestAsset shows itself if its kind matches. A button release records
 * the answer, shows the payoff and starts a timed close, which gives touches back to the hub and
 * closes the popup's flow. The location in the request decides which telemetry store receives the
 * answer.
 */
#include "crosspromo/tray/UserInterest.h"

#include "base/Enum.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/tray/DrawerUserActivity.h"
#include "engine/canvas/Canvas.h"
#include "engine/motion/ParticleSystem.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraManager.h"
#include "platform/PerRun.h"
#include "ui/buttons/VUIButton.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"

namespace plumette {
namespace {

/// What the last question was asked with, which the next run, after the platform starts again, does not see.
struct Request {
    ValueTable parameters;
};

ValueTable& RequestParameters() {
    return PerRun<Request>().parameters;
}

// Null covers three cases alike: no such key, a value of another type, and a stored null texture.
std::shared_ptr<Texture> TextureOf(const ValueTable& parameters, std::string_view key) {
    const Value* value = parameters.Find(key);
    const auto* texture = value ? value->TryGet<std::shared_ptr<Texture>>() : nullptr;
    return texture ? *texture : nullptr;
}

// Nothing for a missing or null value, so the caller can keep the default it already has.
template <class E>
std::optional<E> ParsedFrom(const ValueTable& parameters, std::string_view key) {
    const Value* value = parameters.Find(key);
    return value && !value->IsNull() ? ParseEnum<E>(value->ToString()) : std::nullopt;
}

} // namespace

void VeltoNetworkHubUserInterestService::PresentPopup(std::shared_ptr<Texture> appImage,
                                                      VeltoNetworkHubUserInterestView::eLocation location,
                                                      eTappableAssetType assetType) {
    ValueTable& parameters = RequestParameters();
    // Drops whatever an earlier request left, so that no old key can leak into this one.
    parameters.clear();
    parameters[VeltoNetworkHubUserInterestView::APP_ICON_IMAGE] = Value::Of(std::move(appImage));
    // Enums travel as their names, which ParsedFrom turns back into values when the view loads.
    parameters[VeltoNetworkHubUserInterestView::LOCATION] = Value(std::string(EnumName(location)));
    parameters[VeltoNetworkHubUserInterestView::ASSET_TYPE] = Value(std::string(EnumName(assetType)));
    // The hub stays showing behind the popup, so its touches are turned off here and on again in
    // OnPromptClosed.
    if (VeltoNetworkHubAdService::MoreVeltoHubIsShowing())
        VeltoNetworkHubAdService::DisableTouches();
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().TriggerAction("GO_TO_USER_INTEREST_POPUP", parameters);
}

const ValueTable& VeltoNetworkHubUserInterestService::Parameters() {
    return RequestParameters();
}

void VeltoNetworkHubUserInterestView::Describe(Fields<VeltoNetworkHubUserInterestView>& fields) {
    fields.Inherit<VUIView>();
    fields.Add("m_YesButton", &VeltoNetworkHubUserInterestView::m_YesButton)
        .Add("m_NoButton", &VeltoNetworkHubUserInterestView::m_NoButton)
        .Add("m_ParticleSystem", &VeltoNetworkHubUserInterestView::m_ParticleSystem)
        .Add("m_Payoff", &VeltoNetworkHubUserInterestView::m_Payoff)
        .Add("m_PayOffText", &VeltoNetworkHubUserInterestView::m_PayOffText)
        .Add("m_PopupCamera", &VeltoNetworkHubUserInterestView::m_PopupCamera);
}

void VeltoNetworkHubUserInterestView::OnViewLoaded(const ValueTable& parameters) {
    VUIView::OnViewLoaded(parameters);
    // The popup's camera takes over the GUI camera's orthographic size, so the canvas is drawn at
    // the same scale, and then becomes the canvas's world camera.
    if (m_PopupCamera && m_Canvas) {
        if (!CameraManager::IsInstanceNull() && CameraManager::Instance().GUICamera())
            m_PopupCamera->OrthographicSize = CameraManager::Instance().GUICamera()->OrthographicSize;
        if (const Ref<canvas::Canvas> canvas = m_Canvas->GetComponent<canvas::Canvas>())
            canvas->SetWorldCamera(m_PopupCamera.Get());
    }
    PopUpAsset asset;
    asset.Image = TextureOf(parameters, APP_ICON_IMAGE);
    // PresentPopup stores no mask, so with its table this is null and SetImage leaves the
    // material's "_SrcTex" as it was.
    asset.Mask = TextureOf(parameters, APP_MASK_IMAGE);
    // Without a readable type the asset stays at the default, Ico, and only the pictures of that
    // kind will show.
    if (const auto type = ParsedFrom<eTappableAssetType>(parameters, ASSET_TYPE))
        asset.Type = *type;
    if (const auto location = ParsedFrom<eLocation>(parameters, LOCATION))
        m_Location = *location;
    // Raised once image, mask and type are all filled in, because SetImage reads all three during
    // the call.
    m_PopupImageReceived.Raise(asset);
    if (m_YesButton)
        m_YesButton->Released.AddOnce(this, &VeltoNetworkHubUserInterestView::OnYesButtonReleased);
    if (m_NoButton)
        m_NoButton->Released.AddOnce(this, &VeltoNetworkHubUserInterestView::OnNoButtonReleased);
}

// The buttons hold callbacks into this view, so they are taken off before it goes away; otherwise
// a later release could call a destroyed object.
void VeltoNetworkHubUserInterestView::OnDestroy() {
    if (m_YesButton)
        m_YesButton->Released.RemoveAll(this);
    if (m_NoButton)
        m_NoButton->Released.RemoveAll(this);
    VUIView::OnDestroy();
}

void VeltoNetworkHubUserInterestView::OnYesButtonReleased(IVUIButton&) {
    Answer(LIKE_TEXT, "like", true);
}

void VeltoNetworkHubUserInterestView::OnNoButtonReleased(IVUIButton&) {
    Answer(DISLIKE_TEXT, "dislike", false);
}

void VeltoNetworkHubUserInterestView::Answer(std::string text, std::string response, bool withParticles) {
    // A second answer restarts the wait instead of adding another close: releases at 0 s and 1 s
    // close the popup at 3.5 s, once.
    m_Closing.Stop();
    if (m_PayOffText)
        m_PayOffText->SetText(text);
    LogTelemetry(response);
    if (m_Payoff)
        m_Payoff->SetActive(true);
    if (withParticles && m_ParticleSystem)
        m_ParticleSystem->Play();
    m_Closing = StartRoutine(CloseAfterPayoff(WAIT_TIME_TO_CLOSE));
}

Routine VeltoNetworkHubUserInterestView::CloseAfterPayoff(float seconds) {
    // Suspends the routine without blocking the frame, so the payoff and particles can play during
    // the wait. Stopping m_Closing in that time prevents the close.
    co_await Seconds{seconds};
    OnPromptClosed();
}

void VeltoNetworkHubUserInterestView::LogTelemetry(const std::string& response) {
    // For the tray the answer is only stored, replacing an earlier one, and leaves with the event
    // that CloseVNLandingPage logs; if none was given, that event says "N/A".
    if (m_Location == eLocation::Drawer)
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::EARLY_CONCEPT_RESPONSE, response);
    else
        UserActivity::AddToHubTelemery("early_concept_response", response);
}

// Undoes what the showing set up: the payoff is hidden for the next time, listeners are dropped,
// and the hub gets its touches back before the flow is told to close.
void VeltoNetworkHubUserInterestView::OnPromptClosed() {
    if (m_Payoff)
        m_Payoff->SetActive(false);
    m_PopupImageReceived.Clear();
    if (VeltoNetworkHubAdService::MoreVeltoHubIsShowing())
        VeltoNetworkHubAdService::EnabledHubTouches();
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
}

void UIUserInterestAsset::Describe(Fields<UIUserInterestAsset>& fields) {
    fields.Add("m_UserInterestView", &UIUserInterestAsset::m_UserInterestView)
        .Add("m_TargetImage", &UIUserInterestAsset::m_TargetImage)
        .Add("m_AssetType", &UIUserInterestAsset::m_AssetType);
}

// Subscribes while enabled and leaves again in OnDisable, so the view does not call a disabled
// picture.
void UIUserInterestAsset::OnEnable() {
    if (m_UserInterestView)
        m_UserInterestView->PopupImageReceived().AddOnce(this, &UIUserInterestAsset::SetImage);
}

void UIUserInterestAsset::OnDisable() {
    if (m_UserInterestView)
        m_UserInterestView->PopupImageReceived().RemoveAll(this);
}

void UIUserInterestAsset::SetImage(const VeltoNetworkHubUserInterestView::PopUpAsset& asset) {
    // A request of another kind leaves this picture entirely as it is; it is not hidden here.
    if (!m_TargetImage || asset.Type != m_AssetType)
        return;
    // The textures go onto a clone, so other users of the same material keep their own look. An
    // absent image or mask keeps the texture the clone came with.
    auto material = m_TargetImage->GetMaterial() ? m_TargetImage->GetMaterial()->Clone() : nullptr;
    if (material) {
        if (asset.Image)
            material->SetTexture("_MainTex", asset.Image);
        if (asset.Mask)
            material->SetTexture("_SrcTex", asset.Mask);
        m_TargetImage->SetMaterial(material);
    }
    // Runs even when there is no material to change, so a matching picture appears with whatever
    // it already has.
    m_TargetImage->Object().SetActive(true);
}

} // namespace plumette
