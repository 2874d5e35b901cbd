/*
 * Decides whether a location may show an ad, and runs the show and preload attempts of one ad
 * service. A show request passes the service rules and the location rules, which cut its list of
 * entries down; what is left is sorted by priority, checked for loaded ads where the configuration
 * requires that, and given to a new handler. Preloads take a shorter path to the same kind of
 * handler. The configuration must be loaded first and may be null until then. Handlers share one
 * slot, m_CurrentAdHandler, so each new attempt replaces the one before it.
 */
#include "ads/wrapper/AdWrapper.h"

#include "ads/config/AdWrapperConfiguration.h"
#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/config/MasterKey.h"
#include "ads/records/AdUtils.h"
#include "ads/telemetry/AdvertisementTelemetry.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "data/time/ValidatedTime.h"
#include "native/device/VeltoInternetReachability.h"
#include "parents/settings/SettingsConfiguration.h"
#include "parents/settings/UserPreferences.h"
#include "telemetry/producers/RewardAdsTelemetry.h"

#include <algorithm>
#include <cmath>

namespace plumette {
namespace {

using Result = AdWrapper::eShowInterstitialResult;

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool IsInternetReachable() {
    return VeltoInternetReachability::Instance().IsInternetReachable();
}

/// By priority, lower first; equal priorities keep their order.
std::vector<AdEntry> SortedByPriority(std::vector<AdEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AdEntry& a, const AdEntry& b) { return a.Priority < b.Priority; });
    return entries;
}

/// Keeps the entries that pass; false when none is left.
template <class Test>
bool Narrow(std::vector<AdEntry>& entries, Test test) {
    // Cuts down the caller's own list, even when nothing is left, so each rule sees only what the
    // earlier rules let through.
    std::erase_if(entries, [&](const AdEntry& entry) { return !test(entry); });
    return !entries.empty();
}

} // namespace

AdWrapper::~AdWrapper() = default;

// Registration, configuration and start.

void AdWrapper::OnWrapperLoaded() {
    FIRST_LAUNCH_KEY = m_ModuleKey + "_FirstLaunch";
    SaveManager& store = SaveManager::Instance();
    // Read before it is overwritten: the first run finds no value and gets true, later runs find
    // the false saved below. The member keeps the answer for the rest of this run. The key holds
    // the module key, so each service has a first launch of its own.
    m_IsFirstLaunch = store.Load(FIRST_LAUNCH_KEY, true);
    store.Save(FIRST_LAUNCH_KEY, false);
}

void AdWrapper::CreateConfiguration() {
    // Called again whenever the network comes back, so an existing configuration is left alone. If
    // the cast below gives null, the member stays empty and a later call tries again.
    if (m_Configuration)
        return;
    m_Configuration = std::dynamic_pointer_cast<AdWrapperConfiguration>(GetWrapperConfiguration());
    if (!m_Configuration)
        return;
    m_ServerAnswer = Callback<DynamicConfiguration&>(this, &AdWrapper::OnResponseReceivedFromServer);
    // Subscribed before Load, so that an answer arriving during the call is not missed.
    m_Configuration->ServerResponseReceived.AddOnce(m_ServerAnswer);
    m_Configuration->Load();
}

void AdWrapper::OnResponseReceivedFromServer(DynamicConfiguration& /*configuration*/) {
    // Opens the way for Initialize, which refuses to run before this flag is set. If the helper
    // has already been initialized, the services are started again from here, as this one had to
    // be passed over until now.
    m_IsUpdatedFromServer = true;
    if (AdvertisementHelper::Initialized())
        AdvertisementHelper::InitializeServices();
}

void AdWrapper::Initialize() {
    // The body runs once, and not before the server has answered, so the reachability callback is
    // registered a single time.
    if (m_IsInitialized || !m_IsUpdatedFromServer)
        return;
    VeltoInternetReachability::Instance().RegisterCallback(
        Callback<bool>(this, &AdWrapper::OnInternetStatusChanged));
    m_IsInitialized = true;
}

void AdWrapper::OnInternetStatusChanged(bool reachable) {
    if (reachable)
        CreateConfiguration();
}

// Does nothing for a missing or disabled configuration, and then m_InitializationTime is not set
// here either. ServiceRules measures the session's waiting time from that value.
void AdWrapper::SetInitComplete() {
    if (!m_Configuration || !m_Configuration->Enabled())
        return;
    AdvertisementHelper::UpdateReadyStatus();
    // Every configured entry enters the cache map before the first preload can report on one.
    LoadAdIdsForCache();
    if (m_Configuration->PreloadOnInitialize())
        PreloadService(nullptr);
    m_InitializationTime = AdUtils::GetUnixTimestamp();
}

const AdRewardInfo& AdWrapper::RewardInfo() {
    if (!m_RewardInfo)
        m_RewardInfo.emplace();
    return *m_RewardInfo;
}

void AdWrapper::LoadMasterKey() {
    if (m_MasterKey)
        return;
    // The salt is looked up by the path without the extension, while the file itself is opened
    // with it. Both depend on the lower-case module key.
    const std::string path = MASTER_KEY_PATH + ToLower(m_ModuleKey);
    m_MasterKey = std::make_shared<MasterKey>(path + FILE_EXTENSION);
    m_MasterKey->Load(AdKeyEncryption::SaltFor(path));
}

// Copies the enabled entries whose location matches exactly, in configuration order. Without a
// configuration the list is empty, which LocationRules turns into NO_ADS_IN_LOCATION_ENABLED.
std::vector<AdEntry> AdWrapper::EntriesAt(const std::string& location) const {
    std::vector<AdEntry> entries;
    if (m_Configuration)
        for (const AdEntry& entry : m_Configuration->Locations())
            if (entry.Location == location && entry.Enabled)
                entries.push_back(entry);
    return entries;
}

// Showing.

void AdWrapper::ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                 int frequency, Callback<bool> callback, bool ignoreTimers) {
    std::vector<AdEntry> entries;
    // The rules fill the list and narrow it, so only the entries that passed are shown, not all
    // those of the location.
    if (CanShowInterstitial(location, locationPrefix, entries, frequency, ignoreTimers) != Result::SUCCESS)
        return callback(false);
    ShowEntries(SortedByPriority(std::move(entries)), reward, std::move(callback));
}

void AdWrapper::ShowAd(const std::string& location, float reward, Callback<bool> callback) {
    // Without a document the service counts as disabled, even for a request that skips the rules.
    if (!m_Configuration)
        return callback(false);
    // No timer, frequency or daily cap is tested on this path. An empty list is not refused here:
    // the handler finds no entry to take and reports false.
    ShowEntries(SortedByPriority(EntriesAt(location)), reward, std::move(callback));
}

// Needs a configuration. ShowAd tests for it, and ShowInterstitial gets here only when
// ServiceRules has found one.
void AdWrapper::ShowEntries(std::vector<AdEntry> entries, float reward, Callback<bool> callback) {
    if (!m_RewardInfo)
        m_RewardInfo.emplace();
    m_RewardInfo->SetAmount(reward);
    // Runs before the load check, so a request that fails for want of a cached ad has moved the
    // service on as well.
    AdvertisementHelper::MoveToNextService();
    if (m_Configuration->PreloadRequired()) {
        LoadState loaded;
        try {
            loaded = CheckAdLoadStatus(entries);
        } catch (const std::invalid_argument&) {
            // An entry that names no kind of ad: this attempt fails and the request goes on.
            return callback(false);
        }
        // Compares with false on purpose: an empty state, where no entry gave an answer, is not a
        // failure and goes on to the handler.
        if (loaded == false) {
            for (const AdEntry& entry : entries) {
                const auto event = AdvertisementTelemetry::GetTelemetryEvent(
                    {"ADDISPLAYREQUEST", entry, ToUpper(m_ModuleKey), true});
                event->AddParameter("error_code", "NO_AD_CACHED");
                AdvertisementTelemetry::LogEvent(event);
            }
            return callback(false);
        }
    }
    HandleAd(entries, std::move(callback));
}

// With PreloadRequired the ads have been checked as loaded, so one handler only shows. Otherwise
// one handler loads and a second one shows, because a handler destroys itself at the end of its
// walk and cannot be used again.
void AdWrapper::HandleAd(const std::vector<AdEntry>& entries, Callback<bool> callback) {
    CleanHandlerInstance();
    CreateInstance();
    const Ref<AdHandler> handler = m_CurrentAdHandler;
    if (m_Configuration->PreloadRequired()) {
        if (handler)
            handler->ManageAd(entries, callback, m_Configuration->TestModeEnabled());
    } else if (handler) {
        // Loads first, then shows with a handler of its own.
        handler->ManagePreloadAd(entries,
                                 Callback<bool>(this,
                                                [this, entries, callback](bool loaded) {
                                                    // Runs when the loading handler is destroyed. The
                                                    // entries and the callback are captured by value, as
                                                    // this call has long returned by then.
                                                    if (!loaded)
                                                        return callback(false);
                                                    CleanHandlerInstance();
                                                    CreateInstance();
                                                    if (const Ref<AdHandler> show = m_CurrentAdHandler)
                                                        show->ManageAd(entries, callback,
                                                                       m_Configuration->TestModeEnabled());
                                                    else
                                                        callback(false);
                                                }),
                                 nullptr);
    }
    const double now = AdUtils::GetUnixTimestamp();
    // The timers start at the request, not when an ad appears, and for every entry of the list.
    // TimerCheck compares against these times; locations that ignore timers get none.
    for (const AdEntry& entry : entries)
        if (!Contains(m_Configuration->IgnoreTimeLocations(), entry.Location))
            m_LocationTimer[entry.Location] = now;
    // A network that makes no handler cannot show anything.
    if (!handler)
        callback(false);
}

// The rules.

Result AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                      int frequency, bool ignoreTimers) {
    // The narrowed list is thrown away, but the check still has effects: it can move the daily
    // window on and report reward eligibility.
    std::vector<AdEntry> entries;
    return CanShowInterstitial(location, locationPrefix, entries, frequency, ignoreTimers);
}

Result AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                      std::vector<AdEntry>& entries, int frequency, bool ignoreTimers) {
    entries = EntriesAt(location);
    // Both sets of rules run even if the first fails, so the result can carry service flags and a
    // location flag together. Any flag at all means the ad may not be shown.
    Result result = ServiceRules(Result::SUCCESS, ignoreTimers);
    result = LocationRules(result, location, locationPrefix, entries, frequency);
    // Looks at the list as the rules left it. A reached daily cap returns before the list is
    // narrowed, so it is reported as not eligible; a list emptied by a rule reports nothing.
    if (!entries.empty() && entries.front().Type == "Reward")
        RewardAdsTelemetry::UpdateRewardedAdsEligibility(result == Result::SUCCESS);
    return result;
}

// Collects every failing rule instead of stopping at the first. A null configuration counts as
// disabled, and the rules that need its values are then skipped.
Result AdWrapper::ServiceRules(Result result, bool ignoreTimer) {
    const AdWrapperConfiguration* configuration = m_Configuration.get();
    if (!configuration || !configuration->Enabled())
        result |= Result::ADVERTISEMENT_DISABLED;
    if (!IsInternetReachable())
        result |= Result::INTERNET_UNREACHABLE;
    // The type is the one last set on the helper, which AdHandler::OnFrame does for each entry it
    // takes. Hub buttons, and a state with no type yet, are exempt from the first-launch rule.
    const AdType current = AdvertisementHelper::CurrentAdType();
    if (m_IsFirstLaunch && !(configuration && configuration->InterstitialsFirstRun()) &&
        current != AdType::None && current != AdType::HubButton)
        result |= Result::FIRST_LAUNCH_CHECK_FAILED;
    // The limit itself passes: with a setting of 5, a stored play time of 4 fails and 5 is enough.
    if (!ignoreTimer && configuration &&
        SaveManager::Instance().Load("TotalPlayTime", 0) < configuration->MinutesBeforeFirstAd())
        result |= Result::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED;
    if (!ignoreTimer && configuration &&
        AdUtils::GetSecondsSinceInitialization(m_InitializationTime) <
            configuration->SecondsBeforeFirstAdForSession())
        result |= Result::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED;
    if (ignoreTimer)
        return result;
    // This wait is shared by all services: both the last shown time and the setting come from the
    // helper, not from this wrapper.
    if (AdUtils::GetSecondsSinceDisplayed(AdvertisementHelper::LastShownTime()) <
        AdvertisementHelper::Configuration().SecondsBetweenInterstitials())
        result |= Result::GLOBAL_TIMER_FAILED;
    return result;
}

// Unlike ServiceRules, this stops at the first rule that fails, so at most one location flag is
// added. The order matters, as each step works on the entries left by the one before.
Result AdWrapper::LocationRules(Result result, const std::string& location, const std::string& locationPrefix,
                                std::vector<AdEntry>& entries, int frequency) {
    if (entries.empty())
        return result | Result::NO_ADS_IN_LOCATION_ENABLED;

    // The day's window moves on before the cap is tested, or a reached cap would never be lifted.
    if (std::any_of(entries.begin(), entries.end(),
                    [](const AdEntry& entry) { return entry.Type == "Reward"; }))
        UpdateMaxAdsTimeStamp(AdType::Reward);
    if (MaxAdsPerDayShown(entries))
        return result | Result::MAX_ADS_SHOWN_TODAY;

    // An entry without a prefix fits every request. A request without a prefix skips the rule, and
    // entries that have one stay in the list.
    if (!locationPrefix.empty() && !Narrow(entries, [&](const AdEntry& entry) {
            return entry.LocationPrefix.empty() || entry.LocationPrefix == locationPrefix;
        }))
        return result | Result::LOCATION_PREFIX_UNDEFINED;

    const auto isWhiteListed = [](const AdEntry& entry) { return entry.IsWhiteListed; };
    const bool canToggle = AdvertisementHelper::CanToggleAdvertisement();
    // Narrow changes the list, so it must stay last in the condition: it may run only when the
    // player can switch advertisements off and has done so. White-listed entries are kept even
    // then.
    if (canToggle && SettingsInitializer::Configuration().IsSectionEnabled(ADVERTISEMENT_SECTION) &&
        !UserPreferences::AreAdvertisementsEnabled() && !Narrow(entries, isWhiteListed))
        return result | Result::PROMO_TOGGLE_DISABLED;

    using AdvertisementStatusHandler::DidShowAdAtLocation;
    for (const auto& rule : AdvertisementHelper::Configuration().ConditionalLocations()) {
        // A rule that names no services applies to all of them.
        if (!rule.ServicesToCheck.empty() && !Contains(rule.ServicesToCheck, m_ModuleKey))
            continue;
        for (const std::string& checked : rule.LocationsCheckedForCondition) {
            if (!DidShowAdAtLocation(checked, rule.ServicesToCheck))
                continue;
            if (Contains(rule.SkipDisplayForTheseLocations, AdvertisementHelper::LocationBeingShown()) &&
                !Narrow(entries, isWhiteListed))
                return result | Result::CONDITIONAL_LOCATION_SHOWN;
            // One checked location that has shown an ad is enough to apply the rule, so the rest
            // of its list is skipped. The following rules are still tested.
            break;
        }
    }

    if (!Narrow(entries, [&](const AdEntry& entry) { return FrequencyCheck(entry, frequency, location); }))
        return result | Result::FREQUENCY_CHECK_FAILED;
    if (!Narrow(entries, [&](const AdEntry& entry) { return TimerCheck(entry); }))
        return result | Result::AD_TIMER_FAILED;
    if (!Narrow(entries, [](const AdEntry& entry) { return entry.CheckRequiredKeys(); }))
        return result | Result::REQUIRED_KEY_CHECK_FAILED;
    return result;
}

bool AdWrapper::FrequencyCheck(const AdEntry& entry, int attemptFrequency, const std::string& /*location*/) {
    // Lets through every n-th attempt: with a frequency of 3, attempts 3 and 6 pass and 4 does
    // not. Attempt 0 passes too, as 0 % 3 is 0. A frequency of 0 blocks the entry and must be
    // tested first, or the remainder would divide by zero.
    const int frequency = entry.PaidFrequency;
    return frequency != 0 && attemptFrequency % frequency == 0;
}

bool AdWrapper::TimerCheck(const AdEntry& entry) {
    if (!m_Configuration || Contains(m_Configuration->IgnoreTimeLocations(), entry.Location))
        return true;
    const auto found = m_LocationTimer.find(entry.Location);
    // A location without a recorded request has nothing to wait for. With a setting of 60, a
    // request 59 seconds after the last one fails and one after 60 passes.
    return found == m_LocationTimer.end() ||
           AdUtils::GetSecondsSinceDisplayed(found->second) >= entry.SecondsBetweenInterstitials;
}

bool AdWrapper::MaxAdsPerDayShown(const std::vector<AdEntry>& entries) const {
    const int shownToday = SaveManager::Instance().Load(ADS_SHOWN_TODAY_COUNT, 0);
    for (const AdEntry& entry : entries) {
        // A cap of 0 means no limit, and meeting such an entry ends the search. Otherwise only
        // reward entries are compared: with a cap of 5, the fifth ad shown closes the day.
        if (entry.MaxAdsPerDay == 0)
            return false;
        if (entry.Type == "Reward" && entry.MaxAdsPerDay <= shownToday)
            return true;
    }
    return false;
}

void AdWrapper::UpdateMaxAdsTimeStamp(AdType type) {
    if (type != AdType::Reward)
        return;
    SaveManager& store = SaveManager::Instance();
    // While nothing has been counted, the start of the window moves along with each call. It
    // stands still once the count is above 0, so the day runs from about the first ad and not from
    // midnight.
    if (store.Load(ADS_SHOWN_TODAY_COUNT, 0) == 0)
        store.Save(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
    const float start = store.Load(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
    // Only whole hours count: 23.9 hours become 23.
    const double hours =
        std::trunc((ValidatedTime::UtcTime() - AdUtils::FromUnixTimeStamp(start)).TotalHours());
    if (hours >= FULL_DAY) {
        store.Save(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
        store.Save(ADS_SHOWN_TODAY_COUNT, 0);
    }
}

// Gives three answers. One entry that is not loaded makes the whole list false; true needs at
// least one definite yes; an empty state means that no entry could tell. So yes and unknown give
// true, yes and no give false, and an empty list gives the empty state. An entry whose type has no
// known name throws std::invalid_argument, which the callers catch.
AdWrapper::LoadState AdWrapper::CheckAdLoadStatus(const std::vector<AdEntry>& entries) {
    bool answered = false;
    for (const AdEntry& entry : entries) {
        LoadState loaded;
        switch (AdExtensions::AdType(entry)) {
        case AdType::Interstitial: loaded = IsInterstitialLoaded(entry); break;
        case AdType::Video: loaded = IsVideoAdLoaded(entry); break;
        case AdType::Reward: loaded = IsRewardAdLoaded(entry); break;
        case AdType::HubButton: loaded = IsHubButtonAdLoaded(entry); break;
        case AdType::None:
        case AdType::Banner: break;
        }
        if (loaded == false)
            return false;
        answered = answered || loaded.has_value();
    }
    return answered ? LoadState(true) : std::nullopt;
}

// These four defaults answer false, not unknown. With them a show that requires preloading is
// refused, and a preload is never skipped as already done.
AdWrapper::LoadState AdWrapper::IsRewardAdLoaded(const AdEntry& /*entry*/) {
    return false;
}
AdWrapper::LoadState AdWrapper::IsInterstitialLoaded(const AdEntry& /*entry*/) {
    return false;
}
AdWrapper::LoadState AdWrapper::IsVideoAdLoaded(const AdEntry& /*entry*/) {
    return false;
}
AdWrapper::LoadState AdWrapper::IsHubButtonAdLoaded(const AdEntry& /*entry*/) {
    return false;
}

// The timer belongs to the current handler, so without one there is nothing to clean up.
void AdWrapper::TriggerTimedCleanUp() {
    if (m_CurrentAdHandler)
        m_CurrentAdHandler->StartTimedCleanUp();
}

// Preloading.

void AdWrapper::PreloadAdvertisement(const std::string& location, const std::string& /*locationPrefix*/,
                                     int frequency, Callback<bool> callback) {
    if (!m_Configuration || !m_Configuration->Enabled() || !IsInternetReachable())
        return callback(false);
    const std::vector<AdEntry> entries = SortedByPriority(EntriesAt(location));
    if (entries.empty())
        return callback(false);
    // A gate only: what follows works on all the entries.
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const AdEntry& entry) { return FrequencyCheck(entry, frequency, location); }))
        return callback(false);
    try {
        // Everything is loaded already, so the callback hears true and no handler is made. False
        // and unknown both go on to load.
        if (CheckAdLoadStatus(entries) == true)
            return callback(true);
    } catch (const std::invalid_argument&) {
        return callback(false);
    }
    // The daily window is moved on before the cap is tested, as in LocationRules. Types other than
    // Reward are ignored by the call.
    for (const AdEntry& entry : entries)
        UpdateMaxAdsTimeStamp(AdExtensions::AdType(entry));
    if (MaxAdsPerDayShown(entries))
        return callback(false);
    HandlePreloadAdvertisement(entries, std::move(callback));
}

void AdWrapper::PreloadService(Callback<bool> callback) {
    if (!m_Configuration || !m_Configuration->Enabled() || !IsInternetReachable())
        return callback(false);
    std::vector<AdEntry> entries;
    // An ad used at several locations is loaded once: entries with the same Id and Type count as
    // one, and the first in configuration order is kept. The sort comes afterwards, so the
    // priority of a dropped duplicate plays no part.
    for (const AdEntry& entry : m_Configuration->Locations())
        if (entry.Enabled && std::none_of(entries.begin(), entries.end(), [&](const AdEntry& kept) {
                return kept.Id == entry.Id && kept.Type == entry.Type;
            }))
            entries.push_back(entry);
    if (entries.empty())
        return callback(false);
    entries = SortedByPriority(std::move(entries));
    try {
        if (CheckAdLoadStatus(entries) == true)
            return callback(true);
    } catch (const std::invalid_argument&) {
        return callback(false);
    }
    HandlePreloadAdvertisement(entries, std::move(callback));
}

// Replaces the current handler, whatever it was doing. Each entry that the new one reports as
// cached goes to OnCacheSuccess, while the callback hears the result of the whole walk.
void AdWrapper::HandlePreloadAdvertisement(const std::vector<AdEntry>& entries, Callback<bool> callback) {
    CleanHandlerInstance();
    CreateInstance();
    if (const Ref<AdHandler> handler = m_CurrentAdHandler)
        handler->ManagePreloadAd(entries, std::move(callback),
                                 Callback<const AdEntry&>(this, &AdWrapper::OnCacheSuccess));
    else
        callback(false);
}

void AdWrapper::LoadAdIdsForCache() {
    if (!m_Configuration)
        return;
    // Disabled entries are entered too. An entry already in the map goes back to UNKNOWN.
    for (const AdEntry& entry : m_Configuration->Locations())
        OnCacheRefreshCompleted(entry, eCacheStatus::UNKNOWN);
}

void AdWrapper::OnCacheRefreshCompleted(const AdEntry& entry, eCacheStatus status) {
    // Searched by comparing whole entries, so an entry has one record, and a new status replaces
    // the old one instead of adding a second.
    const auto found = std::find_if(m_CacheMap.begin(), m_CacheMap.end(),
                                    [&](const auto& cached) { return cached.first == entry; });
    if (found != m_CacheMap.end())
        found->second = status;
    else
        m_CacheMap.emplace_back(entry, status);
}

void AdWrapper::RefreshCache() {
    // Of the entries that share a placement, the first stands for the others of its type.
    std::vector<std::pair<AdEntry, eCacheStatus>> kept;
    for (const auto& cached : m_CacheMap) {
        // With the same Id, a Video followed by a Reward keeps both, and a further Video is
        // dropped.
        const auto first = std::find_if(kept.begin(), kept.end(),
                                        [&](const auto& other) { return other.first.Id == cached.first.Id; });
        if (first == kept.end() || first->first.Type != cached.first.Type)
            kept.push_back(cached);
    }
    m_CacheMap = std::move(kept);

    if (!m_CurrentAdHandler)
        CreateInstance();
    if (const Ref<AdHandler> handler = m_CurrentAdHandler)
        handler->RefreshCacheCallback.AddOnce(this, &AdWrapper::OnCacheRefreshCompleted);
    // Built from the shortened map, so an ad shared by several locations is asked for once. The
    // null callback means that nobody waits for the overall result.
    std::vector<AdEntry> entries;
    for (const auto& cached : m_CacheMap)
        entries.push_back(cached.first);
    HandlePreloadAdvertisement(SortedByPriority(std::move(entries)), nullptr);
}

} // namespace plumette
