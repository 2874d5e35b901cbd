/*
 * Drives an attempt as a small state machine spread over frames and status reports. OnCreate finds
 * the service and subscribes to its listener, InitHandler stores the entries and opens the gate
 * m_IsCurrentlyProcessingAd, and OnFrame then takes one entry and asks for its load or display.
 * The answers go out as statuses through the shared listener and come back to OnCallbackReceived,
 * which either opens the gate for the next entry or ends in CleanUpHandler. OnDestroy reads the
 * success flags and calls the callback, so those flags must be set before a status that can end
 * the walk is sent.
 */
#include "ads/wrapper/AdHandler.h"

#include "ads/config/AdWrapperConfiguration.h"
#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdUtils.h"
#include "ads/telemetry/AdvertisementTelemetry.h"
#include "ads/wrapper/AdWrapper.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/producers/RewardAdsTelemetry.h"
#include "toolkit/timing/Timer.h"

namespace plumette {
namespace {

constexpr std::string_view kNameSuffix = "AdHandler";

std::string StatusName(eAdvertisementServiceStatus status) {
    return EnumName(status);
}

} // namespace

// Defined here, where Timer.h is included: the header only declares Timer, and the unique_ptr
// needs the full type to delete it.
AdHandler::~AdHandler() = default;

void AdHandler::OnCreate() {
    std::string name = Object().Name();
    // The object's name carries the service's name, so an object called "SampleAdHandler" looks up
    // "Sample". The loop takes out every occurrence of the suffix, not just the last.
    for (auto at = name.find(kNameSuffix); at != std::string::npos; at = name.find(kNameSuffix))
        name.erase(at, kNameSuffix.size());
    m_Service = AdvertisementHelper::GetAdServiceFromName(name);
    // Without a service m_Listener stays null. The first OnFrame after InitHandler then cleans up,
    // and the callback hears false.
    if (!m_Service)
        return;
    if (const auto* configuration = m_Service->Advertisement()->Configuration())
        m_WaitTime = configuration->AdHandlerWaitTime();
    m_Listener = m_Service->Listener();
    // Kept as a member because Detach needs the same callback again to unsubscribe.
    m_StatusCallback = Callback<AdStatusListener&>(this, &AdHandler::OnCallbackReceived);
    m_Listener->Subscribe(m_StatusCallback);
}

void AdHandler::ManageAd(std::vector<AdEntry> entries, Callback<bool> callback, bool /*testMode*/) {
    InitHandler(std::move(entries), std::move(callback), false, nullptr);
}

void AdHandler::ManagePreloadAd(std::vector<AdEntry> entries, Callback<bool> callback,
                                Callback<const AdEntry&> onCacheSuccess) {
    InitHandler(std::move(entries), std::move(callback), true, std::move(onCacheSuccess));
}

void AdHandler::InitHandler(std::vector<AdEntry> entries, Callback<bool> callback, bool isPreloading,
                            Callback<const AdEntry&> onCacheSuccess) {
    m_AdEntryList = std::move(entries);
    m_Callback = std::move(callback);
    m_IsPreloadAction = isPreloading;
    if (isPreloading)
        m_OnCacheSuccess = std::move(onCacheSuccess);
    // Must come last: it opens the gate, and from here on OnFrame may take the first entry.
    m_IsCurrentlyProcessingAd = false;
}

void AdHandler::OnFrame() {
    // The gate stays closed while an entry waits for its answer; AttemptNextAdEntry opens it
    // again.
    if (!m_IsCurrentlyProcessingAd) {
        m_IsCurrentlyProcessingAd = true;
        // The index moves on as an entry is taken. With two entries, indexes 0 and 1 are tried,
        // and a third pass finds index 2 equal to the size and ends the walk.
        if (!m_Listener || m_CurrentAdEntryIndex >= static_cast<int>(m_AdEntryList.size())) {
            // Without a listener no status could ever reach the handler.
            CleanUpHandler();
        } else {
            m_AdBeingProcessed = m_AdEntryList[m_CurrentAdEntryIndex++];
            const std::optional<AdType> type = AdExtensions::TryAdType(m_AdBeingProcessed);
            if (!type) {
                // An entry that names no kind of ad ends the attempt as failed; the request goes on.
                CleanUpHandler();
            } else {
                m_AdType = *type;
                AdvertisementHelper::SetCurrentAdType(m_AdType);
                if (!(m_AdFailed && m_PreloadFailed)) {
                    if (m_IsPreloadAction)
                        PreLoadAdService(m_AdBeingProcessed.Id);
                    else
                        CallService();
                }
            }
        }
    }
    // The clean-up timer ticks from here, also in frames where an entry is still waiting. The
    // second test is needed because the code above may have just cleaned up.
    if (m_AdHandlerTimer && !m_IsDestroyed)
        m_AdHandlerTimer->Update();
}

void AdHandler::PreLoadAdService(const std::string& id) {
    // The status goes out before the timer starts, since OnCallbackReceived stops the timer on
    // every status it hears and would otherwise cancel this one.
    m_Listener->SendServiceStatus(eAdvertisementServiceStatus::AD_CACHE_REQUESTED);
    m_Listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_CACHING,
                                        static_cast<float>(m_WaitTime));
    switch (m_AdType) {
    case AdType::Interstitial: return LoadInterstitialAd(id);
    case AdType::Video: return LoadVideoAd(id);
    case AdType::Reward: return LoadRewardedAd(id);
    case AdType::HubButton: return LoadHubButtonAd(id);
    case AdType::None:
    case AdType::Banner: return;
    }
}

void AdHandler::CallService() {
    LogDisplayRequest();
    // The starting point for both the duration logged at AD_DISMISSED and GetAdDuration.
    m_AdTimeAtStart = AdUtils::GetUnixTimestamp();
    m_Listener->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAY_REQUESTED);
    m_Listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_DISPLAY,
                                        static_cast<float>(m_WaitTime));
    LogTelemetry("StartAd", false);
}

void AdHandler::LogDisplayRequest() {
    AdvertisementTelemetry::LogEvent(AdvertisementTelemetry::GetTelemetryEvent(
        {"ADDISPLAYREQUEST", m_AdBeingProcessed, ServiceName(), false}));
    const auto event = AdvertisementTelemetry::GetTelemetryEvent(
        {"ADDISPLAYREQUEST", m_AdBeingProcessed, ServiceName(), true});
    event->AddParameter("error_code", "NONE");
    AdvertisementTelemetry::LogEvent(event);
}

// Sends three events: the plain one, one with the service's name added to the event name, and one
// in the parameter form. The last two carry the duration, and only the last can name the previous
// network, with "FIRST_IMPRESSION" when none has served yet.
void AdHandler::LogTelemetry(const std::string& eventName, bool trackPreviousService) {
    const std::string duration = fmt::format("{}", m_AdDuration);
    AdvertisementTelemetry::LogEvent(
        AdvertisementTelemetry::GetTelemetryEvent({eventName, m_AdBeingProcessed, ServiceName(), false}));
    AdvertisementTelemetry::LogEvent(AdvertisementTelemetry::GetTelemetryEvent(
        {eventName + "." + ServiceName(), m_AdBeingProcessed, ServiceName(), true, duration}));
    const auto event = AdvertisementTelemetry::GetTelemetryEvent(
        {eventName, m_AdBeingProcessed, ServiceName(), true, duration});
    if (trackPreviousService) {
        const std::string& previous = AdvertisementHelper::LastServedService();
        event->AddParameter("previous_network", previous.empty() ? "FIRST_IMPRESSION" : previous);
    }
    AdvertisementTelemetry::LogEvent(event);
}

void AdHandler::LogFailure(const std::string& eventName, eAdvertisementServiceStatus status) {
    const auto event =
        AdvertisementTelemetry::GetTelemetryEvent({eventName, m_AdBeingProcessed, ServiceName(), true});
    event->AddParameter("error_code", StatusName(status));
    AdvertisementTelemetry::LogEvent(event);
}

void AdHandler::OnCallbackReceived(AdStatusListener& listener) {
    const eAdvertisementServiceStatus status = listener.Status();
    // Every status of a preload is logged, including the request itself. A location "shop" appears
    // as "SHOP" in the second part of the name, an empty one as "UNKNOWN".
    if (m_IsPreloadAction) {
        const std::string& location = m_AdBeingProcessed.Location;
        VeltoTelemetry::LogEvent(fmt::format("ADCACHERESULT.{}.{}.{}",
                                             location.empty() ? "UNKNOWN" : ToUpper(location), ServiceName(),
                                             StatusName(status)));
    }
    // Any report ends the current wait. After AD_DISPLAYED no new timer is started here, so an ad
    // on screen is not cut off by the display limit.
    listener.StopAdvertisementTimer();
    switch (status) {
    case eAdvertisementServiceStatus::AD_DISPLAY_TIME_OUT:
        LogFailure("ADFAILED", status);
        return AttemptNextAdEntry();
    case eAdvertisementServiceStatus::AD_DISPLAYED:
        m_AdDuration = 0;
        AdvertisementTelemetry::SaveAdCount(m_AdType);
        return LogTelemetry("ADIMPRESSION", true);
    case eAdvertisementServiceStatus::AD_DISPLAY_FAILED:
        LogFailure("ADFAILED", status);
        // A failed reward ad ends the whole attempt, while other kinds go on to the next entry.
        // HandleRewardResult may already have given out a result for it.
        if (m_AdType == AdType::Reward)
            return CleanUpHandler();
        return AttemptNextAdEntry();
    case eAdvertisementServiceStatus::AD_DISMISSED:
        m_AdDuration = AdUtils::GetUnixTimestamp() - m_AdTimeAtStart;
        LogTelemetry("CompleteAd", false);
        return FinishAdCycle();
    case eAdvertisementServiceStatus::AD_CACHE_SUCCESS:
        m_OnCacheSuccess(m_AdBeingProcessed);
        return FinishAdCycle();
    case eAdvertisementServiceStatus::AD_CACHE_FAILED:
    case eAdvertisementServiceStatus::AD_CACHE_TIME_OUT:
        LogFailure("ADCACHEREQUEST", status);
        return AttemptNextAdEntry();
    default: return;
    }
}

// A normal attempt ends with its first finished ad. During a cache refresh the walk goes on
// instead, until OnFrame runs out of entries.
void AdHandler::FinishAdCycle() {
    if (m_Listener && m_Listener->RefreshRequested())
        AttemptNextAdEntry();
    else
        CleanUpHandler();
}

void AdHandler::AttemptNextAdEntry() {
    // The report must come before the flags are reset, because it reads m_PreloadFailed.
    if (m_Listener && m_Listener->RefreshRequested())
        RefreshCacheCallback(m_AdBeingProcessed,
                             m_PreloadFailed ? eCacheStatus::FAILED : eCacheStatus::SUCCESS);
    m_AdFailed = m_PreloadSuccess = m_PreloadFailed = m_AdSuccess = false;
    m_IsCurrentlyProcessingAd = false;
}

void AdHandler::CacheSuccess(const std::string& /*info*/) {
    if (m_AdBeingProcessed.Type == "Reward" && m_Service) {
        RewardAdsTelemetry::CacheRewardedAd("success", EnumName(m_Service->Advertisement()->GetSDKType()));
        RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    }
    // m_PreloadSuccess is set first, since FinishAdCycle may destroy the object and OnDestroy
    // passes this flag to the callback.
    if (m_IsPreloadAction) {
        m_PreloadSuccess = true;
        FinishAdCycle();
    }
}

void AdHandler::CacheFailed(const std::string& /*error*/) {
    // The status moves the walk on to the next entry, so that a load that keeps failing ends.
    if (m_Listener)
        m_Listener->SendServiceStatus(eAdvertisementServiceStatus::AD_CACHE_FAILED);
    else
        CleanUpHandler();
}

void AdHandler::ThirdPartyCacheFailed(const std::string& error) {
    if (m_AdBeingProcessed.Type == "Reward" && m_Service)
        RewardAdsTelemetry::CacheRewardedAd("failure", EnumName(m_Service->Advertisement()->GetSDKType()));
    // Set before CacheFailed, whose status leads to AttemptNextAdEntry, where the flag is read for
    // the refresh report and then cleared.
    m_PreloadFailed = true;
    CacheFailed(error);
}

void AdHandler::AdShowSuccess(AdRewardInfo::eRewardResult result) {
    // The reward is settled and m_AdSuccess set before the status goes out: AD_DISMISSED can clean
    // up the handler, and OnDestroy takes the result of a show from that flag.
    HandleRewardResult(result);
    m_AdSuccess = true;
    m_AdFailed = false;
    if (m_Listener)
        m_Listener->SendServiceStatus(eAdvertisementServiceStatus::AD_DISMISSED);
}

void AdHandler::AdShowFailed(AdRewardInfo::eRewardResult result) {
    HandleRewardResult(result);
    m_AdSuccess = false;
    m_AdFailed = true;
    if (m_Listener)
        m_Listener->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAY_FAILED);
}

void AdHandler::HandleRewardResult(AdRewardInfo::eRewardResult result) {
    if (m_AdType != AdType::Reward)
        return;
    using eRewardResult = AdRewardInfo::eRewardResult;
    // NONE means the caller does not know the outcome, so m_RewardGiven decides between success
    // and failure.
    if (result == eRewardResult::NONE)
        result = m_RewardGiven ? eRewardResult::REWARD_SUCCESS : eRewardResult::REWARD_FAILED;
    if (result == eRewardResult::REWARD_SUCCESS)
        RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
    RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(m_AdBeingProcessed.CurrencyValue);
    RewardAdsTelemetry::CloseRewardedAd(static_cast<int>(result), GetAdDuration(),
                                        m_AdBeingProcessed.ShowCloseButton);
    AdvertisementHelper::AdRewardResult(result);
}

void AdHandler::CleanUpHandler() {
    // Several paths can lead here for the same attempt; the flag lets the first one through and
    // makes the others do nothing.
    if (m_IsDestroyed)
        return;
    AdvertisementStatusHandler::StopAdvertisementTimerForAllServices();
    Detach();
    // Dropped with the handler: this may run inside the timer's own tick.
    if (m_AdHandlerTimer)
        m_AdHandlerTimer->Stop();
    Destroy(&Object());
    m_IsDestroyed = true;
}

void AdHandler::Detach() {
    if (!m_Listener)
        return;
    m_Listener->Unsubscribe(m_StatusCallback);
    // The listener is shared with the service and outlives this handler, so a refresh request left
    // on it would make a later handler walk on after its first success.
    m_Listener->SetRefreshRequested(false);
}

void AdHandler::OnDestroy() {
    if (!m_IsDestroyed) {
        // Destroyed with its scene, in the middle of a walk: the attempt ends here.
        if (m_Listener)
            m_Listener->StopAdvertisementTimer();
        Detach();
        m_IsDestroyed = true;
    }
    // The callback is taken out of the member before it is called, so it cannot run twice. It runs
    // last, when the state is already reset, because it may start another attempt:
    // AdWrapper::HandleAd creates its show handler from there.
    const Callback<bool> callback = std::exchange(m_Callback, nullptr);
    m_OnCacheSuccess = nullptr;
    m_RewardGiven = false;
    callback(m_IsPreloadAction ? m_PreloadSuccess : m_AdSuccess);
}

void AdHandler::OnAppFocus(bool focused) {
    if (focused && m_Listener)
        m_Listener->ResumeTimer();
}

void AdHandler::StartTimedCleanUp() {
    // The timer is kept after it is done, so a handler gets one clean-up timer at most. Without a
    // configuration it runs for 30 seconds.
    if (m_AdHandlerTimer)
        return;
    int seconds = 30;
    if (m_Service)
        if (const auto* configuration = m_Service->Advertisement()->Configuration())
            seconds = configuration->AdHandlerCleanupTimer();
    m_AdHandlerTimer = std::make_unique<Timer>(static_cast<float>(seconds));
    m_AdHandlerTimer->m_OnDone.Add(this, &AdHandler::OnCleanUpTimerDone);
    m_AdHandlerTimer->Start();
}

void AdHandler::OnCleanUpTimerDone() {
    // Set first, so that the NONE passed below becomes REWARD_SUCCESS for a reward ad.
    m_RewardGiven = true;
    m_AdHandlerTimer->m_OnDone.Remove(this, &AdHandler::OnCleanUpTimerDone);
    AdShowSuccess(AdRewardInfo::eRewardResult::NONE);
    // Needed when there is no listener to carry AD_DISMISSED. If that status has already cleaned
    // up, m_IsDestroyed makes this call harmless.
    FinishAdCycle();
}

// Meaningful only after CallService; until then m_AdTimeAtStart is 0.
double AdHandler::GetAdDuration() const {
    return AdExtensions::TruncateDouble(AdUtils::GetUnixTimestamp() - m_AdTimeAtStart);
}

const std::string& AdHandler::ServiceName() const {
    // Static, so that the returned reference stays valid without a service.
    static const std::string none;
    return m_Service ? m_Service->ServiceName() : none;
}

} // namespace plumette
