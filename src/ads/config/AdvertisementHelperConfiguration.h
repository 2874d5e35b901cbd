/*
 * Keeps the rules that apply to advertisement across all networks, ready for getters that do
 * almost no work. The load fills the fields and settles the cooldown and the timed interval at
 * that moment, so launches counted later have no effect on them until the next load. Only the
 * order of the services is worked out on demand. List and table getters return references into the
 * object, whose contents a later load replaces.
 */
#pragma once

#include "ads/config/AdConfig.h"
#include "data/config/FilterableConfiguration.h"
#include "parents/gate/AgeGate.h"

namespace plumette {

/// The document "AdvertisementHelper": whether ads run at all, which services are tried in which order,
/// the cooldown between interstitials, and the warning and gate options. Only the server's copy applies.
class AdvertisementHelperConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr std::string_view kKey = "AdvertisementHelper";
    // Used both as the fallback for a missing "BaseTimedAdCooldown" and as the interval before any
    // load, so the two cannot drift apart.
    static constexpr int kDefaultBaseTimedAdCooldown = 60;

    std::string Key() const override { return std::string(kKey); }
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    /// "BaseTimedAdCooldown" plus the cooldown, in seconds.
    int TimedAdInterval() const { return m_TimedAdInterval; }
    /// The cooldown of the highest "CooldownIntervals" launch count that has been reached.
    int SecondsBetweenInterstitials() const { return m_SecondsBetweenInterstitials; }
    bool AdvertisementWarningEnabled() const { return m_AdvertisementWarningEnabled; }
    AgeGate::eChallengeType ChallengeType() const { return m_ChallengeType; }
    bool ExitOnAdvertisementAgeGateFail() const { return m_ExitOnAdvertisementAgeGateFail; }
    bool RemoveAdvertisementOnAgeGateFail() const { return m_RemoveAdvertisementOnAgeGateFail; }
    bool AdvertisementWarningShowOnce() const { return m_AdvertisementWarningShowOnce; }
    int AdvertisementWarningFrequency() const { return m_AdvertisementWarningFrequency; }
    /// Upper-cased, in the order they are tried.
    const std::vector<std::string>& AdServices() const { return m_AdServices; }
    const std::vector<std::string>& ListOfDisabledLocations() const { return m_ListOfDisabledLocations; }
    const std::vector<std::string>& ListOfEnabledTelemetryLocations() const {
        return m_ListOfEnabledTelemetryLocations;
    }
    const ValueTable& FilterActions() const { return m_FilterActions; }
    bool RemoveStoreAdvertisementText() const { return m_RemoveStoreAdvertisementText; }
    // Only hands out the flag; nothing in this class acts on it.
    bool CheckCacheStatusEverySession() const { return m_CheckCacheStatusEverySession; }
    /// Throws std::invalid_argument when the document names no order.
    PriorityType AdPriorityType() const;
    double HourlyIntervalToCheckCacheStatus() const { return m_HourlyIntervalToCheckCacheStatus; }
    int AdulthoodAge() const { return m_AdulthoodAge; }
    const std::string& RemoveAdsBannerOverrideKey() const { return m_RemoveAdsBannerOverrideKey; }
    int IntroAdvertisementTimeOutTime() const { return m_IntroAdvertisementTimeOutTime; }
    const std::vector<AdvertisementAdConfig::ConditionalRule>& ConditionalLocations() const {
        return m_ConditionalLocations;
    }
    AdvertisementAdConfig::eWarningViewAction WarningViewAction() const { return m_WarningViewAction; }
    bool CanToggleAdvertisement() const { return m_CanToggleAdvertisement; }

    // Returns a fresh copy on each call. It serves both a new object and a load whose document has
    // no usable list, while an empty list in the document disables none.
    static std::vector<std::string> DefaultDisabledLocations();

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    // Must run before m_TimedAdInterval is computed, which adds the cooldown that this picks.
    void ReadCooldownIntervals(const ValueTable& values);
    // Replaces the whole list of services, even when the document does not mention it.
    void ReadAdServices(const ValueTable& values);

    // Most initial values repeat the fallbacks in LoadFromJsonFile, so that a missing key and a
    // missing document give the same answer. A default changed here has to be changed there too.
    bool m_Enabled = false;
    // Derived from two numbers and not read from a key of its own; before a load it is the base
    // interval with a cooldown of 0.
    int m_TimedAdInterval = kDefaultBaseTimedAdCooldown;
    // Stays as it is when a load finds no launch count that has been reached.
    int m_SecondsBetweenInterstitials = 0;
    bool m_AdvertisementWarningEnabled = false;
    AgeGate::eChallengeType m_ChallengeType = AgeGate::eChallengeType::DEFAULT;
    bool m_ExitOnAdvertisementAgeGateFail = false;
    bool m_RemoveAdvertisementOnAgeGateFail = false;
    bool m_AdvertisementWarningShowOnce = false;
    int m_AdvertisementWarningFrequency = 1;
    // Empty until the first load of a document with content, which puts in a default service if
    // none is listed.
    std::vector<std::string> m_AdServices;
    std::vector<std::string> m_ListOfDisabledLocations = DefaultDisabledLocations();
    std::vector<std::string> m_ListOfEnabledTelemetryLocations;
    ValueTable m_FilterActions;
    bool m_RemoveStoreAdvertisementText = true;
    bool m_CheckCacheStatusEverySession = false;
    // Kept as text so that an unknown order does not stop the load: the error comes from
    // AdPriorityType, each time it is called.
    std::string m_PriorityType = "WATERFALL";
    double m_HourlyIntervalToCheckCacheStatus = 0;
    int m_AdulthoodAge = 14;
    std::string m_RemoveAdsBannerOverrideKey;
    int m_IntroAdvertisementTimeOutTime = 5;
    // Empty at first, and replaced only by a list with at least one rule, so a later document
    // cannot clear the rules with an empty list.
    std::vector<AdvertisementAdConfig::ConditionalRule> m_ConditionalLocations;
    AdvertisementAdConfig::eWarningViewAction m_WarningViewAction =
        AdvertisementAdConfig::eWarningViewAction::NONE;
    bool m_CanToggleAdvertisement = false;
};

} // namespace plumette
