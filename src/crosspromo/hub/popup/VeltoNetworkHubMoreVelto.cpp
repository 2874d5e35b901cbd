/*
 * Runs the hub popup from building its sections to closing. Cache creates one template per section
 * of the ad's layout and waits until their views have reported success; Show then activates the
 * popup, takes over the back button, the audio focus setting and, if a section asks, the game's
 * cameras. OnClosePressed gives these back and ends in ClearCache, which destroys the sections and
 * raises OnAdDismissed. The player, a lost connection and an app pause all close through
 * OnClosePressed, so state borrowed in Show has to be returned there.
 */
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"

#include "base/Log.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/hub/popup/HubHeader.h"
#include "crosspromo/hub/popup/VeltoNetworkHardwareSettings.h"
#include "crosspromo/hub/sections/MoreVeltoView.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/cameras/CameraManager.h"
#include "media/audio/AudioManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "ui/elements/VUIImage.h"
#include "ui/widgets/CanvasHelpers.h"

#include <fmt/format.h>

namespace plumette {
namespace {

// Lets Cache pick another folder before it instantiates a section.
bool TemplateExists(const std::string& path) {
    return Resources::FindFile("templates", path, {".yaml"}).has_value();
}

} // namespace

void VeltoNetworkHubMoreVelto::Describe(Fields<VeltoNetworkHubMoreVelto>& fields) {
    using Self = VeltoNetworkHubMoreVelto;
    fields.Add("m_LayoutContainer", &Self::m_LayoutContainer).Add("m_EventSystem", &Self::m_EventSystem);
    fields.Add("m_CanvasGroup", &Self::m_CanvasGroup).Add("m_CloseButton", &Self::m_CloseButton);
    fields.Add("m_CloseButtonImageAlpha", &Self::m_CloseButtonImageAlpha).Add("m_Camera", &Self::m_Camera);
    fields.Add("m_UIMoreVeltoHeader", &Self::m_UIMoreVeltoHeader).Add("m_BlurbHeader", &Self::m_BlurbHeader);
    fields.Add("m_UILocalizedAdText", &Self::m_UILocalizedAdText);
    fields.Method("OnClosePressed", &Self::OnClosePressed);
}

// The popup survives scene loads and stays inactive until Show, so sections can be built without
// being seen.
void VeltoNetworkHubMoreVelto::OnCreate() {
    Object().KeepAcrossLoads();
    Object().SetActive(false);
    VeltoInternetReachability::Instance().RegisterCallback({this, &Self::InternetStatusChange});
    if (m_Camera) {
        CameraManager& cameras = CameraManager::Instance();
        // The popup that this one replaces goes at the end of the frame.
        if (std::ranges::count(cameras.RegisteredKeys(), HUB_CAMERA_NAME) > 0)
            cameras.UnregisterCamera(HUB_CAMERA_NAME);
        cameras.RegisterCamera(HUB_CAMERA_NAME, *m_Camera, false);
    }
}

// The camera is unregistered only if the name still refers to this popup's own. A replacement's
// OnCreate may already have registered its camera under the same name, and removing that would
// leave the new popup without one.
void VeltoNetworkHubMoreVelto::OnDestroy() {
    if (!VeltoInternetReachability::IsInstanceNull())
        VeltoInternetReachability::Instance().UnRegisterCallback({this, &Self::InternetStatusChange});
    if (m_Camera && !CameraManager::IsInstanceNull()) {
        CameraManager& cameras = CameraManager::Instance();
        if (std::ranges::count(cameras.RegisteredKeys(), HUB_CAMERA_NAME) > 0 &&
            cameras[HUB_CAMERA_NAME] == m_Camera)
            cameras.UnregisterCamera(HUB_CAMERA_NAME);
    }
    VeltoNetworkHubAdService::OnAgeGateSuccess().Remove(this, &Self::OnAgeGateSuccess);
}

// Both timers advance only through this call.
void VeltoNetworkHubMoreVelto::OnFrame() {
    m_CloseButtonTimer.Update();
    m_SkipTimeTracker.Update();
}

// Clears the old sections even when the new ad is null or has no layout; in that case neither
// success nor failure is reported.
void VeltoNetworkHubMoreVelto::Cache(const CachedAdPtr& cachedAd) {
    m_CachedAd = cachedAd;
    CleanUpViews();
    // A build that an earlier one left unfinished must not count towards this one.
    m_CacheCompleted = 0;
    if (!cachedAd || !cachedAd->Layout || !m_LayoutContainer)
        return;

    const bool portrait = VeltoNetworkHardwareSettings::IsPortrait();
    const std::string root = portrait ? PORTRAIT_LAYOUT_PATH : LANDSCAPE_LAYOUT_PATH;
    std::string folder =
        root + VeltoNetworkHardwareSettings::AspectName(VeltoNetworkHardwareSettings::PlayerAspect());
    for (const std::string& section : cachedAd->Layout->Sections) {
        // A section missing from the folder of the player's aspect switches to the default one,
        // for instance from _9x16 to _3x4. The switch holds for the sections after it, which are
        // then looked up there.
        if (!TemplateExists(fmt::format("{0}/{1}", folder, section)))
            folder = root +
                     VeltoNetworkHardwareSettings::AspectName(VeltoNetworkHardwareSettings::DefaultAspect());
        const Ref<SceneObject> object =
            Templates::Instantiate(fmt::format("{0}/{1}", folder, section), m_LayoutContainer.Get());
        // What a section draws outside the canvas, such as its video, must be seen by the hub's camera.
        object->SetLayerRecursively(Object().Layer());
        const Ref<MoreVeltoView> view = object->GetComponent<MoreVeltoView>();
        if (!view) {
            Log::Error("The hub section {}/{} has no MoreVeltoView", folder, section);
            // The object stays in the container until the next clean-up, but it is not in
            // m_CacheViews and so is not waited for.
            continue;
        }
        view->ButtonTapped.Add(this, &Self::DownloadTapped);
        m_CacheViews.push_back(view);
        // The handlers are attached before CachedAd is called, so an answer given during that call
        // is heard too.
        view->OnCachedAdSuccess.Add(this, &Self::CacheSucceeded);
        view->OnCachedAdFailed.Add(this, &Self::CacheFailed);
        view->ClearCache.Add(this, &Self::ClearCache);
        view->CachedAd(cachedAd);
    }
}

// With three views the first two calls only count, and the third resets the count and reports
// success.
void VeltoNetworkHubMoreVelto::CacheSucceeded() {
    if (++m_CacheCompleted == static_cast<int>(m_CacheViews.size())) {
        m_CacheCompleted = 0;
        OnAdCacheSucceeded();
    }
}

// A failure does not raise the count, so the failed section by itself cannot complete the build.
void VeltoNetworkHubMoreVelto::CacheFailed() {
    OnAdCacheFailed();
}

// Layouts are compared by name, and one view holding the same layout is enough. After CleanUpViews
// no views are left and the answer is false.
bool VeltoNetworkHubMoreVelto::IsCached(const VeltoNetworkHubAdService::CachedAd& cachedAd) const {
    if (!cachedAd.Layout)
        return false;
    return std::ranges::any_of(m_CacheViews, [&](const Ref<MoreVeltoView>& view) {
        const auto& held = view ? view->CachedAdvertisement() : nullptr;
        return held && held->Layout && held->Layout->Name == cachedAd.Layout->Name;
    });
}

void VeltoNetworkHubMoreVelto::Show(const CachedAdPtr& cachedAd) {
    if (!cachedAd || !cachedAd->Layout)
        return;
    Object().SetActive(true);

    bool turnOffCameras = false;
    for (const Ref<MoreVeltoView>& view : m_CacheViews) {
        if (!view)
            continue;
        view->CreateLayout(cachedAd);
        // One section asking for it is enough; the cameras are switched once, after the loop.
        turnOffCameras = turnOffCameras || view->ShouldTurnOffInGameCameras();
        if (view->ShouldTurnOffVeltoBranding() && m_BlurbHeader && m_UIMoreVeltoHeader) {
            m_UIMoreVeltoHeader->ToggleUI(false);
            m_BlurbHeader->SetEnabled(false);
        }
        // The first view with a time of at least one second sets the wait: with 0, 5 and 10 the
        // button is hidden for 5 seconds, because the timer is already started when the 10 is
        // read.
        if (const int seconds = view->CloseButtonTimer(); !m_CloseButtonTimer.IsStarted() && seconds >= 1) {
            if (m_CloseButton)
                m_CloseButton->SetActive(false);
            m_CloseButtonTimer.m_OnDone.Add(this, &Self::OnTimerDone);
            m_CloseButtonTimer.Start(static_cast<float>(seconds));
            m_SkipTimeTracker.Start(SKIP_TRACKING_SECONDS);
        }
    }
    if (turnOffCameras)
        TurnOffInGameCameras();

    if (m_UILocalizedAdText)
        m_UILocalizedAdText->UpdateAdText();
    if (m_UIMoreVeltoHeader)
        m_UIMoreVeltoHeader->SetLocalizedHeader();

    OnAdDisplayed();

    if (!FlowManager::IsInstanceNull()) {
        FlowManager& flow = FlowManager::Instance();
        // The previous handler is saved before being replaced, so that OnClosePressed can put it
        // back.
        m_SavedAndroidBackButtonCallback = flow.OnBackButtonPressed;
        flow.SetOnBackButtonPressed({this, &Self::OnBackButtonPressed});
    }
    VeltoNetworkHubAdService::OnAgeGateSuccess().AddOnce(this, &Self::OnAgeGateSuccess);
    if (!AudioManager::IsInstanceNull()) {
        // The old value is kept and not assumed, as the setting may already have been false.
        m_AudioManagerFocusChange = AudioManager::Instance().ShouldHandleFocusChange;
        AudioManager::Instance().ShouldHandleFocusChange = false;
    }
}

// Cameras that are already off are not recorded, so RestoreInGameCameras does not switch on
// something the game had disabled. Cameras with the same culling mask as the hub's are left
// running.
void VeltoNetworkHubMoreVelto::TurnOffInGameCameras() {
    const auto cameras = Camera::All();
    if (cameras.empty() || !m_Camera)
        return;
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera != m_Camera && camera->IsEnabled() &&
            camera->CullingMask != m_Camera->CullingMask) {
            camera->SetEnabled(false);
            m_DisabledCameras.push_back(camera);
        }
    }
    // With the other cameras off, the hub's own has to clear the screen, or the last frame would
    // remain behind it.
    m_Camera->Clear = ClearMode::SolidColor;
    m_Camera->BackgroundColor = Color::Clear();
}

void VeltoNetworkHubMoreVelto::RestoreInGameCameras() {
    for (const Ref<Camera>& camera : m_DisabledCameras) {
        if (camera)
            camera->SetEnabled(true);
    }
    m_DisabledCameras.clear();
    // The game's cameras draw the background again, so the hub's must no longer clear it.
    if (m_Camera)
        m_Camera->Clear = ClearMode::Nothing;
}

void VeltoNetworkHubMoreVelto::OnClosePressed() {
    if (!AudioManager::IsInstanceNull())
        AudioManager::Instance().ShouldHandleFocusChange = m_AudioManagerFocusChange;
    VeltoNetworkHubAdService::OnAgeGateSuccess().Remove(this, &Self::OnAgeGateSuccess);
    // Undoes what OnAgeGateSuccess may have set for this campaign, so that it does not carry over
    // to the next showing.
    VeltoNetworkHubAdService::SetSuppressExitGate(false);
    RestoreInGameCameras();

    // The time is cut to whole seconds, so 7.9 is reported as 7. Nothing is added if the tracker
    // was not running.
    if (m_SkipTimeTracker.IsStarted()) {
        UserActivity::AddToHubTelemery("video_skipped_after",
                                       std::to_string(static_cast<int>(m_SkipTimeTracker.TimeSpent())));
        m_SkipTimeTracker.Stop();
    }
    m_CloseButtonTimer.m_OnDone.Remove(this, &Self::OnTimerDone);
    m_CloseButtonTimer.Stop();

    // Has to come before ClearCache, which deactivates the object and would make this test fail.
    // The popup's handler is always removed here, but the saved one returns only if the current
    // view does not exit on back.
    if (!FlowManager::IsInstanceNull() && Object().IsActiveInHierarchy()) {
        FlowManager& flow = FlowManager::Instance();
        flow.SetOnBackButtonPressed(nullptr);
        if (const auto node = flow.CurrentViewNode(); node && !node->ExitsOnBack)
            flow.OnBackButtonPressed = m_SavedAndroidBackButtonCallback;
    }
    ClearCache();
}

// Sections can also raise this directly. OnAdDismissed comes last, so its listeners find the popup
// empty and inactive.
void VeltoNetworkHubMoreVelto::ClearCache() {
    CleanUpViews();
    Object().SetActive(false);
    m_CacheCompleted = 0;
    OnAdDismissed();
}

void VeltoNetworkHubMoreVelto::CleanUpViews() {
    if (m_LayoutContainer) {
        for (const Ref<SceneObject>& child : m_LayoutContainer->Children())
            Destroy(child.Get());
    }
    m_CacheViews.clear();
}

// Removing the listener and stopping the timer lets the next Show start afresh, without a second
// registration. The skip tracker keeps running, as the player may close later than the button
// appears.
void VeltoNetworkHubMoreVelto::OnTimerDone() {
    if (m_CloseButton) {
        m_CloseButton->SetActive(true);
        if (m_CloseButtonImageAlpha)
            m_CloseButtonImageAlpha->StartFadeIn();
    }
    m_CloseButtonTimer.m_OnDone.Remove(this, &Self::OnTimerDone);
    m_CloseButtonTimer.Stop();
}

// While the close button is hidden by its timer, the back button does nothing, so it cannot be
// used to cut the wait short.
void VeltoNetworkHubMoreVelto::OnBackButtonPressed() {
    if (m_CloseButton && m_CloseButton->IsActiveInHierarchy())
        OnClosePressed();
}

// A popup that is built but not yet shown is kept when the connection is lost.
void VeltoNetworkHubMoreVelto::InternetStatusChange(bool reachable) {
    if (!reachable && Object().IsActiveInHierarchy())
        OnClosePressed();
}

// The flag is ignored, so pausing and resuming are treated alike. With no sections built there is
// nothing to close, and an open store view leaves the hub in place for the player's return.
void VeltoNetworkHubMoreVelto::OnAppPause(bool /*paused*/) {
    if (!m_LayoutContainer || m_LayoutContainer->ChildCount() == 0)
        return;
    if (const auto* store = VeltoNetworkService::Distributer(); store && store->StoreViewActive())
        return;
    // Added before OnClosePressed, because that call ends by announcing the dismissal.
    UserActivity::AddToHubTelemery("close_reason", "CloseApp");
    OnClosePressed();
}

void VeltoNetworkHubMoreVelto::DownloadTapped(const UIIcon::IconMetadata& icon) {
    OnDownloadTapped(icon);
}

void VeltoNetworkHubMoreVelto::EnableTouches() {
    if (m_CanvasGroup)
        m_CanvasGroup->TakesHits = true;
    if (m_EventSystem)
        m_EventSystem->SetEnabled(true);
}

void VeltoNetworkHubMoreVelto::DisableTouches() {
    if (m_CanvasGroup)
        m_CanvasGroup->TakesHits = false;
    if (m_EventSystem)
        m_EventSystem->SetEnabled(false);
}

// Looks up the campaign by the type of the request being served and applies its exit gate setting.
// Show registers this with AddOnce, so it acts on the first success only; without a request, type
// or campaign the setting stays unchanged.
void VeltoNetworkHubMoreVelto::OnAgeGateSuccess() {
    if (!m_CachedAd || !m_CachedAd->CurrentServingRequest || !VeltoNetworkHubAdService::Configuration())
        return;
    const std::string code = m_CachedAd->CurrentServingRequest->Type;
    if (code.empty())
        return;
    if (const auto campaign = VeltoNetworkHubAdService::Configuration()->GetLocationByType(code))
        VeltoNetworkHubAdService::SetSuppressExitGate(campaign->SuppressExitGate());
}

} // namespace plumette
