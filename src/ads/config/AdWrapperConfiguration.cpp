/*
 * Fills an ad network's settings from its document and builds the list of ad locations. The plain
 * options come first, because the locations copy one of them, and the lists of location names and
 * parameters come last. An empty document changes nothing; in any other, a missing plain option
 * goes back to its default, while a missing list keeps what it held. The mediation subclass runs
 * the same load and then adds its own two options.
 */
#include "ads/config/AdWrapperConfiguration.h"

#include "ads/config/AdListReading.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/server/DataServerClient.h"
#include "framework/extensions/Lookups.h"

#include <algorithm>

namespace plumette {

// The list starts with one disabled entry for "Default", so AddLocation ignores another "Default"
// until a document replaces the list.
AdWrapperConfiguration::AdWrapperConfiguration() : m_Locations{AdEntry::Empty} {}

void AdWrapperConfiguration::AddLocation(const AdEntry& entry) {
    if (std::ranges::none_of(m_Locations,
                             [&](const AdEntry& known) { return known.Location == entry.Location; }))
        m_Locations.push_back(entry);
}

void AdWrapperConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    if (values.empty())
        return;
    m_Enabled = GetValue(values, "Enabled", false);
    m_SDKPrimaryID = GetValue(values, "SDKPrimaryID", "");
    m_SDKSecondaryID = GetValue(values, "SDKSecondaryID", "");
    m_TestModeEnabled = GetValue(values, "TestModeEnabled", false);
    m_PreloadRequired = GetValue(values, "PreloadRequired", true);
    m_PreloadOnInitialize = GetValue(values, "PreloadOnInitialize", false);
    m_MinutesBeforeFirstAd = GetValue(values, "MinutesBeforeFirstAd", 0);
    m_SecondsBeforeFirstAdForSession = GetValue(values, "SecondsBeforeFirstAdForSession", 0);
    m_UseAdvertisementButton = GetValue(values, "UseAdvertisementButton", false);
    m_ShowExitGate = GetValue(values, "ShowExitGate", true);
    // The corrected spelling wins when a document has both.
    if (values.contains("InterstitialsFirstRun")) {
        m_InterstitialsFirstRun = GetValue(values, "InterstitialsFirstRun", false);
    } else {
        // Documents written before the key's spelling was corrected still work.
        m_InterstitialsFirstRun = GetValue(values, "IntersitialsFirstRun", false);
        Log::Warning("{}", kOldInterstitialsFirstRunWarning);
    }
    m_AdHandlerWaitTime = GetValue(values, "AdHandlerWaitTime", 10);
    m_AdHandlerCleanupTimer = GetValue(values, "AdHandlerCleanupTimer", 30);

    std::vector<std::string> staticCountries;
    for (const std::string& country : AdListReading::TextList(values, "ShowStaticInterstitialsOnly", {}))
        staticCountries.push_back(ToUpper(country));
    // Must come after m_ShowExitGate is read, since each entry takes a copy of it.
    ReadLocations(values, staticCountries);

    // A key that is present but holds no list empties the field; only an absent key keeps the
    // earlier list.
    const auto readList = [&](std::string_view key, std::vector<std::string>& list) {
        if (values.contains(key))
            list = AdListReading::TextList(values, key, {});
    };
    readList("AlwaysShowLocations", m_AlwaysShowLocations);
    readList("IgnoreTimeLocations", m_IgnoreTimeLocations);
    readList("IgnoreFrequencies", m_IgnoreFrequencies);
    readList("Parameters", m_Parameters);
}

// An absent key, or a value that is neither null nor a list, keeps the current entries, and null
// brings back the single default one. An empty list leaves no locations at all. Unlike
// AddLocation, this does not drop entries that share a location.
void AdWrapperConfiguration::ReadLocations(const ValueTable& values,
                                           const std::vector<std::string>& staticCountries) {
    const Value* locations = values.Find("Locations");
    if (!locations)
        return;
    if (locations->IsNull()) {
        m_Locations = {AdEntry::Empty};
        return;
    }
    const auto* list = locations->TryGet<ValueList>();
    if (!list)
        return;
    const std::string country = DataServerClient::ClientCountryCode();
    // The listed countries are already upper-cased and the comparison is exact, so the client's
    // code has to be in upper case to match.
    const bool staticOnly = std::ranges::find(staticCountries, country) != staticCountries.end();
    // Entries gather in a local list because reading one can throw; the old locations then stay
    // whole.
    std::vector<AdEntry> read;
    read.reserve(list->size());
    for (const Value& element : *list) {
        // An element that is not a table becomes a default entry, disabled, and still takes its
        // place in the list.
        AdEntry entry = AdEntry::FromHashtable(element.TryGet<ValueTable>());
        entry.ShowExitGate = m_ShowExitGate;
        entry.EntryPoint = "Interstitial";
        // In these countries every location turns into an interstitial, whatever type its entry
        // named, rewards included.
        if (staticOnly)
            entry.Type = "Interstitial";
        read.push_back(std::move(entry));
    }
    m_Locations = std::move(read);
}

void IronSourceAdConfiguration::LoadFromJsonFile(const JSONFile& document) {
    AdWrapperConfiguration::LoadFromJsonFile(document);
    const ValueTable& values = document.Values();
    // The base class returns early on an empty document, but control comes back here, so the test
    // is needed again to keep the earlier values.
    if (values.empty())
        return;
    m_AdQualityTestMode = GetValue(values, "AdQualityTestMode", false);
    m_AdQualityLogLevel = GetValue(values, "AdQualityLogLevel", 1);
}

} // namespace plumette
