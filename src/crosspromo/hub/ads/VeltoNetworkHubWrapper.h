#pragma once
// The studio network's hub as an ad service of the advertising framework, and its per-request handler.
#include "ads/wrapper/AdHandler.h"
#include "ads/wrapper/AdWrapper.h"

namespace plumette {

class VeltoNetworkHubWrapper : public AdWrapper {
public:
    static constexpr const char* MODULE_KEY = "VELTONETWORKHUB";

    /// What opened the hub last.
    enum class eHubTrigger { NONE, AUTOMATIC, HUB_BUTTON_TAPPED };
    BOOST_DESCRIBE_NESTED_ENUM(eHubTrigger, NONE, AUTOMATIC, HUB_BUTTON_TAPPED)
    /// The hub button sets HUB_BUTTON_TAPPED before it asks for its ad.
    static inline eHubTrigger HubTrigger = eHubTrigger::NONE;

    /// Registers the wrapper under "VELTONETWORKHUB".
    static void Load();

    void Initialize() override;
    LoadState IsInterstitialLoaded(const AdEntry& entry) override;
    LoadState IsVideoAdLoaded(const AdEntry& entry) override;
    LoadState IsHubButtonAdLoaded(const AdEntry& entry) override;
    /// Only with rewarded entries configured.
    bool IsAdsSDK() const override;
    void CreateInstance() override;

protected:
    std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() override;

private:
    void OnSDKInitializeComplete();

    bool m_IsServiceCreated = false;
};

class VeltoNetworkHubAdHandler : public AdHandler {
public:
    // Which audio the hub paused, and so must resume.
    static inline bool m_MusicPausedByAd = false;
    static inline bool m_SFXPausedByAd = false;
    static inline bool m_VOPausedByAd = false;

    /// Music keeps playing under a static popup; everything else is paused.
    static void PauseAudio(AdType adType);
    static void UnPauseAudio();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LoadInterstitialAd(const std::string& id) override;
    void LoadVideoAd(const std::string& id) override;
    void LoadHubButtonAd(const std::string& id) override;
    void CallService() override;
    void OnCallbackReceived(AdStatusListener& listener) override;

private:
    void OnAdStatusReceived(eAdvertisementServiceStatus status);
};

} // namespace plumette
