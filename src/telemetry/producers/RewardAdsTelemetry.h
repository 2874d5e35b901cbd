#pragma once

// The life of a rewarded ad, as analytics events, and its running totals as user properties.

#include "base/Enum.h"

namespace plumette::RewardAdsTelemetry {

BOOST_DEFINE_ENUM_CLASS(eSkipResult, Unknown, Skipped, NotSkipped, NotSkippable)

/// The reward results of the ad framework, as the close event takes them.
inline constexpr int REWARD_RESULT_NONE = 0, REWARD_RESULT_SUCCESS = 1, REWARD_RESULT_FAILED = 2;

/// `adResult` is "success" or "failure"; `adType` the serving wrapper's kind, "CrossPromo" or "ThirdParty".
void CacheRewardedAd(std::string_view adResult, std::string_view adType);

// The offer button's events. Each makes its values the reward context that the close event reports.
void ShowRewardedAdButton(std::string_view entryPoint, std::string_view entryPointDetails,
                          int currencyValueRewarded);
void TapRewardedAdButton(std::string_view entryPoint, std::string_view entryPointDetails,
                         int currencyValueRewarded);
void TapRewardedAdCTA(std::string_view entryPoint, std::string_view entryPointDetails,
                      int currencyValueRewarded);
void LogRewardedAdButtonEvent(std::string_view eventName, std::string_view entryPoint,
                              std::string_view entryPointDetails, int currencyValueRewarded);

/// `duration` in seconds; the event reports whole ones.
void CloseRewardedAd(int rewardResult, double duration, bool isSkippable);
eSkipResult SkipResult(int rewardResult, bool isSkippable);

// Each sets its user property, then the field of the studio network's tracking record, and saves that.
void UpdateTotalRewardedAdsCached();
void UpdateTotalRewardedAdsViewed();
void UpdateTotalCurrencyFromRewardedAds(int currencyValue);
void UpdateRewardedAdsEligibility(bool eligible);

} // namespace plumette::RewardAdsTelemetry
