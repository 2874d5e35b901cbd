#pragma once

// The worker of one show or preload attempt. It walks the location's entries in order, at most one a
// frame, follows the service's status reports, writes the ad telemetry, and when it is done destroys its
// own object, which hands the result to the callback. A network's subclass overrides the load and display
// hooks and turns its SDK's answers into the operations below.

#include "ads/config/AdConfig.h"
#include "ads/records/AdRequest.h"
#include "ads/records/AdService.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace plumette {

class Timer;

/// What a wrapper knows of an entry's ad (AdWrapper::eCacheStatus).
enum class eCacheStatus { UNKNOWN = 0, SUCCESS = 1, FAILED = 2 };

class AdHandler : public Component {
public:
    ~AdHandler() override;

    /// A show walk. testMode is for the networks that have one.
    virtual void ManageAd(std::vector<AdEntry> entries, Callback<bool> callback, bool testMode);
    /// A preload walk; onCacheSuccess hears the entry whose ad was cached.
    virtual void ManagePreloadAd(std::vector<AdEntry> entries, Callback<bool> callback,
                                 Callback<const AdEntry&> onCacheSuccess);

    // For a network's subclass, as its SDK answers.
    virtual void CacheSuccess(const std::string& info);
    virtual void CacheFailed(const std::string& error);
    virtual void ThirdPartyCacheFailed(const std::string& error);
    virtual void AdShowSuccess(AdRewardInfo::eRewardResult result);
    virtual void AdShowFailed(AdRewardInfo::eRewardResult result);
    virtual void CleanUpHandler();

    /// Whole seconds since the display was asked for.
    double GetAdDuration() const;
    AdType GetAdType() const { return m_AdType; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    const AdEntry& AdBeingProcessed() const { return m_AdBeingProcessed; }
    /// A report of each entry while a cache refresh runs.
    Event<const AdEntry&, eCacheStatus> RefreshCacheCallback;

    /// Gives the reward after the wrapper's clean-up time, in case the network never answers.
    void StartTimedCleanUp();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;

    virtual void InitHandler(std::vector<AdEntry> entries, Callback<bool> callback, bool isPreloading,
                             Callback<const AdEntry&> onCacheSuccess);
    virtual void PreLoadAdService(const std::string& id);
    virtual void LoadInterstitialAd(const std::string& /*id*/) {}
    virtual void LoadVideoAd(const std::string& /*id*/) {}
    virtual void LoadRewardedAd(const std::string& /*id*/) {}
    virtual void LoadHubButtonAd(const std::string& /*id*/) {}
    /// Asks for the display; a subclass runs this first, then asks its network.
    virtual void CallService();
    virtual void HandleRewardResult(AdRewardInfo::eRewardResult result);
    virtual void OnCallbackReceived(AdStatusListener& listener);

    const std::shared_ptr<AdService>& Service() const { return m_Service; }
    const std::shared_ptr<AdStatusListener>& Listener() const { return m_Listener; }
    const std::string& ServiceName() const;

    std::vector<AdEntry> m_AdEntryList;
    AdEntry m_AdBeingProcessed;
    bool m_AdFailed = false;
    bool m_PreloadSuccess = false;
    bool m_PreloadFailed = false;
    bool m_AdSuccess = false;
    AdType m_AdType = AdType::Interstitial;
    /// True at creation, so that nothing happens before the entries come.
    bool m_IsCurrentlyProcessingAd = true;
    bool m_IsPreloadAction = false;
    bool m_RewardGiven = false;
    int m_CurrentAdEntryIndex = 0;
    bool m_IsDestroyed = false;
    /// Seconds for one load or one display.
    int m_WaitTime = 10;
    double m_AdTimeAtStart = 0;
    double m_AdDuration = 0;

private:
    void LogDisplayRequest();
    void LogTelemetry(const std::string& eventName, bool trackPreviousService);
    /// An event of the parameter form with "error_code".
    void LogFailure(const std::string& eventName, eAdvertisementServiceStatus status);
    void FinishAdCycle();
    void AttemptNextAdEntry();
    void Detach();
    void OnCleanUpTimerDone();

    Callback<bool> m_Callback;
    Callback<const AdEntry&> m_OnCacheSuccess;
    std::shared_ptr<AdStatusListener> m_Listener;
    std::shared_ptr<AdService> m_Service;
    Callback<AdStatusListener&> m_StatusCallback;
    std::unique_ptr<Timer> m_AdHandlerTimer;
};

} // namespace plumette
