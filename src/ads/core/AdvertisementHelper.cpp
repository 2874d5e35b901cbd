/*
 * Runs advertisement requests one at a time against a registry of services, in the order that the
 * configuration document lists them. A request is queued with the view it was made on, claimed by
 * ProcessQueue and checked by DisplayAd; ShowAd then asks one service after another until one
 * succeeds or the list runs out. Answers return through AdResultCallback, and
 * ShowAdvertisementFinished clears the attempt and starts the next request. The state is static
 * and shared by all callers, so the current service and request double as the busy mark. Services
 * start only after the document's response has arrived.
 */
#include "ads/core/AdvertisementHelper.h"

#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/console/AdvertisementConsole.h"
#include "ads/records/AdService.h"
#include "ads/records/AdUtils.h"
#include "ads/telemetry/AdvertisementTelemetry.h"
#include "ads/timers/PlayTimeTracker.h"
#include "ads/timers/TimedAdService.h"
#include "ads/wrapper/AdWrapper.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/PerRun.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <algorithm>

namespace plumette {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool IsInternetReachable() {
    return VeltoInternetReachability::Instance().IsInternetReachable();
}

/// The object name of the flow's current view; nothing when there is none.
std::optional<std::string> CurrentViewName() {
    if (FlowManager::IsInstanceNull())
        return std::nullopt;
    const Ref<View> view = FlowManager::Instance().CurrentView();
    if (!view)
        return std::nullopt;
    return view->Object().Name();
}

/// A document that names no order keeps its own: a request in progress must not stop at it.
bool IsCycleOrder() {
    try {
        return AdvertisementHelper::Configuration().AdPriorityType() == PriorityType::CYCLE;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Set once the stop handler is registered, so that several entry points can call EndWithTheRun.
// The handler resets it, which lets the next run register again.
bool g_EndsWithTheRun = false;

/// What the helper holds is the run's: the next run in the process starts, registers its services and reads
/// its documents afresh.
void EndWithTheRun() {
    if (std::exchange(g_EndsWithTheRun, true))
        return;
    AtPlatformStop([] {
        g_EndsWithTheRun = false;
        AdvertisementHelper::EndRun();
    });
}

} // namespace

// Start-up and configuration.

void AdvertisementHelper::Initialize() {
    EndWithTheRun();
    // A second call does nothing while the first still waits for the server.
    // OnResponseReceivedFromServer clears the flag when it completes the start.
    if (std::exchange(m_InitializeStarted, true))
        return;
    AdvertisementConsole::Load();
    SaveManager& store = SaveManager::Instance();
    // The saved values are read before UpdateConfiguration, because the answer to its load runs
    // OnResponseReceivedFromServer, which checks the country and starts services. Each load falls
    // back on the value given as its second argument.
    m_LastCountryInitialized = store.Load(LAST_COUNTRY_INITIALIZED, DataServerClient::ClientCountryCode());
    m_AdServiceIndex = store.Load(ADVERTISEMENT_INDEX_SAVE_KEY, m_AdServiceIndex);
    m_LastServedService = store.Load(LAST_SUCCESSFUL_SERVICE_KEY, m_LastServedService);
    AdvertisementTelemetry::LoadAdWatchedCount();
    UpdateConfiguration();
    m_PlayTimeTracker =
        std::make_shared<PlayTimeTracker>(static_cast<float>(DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE));
    m_PlayTimeTracker->StartTimer();
}

// Creates and loads the configuration on first use, so a query may come before Initialize. Don't
// keep the reference across ResetAll, which lets go of the object.
AdvertisementHelperConfiguration& AdvertisementHelper::Configuration() {
    if (!m_Configuration)
        InitConfiguration();
    return *m_Configuration;
}

void AdvertisementHelper::InitConfiguration() {
    EndWithTheRun();
    m_Configuration = DynamicConfiguration::Create<AdvertisementHelperConfiguration>();
    // Subscribed before Load, so that an answer given during the load is not missed.
    m_Configuration->ServerResponseReceived.AddOnce(&AdvertisementHelper::OnResponseReceivedFromServer);
    m_Configuration->Load();
}

// InitConfiguration loads what it creates, so either branch asks for the document once.
void AdvertisementHelper::UpdateConfiguration() {
    if (!m_Configuration)
        InitConfiguration();
    else
        m_Configuration->Load();
}

bool AdvertisementHelper::IsAdvertisementEnabled() {
    return Configuration().Enabled();
}

void AdvertisementHelper::OnResponseReceivedFromServer() {
    m_OnServerResponseReceived = true;
    CheckCountryChange(DataServerClient::ClientCountryCode());
    // A response that comes before Initialize leaves the start incomplete, and the services are
    // then not started from here.
    if (m_InitializeStarted && !m_InitializeCompleted) {
        m_InitializeCompleted = true;
        m_InitializeStarted = false;
    }
    // This is reported when the document names no order; the failure must not stop the steps
    // below.
    std::string priority = "WATERFALL";
    try {
        priority = EnumName(Configuration().AdPriorityType());
    } catch (const std::exception&) {
        // A document that names no order is tried in its own order.
    }
    VeltoTelemetry::SetUserProperty("AD_PRIORITY_TYPE", priority);
    UpdateUnderageStatus();
    OnServerResponseReceivedCallback();
    // A wrapper's document may have answered before this one; its service starts now.
    if (m_InitializeCompleted)
        InitializeServices();
}

// Starts the services that are both listed and registered, in the document's order. Those already
// initialized are skipped, so it can be called again whenever another service may have become
// available.
void AdvertisementHelper::InitializeServices() {
    if (!m_OnServerResponseReceived)
        return;
    for (const std::string& name : Configuration().AdServices())
        if (const auto service = GetAdServiceFromName(name);
            service && !service->Advertisement()->Initialized())
            service->Advertisement()->Initialize();
}

// Announces readiness once no service that is both registered and listed is still uninitialized.
// With A and B listed and A and C registered, only A is waited for. When the two sets share no
// name, it announces at once.
void AdvertisementHelper::UpdateReadyStatus() {
    const auto& listed = Configuration().AdServices();
    for (const auto& [name, service] : m_Advertisements)
        if (Contains(listed, name) && !service->Advertisement()->Initialized())
            return;
    AdvertisementsReady();
    TimedAdService::Init();
}

// The registry.

void AdvertisementHelper::RegisterAdvertisement(std::shared_ptr<AdWrapper> wrapper,
                                                const std::string& serviceName) {
    EndWithTheRun();
    auto service = std::make_shared<AdService>(serviceName, std::move(wrapper),
                                               std::make_shared<AdStatusListener>(serviceName), 0);
    const auto found = std::find_if(m_Advertisements.begin(), m_Advertisements.end(),
                                    [&](const auto& entry) { return entry.first == serviceName; });
    // Registering a name again replaces the service in its old place. The new one has a fresh
    // listener, so the record of a successful last attempt is lost with the old one.
    if (found != m_Advertisements.end())
        found->second = std::move(service);
    else
        m_Advertisements.emplace_back(serviceName, std::move(service));
}

bool AdvertisementHelper::CanRegisterService(const std::string& name) {
    return !GetAdServiceFromName(name);
}

std::shared_ptr<AdService> AdvertisementHelper::GetAdServiceFromName(const std::string& name) {
    for (const auto& [serviceName, service] : m_Advertisements)
        if (serviceName == name)
            return service;
    return nullptr;
}

std::vector<std::shared_ptr<AdService>> AdvertisementHelper::RegisteredServices() {
    std::vector<std::shared_ptr<AdService>> services;
    for (const auto& entry : m_Advertisements)
        services.push_back(entry.second);
    return services;
}

std::vector<std::shared_ptr<AdWrapper>> AdvertisementHelper::RegisteredWrappers() {
    std::vector<std::shared_ptr<AdWrapper>> wrappers;
    for (const auto& entry : m_Advertisements)
        wrappers.push_back(entry.second->Advertisement());
    return wrappers;
}

bool AdvertisementHelper::IsUsing3rdPartySDK() {
    return std::any_of(m_Advertisements.begin(), m_Advertisements.end(),
                       [](const auto& entry) { return entry.second->Advertisement()->IsAdsSDK(); });
}

// Requests.

void AdvertisementHelper::QueueRequest(const std::string& location, float reward,
                                       const std::string& locationPrefix, AdRequest::eType type,
                                       bool ignoreTimers) {
    auto ad = std::make_shared<Advertisement>(location, reward, locationPrefix);
    // Preload requests don't take the caller's ignoreTimers value.
    if (type == AdRequest::eType::SHOW_AD || type == AdRequest::eType::SHOW_REWARD_AD)
        ad->SetIgnoreTimersValue(ignoreTimers);
    auto request = std::make_shared<AdRequest>(std::move(ad), type);
    // The view is noted now because the request may wait in the queue; DisplayAd compares it with
    // the view current at its turn.
    request->SetViewLocation(CurrentViewName());
    m_Queue.Add(std::move(request));
    ProcessQueue();
}

void AdvertisementHelper::ShowAdvertisement(const std::string& location, float reward,
                                            const std::string& locationPrefix, bool ignoreTimers) {
    QueueRequest(location, reward, locationPrefix, AdRequest::eType::SHOW_AD, ignoreTimers);
}

void AdvertisementHelper::ShowRewardAdvertisement(const std::string& location, bool ignoreTimers) {
    QueueRequest(location, 0, "", AdRequest::eType::SHOW_REWARD_AD, ignoreTimers);
}

void AdvertisementHelper::ShowTelemetryInterstitial(const std::string& eventName,
                                                    const std::string& locationPrefix) {
    // The event's name serves as the ad location and must be on the configured list. ADIMPRESSION
    // is refused even when listed.
    if (IsAdvertisementEnabled() && eventName != "ADIMPRESSION" &&
        Contains(Configuration().ListOfEnabledTelemetryLocations(), eventName))
        ShowAdvertisement(eventName, 0, locationPrefix, false);
}

void AdvertisementHelper::ProcessQueue() {
    // A request made while another is in progress waits for its end.
    if (m_CurrentProcessingAdService || m_CurrentProcessingAdRequest)
        return;
    // The request is claimed before it is dispatched, so a call to ProcessQueue from within its
    // handling returns at the guard above. When the queue gives nothing, the member is null and
    // the next QueueRequest can get through.
    m_CurrentProcessingAdRequest = m_Queue.Get();
    const auto request = m_CurrentProcessingAdRequest;
    if (!request || !request->Ad())
        return;
    switch (request->Type()) {
    case AdRequest::eType::PRELOAD_AD:
    case AdRequest::eType::PRELOAD_REWARD_AD: PreloadAd(request); break;
    case AdRequest::eType::SHOW_AD:
    case AdRequest::eType::SHOW_REWARD_AD: DisplayAd(request); break;
    case AdRequest::eType::NONE:
        // Nothing to do, and nothing else will finish it.
        m_CurrentProcessingAdRequest = nullptr;
        ProcessQueue();
        break;
    }
}

// The show road.

void AdvertisementHelper::DisplayAd(const std::shared_ptr<AdRequest>& request) {
    // Reports the failure first and then finishes, which frees the helper and lets the next queued
    // request run.
    const auto refuse = [] {
        OnAdFailure();
        ShowAdvertisementFinished();
    };
    if (!IsAdvertisementEnabled())
        return refuse();
    // Only the failure is reported here: finishing would tear down the attempt of the service that
    // is still at work.
    if (m_CurrentProcessingAdService)
        return OnAdFailure();
    const Advertisement& ad = *request->Ad();
    if (Contains(Configuration().ListOfDisabledLocations(), ad.Location()) || !IsInternetReachable())
        return refuse();

    const std::optional<std::string> view = CurrentViewName();
    m_ViewLocation = view.value_or("");
    // A request made on view "Shop" is refused if the player is on "Hub" by its turn. It is also
    // refused when there was no view at either moment.
    const bool isSameView = view && request->ViewLocation() && *view == *request->ViewLocation();

    // The names are copied, since the list is rotated and used up during the attempt while the
    // configuration must stay whole.
    const auto& services = Configuration().AdServices();
    m_ListOfAdServices.assign(services.begin(), services.end());
    ReOrderAdServiceList();
    if (m_ListOfAdServices.empty() || !isSameView) {
        m_ViewLocation.clear();
        return refuse();
    }

    // The location must be set before IncreaseAttempt, which reads it from the member. The count
    // goes up once for each request that gets this far, however many services are then asked.
    m_LocationBeingShown = ad.Location();
    m_LocationPrefix = ad.LocationPrefix();
    m_IsAttemptingToShowAd = true;
    IncreaseAttempt();
    m_RequestedReward = ad.RewardValue();
    ShowAd(ad.IgnoreTimersValue());
}

// Removes each name it looks at, so the next call goes on where this one stopped and repeated
// failures use up the list. Names are upper-cased before the lookup, which compares exactly: "abc"
// finds a service registered as "ABC". Returns null when no registered service is left.
std::shared_ptr<AdService> AdvertisementHelper::TakeNextService() {
    while (!m_ListOfAdServices.empty()) {
        const std::string name = ToUpper(m_ListOfAdServices.front());
        m_ListOfAdServices.pop_front();
        if (auto service = name.empty() ? nullptr : GetAdServiceFromName(name))
            return service;
    }
    return nullptr;
}

void AdvertisementHelper::ShowAd(bool ignoreTimers) {
    const std::optional<std::string> view = CurrentViewName();
    // This runs before each service is asked, not just the first, so leaving the view between two
    // tries ends the request as a failure. An empty list ends it the same way.
    if (!view || *view != m_ViewLocation || m_ListOfAdServices.empty()) {
        OnAdFailure();
        return ShowAdvertisementFinished();
    }
    // The request's own setting wins over the argument, because AdResultCallback passes false for
    // every retry and would otherwise lose it.
    if (m_CurrentProcessingAdRequest && m_CurrentProcessingAdRequest->Ad())
        ignoreTimers = m_CurrentProcessingAdRequest->Ad()->IgnoreTimersValue();
    // With no callback set, showing is refused, just as when the callback answers false.
    if (!CanShowAdvertisements || !CanShowAdvertisements()) {
        OnAdFailure();
        return ShowAdvertisementFinished();
    }
    const int frequency = AttemptCount(m_LocationBeingShown);

    // A listed name that is not registered is passed over: the next listed service is asked instead.
    m_CurrentProcessingAdService = TakeNextService();
    // The list is empty by now, so this leads back into ShowAd, which reports the failure and
    // finishes.
    if (!m_CurrentProcessingAdService)
        return AdResultCallback(false);

    // The local copy keeps the service alive through the calls below, as an answer given during
    // them can clear the member.
    const auto service = m_CurrentProcessingAdService;
    service->Listener()->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAY_REQUESTED);
    if (ignoreTimers)
        service->Advertisement()->ShowAd(m_LocationBeingShown, m_RequestedReward,
                                         AttemptCallback(&AdResultCallback));
    else
        service->Advertisement()->ShowInterstitial(m_LocationBeingShown, m_LocationPrefix, m_RequestedReward,
                                                   frequency, AttemptCallback(&AdResultCallback), false);
}

// Wraps the result handler so that a service's answer counts once, and only while its attempt is
// the current one. If the first attempt has serial 1 and fails, the next takes 2, and a late
// answer carrying 1 is dropped. The flag covers a second answer that comes before the serial has
// moved on; it is held by shared pointer so that copies of the callback see the same flag.
Callback<bool> AdvertisementHelper::AttemptCallback(void (*result)(bool)) {
    const int serial = ++m_AttemptSerial;
    auto answered = std::make_shared<bool>(false);
    return [serial, answered, result](bool success) {
        if (serial != m_AttemptSerial || std::exchange(*answered, true))
            return;
        result(success);
    };
}

void AdvertisementHelper::AdResultCallback(bool success) {
    // A failure moves on to the next listed service; OnAdFailure is raised only when ShowAd gives
    // up.
    if (!success)
        return ShowAd(false);
    if (const auto service = m_CurrentProcessingAdService) {
        m_LastServedService = service->ServiceName();
        SaveManager::Instance().Save(LAST_SUCCESSFUL_SERVICE_KEY, m_LastServedService);
        // Every listener is reset first, so that at most one carries the mark.
        // ReOrderAdServiceList and LastSuccessfullAdService rely on this.
        for (const auto& entry : m_Advertisements)
            entry.second->Listener()->SetDidSucceedLastAttempt(false);
        service->Listener()->SetDidSucceedLastAttempt(true);
        // A HubButton ad leaves the last shown time as it was.
        if (m_CurrentAdType != AdType::HubButton)
            m_LastShownTime = AdUtils::GetUnixTimestamp();
        service->Advertisement()->UpdateMaxAdsTimeStamp(m_CurrentAdType);
    }
    UpdateAdsShownToday();
    // Success is announced before finishing, while the location, ad type and current service are
    // still set for the subscribers.
    OnAdSuccess();
    ShowAdvertisementFinished();
}

void AdvertisementHelper::ShowAdvertisementFinished() {
    // Answers still to come for this attempt now carry an old serial and are ignored.
    ++m_AttemptSerial;
    m_IsAttemptingToShowAd = false;
    m_ListOfAdServices.clear();
    m_LocationBeingShown.clear();
    m_CurrentAdType = AdType::None;
    // The wrapper is cleaned up while the service is still known; the member is cleared just
    // below.
    if (m_CurrentProcessingAdService)
        m_CurrentProcessingAdService->Advertisement()->CleanHandlerInstance();
    m_CurrentProcessingAdService = nullptr;
    m_CurrentProcessingAdRequest = nullptr;
    m_RequestedReward = 0;
    // Both busy marks are already clear here, so a request made by a subscriber can start at once.
    // If one does, the ProcessQueue call that follows returns at its guard.
    OnAdResult();
    ProcessQueue();
}

// Service order.

void AdvertisementHelper::ReOrderAdServiceList() {
    // Only the cycle order rotates the list; otherwise the document's order stands.
    if (m_ListOfAdServices.empty() || !IsCycleOrder())
        return;
    const auto rotate = [] {
        m_ListOfAdServices.push_back(m_ListOfAdServices.front());
        m_ListOfAdServices.pop_front();
    };
    // With index 1, the list A, B, C becomes B, C, A. If B also served the last successful ad, one
    // more turn gives C, A, B, so the same service is not asked first twice running.
    for (int i = 0; i < m_AdServiceIndex; ++i)
        rotate();
    if (const auto head = GetAdServiceFromName(m_ListOfAdServices.front());
        head && head->Listener()->DidSucceedLastAttempt())
        rotate();
}

void AdvertisementHelper::MoveToNextService() {
    if (!IsCycleOrder())
        return;
    // With three services the index runs 0, 1, 2 and then back to 0. It is saved so that
    // Initialize can take up the rotation in a later run.
    if (++m_AdServiceIndex >= static_cast<int>(Configuration().AdServices().size()))
        m_AdServiceIndex = 0;
    SaveManager::Instance().Save(ADVERTISEMENT_INDEX_SAVE_KEY, m_AdServiceIndex);
}

// Attempts.

int AdvertisementHelper::AttemptCount(const std::string& location) {
    if (location.empty())
        return 0;
    // Reads the count in memory only; the saved one gets there through LoadAttempt.
    const auto found = m_LocationAttemptCount.find(location);
    return found == m_LocationAttemptCount.end() ? 0 : found->second;
}

int AdvertisementHelper::IncreaseAttempt() {
    if (m_LocationBeingShown.empty())
        return 0;
    m_LocationAttemptCount.try_emplace(m_LocationBeingShown, 0);
    // The saved count is taken in before adding one, so counting goes on across runs: a saved 4
    // becomes 5 and is written back. Without this step the first attempt of a run would save 1
    // over it.
    LoadAttempt(m_LocationBeingShown);
    ++m_LocationAttemptCount[m_LocationBeingShown];
    SaveAttempt(m_LocationBeingShown);
    return m_LocationAttemptCount[m_LocationBeingShown];
}

void AdvertisementHelper::LoadAttempt(const std::string& location) {
    int& count = m_LocationAttemptCount[location];
    // The count in memory is the fallback, so a location with nothing saved keeps its value.
    count = SaveManager::Instance().Load(location, count);
}

void AdvertisementHelper::SaveAttempt(const std::string& location) {
    // The location itself is the save key, the same one that LoadAttempt reads.
    SaveManager::Instance().Save(location, m_LocationAttemptCount[location]);
}

// Queries.

std::shared_ptr<AdService> AdvertisementHelper::LastSuccessfullAdService() {
    for (const auto& entry : m_Advertisements)
        if (entry.second->Listener()->DidSucceedLastAttempt())
            return entry.second;
    return nullptr;
}

bool AdvertisementHelper::IsAdBeingDisplayed() {
    return m_CurrentProcessingAdService &&
           m_CurrentProcessingAdService->Listener()->Status() == eAdvertisementServiceStatus::AD_DISPLAYED;
}

// Only asks and starts nothing. One service that is both listed and registered and answers SUCCESS
// is enough; while any service is being processed the answer is false.
bool AdvertisementHelper::CanShowAdvertisement(const std::string& location, bool ignoreTimer) {
    const AdvertisementHelperConfiguration& configuration = Configuration();
    if (!configuration.Enabled() || Contains(configuration.ListOfDisabledLocations(), location) ||
        configuration.AdServices().empty() || m_CurrentProcessingAdService)
        return false;
    const int frequency = AttemptCount(location);
    for (const auto& [name, service] : m_Advertisements)
        if (Contains(configuration.AdServices(), name) &&
            service->Advertisement()->CanShowInterstitial(location, m_LocationPrefix, frequency,
                                                          ignoreTimer) ==
                AdWrapper::eShowInterstitialResult::SUCCESS)
            return true;
    return false;
}

void AdvertisementHelper::AdRewardResult(AdRewardInfo::eRewardResult result) {
    // The reward details come from the current service, so a result that arrives after
    // ShowAdvertisementFinished is dropped.
    if (const auto service = m_CurrentProcessingAdService)
        OnAdRewardResult(result, service->Advertisement()->RewardInfo());
}

void AdvertisementHelper::OnAdPromptShown(const std::string& location) {
    if (location.empty())
        return;
    AdEntry entry = AdEntry::Empty;
    entry.Location = ToUpper(location);
    AdvertisementTelemetry::LogEvent(AdvertisementTelemetry::GetTelemetryEvent(
        {std::string(AdvertisementTelemetry::AD_PROMPT), entry, "", false}));
}

// Drops the configuration, so the next use creates and loads a new one. Unlike EndRun, it keeps
// the registered services, the attempt counts and the rotation index.
void AdvertisementHelper::ResetAll() {
    m_InitializeStarted = m_InitializeCompleted = m_IsAttemptingToShowAd = false;
    m_LocationBeingShown.clear();
    m_LocationBeingCached.clear();
    m_LocationPrefix.clear();
    m_ViewLocation.clear();
    m_SecondaryAdService.clear();
    ShowAdvertisementFinished();
    FinishedCaching();
    m_Configuration = nullptr;
    AdvertisementsReady.Clear();
}

// Clears the members directly instead of calling ShowAdvertisementFinished, so no result is
// announced and no queued request starts while the run is ending. The saved values are left alone,
// and Initialize reads them again.
void AdvertisementHelper::EndRun() {
    // The document stays: it asks the data server again in each run, as the client starts.
    m_Advertisements.clear();
    m_ListOfAdServices.clear();
    m_AdServiceIndex = 0;
    m_LastServedService.clear();
    m_LocationAttemptCount.clear();
    m_LastCountryInitialized.clear();
    m_LocationBeingShown.clear();
    m_LocationPrefix.clear();
    m_ViewLocation.clear();
    m_LocationBeingCached.clear();
    m_SecondaryAdService.clear();
    m_CurrentAdType = AdType::Interstitial;
    m_CurrentProcessingAdService = nullptr;
    m_CurrentProcessingAdRequest = nullptr;
    m_Queue = {};
    m_LastCachedRewardAd = AdEntry::Empty;
    m_PlayTimeTracker = nullptr;
    m_LastShownTime = 0;
    m_RequestedReward = 0;
    m_IsAttemptingToShowAd = m_InitializeStarted = m_InitializeCompleted = false;
    m_OnServerResponseReceived = m_IgnorePlaytimeTimer = m_RewardedAdFailedToShow = false;
    // A late answer of an attempt of the last run must not count as one of the next.
    ++m_AttemptSerial;
}

} // namespace plumette
