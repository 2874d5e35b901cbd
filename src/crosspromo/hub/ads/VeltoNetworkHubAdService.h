/*
 * Declares a service whose whole state is static: one slot for an interstitial, one for a hub
 * button ad, the campaigns, the open gate and a status event that both slots share. An object has
 * to be constructed before ads are cached or played, since that creates the popup service they
 * use. From then on an ad is cached, checked, played and dismissed in that order. The slots hold
 * their ads by shared pointer, so the popup and the gate can keep one after its slot is cleared.
 */
#pragma once
// The studio's own cross-promotion popup, served through the advertising framework as one more network:
// it chooses the promoted app of a request, prepares the popup, shows it, and reports its statuses.
#include "ads/config/AdConfig.h"
#include "ads/records/AdService.h"
#include "base/Event.h"
#include "base/Value.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/config/VeltoNetworkHubCampaignConfiguration.h"
#include "crosspromo/config/VeltoNetworkHubConfigurations.h"
#include "crosspromo/hub/widgets/HubWidgets.h"
#include "parents/gate/AgeGate.h"

#include <memory>
#include <optional>

namespace plumette {

class Texture;
// Forward declarations are enough for the shared_ptr members and keep the gate and popup headers
// out of this one.
class VeltoNetworkHubAgeGate;
class VeltoNetworkHubMoreVeltoAdService;
namespace videos {
class VideoResource;
}

class VeltoNetworkHubAdService {
public:
    static constexpr const char* HUB_BUTTON_LOCATION_NAME = "HubButton";

    using LocationEntry = VeltoNetworkHubCampaignConfiguration::LocationEntry;
    using AppMetadata = VeltoNetworkCreativesConfiguration::AppMetadata;
    using StatusEvent = Event<eAdvertisementServiceStatus>;

    // PRELOAD_STORE asks the distributor for a page in advance; the two opening values also
    // release the ad that was held for the gate.
    enum class eStoreLoading { PRELOAD_STORE, OPEN_PRELOADED_STORE, OPEN_STORE };

    /// One prepared hub ad. The popup's sections fill in its creatives as they download them.
    struct CachedAd {
        struct sVideo {
            std::string Path;
            std::shared_ptr<videos::VideoResource> VideoResource;
            bool IsReady = false;
        };
        // plumette::Texture is qualified because the member of the same name hides the class
        // inside the struct.
        struct sImage {
            std::string Path;
            std::shared_ptr<plumette::Texture> Texture;
            bool IsReady = false;
        };
        using sBanner = sImage;
        using sIcon = sImage;

        sVideo Video;
        sImage Image;
        sBanner Banner;
        sIcon Icon;
        /// Overwritten by every loaded-check.
        plumette::AdEntry AdEntry;
        // The campaign's app at the time of caching; the store page falls back to it if the tapped
        // icon's app is unknown.
        std::shared_ptr<AppMetadata> App;
        // Empty until the first tap and replaced by each later one.
        std::optional<UIIcon::IconMetadata> TappedIcon;
        // Null if no campaign lists the location. The share keeps the campaign valid when a reload
        // rebuilds the list.
        std::shared_ptr<LocationEntry> CurrentServingRequest;
        int NbDownloadTapped = 0;
        // Without a layout the ad counts as unprepared: it is neither played nor reported as
        // cached.
        std::optional<VeltoNetworkHubLayoutConfiguration::Layout> Layout;
    };
    using CachedAdPtr = std::shared_ptr<CachedAd>;

    /// The first construction creates and loads the campaign document; every one makes a popup service.
    VeltoNetworkHubAdService();

    static void OnServerResponseReceived(DynamicConfiguration& configuration);
    static void InitiateCreativesDownload();
    static void OnDownloadComplete();

    static void CacheInterstitialAd(const AdEntry& entry);
    static void CacheHubButtonAd(const AdEntry& entry);
    static void SetCurrentRequest(const AdEntry& entry, CachedAd& cachedAd);
    static bool IsInterstitialAdCached(const AdEntry& entry);
    static bool IsHubButtonAdCached(const AdEntry& entry);
    static void PlayInterstitialAd();
    static void PlayHubButtonAd();
    static void OnInterstitialAdDismissed();
    static void OnHubButtonAdDismissed();
    static void ClearInterstitialAdCache();
    static void ClearHubButtonAdCache();

    static void DisableTouches();
    static void EnabledHubTouches();
    static bool MoreVeltoHubIsShowing();

    // The road of a tap on an app.
    static void OnInterstitialAdTapped(const UIIcon::IconMetadata& metadata);
    static void OnHubButtonAdTapped(const UIIcon::IconMetadata& metadata);
    static void OnDownloadButtonFired(const CachedAdPtr& cachedAd);
    static void AgeGateClosed(AgeGate::eResult result);
    static void OpenProductStorePage(const CachedAdPtr& cachedAd, eStoreLoading loadType);
    static void OpenExternalURL(const std::string& url);

    static VeltoNetworkHubCampaignConfiguration* Configuration() { return m_Configuration.get(); }
    static VeltoNetworkHubMoreVeltoAdService* MoreVeltoAdService() {
        return m_VeltoNetworkHubMoreVeltoAdService.get();
    }
    static const CachedAdPtr& CachedInterstitialAd() { return m_CachedInterstitialAd; }
    static const CachedAdPtr& CachedHubButtonAd() { return m_CachedHubButtonAd; }
    static const ValueTable& StoreParameters() { return m_StoreParameters; }
    static bool SuppressExitGate() { return m_SuppressExitGateOnSuccess; }
    static void SetSuppressExitGate(bool suppress) { m_SuppressExitGateOnSuccess = suppress; }
    static bool IsAgeGateInProgress() { return m_AgeGate != nullptr; }

    static Event<>& OnIntialized() { return m_OnIntialized; }
    static StatusEvent& HubAdStatusUpdated() { return m_HubAdStatusUpdated; }
    static Event<>& OnAgeGateSuccess() { return m_OnAgeGateSuccess; }
    static Event<>& OnAgeGateClosed() { return m_OnAgeGateClosed; }

private:
    static void Cache(CachedAdPtr& slot, const AdEntry& entry, bool isHubButton);
    static bool IsCached(CachedAdPtr& slot, const AdEntry& entry);
    static void ClearCache(CachedAdPtr& slot);
    static void Dismiss(CachedAdPtr& slot, bool isHubButton);
    static void OnAdTapped(const CachedAdPtr& slot, const UIIcon::IconMetadata& metadata);

    static inline std::shared_ptr<VeltoNetworkHubCampaignConfiguration> m_Configuration;
    static inline std::shared_ptr<VeltoNetworkHubMoreVeltoAdService> m_VeltoNetworkHubMoreVeltoAdService;
    static inline ValueTable m_StoreParameters;
    // The ad that the gate was opened for. It outlives a cleared slot, so the store page can still
    // be opened for it.
    static inline CachedAdPtr m_CurrentCachedAd;
    // Set from just before the gate is shown until AgeGateClosed ends; meanwhile further taps that
    // need the gate are ignored.
    static inline std::shared_ptr<VeltoNetworkHubAgeGate> m_AgeGate;
    static inline Event<> m_OnAgeGateSuccess;
    static inline Event<> m_OnAgeGateClosed;
    // While true, taps skip the gate. A dismissal sets it back to false, so it does not carry over
    // to the next showing.
    static inline bool m_SuppressExitGateOnSuccess = false;
    static inline Event<> m_OnIntialized;
    static inline CachedAdPtr m_CachedInterstitialAd;
    static inline CachedAdPtr m_CachedHubButtonAd;
    static inline StatusEvent m_HubAdStatusUpdated;
};

} // namespace plumette
