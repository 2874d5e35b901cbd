/*
 * Holds the settings of one ad network in memory and hands them out through plain getters. The
 * values come from the protected load, which a subclass extends by calling the base version first
 * and then reading its own keys. Between loads only the list of locations can change, through
 * AddLocation. The getters of lists and texts return references into the object, so what they show
 * changes with the next load.
 */
#pragma once

#include "ads/config/AdConfig.h"
#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// The document of one ad network wrapper: its keys, its start-up and timing options, and its locations.
/// Each subclass names its document. Only the server's copy applies.
class AdWrapperConfiguration : public SwrveDynamicConfiguration {
public:
    // Logged through a "{}" format, so the text is printed as it stands. It is sent whenever the
    // corrected key is absent from a document that is not empty.
    static constexpr std::string_view kOldInterstitialsFirstRunWarning =
        "One of your AdWrapper configs (AppLovin, Chartboost, MoPub, Vungle) is using the old, incorrect "
        "spelling "
        "of 'IntersitialsFirstRun'. Please correct it to 'InterstitialsFirstRun'.";

    AdWrapperConfiguration();

    // Overrides the base class's choice for every network at once, since the subclass here does
    // not change it.
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    const std::string& SDKPrimaryID() const { return m_SDKPrimaryID; }
    const std::string& SDKSecondaryID() const { return m_SDKSecondaryID; }
    bool TestModeEnabled() const { return m_TestModeEnabled; }
    bool PreloadRequired() const { return m_PreloadRequired; }
    bool PreloadOnInitialize() const { return m_PreloadOnInitialize; }
    int MinutesBeforeFirstAd() const { return m_MinutesBeforeFirstAd; }
    int SecondsBeforeFirstAdForSession() const { return m_SecondsBeforeFirstAdForSession; }
    bool UseAdvertisementButton() const { return m_UseAdvertisementButton; }
    bool ShowExitGate() const { return m_ShowExitGate; }
    bool InterstitialsFirstRun() const { return m_InterstitialsFirstRun; }
    /// Seconds.
    int AdHandlerWaitTime() const { return m_AdHandlerWaitTime; }
    int AdHandlerCleanupTimer() const { return m_AdHandlerCleanupTimer; }
    // A load replaces the whole list and AddLocation may move its entries in memory, so a
    // reference or iterator to an entry must not be kept across either.
    const std::vector<AdEntry>& Locations() const { return m_Locations; }
    const std::vector<std::string>& AlwaysShowLocations() const { return m_AlwaysShowLocations; }
    const std::vector<std::string>& IgnoreTimeLocations() const { return m_IgnoreTimeLocations; }
    const std::vector<std::string>& IgnoreFrequencies() const { return m_IgnoreFrequencies; }
    const std::vector<std::string>& Parameters() const { return m_Parameters; }

    /// Appends a copy, unless an entry of the same location (exact case) is there already.
    void AddLocation(const AdEntry& entry);

protected:
    // An override should call this first: it fills the shared options and the locations. It can
    // throw on a malformed location, with the plain options already changed.
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    // Expects the country codes in upper case and m_ShowExitGate already read.
    void ReadLocations(const ValueTable& values, const std::vector<std::string>& staticCountries);

    // The initial values equal the fallbacks that LoadFromJsonFile passes for missing keys. An
    // object that was never loaded thus answers like one whose document leaves the option out;
    // change both together.
    bool m_Enabled = false;
    std::string m_SDKPrimaryID;
    std::string m_SDKSecondaryID;
    bool m_TestModeEnabled = false;
    bool m_PreloadRequired = true;
    bool m_PreloadOnInitialize = false;
    int m_MinutesBeforeFirstAd = 0;
    int m_SecondsBeforeFirstAdForSession = 0;
    bool m_UseAdvertisementButton = false;
    bool m_ShowExitGate = true;
    bool m_InterstitialsFirstRun = false;
    int m_AdHandlerWaitTime = 10;
    int m_AdHandlerCleanupTimer = 30;
    // The constructor puts one default entry here, so the list is empty only after a document that
    // gives an empty one.
    std::vector<AdEntry> m_Locations;
    std::vector<std::string> m_AlwaysShowLocations;
    std::vector<std::string> m_IgnoreTimeLocations;
    std::vector<std::string> m_IgnoreFrequencies;
    std::vector<std::string> m_Parameters;
};

/// The document "IronSource", of the mediation wrapper.
class IronSourceAdConfiguration : public AdWrapperConfiguration {
public:
    static constexpr std::string_view kKey = "IronSource";

    std::string Key() const override { return std::string(kKey); }

    bool AdQualityTestMode() const { return m_AdQualityTestMode; }
    /// Of the ad-quality component: 0 none, 1 error, 2 warning, 3 info, 4 debug, 5 verbose.
    int AdQualityLogLevel() const { return m_AdQualityLogLevel; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    // These also repeat the fallbacks of the load, and need changing in both places.
    bool m_AdQualityTestMode = false;
    int m_AdQualityLogLevel = 1;
};

} // namespace plumette
