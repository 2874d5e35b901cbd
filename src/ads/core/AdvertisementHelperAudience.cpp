// The facade's answers about the audience: age, the ad warning and its gate, the parents' ads switch, and
// what a change of the device's country forgets.

#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/core/AdvertisementHelper.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "data/server/DataServerClientLocale.h"
#include "framework/extensions/Lookups.h"
#include "parents/gate/AgeGateConfiguration.h"
#include "platform/device/Clock.h"

#include <algorithm>

namespace plumette {

// The age comes from the configuration, which Configuration() makes on first use, so this may be
// asked at any time.
int AdvertisementHelper::AdulthoodAge() {
    return Configuration().AdulthoodAge();
}

// Age is the difference of calendar years, so a birthday later in the year already counts: born in
// 2006, asked in 2024, the age is 18. Without a stored birth year the current year stands in and
// the age is 0, below any positive adulthood age.
bool AdvertisementHelper::IsUnderage() {
    const int year = Clock::Now().Year();
    const int birthYear = SaveManager::Instance().Load(AgeGate::BIRTHYEAR, year);
    return year - birthYear < AdulthoodAge();
}

// Saves the answer as it stands now. IsUnderage works from the birth year and never reads this
// flag, so the flag is only as fresh as the last call.
void AdvertisementHelper::UpdateUnderageStatus() {
    SaveManager::Instance().Save(AgeGate::UNDERAGE, IsUnderage());
}

bool AdvertisementHelper::ShouldShowAdvertisementWarning() {
    // Counted before any setting is looked at, so attempts add up even while the warning is
    // disabled.
    const int attempt = IncreaseAttempt();
    const AdvertisementHelperConfiguration& configuration = Configuration();
    if (!configuration.AdvertisementWarningEnabled())
        return false;
    // Show-once takes precedence over the frequency: only the first counted attempt at the
    // location warns.
    if (configuration.AdvertisementWarningShowOnce())
        return attempt == 1;
    const int frequency = configuration.AdvertisementWarningFrequency();
    // With a frequency of 3, attempts 3, 6 and 9 warn, while 1 and 2 do not. The test for a
    // positive value comes first because a remainder by zero is undefined; zero or less means no
    // warning.
    return frequency > 0 && attempt % frequency == 0;
}

AdvertisementAdConfig::eWarningViewAction AdvertisementHelper::GetWarningViewAction() {
    return Configuration().WarningViewAction();
}

// This and the next two compare the same action with different values, so at most one of them is
// true for a given configuration.
bool AdvertisementHelper::ShouldShowMessageBox() {
    return GetWarningViewAction() == AdvertisementAdConfig::eWarningViewAction::MESSAGE_BOX;
}

bool AdvertisementHelper::ShouldShowAgeGateAfterMessageBox() {
    return GetWarningViewAction() == AdvertisementAdConfig::eWarningViewAction::MESSAGE_BOX_AGE_GATE;
}

bool AdvertisementHelper::ShouldShowMessageBoxAfterAgeGate() {
    return GetWarningViewAction() == AdvertisementAdConfig::eWarningViewAction::AGE_GATE_MESSAGE_BOX;
}

AgeGate::eChallengeType AdvertisementHelper::GetChallengeType() {
    return Configuration().ChallengeType();
}

// Only the custom mixed audience challenge has its own flow; each other challenge type goes to the
// plain age gate.
std::string AdvertisementHelper::GetFlowAction() {
    return GetChallengeType() == AgeGate::eChallengeType::CUSTOM_MIXED_AUDIENCE_GATE ? MIXED_AUDIENCE_AGE_FLOW
                                                                                     : AGE_GATE_FLOW;
}

bool AdvertisementHelper::ShouldExitOnAgeGateFailure() {
    return Configuration().ExitOnAdvertisementAgeGateFail();
}

bool AdvertisementHelper::ShouldRemoveAdvertisementOnAgeGateFail() {
    return Configuration().RemoveAdvertisementOnAgeGateFail();
}

bool AdvertisementHelper::ShouldShowStoreBanner() {
    return Configuration().RemoveStoreAdvertisementText();
}

std::string AdvertisementHelper::RemoveAdsBannerOverrideKey() {
    return Configuration().RemoveAdsBannerOverrideKey();
}

int AdvertisementHelper::IntroAdvertisementTimeOutTime() {
    return Configuration().IntroAdvertisementTimeOutTime();
}

// Read from the age gate's own configuration, unlike the neighbouring answers, which come from the
// advertising one.
bool AdvertisementHelper::FullScreenCloseButtonEnabled() {
    return AgeGateInitializer::Configuration().FullScreenCloseButtonEnabled;
}

// All conditions must hold. Age matters only when the challenge type is AGE: an under-age player
// is then refused, while under another type the birth year is not even read.
bool AdvertisementHelper::CanToggleAdvertisement() {
    return HasAdServicesInRegistry() && !IsUsing3rdPartySDK() &&
           (GetChallengeType() != AgeGate::eChallengeType::AGE || !IsUnderage()) &&
           Configuration().CanToggleAdvertisement();
}

// Looks up the action's table, then the country list inside it. A missing action or list gives an
// empty result, which callers read as no filter set.
std::vector<std::string> AdvertisementHelper::CountriesFilteredByAction(const std::string& action) {
    const auto* filter = GetOrNull<ValueTable>(Configuration().FilterActions(), action);
    const auto* countries = filter ? GetOrNull<ValueList>(*filter, FilterActionValues::COUNTRIES) : nullptr;
    std::vector<std::string> codes;
    if (countries) {
        for (const Value& country : *countries)
            codes.push_back(country.ToString());
    }
    return codes;
}

bool AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() {
    const std::string country = DataServerClient::ClientCountryCode();
    const auto contains = [&](const std::vector<std::string>& codes) {
        return std::ranges::find(codes, country) != codes.end();
    };
    // A non-empty enabled list decides alone: with US and CA enabled, FR gets false and the
    // disabled list is not consulted.
    if (const auto enabled = CountriesFilteredByAction(FilterActionKeys::ENABLED_COUNTRIES_ACTION);
        !enabled.empty())
        return contains(enabled);
    const auto disabled = CountriesFilteredByAction(FilterActionKeys::DISABLED_COUNTRIES_ACTION);
    // With only FR disabled, FR gets false and US gets true; with both lists empty, every country
    // gets true.
    return disabled.empty() || !contains(disabled);
}

void AdvertisementHelper::CheckCountryChange(const std::string& newCountry) {
    // An unknown code is no evidence of a move, so it neither forgets anything nor overwrites the
    // saved country.
    if (IsUnknownCountryCode(newCountry))
        return;
    const bool hasStore = !SaveManager::IsInstanceNull();
    // When the start-up country is unknown there is nothing to compare with: the new one is just
    // saved.
    if (!IsUnknownCountryCode(m_LastCountryInitialized) && m_LastCountryInitialized != newCountry) {
        ResetAttemptCount();
        if (hasStore) {
            SaveManager& store = SaveManager::Instance();
            for (const char* key : {AgeGate::BIRTHYEAR, AgeGate::UNDERAGE, WARNING_FREQUENCY})
                store.Remove(key);
        }
    }
    // The run's own country stays the one read at start-up: every answer of the run compares with it.
    if (hasStore)
        SaveManager::Instance().Save(LAST_COUNTRY_INITIALIZED, newCountry);
}

// Each location is itself the save key of its count. The map supplies those keys, so it can be
// cleared only after the loop. Without a save manager, just the counts in memory go.
void AdvertisementHelper::ResetAttemptCount() {
    const bool hasStore = !SaveManager::IsInstanceNull();
    for (const auto& [location, count] : m_LocationAttemptCount) {
        if (hasStore)
            SaveManager::Instance().Remove(location);
    }
    m_LocationAttemptCount.clear();
}

bool AdvertisementHelper::IsUnknownCountryCode(const std::string& code) {
    return code.empty() || DataServerClientLocale::IsUnknownCountryCode(code);
}

} // namespace plumette
