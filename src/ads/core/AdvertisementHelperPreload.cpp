// The preload road of the facade: a preload is a request of the same queue as the shows.

#include "ads/config/AdWrapperConfiguration.h"
#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdService.h"
#include "ads/wrapper/AdWrapper.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "telemetry/producers/RewardAdsTelemetry.h"

#include <algorithm>

namespace plumette {
namespace {

bool IsListed(std::string_view name) {
    const auto& listed = AdvertisementHelper::Configuration().AdServices();
    return std::find(listed.begin(), listed.end(), name) != listed.end();
}

} // namespace

// The flag is kept in the helper, not in the request, and is set first so that it is in place if
// the queue takes the request up at once. The final false is the request's own timer setting.
void AdvertisementHelper::PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    m_IgnorePlaytimeTimer = ignorePlaytimeTimer;
    QueueRequest(location, 0, "", AdRequest::eType::PRELOAD_AD, false);
}

void AdvertisementHelper::PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    m_IgnorePlaytimeTimer = ignorePlaytimeTimer;
    QueueRequest(location, 0, "", AdRequest::eType::PRELOAD_REWARD_AD, false);
}

// Goes straight to the wrappers, without the request queue. The loop runs over a returned copy of
// the list, so a registration during it does not disturb the iteration.
void AdvertisementHelper::PreloadAllServices() {
    for (const auto& service : RegisteredServices())
        PreloadService(service);
}

// A null service is ignored, and its callback is then dropped without being called.
void AdvertisementHelper::PreloadService(const std::shared_ptr<AdService>& service, Callback<bool> callback) {
    if (service)
        service->Advertisement()->PreloadService(std::move(callback));
}

// The lookup is exact, so the name is put in upper case first. A name not found becomes a null
// service, which the overload above ignores.
void AdvertisementHelper::PreloadService(const std::string& serviceName, Callback<bool> callback) {
    if (!serviceName.empty())
        PreloadService(GetAdServiceFromName(ToUpper(serviceName)), std::move(callback));
}

void AdvertisementHelper::PreloadAd(const std::shared_ptr<AdRequest>& request) {
    m_CurrentProcessingAdRequest = request;
    if (m_CurrentProcessingAdService)
        return;
    m_LocationBeingCached = request->Ad()->Location();
    // The flag is that of the most recent preload call, which need not be this request's.
    if (CanShowAdvertisement(m_LocationBeingCached, m_IgnorePlaytimeTimer)) {
        // The attempts use up the list from the front, so they work on a copy of the configured
        // names, put in order before the first is taken.
        const auto& services = Configuration().AdServices();
        m_ListOfAdServices.assign(services.begin(), services.end());
        ReOrderAdServiceList();
        CacheAdvertisement();
    } else if (request->Type() == AdRequest::eType::PRELOAD_REWARD_AD) {
        // A refusal takes the same way as a failed attempt, so the listeners still get their event
        // and the queue can move on.
        RewardAdResultPreloadCallback(false);
    } else {
        AdResultPreloadCallback(false);
    }
}

// Starts at most one wrapper request per call and leaves; a failed answer calls it again for the
// next name. With ONE and TWO listed, ONE is asked, its failure brings TWO, and when TWO fails the
// list is empty and the request finishes.
void AdvertisementHelper::CacheAdvertisement() {
    while (!m_ListOfAdServices.empty()) {
        const std::string name = ToUpper(m_ListOfAdServices.front());
        m_ListOfAdServices.pop_front();
        if (auto service = name.empty() ? nullptr : GetAdServiceFromName(name))
            m_CurrentProcessingAdService = std::move(service);
        else if (m_CurrentProcessingAdService)
            continue; // a name that is not registered does not make the previous service be asked again

        if (!m_CurrentProcessingAdRequest)
            return;
        const bool isReward = m_CurrentProcessingAdRequest->Type() == AdRequest::eType::PRELOAD_REWARD_AD;
        const auto result = isReward ? &RewardAdResultPreloadCallback : &AdResultPreloadCallback;
        // An answer given during the wrapper's call can reach FinishedCaching, which clears the
        // member; this copy keeps the service alive until the call returns.
        const auto service = m_CurrentProcessingAdService;
        // Reward ads come from the ad SDKs only.
        if (isReward && service && !service->Advertisement()->IsAdsSDK())
            continue;
        // No registered service has been met yet, so this name counts as a failed attempt, and the
        // callback goes on to the next one.
        if (!service)
            return result(false);

        service->Listener()->SendServiceStatus(eAdvertisementServiceStatus::AD_CACHE_REQUESTED);
        service->Advertisement()->PreloadAdvertisement(m_LocationBeingCached, "", 0, AttemptCallback(result));
        return;
    }
    FinishedCaching();
}

// The location is copied first because finishing clears it and may start the next request. The
// event comes last, so when attempts fail at once, inside one another, the last attempt's event is
// raised first.
void AdvertisementHelper::AdResultPreloadCallback(bool success) {
    const std::string location = m_LocationBeingCached;
    if (success)
        FinishedCaching();
    else
        CacheAdvertisement();
    OnPreloadResult(success, location);
}

void AdvertisementHelper::RewardAdResultPreloadCallback(bool success) {
    const std::string location = m_LocationBeingCached;
    if (success)
        FinishedCachingReward();
    else
        CacheAdvertisement();
    // Follows each attempt, not just the last, and is updated before the listeners hear the
    // result.
    RewardAdsTelemetry::UpdateRewardedAdsEligibility(success);
    OnRewardPreloadResult(success, location);
}

// Raising the serial makes late answers of the ended attempt harmless. The service must clean up
// before its pointer is dropped, and ProcessQueue must come last, since the next request fills
// these same fields.
void AdvertisementHelper::FinishedCaching() {
    ++m_AttemptSerial;
    m_LocationBeingCached.clear();
    m_CurrentProcessingAdRequest = nullptr;
    if (m_CurrentProcessingAdService)
        m_CurrentProcessingAdService->Advertisement()->CleanHandlerInstance();
    m_CurrentProcessingAdService = nullptr;
    m_ListOfAdServices.clear();
    ProcessQueue();
}

// The cached ad has to be read before FinishedCaching lets go of the service. Failed preloads do
// not come here, so the ad remembered earlier stays.
void AdvertisementHelper::FinishedCachingReward() {
    if (m_CurrentProcessingAdService)
        m_LastCachedRewardAd = m_CurrentProcessingAdService->Advertisement()->CachedAd();
    FinishedCaching();
}

void AdvertisementHelper::UpdateAdsShownToday() {
    if (m_CurrentAdType != AdType::Reward)
        return;
    SaveManager& store = SaveManager::Instance();
    // A missing count loads as 0, so the first reward ad stores 1.
    store.Save(AdWrapper::ADS_SHOWN_TODAY_COUNT, store.Load(AdWrapper::ADS_SHOWN_TODAY_COUNT, 0) + 1);
}

// The last cached reward ad wins if it is for this location and has a positive value. Otherwise
// the first matching entry in registration order answers, even with 0: a cached value of 0 and a
// configured 25 give 25.
int AdvertisementHelper::GetRewardCurrencyValue(const std::string& location) {
    if (m_LastCachedRewardAd.Location == location && m_LastCachedRewardAd.CurrencyValue > 0)
        return m_LastCachedRewardAd.CurrencyValue;
    for (const auto& wrapper : RegisteredWrappers())
        if (const auto* configuration = wrapper->Configuration())
            for (const AdEntry& entry : configuration->Locations())
                if (entry.Location == location)
                    return entry.CurrencyValue;
    return 0;
}

// Searches like the value, but here "None" marks a cached ad without an answer. The two are looked
// up separately, so value and type may come from different entries.
std::string AdvertisementHelper::GetRewardCurrencyType(const std::string& location) {
    if (m_LastCachedRewardAd.Location == location && m_LastCachedRewardAd.CurrencyType != "None")
        return m_LastCachedRewardAd.CurrencyType;
    for (const auto& wrapper : RegisteredWrappers())
        if (const auto* configuration = wrapper->Configuration())
            for (const AdEntry& entry : configuration->Locations())
                if (entry.Location == location)
                    return entry.CurrencyType;
    return "None";
}

void AdvertisementHelper::RefreshCache() {
    // No refresh begins while a service is busy with a request.
    if (m_CurrentProcessingAdService)
        return;
    for (const auto& [name, service] : m_Advertisements) {
        const auto* configuration = service->Advertisement()->Configuration();
        if (configuration && configuration->Enabled() && IsListed(name) &&
            !service->Listener()->RefreshRequested()) {
            // Marks the service before the call, so that a repeated RefreshCache passes over it
            // while the mark is set.
            service->Listener()->SetRefreshRequested(true);
            service->Advertisement()->RefreshCache();
        }
    }
}

// Applies the same conditions as RefreshCache, so a marked service stops counting once it is
// disabled or no longer listed.
bool AdvertisementHelper::IsCacheRefreshing() {
    return std::any_of(m_Advertisements.begin(), m_Advertisements.end(), [](const auto& entry) {
        const auto* configuration = entry.second->Advertisement()->Configuration();
        return configuration && configuration->Enabled() && IsListed(entry.first) &&
               entry.second->Listener()->RefreshRequested();
    });
}

} // namespace plumette
