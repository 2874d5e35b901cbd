/*
 * Starts the mediation library once the configuration allows it, and chains the steps after that:
 * the library's completion starts the ad-quality component, whose success marks the wrapper as
 * initialized. Handlers listen to the library's interstitial events while they are enabled and
 * turn them into cache and show results. The wrapper creates one interstitial event object at the
 * start and shares it with its handlers, which record the location, provider, click and dismissal
 * on it. Video requests take the interstitial path throughout.
 */
#include "ads/sdk/IronSourceAdWrapper.h"

#include "ads/config/AdWrapperConfiguration.h"
#include "ads/telemetry/AdvertisementTelemetry.h"
#include "base/Crypto.h"
#include "data/saving/SaveManager.h"
#include "platform/ads/MediationSdk.h"

namespace plumette {
namespace {

// The cast is unchecked: it relies on the configuration being the type that
// GetWrapperConfiguration creates. The configuration must not be null, which Initialize checks
// before it starts the library.
const IronSourceAdConfiguration& DocumentOf(const AdWrapper& wrapper) {
    return static_cast<const IronSourceAdConfiguration&>(*wrapper.Configuration());
}

} // namespace

void IronSourceAdWrapper::Load() {
    RegisterService<IronSourceAdWrapper>(MODULE_KEY);
}

std::shared_ptr<DynamicConfiguration> IronSourceAdWrapper::GetWrapperConfiguration() {
    return DynamicConfiguration::Create<IronSourceAdConfiguration>();
}

// May be called repeatedly: it does nothing until the configuration is present, enabled and
// updated from the server, and after one start it does nothing more.
void IronSourceAdWrapper::Initialize() {
    AdWrapper::Initialize();
    if (m_IsSdkStarted || !m_Configuration || !m_Configuration->Enabled() || !m_IsUpdatedFromServer)
        return;
    // Set before the library is touched, so that a nested call cannot start it twice.
    m_IsSdkStarted = true;

    // Consent and the flags come before Init, so that the library has them when it starts.
    MediationSdk::SetConsent(false);
    for (const char* flag : {"do_not_sell", "is_deviceid_optout", "is_child_directed"})
        MediationSdk::SetMetaData(flag, "true");
    // The networks' own child-directed flags: two adapters of the phone, and the desktop's house network.
    SetAdMobFlags();
    SetVungleFlags();
    SetDesktopHouseAdsFlags();

    // Subscribed before Init, so that a completion raised during that call is not missed.
    MediationSdk::InitializationCompleted().AddOnce(this, &IronSourceAdWrapper::OnSdkInitializationCompleted);
    MediationSdk::Init(m_Configuration->SDKPrimaryID());
    // A handler made before this point is given null, which is why the handlers test the event
    // before each use.
    m_InterstitialEvent = std::make_shared<CloseThirdPartyInterstitialEvent>();
}

void IronSourceAdWrapper::SetAdMobFlags() {
    MediationSdk::SetMetaData("AdMob_TFCD", "true");
}

void IronSourceAdWrapper::SetVungleFlags() {
    MediationSdk::SetMetaData("Vungle_coppa", "true");
}

void IronSourceAdWrapper::SetDesktopHouseAdsFlags() {
    MediationSdk::SetMetaData("DesktopHouseAds_coppa", "true");
}

void IronSourceAdWrapper::SetSuperAwesomeFlags() {
    MediationSdk::SetMetaData("SuperAwesome_coppa", "true");
}

void IronSourceAdWrapper::OnSdkInitializationCompleted() {
    // Set before the ad-quality component is initialized below, so it starts with consent already
    // refused.
    MediationSdk::AdQualitySetUserConsent(false);
    m_AdQualityCallback = std::make_shared<AdQualityInitializerCallback>();
    m_AdQualityCallback->SetOnInitSuccess({this, &IronSourceAdWrapper::OnAdQualityInitialized});

    SaveManager& store = SaveManager::Instance();
    // The id is generated once and saved, so later starts report the same one.
    std::string userId = store.Load(AD_QUALITY_ID, "");
    if (userId.empty()) {
        userId = NewGuid();
        store.Save(AD_QUALITY_ID, userId);
    }
    const IronSourceAdConfiguration& document = DocumentOf(*this);
    AdQualitySettings settings{.userId = userId,
                               .userIdSet = true,
                               .testMode = document.AdQualityTestMode(),
                               .logLevel = document.AdQualityLogLevel()};
    // The library keeps the two lambdas for as long as it likes. The wrapper is the callback's
    // only owner, so an answer that comes after the wrapper is gone, or after a second completion
    // has replaced the callback, is dropped.
    const std::weak_ptr<AdQualityInitializerCallback> callback = m_AdQualityCallback;
    settings.listener.onSuccess = [callback] {
        if (const auto alive = callback.lock())
            alive->OnAdQualitySdkInitSuccess();
    };
    settings.listener.onFailed = [callback](int code, const std::string& message) {
        if (const auto alive = callback.lock())
            alive->OnAdQualitySdkInitFailed(code, message);
    };
    MediationSdk::AdQualityInitialize(document.SDKSecondaryID(), std::move(settings));
}

void IronSourceAdWrapper::OnAdQualityInitialized() {
    SetInitComplete();
}

// Capping is asked for the entry's placement, readiness for the library as a whole. With an
// interstitial ready, an entry whose placement is capped still counts as not loaded.
AdWrapper::LoadState IronSourceAdWrapper::IsInterstitialLoaded(const AdEntry& entry) {
    return !MediationSdk::IsInterstitialPlacementCapped(entry.Id) && MediationSdk::IsInterstitialReady();
}

AdWrapper::LoadState IronSourceAdWrapper::IsVideoAdLoaded(const AdEntry& entry) {
    // Video entries are served as interstitials.
    return IsInterstitialLoaded(entry);
}

void IronSourceAdWrapper::CreateInstance() {
    AdWrapper::CreateInstance();
    const Ref<IronSourceAdHandler> handler = GetHandlerInstance<IronSourceAdHandler>();
    // Shared, not copied: what the handler records is visible through the wrapper's
    // InterstitialEvent.
    handler->SetInterstitialEvent(m_InterstitialEvent);
}

void IronSourceAdHandler::OnEnable() {
    AdHandler::OnEnable();
    Subscribe();
}

void IronSourceAdHandler::OnDisable() {
    Unsubscribe();
    AdHandler::OnDisable();
}

void IronSourceAdHandler::OnDestroy() {
    // Repeated here for a handler destroyed without being disabled first.
    Unsubscribe();
    AdHandler::OnDestroy();
}

void IronSourceAdHandler::OnAppPause(bool paused) {
    AdHandler::OnAppPause(paused);
    MediationSdk::OnApplicationPause(paused);
}

// AddOnce keeps a repeated enable from doubling a callback. An event added here needs its match in
// Unsubscribe, or it would still call a disabled handler.
void IronSourceAdHandler::Subscribe() {
    MediationSdk::InterstitialEvents& events = MediationSdk::Interstitial();
    events.ready.AddOnce(this, &IronSourceAdHandler::OnInterstitialReady);
    events.loadFailed.AddOnce(this, &IronSourceAdHandler::OnInterstitialLoadFailed);
    events.opened.AddOnce(this, &IronSourceAdHandler::OnInterstitialOpened);
    events.closed.AddOnce(this, &IronSourceAdHandler::OnInterstitialClosed);
    events.showFailed.AddOnce(this, &IronSourceAdHandler::OnInterstitialShowFailed);
    events.impressionSucceeded.AddOnce(this, &IronSourceAdHandler::OnImpressionSucceeded);
    events.clicked.AddOnce(this, &IronSourceAdHandler::OnInterstitialClicked);
}

void IronSourceAdHandler::Unsubscribe() {
    MediationSdk::InterstitialEvents& events = MediationSdk::Interstitial();
    events.ready.Remove(this, &IronSourceAdHandler::OnInterstitialReady);
    events.loadFailed.Remove(this, &IronSourceAdHandler::OnInterstitialLoadFailed);
    events.opened.Remove(this, &IronSourceAdHandler::OnInterstitialOpened);
    events.closed.Remove(this, &IronSourceAdHandler::OnInterstitialClosed);
    events.showFailed.Remove(this, &IronSourceAdHandler::OnInterstitialShowFailed);
    events.impressionSucceeded.Remove(this, &IronSourceAdHandler::OnImpressionSucceeded);
    events.clicked.Remove(this, &IronSourceAdHandler::OnInterstitialClicked);
}

void IronSourceAdHandler::LoadInterstitialAd(const std::string& id) {
    AdHandler::LoadInterstitialAd(id);
    // A capped placement takes the same path as a failed load, with an empty description, and the
    // library is not asked. Otherwise the result arrives later through OnInterstitialReady or
    // OnInterstitialLoadFailed.
    if (MediationSdk::IsInterstitialPlacementCapped(id))
        return OnInterstitialLoadFailed({});
    MediationSdk::LoadInterstitial();
}

void IronSourceAdHandler::LoadVideoAd(const std::string& id) {
    LoadInterstitialAd(id);
}

void IronSourceAdHandler::CallService() {
    AdHandler::CallService();
    // Checked again here, since the cap may have been reached after the ad was loaded. The steps
    // match those of OnInterstitialShowFailed.
    if (MediationSdk::IsInterstitialPlacementCapped(m_AdBeingProcessed.Id)) {
        m_AdFailed = true;
        AdShowFailed(AdRewardInfo::eRewardResult::NONE);
        return CleanUpHandler();
    }
    // The location is recorded before the show, so that it is there when the impression, click and
    // close callbacks arrive.
    if (m_InterstitialEvent)
        m_InterstitialEvent->ShowingAd(m_AdBeingProcessed.Location);
    MediationSdk::ShowInterstitial(m_AdBeingProcessed.Id);
}

void IronSourceAdHandler::OnInterstitialReady() {
    CacheSuccess("");
}

void IronSourceAdHandler::OnInterstitialLoadFailed(const MediationError& error) {
    // Both flags are set before CacheFailed, so that whatever it calls already sees the failure. A
    // failed show sets only the first.
    m_AdFailed = true;
    m_PreloadFailed = true;
    CacheFailed(error.description);
    CleanUpHandler();
}

void IronSourceAdHandler::OnInterstitialOpened() {
    // This status makes the record move the location to the front of the served list and stop its
    // time-out.
    if (Listener())
        Listener()->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAYED);
}

void IronSourceAdHandler::OnInterstitialClosed() {
    if (m_InterstitialEvent)
        m_InterstitialEvent->AdDismissed();
    // Closing counts as a successful show without a reward, for video entries too, since they are
    // shown as interstitials.
    AdShowSuccess(AdRewardInfo::eRewardResult::NONE);
}

void IronSourceAdHandler::OnInterstitialShowFailed(const MediationError& /*error*/) {
    m_AdFailed = true;
    AdShowFailed(AdRewardInfo::eRewardResult::NONE);
    CleanUpHandler();
}

void IronSourceAdHandler::OnImpressionSucceeded(const ImpressionData& impression) {
    // The network that filled the ad is taken from the impression, as ShowingAd passes only the
    // location.
    if (m_InterstitialEvent)
        m_InterstitialEvent->SetAdProvider(impression.adNetwork);
}

void IronSourceAdHandler::OnInterstitialClicked() {
    if (m_InterstitialEvent)
        m_InterstitialEvent->AdClicked();
}

} // namespace plumette
