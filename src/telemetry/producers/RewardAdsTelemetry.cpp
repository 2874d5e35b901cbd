/*
 * Logs the steps of a rewarded ad as events and keeps running totals as user properties. The
 * button events store their entry point and currency in one shared context, and CloseRewardedAd
 * reads it back, so a close reports the values of the latest button event. The totals go through
 * UpdateTotal, which bases the new sum on the network user's record and writes it back there.
 */
#include "telemetry/producers/RewardAdsTelemetry.h"

#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/network/VeltoNetworkUser.h"
#include "telemetry/core/TelemetryEvent.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <cmath>

namespace plumette {

namespace RewardAdsTelemetry {
namespace {

constexpr std::string_view kThirdParty = "ThirdParty";

// The defaults are what a close event reports when no button event came before it.
// LogRewardedAdButtonEvent fills the fields by position, so swapping the two strings here would
// compile and mix up their values.
struct RewardContext {
    std::string entryPoint = "Unknown";
    std::string entryPointDetails = "Unknown";
    int currencyValueRewarded = 0;
};

RewardContext& Context() {
    static RewardContext context;
    return context;
}

/// The property first, then the record, which is saved. Without a network profile only the property is set.
void UpdateTotal(std::string_view property, int VeltoNetworkTracking::*field, int amount) {
    VeltoNetworkUser* user = VeltoNetworkService::User();
    // The record holds the sum so far: with 4 recorded and an amount of 1, the property becomes
    // "5" and the record 5. Without a user the sum starts from 0.
    const int total = (user ? user->UserTelemetry().*field : 0) + amount;
    VeltoTelemetry::SetUserProperty(property, std::to_string(total));
    if (user) {
        user->UserTelemetry().*field = total;
        user->SaveTelemetry();
    }
}

} // namespace

void CacheRewardedAd(std::string_view adResult, std::string_view adType) {
    VeltoTelemetry::LogEvent("CacheRewardedAd",
                             {{"result", std::string(adResult)}, {"type", std::string(adType)}});
}

void ShowRewardedAdButton(std::string_view entryPoint, std::string_view entryPointDetails,
                          int currencyValueRewarded) {
    LogRewardedAdButtonEvent("ShowRewardedAdButton", entryPoint, entryPointDetails, currencyValueRewarded);
}

void TapRewardedAdButton(std::string_view entryPoint, std::string_view entryPointDetails,
                         int currencyValueRewarded) {
    LogRewardedAdButtonEvent("TapRewardedAdButton", entryPoint, entryPointDetails, currencyValueRewarded);
    // Of the three button events, this is the one that also raises a total; showing the button and
    // tapping the CTA just log and replace the context.
    UpdateTotal("AD_REWARDED_TOTAL_TAPS", &VeltoNetworkTracking::TotalRewardedAdButtonTaps, 1);
}

void TapRewardedAdCTA(std::string_view entryPoint, std::string_view entryPointDetails,
                      int currencyValueRewarded) {
    LogRewardedAdButtonEvent("TapRewardedAdCTA", entryPoint, entryPointDetails, currencyValueRewarded);
}

void LogRewardedAdButtonEvent(std::string_view eventName, std::string_view entryPoint,
                              std::string_view entryPointDetails, int currencyValueRewarded) {
    // The views are copied into strings because the context outlives this call and is read again
    // when the ad closes.
    Context() = {std::string(entryPoint), std::string(entryPointDetails), currencyValueRewarded};
    TelemetryEvent event{std::string(eventName)};
    event.AddParameter("entry_point", entryPoint);
    event.AddParameter("entry_point_details", entryPointDetails);
    event.AddParameter("currency_given_qty", currencyValueRewarded);
    event.AddParameter("type", kThirdParty);
    VeltoTelemetry::LogEvent(event);
}

// Success on an ad that cannot be skipped gives NotSkippable, and on a skippable one NotSkipped.
// REWARD_RESULT_FAILED gives Skipped whatever the flag says, and other values, such as
// REWARD_RESULT_NONE, give NotSkipped. Unknown is never returned.
eSkipResult SkipResult(int rewardResult, bool isSkippable) {
    if (rewardResult == REWARD_RESULT_SUCCESS && !isSkippable)
        return eSkipResult::NotSkippable;
    return rewardResult == REWARD_RESULT_FAILED ? eSkipResult::Skipped : eSkipResult::NotSkipped;
}

void CloseRewardedAd(int rewardResult, double duration, bool isSkippable) {
    // The context is read but not cleared, so another close without a new button event reports the
    // same entry point and currency.
    const RewardContext& context = Context();
    TelemetryEvent event{"CloseRewardedAd"};
    event.AddParameter("entry_point", context.entryPoint);
    event.AddParameter("entry_point_details", context.entryPointDetails);
    event.AddParameter("currency_given_qty", context.currencyValueRewarded);
    event.AddParameter("type", kThirdParty);
    event.AddParameter("skippable_result", EnumName(SkipResult(rewardResult, isSkippable)));
    // Rounds toward zero: 29.9 seconds are reported as 29.
    event.AddParameter("total_duration", static_cast<std::int64_t>(std::trunc(duration)));
    event.AddParameter("exit_reason", "ReturnGame");
    VeltoTelemetry::LogEvent(event);
}

void UpdateTotalRewardedAdsCached() {
    UpdateTotal("AD_REWARDED_TOTAL_CACHE", &VeltoNetworkTracking::TotalRewardedAdsCached, 1);
}

void UpdateTotalRewardedAdsViewed() {
    UpdateTotal("AD_REWARDED_TOTAL_VIEWS", &VeltoNetworkTracking::TotalRewardedAdsViewed, 1);
}

void UpdateTotalCurrencyFromRewardedAds(int currencyValue) {
    // Adds the amount of currency rather than a count of one: 50 on top of a recorded 200 makes
    // 250.
    UpdateTotal("AD_REWARDED_TOTAL_CURRENCY", &VeltoNetworkTracking::TotalCurrencyFromRewardedAds,
                currencyValue);
}

// A state, not a sum, so it bypasses UpdateTotal and overwrites the recorded value. The property
// is set even without a network user.
void UpdateRewardedAdsEligibility(bool eligible) {
    VeltoTelemetry::SetUserProperty("AD_REWARDED_ELIGIBLE", eligible ? "True" : "False");
    if (VeltoNetworkUser* user = VeltoNetworkService::User()) {
        user->UserTelemetry().RewardedAdsEligible = eligible;
        user->SaveTelemetry();
    }
}

} // namespace RewardAdsTelemetry
} // namespace plumette
