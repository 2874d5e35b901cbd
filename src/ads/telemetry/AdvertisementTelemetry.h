#pragma once

#include "ads/config/AdConfig.h"
#include "crosspromo/network/NetworkUtilities.h"
#include "telemetry/core/TelemetryEvent.h"

#include <memory>

namespace plumette {

/// What one ad event is about.
class AdTelemetryData {
public:
    AdTelemetryData(std::string eventName, const AdEntry& entry, std::string serviceName,
                    bool includeMediationData, std::string duration = {});

    /// "UNKNOWN" when none was given.
    const std::string& EventName() const { return m_EventName; }
    const AdEntry& Entry() const { return m_AdEntry; }
    /// "UNKNOWN" when none was given.
    const std::string& ServiceName() const { return m_ServiceName; }
    /// The parameter form; otherwise everything goes into the event's dotted name.
    bool IncludeMediationData() const { return m_IncludeMediationData; }
    const std::string& AdDuration() const { return m_AdDuration; }

private:
    std::string m_EventName;
    AdEntry m_AdEntry = AdEntry::Empty;
    std::string m_ServiceName;
    bool m_IncludeMediationData;
    std::string m_AdDuration;
};

/// The analytics of every step of an ad, and the stored counts of the ads watched, by type.
namespace AdvertisementTelemetry {

inline constexpr std::string_view INTERSTITIAL_WATCHED_COUNT = "INTERSTITIAL_WATCHED_COUNT";
inline constexpr std::string_view VIDEO_WATCHED_COUNT = "VIDEO_WATCHED_COUNT";
inline constexpr std::string_view REWARD_WATCHED_COUNT = "REWARD_WATCHED_COUNT";
inline constexpr std::string_view HUB_BUTTON_WATCHED_COUNT = "HUB_BUTTON_WATCHED_COUNT";
inline constexpr std::string_view AD_PROMPT = "ADPROMPT";

/// "EVENT.TYPE.LOCATION.SERVICE" without parameters, or "EVENT" with "ad_type", "provider", "location_name"
/// and "duration". Nothing is logged: callers may add parameters.
std::shared_ptr<TelemetryEvent> GetTelemetryEvent(const AdTelemetryData& data);
/// Ignores a null event.
void LogEvent(const std::shared_ptr<TelemetryEvent>& event);
/// Counts one display of an entry of the type, and pushes the user properties.
void SaveAdCount(AdType type);
/// Reads the four stored counts; once, at start-up.
void LoadAdWatchedCount();
int WatchedCount(AdType type);

} // namespace AdvertisementTelemetry

/// How each interstitial of the outside networks was closed, with the running totals of those seen and
/// tapped. The mediation wrapper keeps one for the whole run.
class CloseThirdPartyInterstitialEvent {
public:
    static constexpr std::string_view EVENT_NAME = "CloseThirdPartyInterstitial";
    static constexpr std::string_view TOTAL_SEEN_KEY = "TOTAL_THIRDPARTYADS_SEEN";
    static constexpr std::string_view TOTAL_TAPPED_KEY = "TOTAL_THIRDPARTYADS_TAPPED";
    static constexpr std::string_view NONE = "NONE";

    CloseThirdPartyInterstitialEvent();

    /// Starts the duration.
    void ShowingAd(std::string entryPoint);
    void AdClicked();
    /// Logs the event and clears what belongs to one ad.
    void AdDismissed();

    const std::string& AdProvider() const { return m_AdProvider; }
    void SetAdProvider(std::string provider) { m_AdProvider = std::move(provider); }
    const std::string& CloseReason() const { return m_CloseReason; }
    void SetCloseReason(std::string reason) { m_CloseReason = std::move(reason); }
    void ClearProperties();
    /// Writes the parameters of the last event to the log.
    void LogDebug() const;

    int AdsViewedInSession() const { return m_AdsViewedInSession; }
    int TotalAdsViewed() const { return m_TotalAdsViewed; }
    int TotalAdsClicked() const { return m_TotalAdsClicked; }

private:
    void LogEvent();

    TelemetryParameters m_Parameters;
    int m_AdsViewedInSession = 0;
    int m_TotalAdsViewed = 0;
    int m_TotalAdsClicked = 0;
    DurationTracker m_DurationTracker;
    std::string m_AdProvider{NONE};
    std::string m_CloseReason{NONE};
    std::string m_EntryPoint{NONE};
    bool m_AdClicked = false;
};

} // namespace plumette
