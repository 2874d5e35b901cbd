#pragma once

// The wrapper of the outside ad mediation library: it starts the library with the privacy flags of a
// children's app, then its ad-quality component, and hands each request to a handler that turns the
// library's interstitial events into the framework's statuses.

#include "ads/wrapper/AdHandler.h"
#include "ads/wrapper/AdWrapper.h"

#include <memory>

namespace plumette {

class CloseThirdPartyInterstitialEvent;
struct ImpressionData;
struct MediationError;

/// Hears the ad-quality component's start.
class AdQualityInitializerCallback {
public:
    const Callback<>& OnInitSuccess() const { return m_OnInitSuccess; }
    void SetOnInitSuccess(Callback<> callback) { m_OnInitSuccess = std::move(callback); }
    const Callback<>& OnInitFailed() const { return m_OnInitFailed; }
    void SetOnInitFailed(Callback<> callback) { m_OnInitFailed = std::move(callback); }

    void OnAdQualitySdkInitSuccess() const { m_OnInitSuccess(); }
    /// The code and message are not used.
    void OnAdQualitySdkInitFailed(int /*code*/, const std::string& /*message*/) const { m_OnInitFailed(); }

private:
    Callback<> m_OnInitSuccess;
    Callback<> m_OnInitFailed;
};

class IronSourceAdHandler : public AdHandler {
public:
    const std::shared_ptr<CloseThirdPartyInterstitialEvent>& InterstitialEvent() const {
        return m_InterstitialEvent;
    }
    void SetInterstitialEvent(std::shared_ptr<CloseThirdPartyInterstitialEvent> event) {
        m_InterstitialEvent = std::move(event);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    void LoadInterstitialAd(const std::string& id) override;
    void LoadVideoAd(const std::string& id) override;
    void CallService() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed(const MediationError& error);
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(const MediationError& error);
    void OnImpressionSucceeded(const ImpressionData& impression);
    void OnInterstitialClicked();

    std::shared_ptr<CloseThirdPartyInterstitialEvent> m_InterstitialEvent;
};

class IronSourceAdWrapper : public AdWrapper {
public:
    static constexpr const char* MODULE_KEY = "IRONSOURCE";
    static constexpr const char* AD_QUALITY_ID = "AD_QUALITY_ID";

    /// Registers the service; once, at the game's start.
    static void Load();

    void Initialize() override;
    /// A network's child-directed flag, set before the library starts. The start sets every network's but
    /// SuperAwesome's, whose adapter is not in the build.
    static void SetAdMobFlags();
    static void SetVungleFlags();
    static void SetDesktopHouseAdsFlags();
    static void SetSuperAwesomeFlags();

    LoadState IsInterstitialLoaded(const AdEntry& entry) override;
    LoadState IsVideoAdLoaded(const AdEntry& entry) override;
    void CreateInstance() override;

    /// Null until the library has been started.
    const std::shared_ptr<CloseThirdPartyInterstitialEvent>& InterstitialEvent() const {
        return m_InterstitialEvent;
    }

protected:
    std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() override;

private:
    void OnSdkInitializationCompleted();
    void OnAdQualityInitialized();

    bool m_IsSdkStarted = false;
    std::shared_ptr<CloseThirdPartyInterstitialEvent> m_InterstitialEvent;
    std::shared_ptr<AdQualityInitializerCallback> m_AdQualityCallback;
};

} // namespace plumette
