/*
 * Holds at most one pending TimedAd, whose timer is driven by UpdateRunner. Init hooks the service
 * to the ad status: a displayed ad drops the pending one, and a closed or dismissed ad requests a
 * new one. When the timer ends it asks for a preload, and OnPreloadResult answers a success by
 * raising the ready event and requesting the next timed ad, so the cycle goes on.
 */
#include "ads/timers/TimedAdService.h"

#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/console/AdvertisementConsole.h"
#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdService.h"
#include "base/Format.h"
#include "platform/PerRun.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette::TimedAdService {
namespace {

struct State : Tracked {
    /// The run's: it goes as the platform stops.
    std::unique_ptr<TimedAd> timedAd;
    bool endsWithTheRun = false;
    Event<const std::string&> ready;
};

// Built on first use. Its address is also the owner under which the preload and status listeners
// are registered, so it has to stay the same.
State& TheState() {
    static State state;
    return state;
}

// The console that these lines are for is not loaded in the game.
void Report(AdvertisementLogLevel level, const std::string& text) {
    AdvertisementConsole::LogServiceResponse(level, text);
}

void RemoveTimedAd() {
    // The exchange empties the slot and tells whether it held an ad, so nothing is reported when
    // there was none.
    if (std::exchange(TheState().timedAd, nullptr))
        Report(AdvertisementLogLevel::WARNING, "Removed old timed ad : " + std::string(LOCATION));
}

void OnPreloadResult(bool success, const std::string& location);

void RequestTimedAd() {
    const int interval = AdvertisementHelper::Configuration().TimedAdInterval();
    // Checked before the removal below, so a refused request leaves a pending ad in place.
    if (interval < 1) {
        Report(AdvertisementLogLevel::ERROR,
               FormatText("Timed ad requested with TimedAdInterval as {0}, Location: {1}", interval,
                          std::string(LOCATION)));
        return;
    }
    RemoveTimedAd();
    UpdateRunner::CreateInstance();
    Report(AdvertisementLogLevel::INFO, "Timed ad requested for Location : " + std::string(LOCATION));
    Report(AdvertisementLogLevel::INFO, "Timed ad in : " + std::to_string(interval));
    TheState().timedAd = std::make_unique<TimedAd>(std::string(LOCATION), static_cast<float>(interval));
    // The exchange gives the old flag, so the stop handler is added by the first request only. The
    // handler clears the flag, which lets a request after the stop add it again.
    if (!std::exchange(TheState().endsWithTheRun, true)) {
        AtPlatformStop([] {
            TheState().endsWithTheRun = false;
            TheState().timedAd = nullptr;
            AdvertisementHelper::OnPreloadResult.Remove(&TheState(), &OnPreloadResult);
        });
    }
}

void OnPreloadResult(bool success, const std::string& location) {
    AdvertisementHelper::OnPreloadResult.Remove(&TheState(), &OnPreloadResult);
    // A result for another location also uses up the listener; the next end of the timer adds it
    // again.
    if (!success || location != LOCATION)
        return;
    Report(AdvertisementLogLevel::INFO, "Timed ad ready to display for Location : " + location);
    TheState().ready.Raise(location);
    RequestTimedAd();
}

void OnAdStatusReceived(AdStatusListener& listener) {
    switch (listener.Status()) {
    // The status counts whatever the ad's location. With an interval of 60, an ad that closes
    // leads to a preload 60 seconds after the close, not after the display.
    case eAdvertisementServiceStatus::AD_DISPLAYED: RemoveTimedAd(); break;
    case eAdvertisementServiceStatus::AD_CLOSED_BY_USER:
    case eAdvertisementServiceStatus::AD_DISMISSED: RequestTimedAd(); break;
    default: break;
    }
}

} // namespace

TimedAd::TimedAd(std::string location, float seconds) : m_Location(std::move(location)), m_Timer(seconds) {
    m_Timer.m_OnDone.Add(this, &TimedAd::OnTimerDone);
    UpdateRunner::UpdateCallback.Add(this, &TimedAd::OnUpdate);
    m_Timer.Start();
}

TimedAd::~TimedAd() {
    // The callback holds a pointer to this object, which must not outlive it.
    UpdateRunner::UpdateCallback.Remove(this, &TimedAd::OnUpdate);
}

// Restarted first, so that a failed preload is tried again after another interval.
void TimedAd::OnTimerDone() {
    m_Timer.Restart();
    AdvertisementHelper::OnPreloadResult.AddOnce(&TheState(), &OnPreloadResult);
    AdvertisementHelper::PreloadAdvertisement(m_Location, false);
}

void Init() {
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks({&TheState(), &OnAdStatusReceived});
}

const TimedAd* PendingTimedAd() {
    return TheState().timedAd.get();
}

Event<const std::string&>& TimedAdReady() {
    return TheState().ready;
}

} // namespace plumette::TimedAdService
