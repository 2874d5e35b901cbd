/*
 * Follows one interstitial at a time from ShowingAd to AdDismissed, which sends a single event and
 * resets the fields of that ad. The seen and tapped totals are loaded on construction and saved at
 * each close, so they carry on from run to run, while the session count starts at 0 with the
 * object.
 */
#include "ads/telemetry/AdvertisementTelemetry.h"

#include "base/Log.h"
#include "data/saving/SaveManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

CloseThirdPartyInterstitialEvent::CloseThirdPartyInterstitialEvent() {
    const SaveManager& store = SaveManager::Instance();
    m_TotalAdsViewed = store.Load(TOTAL_SEEN_KEY, 0);
    m_TotalAdsClicked = store.Load(TOTAL_TAPPED_KEY, 0);
}

void CloseThirdPartyInterstitialEvent::ShowingAd(std::string entryPoint) {
    m_DurationTracker.Begin();
    m_EntryPoint = std::move(entryPoint);
}

void CloseThirdPartyInterstitialEvent::AdClicked() {
    m_AdClicked = true;
    m_CloseReason = "PromptOpen";
}

void CloseThirdPartyInterstitialEvent::AdDismissed() {
    // A reason set by a tap or by SetCloseReason is kept; only an ad without one is reported as
    // "Play".
    if (m_CloseReason == NONE)
        m_CloseReason = "Play";
    // Must come before the clearing, which wipes the fields the event is built from. The
    // parameters themselves stay for LogDebug.
    LogEvent();
    ClearProperties();
}

void CloseThirdPartyInterstitialEvent::ClearProperties() {
    m_AdClicked = false;
    m_AdProvider = NONE;
    m_CloseReason = NONE;
    m_EntryPoint = NONE;
}

void CloseThirdPartyInterstitialEvent::LogDebug() const {
    for (const auto& [key, value] : m_Parameters)
        Log::Message("{}: {} = {}", EVENT_NAME, key, value.value_or(""));
}

void CloseThirdPartyInterstitialEvent::LogEvent() {
    SaveManager& store = SaveManager::Instance();
    ++m_AdsViewedInSession;
    store.Save(TOTAL_SEEN_KEY, ++m_TotalAdsViewed);
    // The tap is a flag, so several taps on one ad add only 1 to the total.
    if (m_AdClicked)
        store.Save(TOTAL_TAPPED_KEY, ++m_TotalAdsClicked);

    m_Parameters.clear();
    m_Parameters["close_reason"] = m_CloseReason;
    m_Parameters["entry_point_details"] = m_EntryPoint;
    // The cast drops any fraction: 12.9 is sent as "12".
    m_Parameters["total_duration"] = std::to_string(static_cast<long long>(m_DurationTracker.End()));
    m_Parameters["position_number_session"] = std::to_string(m_AdsViewedInSession);
    m_Parameters["ad_provider"] = m_AdProvider;

    VeltoTelemetry::SetUserProperty(TOTAL_TAPPED_KEY, std::to_string(m_TotalAdsClicked));
    VeltoTelemetry::SetUserProperty(TOTAL_SEEN_KEY, std::to_string(m_TotalAdsViewed));
    VeltoTelemetry::UpdateUserProperties();
    VeltoTelemetry::LogEvent(EVENT_NAME, m_Parameters);
}

} // namespace plumette
