/*
 * Reads the document that steers advertisement as a whole and works out the interval between timed
 * ads. The cooldown is picked first, from the player's launch count, and then added to the base
 * interval. Services, locations and warning options follow, and the conditional rules come near
 * the end. An empty document leaves everything as it was. The order of the services is kept as
 * text and turned into a value only when asked for.
 */
#include "ads/config/AdvertisementHelperConfiguration.h"

#include "ads/config/AdListReading.h"
#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"

#include <map>
#include <stdexcept>

namespace plumette {

std::vector<std::string> AdvertisementHelperConfiguration::DefaultDisabledLocations() {
    return {"Parent",        "Generic_AllTabs", "Generic_Settings", "Generic_StoreBanner",
            "Generic_Store", "Generic_FAQ"};
}

// The load has upper-cased the text, so "cycle" in a document gives CYCLE. A number is taken as
// well: "1" gives CYCLE too, but "7" gives a value that no enumerator names, which a switch on the
// result has to allow for.
PriorityType AdvertisementHelperConfiguration::AdPriorityType() const {
    if (const auto type = ParseEnum<PriorityType>(m_PriorityType))
        return *type;
    if (const auto number = ParseInt(m_PriorityType, NumberStyle::Any))
        return static_cast<PriorityType>(*number);
    throw std::invalid_argument("Requested value '" + m_PriorityType + "' was not found.");
}

void AdvertisementHelperConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    if (values.empty())
        return;
    m_Enabled = GetValue(values, "Enabled", false);
    const int baseInterval = GetValue(values, "BaseTimedAdCooldown", kDefaultBaseTimedAdCooldown);
    // Sets m_SecondsBetweenInterstitials, so it must run before the sum below. With neither key in
    // the document and at least one launch, the interval is 60 + 60 = 120 seconds.
    ReadCooldownIntervals(values);
    m_TimedAdInterval = baseInterval + m_SecondsBetweenInterstitials;

    m_AdvertisementWarningEnabled = GetValue(values, "AdvertisementWarningEnabled", false);
    m_ChallengeType = GetValue(values, "ChallengeType", AgeGate::eChallengeType::DEFAULT);
    m_ExitOnAdvertisementAgeGateFail = GetValue(values, "ExitOnAdvertisementAgeGateFail", false);
    m_RemoveAdvertisementOnAgeGateFail = GetValue(values, "RemoveAdvertisementOnAgeGateFail", false);
    m_AdvertisementWarningShowOnce = GetValue(values, "AdvertisementWarningShowOnce", false);
    m_AdvertisementWarningFrequency = GetValue(values, "AdvertisementWarningFrequency", 1);

    ReadAdServices(values);

    m_ListOfDisabledLocations =
        AdListReading::TextList(values, "ListOfDisabledLocations", DefaultDisabledLocations());
    m_ListOfEnabledTelemetryLocations =
        AdListReading::TextList(values, "ListOfEnabledTelemetryLocations", {});
    m_FilterActions = GetValueOrDefault(values, "FilterActions", ValueTable());
    m_RemoveStoreAdvertisementText = GetValue(values, "RemoveStoreAdvertisementText", true);
    m_CheckCacheStatusEverySession = GetValue(values, "CheckCacheStatusEverySession", false);
    m_PriorityType = ToUpper(GetValue(values, "PriorityType", "WATERFALL"));
    m_HourlyIntervalToCheckCacheStatus = GetValue(values, "HourlyIntervalToCheckCacheStatus", 0.0);
    m_AdulthoodAge = GetValue(values, "AdulthoodAge", 14);
    m_RemoveAdsBannerOverrideKey = GetValue(values, "RemoveAdsBannerOverrideKey", "");
    m_IntroAdvertisementTimeOutTime = GetValue(values, "IntroAdvertisementTimeOutTime", 5);

    // An absent key or an empty list keeps the earlier rules. Anything but a list throws, as does
    // a rule that is not a table; the earlier rules then stay, but the options above have already
    // changed and those below are not read.
    if (const Value* rules = values.Find("ConditionalLocations")) {
        const auto& list = rules->As<ValueList>();
        if (!list.empty()) {
            std::vector<AdvertisementAdConfig::ConditionalRule> read;
            for (const Value& rule : list)
                read.push_back(AdvertisementAdConfig::ConditionalRule::FromHashtable(rule.As<ValueTable>()));
            m_ConditionalLocations = std::move(read);
        }
    }

    m_WarningViewAction =
        GetValue(values, "WarningViewAction", AdvertisementAdConfig::eWarningViewAction::NONE);
    m_CanToggleAdvertisement = GetValue(values, "CanToggleAdvertisement", false);
}

// Picks the cooldown of the highest launch count reached. With {"1": 60, "5": 120, "10": 30} and 7
// launches, it takes 60, then 120, and stops at 10, so the result is 120. When no count is
// reached, the field keeps its earlier value, which is 0 before the first load.
void AdvertisementHelperConfiguration::ReadCooldownIntervals(const ValueTable& values) {
    static const ValueTable kDefaultIntervals{{"1", 60}};
    const auto* intervals = GetOrNull<ValueTable>(values, "CooldownIntervals");
    // Keyed by number because the loop below stops at the first count not reached; as texts, "10"
    // would sort before "2". A count or cooldown that does not parse becomes 0, and of two keys
    // with the same number the later one read wins.
    std::map<int, int> byLaunchCount;
    for (const auto& [launches, seconds] : intervals ? *intervals : kDefaultIntervals)
        byLaunchCount.insert_or_assign(ParseInt(launches, NumberStyle::Any).value_or(0),
                                       ParseInt(seconds.ToString(), NumberStyle::Any).value_or(0));

    const VeltoNetworkUser* user = VeltoNetworkService::User();
    // Without a user the count is 0, so the default table, which starts at 1, gives no cooldown of
    // its own.
    const int launchCount = user ? user->UserTelemetry().TotalNbLaunch : 0;
    for (const auto& [launches, seconds] : byLaunchCount) {
        if (launches > launchCount)
            break;
        m_SecondsBetweenInterstitials = seconds;
    }
}

void AdvertisementHelperConfiguration::ReadAdServices(const ValueTable& values) {
    static const std::vector<std::string> kDefaultServices{"DefaultService"};
    // A table in place of the list is refused with a logged error and replaced by the default
    // service, so the load still goes on.
    if (GetOrNull<ValueTable>(values, "ListOfAdServices")) {
        Veltolog::LogError("ListOfAdservices changed from Hashtable to List, refer above link to fix it");
        m_AdServices = kDefaultServices;
        return;
    }
    // The names are appended one by one, so without this a second load would add to the services
    // of the first.
    m_AdServices.clear();
    for (const std::string& name : AdListReading::TextList(values, "ListOfAdServices", kDefaultServices))
        m_AdServices.push_back(ToUpper(name));
}

} // namespace plumette
