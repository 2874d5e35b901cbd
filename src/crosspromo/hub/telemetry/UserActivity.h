#pragma once
// The network hub's analytics: a store of facts that the parts of the hub write while a hub ad runs, and the
// five events that pick their parameters from it.

#include <string>
#include <string_view>
#include <vector>

namespace plumette {

class CachedDownloadRequest;

class UserActivity {
public:
    static constexpr const char* OPEN_HUB_EVENT = "OpenHub";
    static constexpr const char* OPEN_INTERSTITIAL_EVENT = "OpenInterstitial";
    static constexpr const char* CLOSE_HUB_EVENT = "CloseHub";
    static constexpr const char* CLOSE_INTERSTITIAL_EVENT = "CloseInterstitial";
    static constexpr const char* TAP_CTA_EVENT = "TapCTAVNHub";
    static constexpr const char* UNKNOWN = "Unknown";
    static constexpr const char* NO_TAP = "NoTap";

    /// Replaces what the key held.
    static void AddToHubTelemery(std::string_view key, std::string_view value);
    /// The key must be present.
    static const std::string& GetValueForKey(std::string_view key);
    static bool HasValueForKey(std::string_view key);

    /// Only the last tapped creative is kept.
    static void CreativesTapped(std::string_view appName, std::string_view creativeName);
    /// A repeated app keeps its last creative.
    static void CreativesDisplayed(std::string_view appName, std::string_view creativeName, bool clear);
    static void PromptStore(std::string_view campaignToken);
    static void AddHubButtonAppTappedPosition(std::string_view position);
    static std::string GetCurrentSessionInterstitialCount();
    /// The network user's comma-separated installed apps, or "".
    static std::string ListOfInstalledApps();
    /// The figures of the download behind the last location ad; without one, those of a local file.
    static void SetCDNAnalytics(const CachedDownloadRequest* request);
    /// "abc_video_hd_16x9.mp4" gives "abc_video_hd" and sets "creative_format" to "16x9.mp4". Names of fewer
    /// than four pieces are dropped.
    static std::string RemoveCreativeFormat(const std::vector<std::string>& creativeNames);

    static void OpenHub();
    static void OpenInterstitial();
    static void TapCTAVNHub();
    static void CloseHub();
    static void CloseInterstitial();

private:
    static void AddProperty(std::string_view key);
    static void AddProperties(std::initializer_list<std::string_view> keys);
    static void ComputeDownloadTapped();
    static void ComputeIconsTappedOwned();
    static void ComputeIconsDisplayed();
    static void ComputeGamesDisplayed();
    static void ComputeCreativeLists(bool stripFormat);
    static void ComputeCampaignName();
    static void ClearAfterClose();
    static void Log(std::string_view eventName);
};

} // namespace plumette
