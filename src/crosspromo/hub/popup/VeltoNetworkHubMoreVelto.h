#pragma once
// The hub popup: one full-screen object over whatever view is current, on the hub's own layer, camera and
// event system. It holds the layout's sections, counts their downloads, and closes on the close button,
// the back key, the loss of the internet or the app going to the background.
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class Camera;
class MoreVeltoView;
class UIImageAlpha;
class UIMoreVeltoHeader;
class VUIImage;
namespace canvas {
class CanvasGroup;
class EventSystem;
} // namespace canvas

class VeltoNetworkHubMoreVelto : public Component {
public:
    using CachedAdPtr = VeltoNetworkHubAdService::CachedAdPtr;

    static constexpr const char* HUB_CAMERA_NAME = "HubCamera";
    static constexpr const char* LANDSCAPE_LAYOUT_PATH = "Layouts/Landscape/";
    static constexpr const char* PORTRAIT_LAYOUT_PATH = "Layouts/Portrait/";
    /// A close that comes sooner after the showing counts as a skip.
    static constexpr float SKIP_TRACKING_SECONDS = 30;

    static void Describe(Fields<VeltoNetworkHubMoreVelto>& fields);

    /// Builds the layout's sections afresh, and lets them download what they need.
    void Cache(const CachedAdPtr& cachedAd);
    void Show(const CachedAdPtr& cachedAd);
    bool IsCached(const VeltoNetworkHubAdService::CachedAd& cachedAd) const;
    /// Bound to the close button.
    void OnClosePressed();
    void ClearCache();
    void CleanUpViews();
    void EnableTouches();
    void DisableTouches();
    Ref<Camera> HubCamera() const { return m_Camera; }
    Ref<SceneObject> CloseButton() const { return m_CloseButton; }
    const std::vector<Ref<MoreVeltoView>>& Sections() const { return m_CacheViews; }

    Event<> OnAdDismissed;
    Event<> OnAdDisplayed;
    Event<> OnAdCacheSucceeded;
    Event<> OnAdCacheFailed;
    Event<const UIIcon::IconMetadata&> OnDownloadTapped;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    using Self = VeltoNetworkHubMoreVelto;

    void CacheSucceeded();
    void CacheFailed();
    void DownloadTapped(const UIIcon::IconMetadata& icon);
    void OnTimerDone();
    void OnBackButtonPressed();
    void InternetStatusChange(bool reachable);
    void OnAgeGateSuccess();
    void TurnOffInGameCameras();
    void RestoreInGameCameras();

    Ref<SceneObject> m_LayoutContainer;
    Ref<canvas::EventSystem> m_EventSystem;
    Ref<canvas::CanvasGroup> m_CanvasGroup;
    Ref<SceneObject> m_CloseButton;
    Ref<UIImageAlpha> m_CloseButtonImageAlpha;
    Ref<Camera> m_Camera;
    Ref<UIMoreVeltoHeader> m_UIMoreVeltoHeader;
    Ref<VUIImage> m_BlurbHeader;
    Ref<UILocalizedAdText> m_UILocalizedAdText;

    std::vector<Ref<Camera>> m_DisabledCameras;
    Timer m_CloseButtonTimer{0, false};
    Timer m_SkipTimeTracker{0, false};
    std::vector<Ref<MoreVeltoView>> m_CacheViews;
    static inline int m_CacheCompleted = 0;
    CachedAdPtr m_CachedAd;
    Event<> m_SavedAndroidBackButtonCallback;
    bool m_AudioManagerFocusChange = true;
};

} // namespace plumette
