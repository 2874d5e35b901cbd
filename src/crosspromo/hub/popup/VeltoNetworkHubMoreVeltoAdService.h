#pragma once
// Loads the hub popup from the template of the screen's orientation and aspect, fills it with the layout's
// sections, and reports their results, the display and the dismissal as ad statuses.
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"

namespace plumette {

class LocalizedHeaderRequest;
class VeltoNetworkHubMoreVelto;

class VeltoNetworkHubMoreVeltoAdService : public Tracked {
public:
    using CachedAdPtr = VeltoNetworkHubAdService::CachedAdPtr;
    using StatusEvent = VeltoNetworkHubAdService::StatusEvent;

    static constexpr const char* LANDSCAPE_PLAYER_PATH = "Hub/Landscape/{0}/VeltoNetworkHubMoreVelto";
    static constexpr const char* PORTRAIT_PLAYER_PATH = "Hub/Portrait/{0}/VeltoNetworkHubMoreVelto";

    VeltoNetworkHubMoreVeltoAdService();
    ~VeltoNetworkHubMoreVeltoAdService() override;

    static VeltoNetworkHubLayoutConfiguration& LayoutConfiguration();
    static const VeltoNetworkHubLayoutConfiguration::Layout& GetRandomLayout(const AdEntry& entry,
                                                                             AdType adType);
    /// The template of a popup for this ad: the player's aspect for the hub button's list, the default one
    /// for the others, and the default one where the player's has none.
    static std::string PopupTemplatePath(AdType adType);

    /// `callback` is a copy of the subscribers that will hear how it went.
    void Cache(const StatusEvent& callback, const CachedAdPtr& cachedAd);
    void Show(const StatusEvent& callback, const CachedAdPtr& cachedAd);
    bool IsCached(const VeltoNetworkHubAdService::CachedAd& cachedAd) const;
    void EnableTouches();
    void DisableTouches();
    bool MoreVeltoIsShowing() const { return m_MoreVeltoIsShowing; }
    Ref<VeltoNetworkHubMoreVelto> MoreVeltoHub() const { return m_VeltoNetworkHubMoreVelto; }

    Event<const UIIcon::IconMetadata&> ButtonTapped;
    Event<> AdDismissed;

private:
    void SetupHubPopup(const VeltoNetworkHubAdService::CachedAd& cachedAd);
    void UnLoadPopup();
    void OnAdCacheSucceeded();
    void OnAdCacheFailed();
    void OnAdDismissed();
    void OnAdDisplayed();
    void OnDownloadTapped(const UIIcon::IconMetadata& icon);

    static inline std::shared_ptr<VeltoNetworkHubLayoutConfiguration> m_Configuration;
    bool m_MoreVeltoIsShowing = false;
    Ref<VeltoNetworkHubMoreVelto> m_VeltoNetworkHubMoreVelto;
    std::optional<VeltoNetworkHubLayoutConfiguration::eLayout> m_CachedLayout;
    StatusEvent m_Callback;
    std::unique_ptr<LocalizedHeaderRequest> m_HeaderRequest;
};

} // namespace plumette
