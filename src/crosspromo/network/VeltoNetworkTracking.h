#pragma once

#include "data/json/JsonConvert.h"

namespace plumette {

/// The network's record of this player: installs, launches, install dates, the studio's apps on the device
/// and ad counters. Stored as indented JSON under "VeltoNetwork"; the member names are the stored names.
struct VeltoNetworkTracking {
    std::string VeltoID = "Unknown";
    std::string ProjectID = "Unknown";
    bool VeltoIDCreated = false;
    int TotalNbInstall = 0;
    int TotalNbLaunch = 0;
    bool iCloudEnabled = false;
    bool ReInstall = false;
    /// "yyyy-MM-dd"
    std::optional<std::string> FirstTimeInstallDate;
    std::optional<std::string> InitialInstallDate;
    std::optional<std::string> ReInstallDate;
    bool SearchAdDataAvailable = false;
    int TotalAdsSeen = 0;
    /// App codes joined by ",".
    std::string ListOfInstalledApps = "Unknown";
    int NbDaysSinceInitialInstall = 0;
    int NbDaysSinceReInstall = 0;
    int TotalRewardedAdsCached = 0;
    int TotalRewardedAdsViewed = 0;
    int TotalRewardedAdButtonTaps = 0;
    int TotalCurrencyFromRewardedAds = 0;
    bool RewardedAdsEligible = true;
};
BOOST_DESCRIBE_STRUCT(VeltoNetworkTracking, (),
                      (VeltoID, ProjectID, VeltoIDCreated, TotalNbInstall, TotalNbLaunch, iCloudEnabled,
                       ReInstall, FirstTimeInstallDate, InitialInstallDate, ReInstallDate,
                       SearchAdDataAvailable, TotalAdsSeen, ListOfInstalledApps, NbDaysSinceInitialInstall,
                       NbDaysSinceReInstall, TotalRewardedAdsCached, TotalRewardedAdsViewed,
                       TotalRewardedAdButtonTaps, TotalCurrencyFromRewardedAds, RewardedAdsEligible))

} // namespace plumette
