/*
 * Connects the hub to the advertising framework. The wrapper creates VeltoNetworkHubAdService once
 * its configuration allows it, and answers whether an ad is loaded from that service's caches. The
 * handler passes load and play requests to the service and gets the outcome back through
 * HubAdStatusUpdated, handled in OnAdStatusReceived. There a displayed ad pauses audio and opens
 * the telemetry session, and a dismissed one reverses both. Video and interstitial requests share
 * one cache; hub button ads have their own.
 */
#include "crosspromo/hub/ads/VeltoNetworkHubWrapper.h"

#include "ads/config/AdWrapperConfiguration.h"
#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/config/VeltoNetworkHubConfigurations.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "framework/core/Services.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceoverManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "parents/gate/AgeGateTelemetry.h"

namespace plumette {

void VeltoNetworkHubWrapper::Load() {
    RegisterService<VeltoNetworkHubWrapper>(MODULE_KEY);
}

// Does nothing until the configuration is present, enabled and updated from the server, so a call
// made too early leaves m_IsServiceCreated false and a later one can still create the service.
// Once it is true, further calls stop after the base class's part.
void VeltoNetworkHubWrapper::Initialize() {
    AdWrapper::Initialize();
    if (m_IsServiceCreated || !m_Configuration || !m_Configuration->Enabled() || !m_IsUpdatedFromServer)
        return;
    m_IsServiceCreated = true;
    // The listener is added before the service is constructed, so that an event raised during
    // construction is not missed.
    VeltoNetworkHubAdService::OnIntialized().Add(this, &VeltoNetworkHubWrapper::OnSDKInitializeComplete);
    CoreServices::Set<VeltoNetworkHubAdService>(std::make_shared<VeltoNetworkHubAdService>());
}

// Removes itself first, so one initialization is reported for one service.
void VeltoNetworkHubWrapper::OnSDKInitializeComplete() {
    VeltoNetworkHubAdService::OnIntialized().Remove(this, &VeltoNetworkHubWrapper::OnSDKInitializeComplete);
    SetInitComplete();
}

void VeltoNetworkHubWrapper::CreateInstance() {
    GetHandlerInstance<VeltoNetworkHubAdHandler>();
}

std::shared_ptr<DynamicConfiguration> VeltoNetworkHubWrapper::GetWrapperConfiguration() {
    return std::make_shared<VeltoNetworkHubConfiguration>();
}

AdWrapper::LoadState VeltoNetworkHubWrapper::IsInterstitialLoaded(const AdEntry& entry) {
    return VeltoNetworkHubAdService::IsInterstitialAdCached(entry);
}

AdWrapper::LoadState VeltoNetworkHubWrapper::IsVideoAdLoaded(const AdEntry& entry) {
    return VeltoNetworkHubAdService::IsInterstitialAdCached(entry);
}

AdWrapper::LoadState VeltoNetworkHubWrapper::IsHubButtonAdLoaded(const AdEntry& entry) {
    return VeltoNetworkHubAdService::IsHubButtonAdCached(entry);
}

// A configured reward entry that is disabled does not count, and a missing configuration answers
// false.
bool VeltoNetworkHubWrapper::IsAdsSDK() const {
    if (!m_Configuration)
        return false;
    return std::ranges::any_of(m_Configuration->Locations(),
                               [](const AdEntry& entry) { return entry.Type == "Reward" && entry.Enabled; });
}

// Status updates reach the handler only between OnEnable and OnDisable, which must remove exactly
// what was added here.
void VeltoNetworkHubAdHandler::OnEnable() {
    VeltoNetworkHubAdService::HubAdStatusUpdated().Add(this, &VeltoNetworkHubAdHandler::OnAdStatusReceived);
}

void VeltoNetworkHubAdHandler::OnDisable() {
    VeltoNetworkHubAdService::HubAdStatusUpdated().Remove(this,
                                                          &VeltoNetworkHubAdHandler::OnAdStatusReceived);
}

// The base call goes first in the three load methods, and m_AdBeingProcessed is handed to the
// service only after it.
void VeltoNetworkHubAdHandler::LoadInterstitialAd(const std::string& id) {
    AdHandler::LoadInterstitialAd(id);
    VeltoNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

void VeltoNetworkHubAdHandler::LoadVideoAd(const std::string& id) {
    AdHandler::LoadVideoAd(id);
    VeltoNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

void VeltoNetworkHubAdHandler::LoadHubButtonAd(const std::string& id) {
    AdHandler::LoadHubButtonAd(id);
    VeltoNetworkHubAdService::CacheHubButtonAd(m_AdBeingProcessed);
}

// The hub button branch leaves HubTrigger alone because the button has already set it. The other
// branch must overwrite it, or a trigger left from an earlier tap would be taken for this
// automatic showing.
void VeltoNetworkHubAdHandler::CallService() {
    AdHandler::CallService();
    if (m_AdType == AdType::HubButton) {
        UserActivity::AddToHubTelemery("open_reason", "Player");
        VeltoNetworkHubAdService::PlayHubButtonAd();
    } else {
        VeltoNetworkHubWrapper::HubTrigger = VeltoNetworkHubWrapper::eHubTrigger::AUTOMATIC;
        UserActivity::AddToHubTelemery("open_reason", "Automatic");
        UserActivity::AddToHubTelemery("icon_button_tapped", "Automatic");
        VeltoNetworkHubAdService::PlayInterstitialAd();
    }
}

// Only a cache time-out needs more than the base class does: the service's cache for this kind of
// ad is dropped. Video falls under the interstitial cache here, as it does when loading.
void VeltoNetworkHubAdHandler::OnCallbackReceived(AdStatusListener& listener) {
    AdHandler::OnCallbackReceived(listener);
    if (listener.Status() != eAdvertisementServiceStatus::AD_CACHE_TIME_OUT)
        return;
    if (m_AdType == AdType::HubButton)
        VeltoNetworkHubAdService::ClearHubButtonAdCache();
    else
        VeltoNetworkHubAdService::ClearInterstitialAdCache();
}

void VeltoNetworkHubAdHandler::OnAdStatusReceived(eAdvertisementServiceStatus status) {
    using enum eAdvertisementServiceStatus;
    const AdEntry& entry = m_AdBeingProcessed;
    // Types other than Video, Interstitial and HubButton still get audio and status handling, but
    // open and close no telemetry session.
    const bool isLocationAd = m_AdType == AdType::Video || m_AdType == AdType::Interstitial;
    switch (status) {
    case AD_DISPLAYED: {
        // Cuts the common hub button name out of the location, so that only the part telling one
        // place from another is reported. A location equal to that name gives an empty text.
        const std::string details =
            Replace(entry.Location, VeltoNetworkHubAdService::HUB_BUTTON_LOCATION_NAME, "");
        UserActivity::AddToHubTelemery("entry_point", entry.EntryPoint);
        AgeGateTelemetry::AddProperty("entry_point", entry.EntryPoint);
        UserActivity::AddToHubTelemery("entry_point_details", details);
        AgeGateTelemetry::AddProperty("entry_point_details", details);
        PauseAudio(m_AdType);
        if (Listener())
            Listener()->SendServiceStatus(AD_DISPLAYED);
        if (isLocationAd) {
            UserActivity::OpenInterstitial();
            AgeGateTelemetry::AddProperty("parent_position_number",
                                          UserActivity::GetCurrentSessionInterstitialCount());
        } else if (m_AdType == AdType::HubButton) {
            UserActivity::OpenHub();
        }
        break;
    }
    case AD_DISMISSED: {
        UnPauseAudio();
        // A missing reachability instance is reported as offline.
        const bool online = !VeltoInternetReachability::IsInstanceNull() &&
                            VeltoInternetReachability::Instance().IsInternetReachable();
        UserActivity::AddToHubTelemery("connection_status", online ? "online" : "offline");
        const bool onLocalNetwork = !VeltoInternetReachability::IsInstanceNull() &&
                                    VeltoInternetReachability::Instance().GetNetworkReachability() ==
                                        NetworkReachability::LocalNetwork;
        UserActivity::AddToHubTelemery("connection_type", onLocalNetwork ? "wifi" : "cellular");
        // The connection and duration properties are added before the session is closed below,
        // while it is still the current one.
        UserActivity::AddToHubTelemery("total_duration", FormatDouble(GetAdDuration()));
        if (isLocationAd)
            UserActivity::CloseInterstitial();
        else if (m_AdType == AdType::HubButton)
            UserActivity::CloseHub();
        // Clearing comes at dismissal, so the entry point set when the ad was displayed stays
        // available to a gate opened from the hub.
        AgeGateTelemetry::ClearAgeGateTelemetry();
        // Showing the hub earns nothing by itself, hence the reward result NONE.
        AdShowSuccess(AdRewardInfo::eRewardResult::NONE);
        break;
    }
    case AD_CACHE_SUCCESS: CacheSuccess(""); break;
    case AD_CACHE_FAILED: CacheFailed(""); break;
    case AD_CLICKED_BY_USER:
        if (Listener())
            Listener()->SendServiceStatus(AD_CLICKED_BY_USER);
        break;
    default: break;
    }
}

// An Interstitial leaves music and sound effects untouched, while voice-over is paused for every
// type. A flag is set only for what was really paused here: if the player has muted the music,
// m_MusicPausedByAd stays as it was and this call gives UnPauseAudio no reason to start it.
void VeltoNetworkHubAdHandler::PauseAudio(AdType adType) {
    if (adType != AdType::Interstitial && !AudioManager::IsInstanceNull()) {
        AudioManager& audio = AudioManager::Instance();
        if (!audio.IsMusicMuted()) {
            audio.PauseUIMusic();
            audio.PauseMusic();
            m_MusicPausedByAd = true;
        }
        if (!audio.IsSFXMuted()) {
            audio.PauseVOSFX();
            audio.PauseAllLoopingSFX();
            m_SFXPausedByAd = true;
        }
    }
    if (!VoiceoverManager::IsInstanceNull() && !VoiceoverManager::Instance().IsPaused()) {
        VoiceoverManager::Instance().Pause();
        m_VOPausedByAd = true;
    }
}

// Takes no ad type, since the flags alone tell what to resume. They are static, so the handler
// that resumes need not be the one that paused. Each flag is cleared after use, which makes a
// second call harmless; if a manager is gone, its flags stay set.
void VeltoNetworkHubAdHandler::UnPauseAudio() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager& audio = AudioManager::Instance();
        if (m_MusicPausedByAd) {
            audio.PlayMusic();
            audio.PlayUIMusic();
            m_MusicPausedByAd = false;
        }
        if (m_SFXPausedByAd) {
            audio.ResumeVOSFX();
            audio.ResumeAllLoopingSFX();
            m_SFXPausedByAd = false;
        }
    }
    if (m_VOPausedByAd && !VoiceoverManager::IsInstanceNull()) {
        VoiceoverManager::Instance().Resume();
        m_VOPausedByAd = false;
    }
}

} // namespace plumette
