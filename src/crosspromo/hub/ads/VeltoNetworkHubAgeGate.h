#pragma once
// The parental gate in front of the store page of an app tapped in the hub.
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "crosspromo/network/NetworkUtilities.h"

namespace plumette {

class VeltoNetworkHubAgeGate : public std::enable_shared_from_this<VeltoNetworkHubAgeGate> {
public:
    /// Keep the gate in a shared_ptr: it holds itself until it has closed. The gate shows the app's icon, so
    /// `icon` must be set.
    void Show(const VeltoNetworkHubAdService::CachedAdPtr& cachedAd, Callback<AgeGate::eResult> result,
              std::shared_ptr<Texture> icon, const std::string& appTitle);
    /// False while the screens change, when the flow would put the request off, or while a parental gate is
    /// the screen on top, which takes a request for another as its own and keeps its own requester: this gate
    /// would then open late or never, and not close.
    static bool CanOpen();
    void OnOpened();
    void OnClosed(AgeGate::eResult result);
    /// Only in portrait, where the gate has no layer of its own above the hub.
    static void SetHubCameraEnabled(bool enabled);

private:
    DurationTracker m_DurationTracker;
    Event<> m_SavedAndroidBackButtonPressed;
};

} // namespace plumette
