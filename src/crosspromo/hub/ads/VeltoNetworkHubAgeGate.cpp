/*
 * Puts a parental gate before the store page of a tapped app and keeps the hub in step with it.
 * Show fills an AgeGateBuilder from the cached ad, ties OnOpened and OnClosed to the gate and
 * takes the back button away while it is up. OnOpened switches the hub's camera off in portrait;
 * OnClosed switches it on again, gives the back button back and ends the telemetry. Show does not
 * consult CanOpen, so a caller has to ask it first.
 */
#include "crosspromo/hub/ads/VeltoNetworkHubAgeGate.h"

#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/hub/popup/VeltoNetworkHardwareSettings.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVeltoAdService.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraManager.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "parents/gate/AgeGateView.h"

namespace plumette {

// cachedAd must not be null, as it is read without a test; result may be empty.
void VeltoNetworkHubAgeGate::Show(const VeltoNetworkHubAdService::CachedAdPtr& cachedAd,
                                  Callback<AgeGate::eResult> result, std::shared_ptr<Texture> icon,
                                  const std::string& appTitle) {
    AgeGateTelemetry::AddProperty("entry_point", cachedAd->AdEntry.EntryPoint);
    AgeGateTelemetry::AddProperty(
        "entry_point_details",
        Replace(cachedAd->AdEntry.Location, VeltoNetworkHubAdService::HUB_BUTTON_LOCATION_NAME, ""));

    AgeGateBuilder gate;
    gate.ChallengeType = AgeGate::eChallengeType::EXIT_SHAPE_IMAGE;
    gate.ChallengeParameters[ChallengeParameterKeys::IMAGE] = Value::Of(std::move(icon));
    gate.ChallengeParameters[ChallengeParameterKeys::APP_NAME] = appTitle;
    // A tapped icon decides the app through its acronym; without one the ad's own app is used. If
    // no app is found, or it has no Url, EXTERNAL_URL stays unset.
    const auto app =
        cachedAd->TappedIcon
            ? VeltoNetworkCreativesConfiguration::GetAppMetadata(cachedAd->TappedIcon->AppAcronym)
            : cachedAd->App;
    if (app && !app->Url.empty())
        gate.ChallengeParameters[ChallengeParameterKeys::EXTERNAL_URL] = true;
    if (!VeltoNetworkHardwareSettings::IsPortrait())
        gate.ChallengeParameters[ChallengeParameterKeys::SHOULD_CHANGE_LAYER] = true;
    // The result callback forgets the gate, which must still close after it.
    gate.Opened.Add([self = shared_from_this()] { self->OnOpened(); });
    // result runs before OnClosed, so whatever it does happens while the back button and the hub's
    // camera are still as the gate left them.
    gate.Closed.Add([self = shared_from_this(), result = std::move(result)](AgeGate::eResult outcome) {
        if (result)
            result(outcome);
        self->OnClosed(outcome);
    });

    AgeGateTelemetry::OpenExitGate();
    m_DurationTracker.Begin();
    gate.ShowAgeGate();

    // An empty handler is not saved, which is how OnClosed knows that there is nothing to put
    // back.
    if (!FlowManager::IsInstanceNull() && !FlowManager::Instance().OnBackButtonPressed.IsEmpty()) {
        m_SavedAndroidBackButtonPressed = FlowManager::Instance().OnBackButtonPressed;
        FlowManager::Instance().SetOnBackButtonPressed(nullptr);
    }
}

bool VeltoNetworkHubAgeGate::CanOpen() {
    if (FlowManager::IsInstanceNull())
        return true;
    const FlowManager& flow = FlowManager::Instance();
    return !flow.IsBusy() && !flow.CurrentView().As<AgeGateView>();
}

void VeltoNetworkHubAgeGate::OnOpened() {
    SetHubCameraEnabled(false);
}

void VeltoNetworkHubAgeGate::OnClosed(AgeGate::eResult result) {
    if (!FlowManager::IsInstanceNull() && !m_SavedAndroidBackButtonPressed.IsEmpty())
        FlowManager::Instance().OnBackButtonPressed = m_SavedAndroidBackButtonPressed;
    // The duration and the reason are added first so that they are in place when CloseExitGate
    // runs.
    AgeGateTelemetry::AddProperty("duration", FormatDouble(m_DurationTracker.End()));
    AgeGateTelemetry::AddProperty("close_reason", EnumName(result));
    AgeGateTelemetry::CloseExitGate();
    SetHubCameraEnabled(true);
}

void VeltoNetworkHubAgeGate::SetHubCameraEnabled(bool enabled) {
    if (!VeltoNetworkHardwareSettings::IsPortrait() || CameraManager::IsInstanceNull())
        return;
    const auto* service = VeltoNetworkHubAdService::MoreVeltoAdService();
    const Ref<VeltoNetworkHubMoreVelto> popup = service ? service->MoreVeltoHub() : nullptr;
    CameraManager& cameras = CameraManager::Instance();
    const auto keys = cameras.RegisteredKeys();
    // If the hub's camera is not registered, it is taken from the popup and registered here.
    // Without a popup or its camera there is nothing to switch.
    if (std::ranges::find(keys, VeltoNetworkHubMoreVelto::HUB_CAMERA_NAME) == keys.end()) {
        if (!popup || !popup->HubCamera())
            return;
        cameras.RegisterCamera(VeltoNetworkHubMoreVelto::HUB_CAMERA_NAME, *popup->HubCamera(), false);
    }
    if (const Ref<Camera> camera = cameras[VeltoNetworkHubMoreVelto::HUB_CAMERA_NAME])
        camera->SetEnabled(enabled);
}

} // namespace plumette
