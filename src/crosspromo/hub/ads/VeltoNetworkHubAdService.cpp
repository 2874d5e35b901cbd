/*
 * Carries a hub ad from request to store page for two kinds of showing, interstitial and hub
 * button, which share the private helpers and differ in the slot they pass. Caching matches the
 * ad's location to a campaign, takes its app and a layout, and lets the popup service build it.
 * Playing shows the popup and subscribes to its taps and its dismissal. A tap passes through the
 * parents' gate where the ad asks for one and then opens the store. Dismissal reports first and
 * clears the slot afterwards.
 */
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"

#include "base/Log.h"
#include "base/Text.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAgeGate.h"
#include "crosspromo/hub/ads/VeltoNetworkHubWrapper.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVeltoAdService.h"
#include "crosspromo/hub/sections/MoreVeltoView.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/network/AppDistributor.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "framework/flow/FlowManager.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "platform/PerRun.h"
#include "toolkit/touch/TouchManager.h"

#include <algorithm>

namespace plumette {
namespace {

using Layouts = VeltoNetworkHubLayoutConfiguration;

/// The app that was tapped, which in the list of icons need not be the one that the campaign promotes.
std::shared_ptr<VeltoNetworkHubAdService::AppMetadata>
TappedApp(const VeltoNetworkHubAdService::CachedAd& ad) {
    // An icon whose app has no metadata falls through to the campaign's app.
    if (ad.TappedIcon)
        if (auto app = VeltoNetworkCreativesConfiguration::GetAppMetadata(ad.TappedIcon->AppAcronym))
            return app;
    return ad.App;
}

// Switches the TouchManager, which is separate from the popup's own touch switch; code that turns
// it back on calls EnabledHubTouches as well.
void SetTouchManager(bool enabled) {
    TouchManager::Instance().SetIsHandlingTouches(enabled);
}

} // namespace

VeltoNetworkHubAdService::VeltoNetworkHubAdService() {
    VeltoNetworkContentProvider::RequiresCachedAssetCleanup();
    if (!m_Configuration) {
        // The campaigns, their places in their cycles and the ads prepared from them are the run's: a game
        // that starts after another in the same process loads its own.
        AtPlatformStop([] {
            m_Configuration = nullptr;
            m_StoreParameters = {};
            m_CurrentCachedAd = nullptr;
            m_CachedInterstitialAd = nullptr;
            m_CachedHubButtonAd = nullptr;
            m_AgeGate = nullptr;
            m_SuppressExitGateOnSuccess = false;
        });
        m_Configuration = std::make_shared<VeltoNetworkHubCampaignConfiguration>();
        // Subscribed before Load, so that an answer arriving during the load is not missed.
        m_Configuration->ServerResponseReceived.Add(&VeltoNetworkHubAdService::OnServerResponseReceived);
        m_Configuration->Load();
    }
    m_VeltoNetworkHubMoreVeltoAdService = std::make_shared<VeltoNetworkHubMoreVeltoAdService>();
}

void VeltoNetworkHubAdService::OnServerResponseReceived(DynamicConfiguration& /*configuration*/) {
    InitiateCreativesDownload();
}

void VeltoNetworkHubAdService::InitiateCreativesDownload() {
    if (!m_Configuration)
        return;
    std::vector<std::shared_ptr<AppMetadata>> apps;
    for (const auto& campaign : m_Configuration->Locations()) {
        for (const std::string& code : campaign->Apps) {
            const auto app = VeltoNetworkCreativesConfiguration::GetAppMetadata(code);
            // Compares the shared pointers, not the codes, so an app listed by several campaigns
            // is taken once as long as its metadata is the same object.
            if (app && std::ranges::find(apps, app) == apps.end())
                apps.push_back(app);
        }
    }

    // The keep list holds everything in downloads and also the videos, banners and images, which
    // are not fetched here but must not be cleaned away. If downloads stays empty nothing is
    // requested, and this pass does not raise m_OnIntialized.
    std::vector<std::string> downloads, keep;
    for (const auto& app : apps) {
        for (const auto* list : {&app->IconURIInfo, &app->ScreenshotURIInfo, &app->LogoURIInfo})
            URIExtensions::BuildAssetURI(*list ? &**list : nullptr, downloads);
        for (const auto* list : {&app->IconURIInfo, &app->ScreenshotURIInfo, &app->LogoURIInfo,
                                 &app->VideoURIInfo, &app->BannerURIInfo, &app->ImageURIInfo})
            URIExtensions::BuildAssetURI(*list ? &**list : nullptr, keep);
    }
    if (!keep.empty())
        VeltoNetworkContentProvider::QueueCachedAssetsCleanup(keep);
    if (!downloads.empty())
        VeltoNetworkContentProvider::Download(downloads, &VeltoNetworkHubAdService::OnDownloadComplete,
                                              false);
}

void VeltoNetworkHubAdService::OnDownloadComplete() {
    m_OnIntialized();
}

void VeltoNetworkHubAdService::SetCurrentRequest(const AdEntry& entry, CachedAd& cachedAd) {
    if (!m_Configuration)
        return;
    // A location that merely contains "HubButton" is looked up as plain "HubButton", so
    // "HubButton_Main" finds the campaign that lists "HubButton".
    const std::string key =
        Contains(entry.Location, HUB_BUTTON_LOCATION_NAME) ? HUB_BUTTON_LOCATION_NAME : entry.Location;
    // The first campaign that lists the location wins. Without one the ad's request stays as it
    // was, which for a fresh ad is null.
    for (const auto& campaign : m_Configuration->Locations()) {
        if (std::ranges::find(campaign->Locations, key) != campaign->Locations.end()) {
            cachedAd.CurrentServingRequest = campaign;
            return;
        }
    }
}

void VeltoNetworkHubAdService::CacheInterstitialAd(const AdEntry& entry) {
    Cache(m_CachedInterstitialAd, entry, false);
}

void VeltoNetworkHubAdService::CacheHubButtonAd(const AdEntry& entry) {
    Cache(m_CachedHubButtonAd, entry, true);
}

// The slot is replaced at once, even if the preparation then stops. Without a campaign it stops
// silently, and without apps it reports AD_CACHE_FAILED. In both cases Layout stays empty, so the
// play methods do nothing and the next cached-check drops the slot.
void VeltoNetworkHubAdService::Cache(CachedAdPtr& slot, const AdEntry& entry, bool isHubButton) {
    slot = std::make_shared<CachedAd>();
    SetCurrentRequest(entry, *slot);
    const auto& campaign = slot->CurrentServingRequest;
    if (!campaign)
        return;
    if (campaign->Apps.empty()) {
        m_HubAdStatusUpdated(eAdvertisementServiceStatus::AD_CACHE_FAILED);
        return;
    }
    // GetApp throws on an empty list, which is why the check above comes first.
    slot->App = VeltoNetworkCreativesConfiguration::GetAppMetadata(campaign->GetApp());
    slot->AdEntry = entry;
    // A hub that was opened by tapping its button is not recorded as automatic.
    if (!isHubButton &&
        VeltoNetworkHubWrapper::HubTrigger != VeltoNetworkHubWrapper::eHubTrigger::HUB_BUTTON_TAPPED)
        UserActivity::AddToHubTelemery("button_animation", "Automatic");
    slot->Layout = VeltoNetworkHubMoreVeltoAdService::GetRandomLayout(entry, AdExtensions::AdType(entry));
    // The popup may clear the slot while it builds; the sections keep their own share of the ad.
    const CachedAdPtr ad = slot;
    m_VeltoNetworkHubMoreVeltoAdService->Cache(m_HubAdStatusUpdated, ad);
}

bool VeltoNetworkHubAdService::IsInterstitialAdCached(const AdEntry& entry) {
    return IsCached(m_CachedInterstitialAd, entry);
}

bool VeltoNetworkHubAdService::IsHubButtonAdCached(const AdEntry& entry) {
    return IsCached(m_CachedHubButtonAd, entry);
}

// Not a plain query: it stores the new entry in a prepared slot, and a failed check drops the ad.
// A slot holding LargeIcons that is asked for an interstitial fails, since that kind allows only
// ImagePopup, and then has to be cached again.
bool VeltoNetworkHubAdService::IsCached(CachedAdPtr& slot, const AdEntry& entry) {
    if (slot && slot->CurrentServingRequest && slot->Layout) {
        const bool cached =
            m_VeltoNetworkHubMoreVeltoAdService && m_VeltoNetworkHubMoreVeltoAdService->IsCached(*slot);
        const auto type = AdExtensions::TryAdType(entry);
        const bool valid = type && VeltoNetworkHubMoreVeltoAdService::LayoutConfiguration().IsValidLayout(
                                       slot->Layout->Name, *type);
        slot->AdEntry = entry;
        if (cached && valid)
            return true;
    }
    // Dropped without freeing its pictures: the popup's sections own them.
    slot.reset();
    return false;
}

void VeltoNetworkHubAdService::PlayInterstitialAd() {
    if (!m_CachedInterstitialAd || !m_CachedInterstitialAd->Layout)
        return;
    const std::string layout = EnumName(m_CachedInterstitialAd->Layout->Name);
    UserActivity::AddToHubTelemery("hub_type", layout);
    AgeGateTelemetry::AddProperty("hub_type", layout);
    const CachedAdPtr ad = m_CachedInterstitialAd;
    auto& popup = *m_VeltoNetworkHubMoreVeltoAdService;
    // The interstitial is handed to the popup again right before it is shown, unlike the hub
    // button ad. The local share keeps the ad alive if the slot is cleared meanwhile.
    popup.Cache(m_HubAdStatusUpdated, ad);
    popup.Show(m_HubAdStatusUpdated, ad);
    // Both kinds of showing listen to the same popup events. Dismiss takes the handlers off again,
    // so the Remove calls there must name the ones added here.
    popup.ButtonTapped.Add(&VeltoNetworkHubAdService::OnInterstitialAdTapped);
    popup.AdDismissed.Add(&VeltoNetworkHubAdService::OnInterstitialAdDismissed);
}

void VeltoNetworkHubAdService::PlayHubButtonAd() {
    if (!m_CachedHubButtonAd || !m_CachedHubButtonAd->Layout)
        return;
    const std::string layout = EnumName(m_CachedHubButtonAd->Layout->Name);
    UserActivity::AddToHubTelemery("hub_type", layout);
    AgeGateTelemetry::AddProperty("hub_type", layout);
    auto& popup = *m_VeltoNetworkHubMoreVeltoAdService;
    popup.Show(m_HubAdStatusUpdated, m_CachedHubButtonAd);
    popup.ButtonTapped.Add(&VeltoNetworkHubAdService::OnHubButtonAdTapped);
    popup.AdDismissed.Add(&VeltoNetworkHubAdService::OnHubButtonAdDismissed);
}

void VeltoNetworkHubAdService::OnInterstitialAdDismissed() {
    Dismiss(m_CachedInterstitialAd, false);
}

void VeltoNetworkHubAdService::OnHubButtonAdDismissed() {
    Dismiss(m_CachedHubButtonAd, true);
}

// The order matters. The telemetry reads the slot before it is cleared, the handlers come off so
// that a later showing of the other kind does not reach them, and AD_DISMISSED goes out before
// ClearCache, which drops the listeners of the status event.
void VeltoNetworkHubAdService::Dismiss(CachedAdPtr& slot, bool isHubButton) {
    m_SuppressExitGateOnSuccess = false;
    UserActivity::AddToHubTelemery("nb_download_tapped", std::to_string(slot ? slot->NbDownloadTapped : 0));
    if (auto* popup = m_VeltoNetworkHubMoreVeltoAdService.get()) {
        popup->ButtonTapped.Remove(isHubButton ? &VeltoNetworkHubAdService::OnHubButtonAdTapped
                                               : &VeltoNetworkHubAdService::OnInterstitialAdTapped);
        popup->AdDismissed.Remove(isHubButton ? &VeltoNetworkHubAdService::OnHubButtonAdDismissed
                                              : &VeltoNetworkHubAdService::OnInterstitialAdDismissed);
    }
    if (!isHubButton)
        UserActivity::SetCDNAnalytics(MoreVeltoView::LastDownloadRequest().get());
    // A gate still recorded at this point is closed along with the hub.
    if (m_AgeGate && !FlowManager::IsInstanceNull())
        FlowManager::Instance().TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
    m_HubAdStatusUpdated(eAdvertisementServiceStatus::AD_DISMISSED);
    if (isHubButton &&
        VeltoNetworkHubWrapper::HubTrigger == VeltoNetworkHubWrapper::eHubTrigger::HUB_BUTTON_TAPPED) {
        // Reset before the callback, so that code run from there no longer sees the hub as opened
        // by its button.
        VeltoNetworkHubWrapper::HubTrigger = VeltoNetworkHubWrapper::eHubTrigger::NONE;
        if (!VeltoNetworkHubButtonManager::IsInstanceNull())
            VeltoNetworkHubButtonManager::Instance().VeltoNetworkHubButtonFinishedCallback();
    }
    ClearCache(slot);
    // The popup's pictures and sounds are held by nothing now.
    Resources::UnloadUnused();
}

void VeltoNetworkHubAdService::ClearInterstitialAdCache() {
    ClearCache(m_CachedInterstitialAd);
}

void VeltoNetworkHubAdService::ClearHubButtonAdCache() {
    ClearCache(m_CachedHubButtonAd);
}

// The status event is cleared even when the slot is already empty. Both slots share that event, so
// a listener waiting for the other one has to subscribe again.
void VeltoNetworkHubAdService::ClearCache(CachedAdPtr& slot) {
    if (slot) {
        // Only pictures that the content cache made belong to the ad.
        for (auto* picture : {&slot->Image, &slot->Icon, &slot->Banner}) {
            // Emptying the pixels reaches everyone who still shares the texture; dropping the
            // share alone would leave them in memory until the last share goes.
            if (picture->Texture && VeltoNetworkContentProvider::IsCachedTexture(*picture->Texture))
                picture->Texture->SetPixels(Image());
            picture->Texture.reset();
        }
    }
    slot.reset();
    m_HubAdStatusUpdated.Clear();
}

void VeltoNetworkHubAdService::DisableTouches() {
    if (m_VeltoNetworkHubMoreVeltoAdService)
        m_VeltoNetworkHubMoreVeltoAdService->DisableTouches();
}

void VeltoNetworkHubAdService::EnabledHubTouches() {
    if (m_VeltoNetworkHubMoreVeltoAdService)
        m_VeltoNetworkHubMoreVeltoAdService->EnableTouches();
}

bool VeltoNetworkHubAdService::MoreVeltoHubIsShowing() {
    return m_VeltoNetworkHubMoreVeltoAdService && m_VeltoNetworkHubMoreVeltoAdService->MoreVeltoIsShowing();
}

void VeltoNetworkHubAdService::OnInterstitialAdTapped(const UIIcon::IconMetadata& metadata) {
    if (!m_CachedInterstitialAd)
        return;
    // Set before OnDownloadButtonFired, which takes the gate's icon and the store key from it.
    m_CachedInterstitialAd->TappedIcon = metadata;
    UserActivity::AddToHubTelemery("app_postion", std::to_string(metadata.AppPosition));
    OnDownloadButtonFired(m_CachedInterstitialAd);
}

void VeltoNetworkHubAdService::OnHubButtonAdTapped(const UIIcon::IconMetadata& metadata) {
    if (!m_CachedHubButtonAd)
        return;
    m_CachedHubButtonAd->TappedIcon = metadata;
    const std::string position = std::to_string(metadata.AppPosition);
    UserActivity::AddToHubTelemery("app_postion", position);
    UserActivity::AddHubButtonAppTappedPosition(position);
    AgeGateTelemetry::AddProperty("parent_position_number", position);
    OnDownloadButtonFired(m_CachedHubButtonAd);
}

// The tap is counted before the gate is considered, so one that is ignored because a gate is
// already open still shows up in nb_download_tapped. If no gate is required, or it is suppressed,
// the store opens straight away.
void VeltoNetworkHubAdService::OnDownloadButtonFired(const CachedAdPtr& cachedAd) {
    ++cachedAd->NbDownloadTapped;
    UserActivity::TapCTAVNHub();
    if (cachedAd->AdEntry.ShowExitGate && !m_SuppressExitGateOnSuccess) {
        if (m_AgeGate)
            return;
        const auto& tapped = cachedAd->TappedIcon;
        if (!tapped || !tapped->IconTexture || !VeltoNetworkHubAgeGate::CanOpen()) {
            // The gate shows the app's icon and cannot do without it, nor open while the screen beneath the
            // hub changes or is a parents' gate: the hub takes touches again, and nothing is opened.
            // Recorded, a gate that does not open would keep the touches off, have every later tap ignored,
            // and close whatever screen is on top when the hub is closed.
            SetTouchManager(true);
            EnabledHubTouches();
            return;
        }
        // The gate and its ad are recorded before Show, because AgeGateClosed may run inside it,
        // where it reads m_CurrentCachedAd and resets m_AgeGate.
        m_AgeGate = std::make_shared<VeltoNetworkHubAgeGate>();
        m_CurrentCachedAd = cachedAd;
        AgeGateTelemetry::AddProperty("app_name", tapped->AppAcronym);
        const auto app = VeltoNetworkCreativesConfiguration::GetAppMetadata(tapped->AppAcronym);
        const std::string endCard = app && app->EndCardText ? *app->EndCardText : std::string();
        // Copied first: a gate that ends at once forgets itself.
        const auto gate = m_AgeGate;
        gate->Show(cachedAd, &VeltoNetworkHubAdService::AgeGateClosed, tapped->IconTexture, endCard);
        SetTouchManager(false);
        return;
    }
    SetTouchManager(true);
    EnabledHubTouches();
    OpenProductStorePage(cachedAd, eStoreLoading::OPEN_STORE);
}

// m_AgeGate is reset last, so listeners of either event still see IsAgeGateInProgress as true.
void VeltoNetworkHubAdService::AgeGateClosed(AgeGate::eResult result) {
    SetTouchManager(true);
    EnabledHubTouches();
    if (result == AgeGate::eResult::SUCCESS) {
        // The ad that opened the gate comes first; the slots are only a fallback, the interstitial
        // before the hub button. The local share is needed because opening the store page can
        // reset m_CurrentCachedAd.
        const CachedAdPtr ad = m_CurrentCachedAd        ? m_CurrentCachedAd
                               : m_CachedInterstitialAd ? m_CachedInterstitialAd
                                                        : m_CachedHubButtonAd;
        if (ad)
            OpenProductStorePage(ad, eStoreLoading::OPEN_STORE);
        m_OnAgeGateSuccess();
    } else {
        m_OnAgeGateClosed();
    }
    m_AgeGate.reset();
}

// Builds the campaign parameters, then opens the app's own URL or, if it has none, its product
// page through the distributor. The parameters are rebuilt even if nothing opens afterwards, and
// StoreParameters hands them out until the next call.
void VeltoNetworkHubAdService::OpenProductStorePage(const CachedAdPtr& cachedAd, eStoreLoading loadType) {
    const bool isLargeIcons = cachedAd->Layout && cachedAd->Layout->Name == Layouts::eLayout::LargeIcons;
    const std::string source = isLargeIcons ? "Hub" : "HubInterstitial";
    const std::string buttonCode = isLargeIcons ? "But" : "Int";
    const std::string promoType = UserActivity::HasValueForKey("cross_promo_type")
                                      ? UserActivity::GetValueForKey("cross_promo_type")
                                      : "";
    m_StoreParameters.clear();

    const auto* network = VeltoNetworkService::Configuration();
    const auto* user = VeltoNetworkService::User();
    const auto app = TappedApp(*cachedAd);
    const std::string url = app ? app->Url : std::string();
    std::string prefix = network ? network->CampaignTokenPrefix() : std::string();
    // Apps with their own URL get DD in place of VN, so a prefix of VN1 becomes DD1.
    if (!url.empty())
        prefix = Replace(prefix, "VN", "DD");
    // The six places are fixed, so a missing value leaves a gap instead of shifting the rest:
    // prefix VN, no user, no promo type, But and an entry point Menu give VN____But_Menu.
    const std::string token = fmt::format(
        "{0}_{1}_{2}_{3}_{4}_{5}", prefix, user ? user->PlayerTierByLocale() : "",
        user ? user->PlayerSpendingTier() : "", promoType, buttonCode, cachedAd->AdEntry.EntryPoint);
    m_StoreParameters["utm_campaign"] = token;
    m_StoreParameters["utm_medium"] = promoType;
    m_StoreParameters["utm_source"] = source;
    // Preloading does not count as prompting the store.
    if (loadType != eStoreLoading::PRELOAD_STORE)
        UserActivity::PromptStore(token);

    if (!url.empty()) {
        OpenExternalURL(url);
        return;
    }
    IAppDistributor* distributor = VeltoNetworkService::Distributer();
    // The store key comes from the tapped icon alone, so without a tap, or for an icon without a
    // key, no product page opens.
    const std::string storeKey = cachedAd->TappedIcon ? cachedAd->TappedIcon->StoreKey : std::string();
    if (!distributor || storeKey.empty())
        return;
    switch (loadType) {
    case eStoreLoading::PRELOAD_STORE: distributor->PreloadProductPage(storeKey, m_StoreParameters); break;
    case eStoreLoading::OPEN_PRELOADED_STORE:
        distributor->OpenPreloadedProductPage(storeKey, m_StoreParameters);
        m_CurrentCachedAd.reset();
        break;
    case eStoreLoading::OPEN_STORE:
        distributor->OpenProductPage(storeKey, m_StoreParameters);
        // The share held for the gate has done its work once the page has been requested.
        m_CurrentCachedAd.reset();
        break;
    }
}

void VeltoNetworkHubAdService::OpenExternalURL(const std::string& url) {
    AppDistributor::OpenUrl(url);
}

} // namespace plumette
