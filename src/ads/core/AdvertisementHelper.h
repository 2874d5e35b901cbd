#pragma once

// The one door of the advertising framework: game code asks here for ads at named locations and hears the
// outcome from the events. Requests wait in one queue and are handled one at a time; each is offered to the
// listed ad services in turn until one of them shows an ad.

#include "ads/config/AdConfig.h"
#include "ads/records/AdRequest.h"
#include "framework/core/DistinctEvent.h"
#include "parents/gate/AgeGate.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumette {

class AdService;
class AdWrapper;
class AdvertisementHelperConfiguration;
class PlayTimeTracker;

/// The names of the framework's ad locations. Callers also use "NailStep", telemetry event names and a
/// location followed by "HubButton". A location is matched exactly, case and all.
namespace AdvertisementLocationName {
inline constexpr const char* INTRO_VIDEO = "IntroVideo";
inline constexpr const char* LAUNCH = "Launch";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* HOME_BUTTON = "HomeButton";
inline constexpr const char* IN_GAME = "InGame";
inline constexpr const char* PARENT = "Parent";
inline constexpr const char* PAYOFF = "Payoff";
inline constexpr const char* ACTIVITY = "Activity";
inline constexpr const char* MOREAPPS = "MoreApps";
inline constexpr const char* REWARD = "Reward";
inline constexpr const char* DEFAULT = "Default";
inline constexpr const char* TIMED_AD = "TimedAd";
} // namespace AdvertisementLocationName

/// Static: all of it is state of the whole run, on the main thread.
class AdvertisementHelper {
public:
    static constexpr const char* ADVERTISEMENT_INDEX_SAVE_KEY = "ADVERTISEMENT_INDEX";
    static constexpr const char* LAST_SUCCESSFUL_SERVICE_KEY = "LAST_SUCCESSFUL_SERVICE";
    static constexpr const char* LAST_COUNTRY_INITIALIZED = "_LastCountryInitialized";
    static constexpr const char* PROMO_TOGGLE_KEY = "AdvertisementPromoKey";
    static constexpr double DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE = 60.0;

    // Events. A handler subscribed twice is listed once.

    /// A service has shown the ad of a show request; before the request finishes.
    static inline DistinctEvent<> OnAdSuccess;
    /// A show request ends without an ad, whatever the cause; before it finishes.
    static inline DistinctEvent<> OnAdFailure;
    /// Every show request finishes with this, ad or not, before the next request is taken up.
    static inline DistinctEvent<> OnAdResult;
    /// Every listed service is initialised; raised again at each later completion.
    static inline DistinctEvent<> AdvertisementsReady;
    static inline DistinctEvent<> OnServerResponseReceivedCallback;
    /// After each service attempt of a preload request, with the location.
    static inline DistinctEvent<bool, std::string> OnPreloadResult;
    static inline DistinctEvent<bool, std::string> OnRewardPreloadResult;
    static inline DistinctEvent<AdRewardInfo::eRewardResult, const AdRewardInfo&> OnAdRewardResult;

    /// Asked before each service attempt of a show request; replaceable.
    static inline std::function<bool()> CanShowAdvertisements = [] { return true; };

    // Start-up and configuration.

    /// Once, from the advertising start-up step.
    static void Initialize();
    /// Made on first use.
    static AdvertisementHelperConfiguration& Configuration();
    /// Makes the configuration, or asks it to load again.
    static void UpdateConfiguration();
    /// True once the configuration's first server answer has come after Initialize.
    static bool Initialized() { return m_InitializeCompleted; }
    static bool IsAdvertisementEnabled();

    // The registry of ad services, in registration order.

    static void RegisterAdvertisement(std::shared_ptr<AdWrapper> wrapper, const std::string& serviceName);
    static bool CanRegisterService(const std::string& name);
    /// Null when no service has exactly this name.
    static std::shared_ptr<AdService> GetAdServiceFromName(const std::string& name);
    static std::vector<std::shared_ptr<AdService>> RegisteredServices();
    /// The wrapper of the first registered service that is a T.
    template <class T>
    static std::shared_ptr<T> GetAdWrapper() {
        for (const auto& wrapper : RegisteredWrappers())
            if (auto found = std::dynamic_pointer_cast<T>(wrapper))
                return found;
        return nullptr;
    }
    static std::vector<std::shared_ptr<AdWrapper>> RegisteredWrappers();
    static bool HasAdServicesInRegistry() { return !m_Advertisements.empty(); }
    static bool IsUsing3rdPartySDK();
    static bool IsUsingAdsSDKs(bool /*unused*/) { return IsUsing3rdPartySDK(); }

    // Requests. Each answers through the events.

    static void ShowAdvertisement(const std::string& location, float reward,
                                  const std::string& locationPrefix, bool ignoreTimers);
    static void ShowInterstitial(const std::string& location, float reward,
                                 const std::string& locationPrefix) {
        ShowAdvertisement(location, reward, locationPrefix, false);
    }
    static void ShowRewardAdvertisement(const std::string& location, bool ignoreTimers);
    /// Offered every telemetry event; shows an ad for the names that the configuration lists.
    static void ShowTelemetryInterstitial(const std::string& eventName, const std::string& locationPrefix);
    static void PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer);
    static void PreLoadInterstitial(const std::string& location) { PreloadAdvertisement(location, false); }
    static void PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer);
    static void PreloadAllServices();
    static void PreloadService(const std::shared_ptr<AdService>& service, Callback<bool> callback = {});
    static void PreloadService(const std::string& serviceName, Callback<bool> callback = {});
    static void RefreshCache();
    static bool IsCacheRefreshing();
    /// Takes up the next request when none is in progress.
    static void ProcessQueue();

    // Queries.

    static bool IsAttemptingToShowAd() { return m_IsAttemptingToShowAd; }
    static AdType CurrentAdType() { return m_CurrentAdType; }
    static void SetCurrentAdType(AdType type) { m_CurrentAdType = type; }
    static const std::string& LocationBeingShown() { return m_LocationBeingShown; }
    static const std::string& LocationPrefix() { return m_LocationPrefix; }
    static double LastShownTime() { return m_LastShownTime; }
    static const std::string& LastServedService() { return m_LastServedService; }
    static std::shared_ptr<AdService> CurrentProcessingAdService() { return m_CurrentProcessingAdService; }
    static const std::string& SecondaryAdService() { return m_SecondaryAdService; }
    static void SetSecondaryAdService(std::string name) { m_SecondaryAdService = std::move(name); }
    static int GetAdServiceIndex() { return m_AdServiceIndex; }
    static std::shared_ptr<AdService> LastSuccessfullAdService();
    static bool IsAdBeingDisplayed();
    /// The eligibility rules of every listed service, without counting an attempt.
    static bool CanShowAdvertisement(const std::string& location, bool ignoreTimer);
    static bool IsRewardPreloaded() { return false; }
    static bool HasSuccessfullyCachedAnAd() { return false; }
    static double LastCacheStatusCheck() { return 0; }
    static bool RewardedAdFailedToShow() { return m_RewardedAdFailedToShow; }
    static void SetRewardedAdFailedToShow(bool failed) { m_RewardedAdFailedToShow = failed; }
    static int GetRewardCurrencyValue(const std::string& location);
    static std::string GetRewardCurrencyType(const std::string& location);

    // For the rest of the framework.

    /// The end of one service attempt of a show request.
    static void AdResultCallback(bool success);
    /// A location has passed a wrapper's rules: the CYCLE order moves on.
    static void MoveToNextService();
    static void AdRewardResult(AdRewardInfo::eRewardResult result);
    static void ShowAdvertisementFinished();
    static void InitializeServices();
    static void UpdateReadyStatus();
    /// Counts a reward ad shown today, when the current ad is one.
    static void UpdateAdsShownToday();
    /// Counts an attempt at the location being shown; 0, counting nothing, when none is.
    static int IncreaseAttempt();
    static void OnAdPromptShown(const std::string& location);
    static void ResetAll();
    /// Forgets the services, requests and records of the run, as the platform stops, without a word to
    /// anyone.
    static void EndRun();

    // Audience, country and warning rules; they live in AdvertisementHelperAudience.cpp.

    static constexpr const char* MIXED_AUDIENCE_AGE_FLOW = "GO_TO_MIXED_AUDIENCE_AGE_GATE";
    static constexpr const char* AGE_GATE_FLOW = "GO_TO_AGE_GATE";
    static constexpr const char* WARNING_FREQUENCY = "AdvertisementWarningFrequency";
    struct FilterActionKeys {
        static constexpr const char* DISABLED_COUNTRIES_ACTION = "DisabledMixedAudienceAgeGate";
        static constexpr const char* ENABLED_COUNTRIES_ACTION = "EnabledMixedAudienceAgeGate";
    };
    struct FilterActionValues {
        static constexpr const char* COUNTRIES = "Countries";
    };

    static int AdulthoodAge();
    /// Below the adulthood age by the stored birth year; without one, the child counts as under age.
    static bool IsUnderage();
    /// Stores "UNDERAGE".
    static void UpdateUnderageStatus();
    /// Counts an attempt at the location being shown, and tells whether the warning is due.
    static bool ShouldShowAdvertisementWarning();
    static AdvertisementAdConfig::eWarningViewAction GetWarningViewAction();
    static bool ShouldShowMessageBox();
    static bool ShouldShowAgeGateAfterMessageBox();
    static bool ShouldShowMessageBoxAfterAgeGate();
    static AgeGate::eChallengeType GetChallengeType();
    /// The flow action of the gate that the warning asks for.
    static std::string GetFlowAction();
    static bool ShouldExitOnAgeGateFailure();
    static bool ShouldRemoveAdvertisementOnAgeGateFail();
    static bool ShouldShowStoreBanner();
    static std::string RemoveAdsBannerOverrideKey();
    /// Seconds.
    static int IntroAdvertisementTimeOutTime();
    static bool FullScreenCloseButtonEnabled();
    /// Whether the parents may switch ads off: never while an outside ad network is registered.
    static bool CanToggleAdvertisement();
    static std::vector<std::string> CountriesFilteredByAction(const std::string& action);
    static bool IsAdvertisementMixedAudienceGateEnabledByCountry();
    /// At each server answer: a new country forgets the attempt counts, the birth year and the under-age
    /// flag.
    static void CheckCountryChange(const std::string& newCountry);
    static void ResetAttemptCount();
    static bool IsUnknownCountryCode(const std::string& code);

private:
    using ServiceRegistry = std::vector<std::pair<std::string, std::shared_ptr<AdService>>>;

    static void OnResponseReceivedFromServer();
    static void InitConfiguration();
    static void QueueRequest(const std::string& location, float reward, const std::string& locationPrefix,
                             AdRequest::eType type, bool ignoreTimers);
    static void DisplayAd(const std::shared_ptr<AdRequest>& request);
    static void ShowAd(bool ignoreTimers);
    static void ReOrderAdServiceList();
    /// The next listed name that is registered, or null when the list runs out.
    static std::shared_ptr<AdService> TakeNextService();
    static int AttemptCount(const std::string& location);
    static void LoadAttempt(const std::string& location);
    static void SaveAttempt(const std::string& location);
    /// Hands a wrapper a callback that only the current attempt can fire.
    static Callback<bool> AttemptCallback(void (*result)(bool));

    // The preload road.
    static void PreloadAd(const std::shared_ptr<AdRequest>& request);
    static void CacheAdvertisement();
    static void AdResultPreloadCallback(bool success);
    static void RewardAdResultPreloadCallback(bool success);
    static void FinishedCaching();
    static void FinishedCachingReward();

    static inline ServiceRegistry m_Advertisements;
    static inline std::shared_ptr<AdvertisementHelperConfiguration> m_Configuration;
    static inline std::deque<std::string> m_ListOfAdServices;
    static inline int m_AdServiceIndex = 0;
    static inline std::string m_LastServedService;
    static inline std::map<std::string, int, std::less<>> m_LocationAttemptCount;
    static inline std::string m_LastCountryInitialized;
    static inline std::string m_LocationBeingShown;
    static inline std::string m_LocationPrefix;
    static inline std::string m_ViewLocation;
    static inline std::string m_LocationBeingCached;
    static inline std::string m_SecondaryAdService;
    static inline AdType m_CurrentAdType = AdType::Interstitial;
    static inline std::shared_ptr<AdService> m_CurrentProcessingAdService;
    static inline std::shared_ptr<AdRequest> m_CurrentProcessingAdRequest;
    static inline AdRequestQueue m_Queue;
    /// Equal to AdEntry::Empty.
    static inline AdEntry m_LastCachedRewardAd;
    /// Never destroyed: at exit, the frame event that it leaves may be gone already.
    static inline std::shared_ptr<PlayTimeTracker>& m_PlayTimeTracker = *new std::shared_ptr<PlayTimeTracker>;
    static inline double m_LastShownTime = 0;
    static inline float m_RequestedReward = 0;
    static inline bool m_IsAttemptingToShowAd = false;
    static inline bool m_InitializeStarted = false;
    static inline bool m_InitializeCompleted = false;
    static inline bool m_OnServerResponseReceived = false;
    static inline bool m_IgnorePlaytimeTimer = false;
    static inline bool m_RewardedAdFailedToShow = false;
    /// Counts service attempts, so that a late answer of an attempt that has ended changes nothing.
    static inline int m_AttemptSerial = 0;
};

} // namespace plumette
