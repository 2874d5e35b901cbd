#pragma once

// The base of every ad service: registration and configuration, initialisation, the rules that decide
// whether an ad may be shown at a location, and the hand-over of the location's entries to a handler.
// A subclass adds only its network: its handler type, whether an entry's ad is loaded, its document and
// the start of its SDK.

#include "ads/config/AdConfig.h"
#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdRequest.h"
#include "ads/wrapper/AdHandler.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <optional>

namespace plumette {

class AdWrapperConfiguration;
class DynamicConfiguration;
class MasterKey;

class AdWrapper : public Tracked {
public:
    static constexpr const char* ADVERTISEMENT_SECTION = "ADVERTISEMENTS";
    static constexpr const char* FIRST_SHOWN_DAILY_AD = "FirstShownDailyAd";
    static constexpr const char* ADS_SHOWN_TODAY_COUNT = "AdsShownTodayCount";
    static constexpr int FULL_DAY = 24;
    static constexpr const char* MASTER_KEY_PATH = "MasterKeys/";
    static constexpr const char* FILE_EXTENSION = ".json";

    /// The reasons for a refusal, as bits; none is SUCCESS.
    enum class eShowInterstitialResult : int {
        SUCCESS = 0,
        ADVERTISEMENT_DISABLED = 1,
        INTERNET_UNREACHABLE = 2,
        FIRST_LAUNCH_CHECK_FAILED = 4,
        SHOW_MINUTES_BEFORE_FIRST_AD_FAILED = 8,
        NO_ADS_IN_LOCATION_ENABLED = 16,
        LOCATION_PREFIX_UNDEFINED = 32,
        PROMO_TOGGLE_DISABLED = 64,
        GLOBAL_TIMER_FAILED = 128,
        FREQUENCY_CHECK_FAILED = 256,
        AD_TIMER_FAILED = 512,
        REQUIRED_KEY_CHECK_FAILED = 1024,
        CONDITIONAL_LOCATION_SHOWN = 2048,
        MAX_ADS_SHOWN_TODAY = 4096,
        SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED = 8192
    };
    using eCacheStatus = plumette::eCacheStatus;
    enum class eSDKType { CrossPromo = 0, ThirdParty = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(eSDKType, CrossPromo, ThirdParty)

    /// Loaded, not loaded, or no answer.
    using LoadState = std::optional<bool>;

    ~AdWrapper() override;

    /// Creates and registers a T under the key, unless the key is taken.
    template <std::derived_from<AdWrapper> T>
    static void RegisterService(const std::string& moduleKey) {
        if (!AdvertisementHelper::CanRegisterService(moduleKey))
            return;
        auto wrapper = std::make_shared<T>();
        wrapper->m_ModuleKey = moduleKey;
        AdvertisementHelper::RegisterAdvertisement(wrapper, moduleKey);
        wrapper->OnWrapperLoaded();
        wrapper->CreateConfiguration();
    }
    template <std::derived_from<AdWrapper> T>
    static bool IsInitialized() {
        const auto wrapper = AdvertisementHelper::GetAdWrapper<T>();
        return wrapper && wrapper->Initialized();
    }

    virtual void Initialize();
    /// Hands the location's entries to a handler without any rule.
    virtual void ShowAd(const std::string& location, float reward, Callback<bool> callback);
    /// Applies the rules first; the callback says whether an ad was shown.
    virtual void ShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                  float reward, int frequency, Callback<bool> callback, bool ignoreTimers);
    virtual LoadState IsRewardAdLoaded(const AdEntry& entry);
    virtual LoadState IsInterstitialLoaded(const AdEntry& entry);
    virtual LoadState IsVideoAdLoaded(const AdEntry& entry);
    virtual LoadState IsHubButtonAdLoaded(const AdEntry& entry);
    virtual eShowInterstitialResult CanShowInterstitial(const std::string& location,
                                                        const std::string& locationPrefix, int frequency,
                                                        bool ignoreTimers);
    /// `entries` comes back holding the entries that survived the rules.
    virtual eShowInterstitialResult CanShowInterstitial(const std::string& location,
                                                        const std::string& locationPrefix,
                                                        std::vector<AdEntry>& entries, int frequency,
                                                        bool ignoreTimers);
    virtual bool IsAdsSDK() const { return true; }
    virtual void LoadAdIdsForCache();
    /// Makes the handler current; a subclass calls GetHandlerInstance with its handler type.
    virtual void CreateInstance() {}
    virtual void RefreshCache();
    virtual void LoadMasterKey();
    virtual void CreateConfiguration();
    virtual eSDKType GetSDKType() const { return IsAdsSDK() ? eSDKType::ThirdParty : eSDKType::CrossPromo; }
    virtual LoadState IsRewardAdLoaded(const std::string& /*adUnit*/) { return std::nullopt; }
    virtual LoadState IsInterstitialLoaded(const std::string& /*adUnit*/) { return std::nullopt; }

    // Preloading.

    /// Preloads every enabled entry of the network.
    virtual void PreloadService(Callback<bool> callback);
    virtual void PreloadAdvertisement(const std::string& location, const std::string& locationPrefix,
                                      int frequency, Callback<bool> callback);
    void PreLoadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                              Callback<bool> callback) {
        PreloadAdvertisement(location, locationPrefix, frequency, std::move(callback));
    }
    void OnCacheSuccess(const AdEntry& entry) { m_CachedAd = entry; }
    void OnCacheRefreshCompleted(const AdEntry& entry, eCacheStatus status);

    /// For a subclass whose network is ready.
    void SetInitComplete();
    /// Starts a new daily window of reward ads once a day has passed.
    void UpdateMaxAdsTimeStamp(AdType type);
    bool MaxAdsPerDayShown(const std::vector<AdEntry>& entries) const;
    /// Not loaded at the first entry that says so; loaded when some entry answered; no answer otherwise.
    /// Throws std::invalid_argument for an entry whose type names no AdType.
    LoadState CheckAdLoadStatus(const std::vector<AdEntry>& entries);
    void TriggerTimedCleanUp();
    void CleanHandlerInstance() { m_CurrentAdHandler = nullptr; }

    /// Null until the document has been created.
    const AdWrapperConfiguration* Configuration() const { return m_Configuration.get(); }
    AdWrapperConfiguration* Configuration() { return m_Configuration.get(); }
    bool Initialized() const { return m_IsInitialized; }
    bool IsUpdatedFromServer() const { return m_IsUpdatedFromServer; }
    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    const std::string& ModuleKey() const { return m_ModuleKey; }
    /// Made on first use.
    const AdRewardInfo& RewardInfo();
    const AdEntry& CachedAd() const { return m_CachedAd; }
    Ref<AdHandler> CurrentAdHandler() const { return m_CurrentAdHandler; }
    Ref<AdHandler> CurrentInstance() {
        CreateInstance();
        return m_CurrentAdHandler;
    }
    bool IsSDKKeyValid() const { return IsValidSDKKey(); }
    const std::vector<std::pair<AdEntry, eCacheStatus>>& CacheMap() const { return m_CacheMap; }

protected:
    /// The current handler while it lives; otherwise a new object named KEYAdHandler with a T.
    template <std::derived_from<AdHandler> T>
    Ref<T> GetHandlerInstance() {
        if (m_CurrentAdHandler && !m_CurrentAdHandler->IsDestroyed())
            if (Ref<T> current = dynamic_cast<T*>(m_CurrentAdHandler.Get()))
                return current;
        const Ref<T> handler = SceneObject::Create(ToUpper(m_ModuleKey) + "AdHandler")->AddComponent<T>();
        m_CurrentAdHandler = handler.Get();
        return handler;
    }

    virtual void OnWrapperLoaded();
    virtual eShowInterstitialResult ServiceRules(eShowInterstitialResult result, bool ignoreTimer);
    virtual eShowInterstitialResult LocationRules(eShowInterstitialResult result, const std::string& location,
                                                  const std::string& locationPrefix,
                                                  std::vector<AdEntry>& entries, int frequency);
    /// The network's document; null in the base.
    virtual std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() { return nullptr; }
    virtual void HandlePreloadAdvertisement(const std::vector<AdEntry>& entries, Callback<bool> callback);
    virtual void HandleAd(const std::vector<AdEntry>& entries, Callback<bool> callback);
    virtual bool IsValidSDKKey() const { return false; }
    virtual bool TimerCheck(const AdEntry& entry);
    virtual bool FrequencyCheck(const AdEntry& entry, int attemptFrequency, const std::string& location);
    virtual void OnResponseReceivedFromServer(DynamicConfiguration& configuration);

    void OnInternetStatusChanged(bool reachable);
    /// The enabled entries of the location, in document order.
    std::vector<AdEntry> EntriesAt(const std::string& location) const;

    Ref<AdHandler> m_CurrentAdHandler;
    std::shared_ptr<AdWrapperConfiguration> m_Configuration;
    std::string FIRST_LAUNCH_KEY;
    std::string m_ModuleKey = "AdWrapper";
    std::map<std::string, double, std::less<>> m_LocationTimer;
    double m_InitializationTime = 0;
    bool m_IsFirstLaunch = true;
    bool m_IsInitialized = false;
    bool m_IsAdFeaturesInitialized = false;
    bool m_IsUpdatedFromServer = false;
    std::vector<std::pair<AdEntry, eCacheStatus>> m_CacheMap;
    std::shared_ptr<MasterKey> m_MasterKey;
    /// Equal to AdEntry::Empty until an ad is cached.
    AdEntry m_CachedAd;
    std::optional<AdRewardInfo> m_RewardInfo;

private:
    /// The rules have passed: the entries go to a handler, once their ads are known to be loaded.
    void ShowEntries(std::vector<AdEntry> entries, float reward, Callback<bool> callback);

    Callback<DynamicConfiguration&> m_ServerAnswer;
};

constexpr AdWrapper::eShowInterstitialResult operator|(AdWrapper::eShowInterstitialResult a,
                                                       AdWrapper::eShowInterstitialResult b) {
    return static_cast<AdWrapper::eShowInterstitialResult>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdWrapper::eShowInterstitialResult& operator|=(AdWrapper::eShowInterstitialResult& a,
                                                         AdWrapper::eShowInterstitialResult b) {
    return a = a | b;
}
constexpr bool HasFlag(AdWrapper::eShowInterstitialResult set, AdWrapper::eShowInterstitialResult bit) {
    return (static_cast<int>(set) & static_cast<int>(bit)) != 0;
}

} // namespace plumette
