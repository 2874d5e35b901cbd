/*
 * Keeps at most one popup per service, builds it from a template for each ad to be cached, and
 * turns the popup's events into ad statuses. Cache instantiates the popup, subscribes to it and
 * hands it the ad; Show works on that same popup, so it has to follow a Cache. Both replace the
 * stored callback, so results go to whoever made the latest request. A dismissal, the next Cache
 * or the destructor takes the popup down again. The layout configuration is shared by all
 * instances and built on first use.
 */
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVeltoAdService.h"

#include "crosspromo/hub/popup/HubHeader.h"
#include "crosspromo/hub/popup/VeltoNetworkHardwareSettings.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

#include <fmt/format.h>

namespace plumette {

VeltoNetworkHubMoreVeltoAdService::VeltoNetworkHubMoreVeltoAdService() {
    // The returned reference is not needed; the call builds the shared configuration now if
    // nothing has asked for it yet.
    LayoutConfiguration();
    m_HeaderRequest = std::make_unique<LocalizedHeaderRequest>();
    m_HeaderRequest->Init();
}

VeltoNetworkHubMoreVeltoAdService::~VeltoNetworkHubMoreVeltoAdService() {
    UnLoadPopup();
}

VeltoNetworkHubLayoutConfiguration& VeltoNetworkHubMoreVeltoAdService::LayoutConfiguration() {
    if (!m_Configuration)
        m_Configuration = std::make_shared<VeltoNetworkHubLayoutConfiguration>();
    return *m_Configuration;
}

const VeltoNetworkHubLayoutConfiguration::Layout&
VeltoNetworkHubMoreVeltoAdService::GetRandomLayout(const AdEntry& entry, AdType adType) {
    return LayoutConfiguration().GetRandomLayout(entry, adType);
}

std::string VeltoNetworkHubMoreVeltoAdService::PopupTemplatePath(AdType adType) {
    const char* format =
        VeltoNetworkHardwareSettings::IsPortrait() ? PORTRAIT_PLAYER_PATH : LANDSCAPE_PLAYER_PATH;
    // On a portrait screen the default aspect's name replaces {0} in PORTRAIT_PLAYER_PATH. The
    // format is chosen at run time, so fmt needs it wrapped in fmt::runtime.
    const std::string fallback =
        fmt::format(fmt::runtime(format),
                    VeltoNetworkHardwareSettings::AspectName(VeltoNetworkHardwareSettings::DefaultAspect()));
    if (adType != AdType::HubButton)
        return fallback;
    const std::string own =
        fmt::format(fmt::runtime(format),
                    VeltoNetworkHardwareSettings::AspectName(VeltoNetworkHardwareSettings::PlayerAspect()));
    return Resources::FindFile("templates", own, {".yaml"}) ? own : fallback;
}

void VeltoNetworkHubMoreVeltoAdService::Cache(const StatusEvent& callback, const CachedAdPtr& cachedAd) {
    SetupHubPopup(*cachedAd);
    // Stored before the popup starts caching, so a result raised during that call already reaches
    // the new subscribers.
    m_Callback = callback;
    if (!m_CachedLayout && cachedAd->Layout)
        m_CachedLayout = cachedAd->Layout->Name;
    if (m_VeltoNetworkHubMoreVelto)
        m_VeltoNetworkHubMoreVelto->Cache(cachedAd);
}

void VeltoNetworkHubMoreVeltoAdService::Show(const StatusEvent& callback, const CachedAdPtr& cachedAd) {
    m_Callback = callback;
    if (m_VeltoNetworkHubMoreVelto)
        m_VeltoNetworkHubMoreVelto->Show(cachedAd);
}

bool VeltoNetworkHubMoreVeltoAdService::IsCached(const VeltoNetworkHubAdService::CachedAd& cachedAd) const {
    return m_VeltoNetworkHubMoreVelto && m_CachedLayout && m_VeltoNetworkHubMoreVelto->IsCached(cachedAd);
}

void VeltoNetworkHubMoreVeltoAdService::SetupHubPopup(const VeltoNetworkHubAdService::CachedAd& cachedAd) {
    UnLoadPopup();
    // An entry without a readable type counts as an interstitial, and so gets the default aspect's
    // template.
    const AdType type = AdExtensions::TryAdType(cachedAd.AdEntry).value_or(AdType::Interstitial);
    m_VeltoNetworkHubMoreVelto =
        Templates::Instantiate(PopupTemplatePath(type))->GetComponent<VeltoNetworkHubMoreVelto>();
    if (!m_VeltoNetworkHubMoreVelto)
        return;
    auto& popup = *m_VeltoNetworkHubMoreVelto;
    popup.OnAdCacheSucceeded.Add(this, &VeltoNetworkHubMoreVeltoAdService::OnAdCacheSucceeded);
    popup.OnAdCacheFailed.Add(this, &VeltoNetworkHubMoreVeltoAdService::OnAdCacheFailed);
    popup.OnAdDismissed.Add(this, &VeltoNetworkHubMoreVeltoAdService::OnAdDismissed);
    popup.OnAdDisplayed.Add(this, &VeltoNetworkHubMoreVeltoAdService::OnAdDisplayed);
    popup.OnDownloadTapped.Add(this, &VeltoNetworkHubMoreVeltoAdService::OnDownloadTapped);
}

// Does nothing without a popup, so it can be called before the first Cache and again after a
// dismissal.
void VeltoNetworkHubMoreVeltoAdService::UnLoadPopup() {
    if (!m_VeltoNetworkHubMoreVelto)
        return;
    auto& popup = *m_VeltoNetworkHubMoreVelto;
    // The handlers come off before the object is destroyed, so nothing the popup raises during its
    // teardown comes back here.
    popup.OnAdCacheSucceeded.RemoveAll(this);
    popup.OnAdCacheFailed.RemoveAll(this);
    popup.OnAdDismissed.RemoveAll(this);
    popup.OnAdDisplayed.RemoveAll(this);
    popup.OnDownloadTapped.RemoveAll(this);
    Destroy(&popup.Object());
    m_VeltoNetworkHubMoreVelto = nullptr;
}

void VeltoNetworkHubMoreVeltoAdService::OnAdCacheSucceeded() {
    m_Callback(eAdvertisementServiceStatus::AD_CACHE_SUCCESS);
}

void VeltoNetworkHubMoreVeltoAdService::OnAdCacheFailed() {
    m_Callback(eAdvertisementServiceStatus::AD_CACHE_FAILED);
}

void VeltoNetworkHubMoreVeltoAdService::OnAdDisplayed() {
    m_MoreVeltoIsShowing = true;
    m_Callback(eAdvertisementServiceStatus::AD_DISPLAYED);
}

void VeltoNetworkHubMoreVeltoAdService::OnAdDismissed() {
    // The state is reset before AdDismissed is raised, so its listeners already see the popup as
    // not showing. The popup itself is unloaded only after they have run.
    m_MoreVeltoIsShowing = false;
    m_CachedLayout.reset();
    AdDismissed();
    UnLoadPopup();
}

void VeltoNetworkHubMoreVeltoAdService::OnDownloadTapped(const UIIcon::IconMetadata& icon) {
    // Touches go off before the tap is passed on, so a second tap cannot overtake the first; this
    // class turns them on again only through EnableTouches.
    DisableTouches();
    ButtonTapped(icon);
}

void VeltoNetworkHubMoreVeltoAdService::EnableTouches() {
    if (m_VeltoNetworkHubMoreVelto)
        m_VeltoNetworkHubMoreVelto->EnableTouches();
}

void VeltoNetworkHubMoreVeltoAdService::DisableTouches() {
    if (m_VeltoNetworkHubMoreVelto)
        m_VeltoNetworkHubMoreVelto->DisableTouches();
}

} // namespace plumette
