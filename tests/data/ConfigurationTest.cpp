/*
 * Drives remote configuration documents through a small shop class: a shipped asset is loaded,
 * server responses are handed in directly, and the resulting price and event counts show what was
 * applied. The filter tests build a document around one condition and read from the price whether
 * its override took effect. Several filters depend on state outside the document, such as the
 * clock, device facts or saved values, which must be set before the document is served. The last
 * tests cover the shared configuration manager, the cloud addresses and two record types.
 */
#include "data/DataTest.h"
#include "data/cloud/CloudConfiguration.h"
#include "data/config/ConfigurationManager.h"
#include "data/config/ConfigurationRecords.h"
#include "data/json/VeltoJson.h"
#include "data/server/DataServerRequest.h"
#include "engine/scene/Random.h"
#include "framework/extensions/Lookups.h"
#include "framework/startup/ModuleInitializer.h"
#include "platform/PlatformSettings.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"

namespace plumette {
namespace {

using testing::ElementsAre;

// Makes the outcome of a response observable: the price shows which values were applied, and the
// counters show which events fired.
class ShopConfiguration : public SwrveDynamicConfiguration {
public:
    ShopConfiguration() {
        Updated.Add([this] { ++updates; });
        ServerResponseReceived.Add([this] { ++answers; });
    }

    // The key ties this class to the asset configs/Configs/Shop.json and appears in the log
    // message about unreadable values.
    std::string Key() const override { return "Shop"; }
    bool IsCacheEnabled() const override { return cached; }
    void Serve(std::string json) { OnDataServerResponse({std::move(json)}); }

    bool cached = true;
    int price = 0, updates = 0, answers = 0;
    std::vector<std::string> versionChanges;

protected:
    void LoadFromJsonFile(const JSONFile& document) override {
        // A document without "Price" gives -1, which no document in these tests uses as a price.
        price = GetValue(document.Values(), "Price", -1);
    }
    void OnVersionChanged(Version previous, Version current) override {
        versionChanges.push_back(previous.ToString() + " to " + current.ToString());
    }
};

class Configuration : public DataTest {
protected:
    // m_Shop is constructed before this body runs, so the shipped document can be found only by a
    // later Load().
    Configuration() { AddTestAsset("configs/Configs/Shop.json", R"({"Price": 1})"); }

    /// Whether a filter entry with these condition members applies.
    static bool Holds(std::string_view filter, std::string_view condition) {
        // A new object for each condition keeps an override that held earlier from leaking into
        // the next answer.
        ShopConfiguration shop;
        // Doubled braces are literal braces to fmt. The condition is pasted in as raw members, so
        // an empty one leaves "{, "Overrides": ...}", which the forgiving JSON reader accepts.
        shop.Serve(
            fmt::format(R"({{"Filters": {{"{}": {{"Content": [{{{}, "Overrides": {{"Price": 9}}}}]}}}}}})",
                        filter, condition));
        return shop.price == 9;
    }

    static void ExpectConditions(std::string_view filter,
                                 std::initializer_list<std::pair<const char*, bool>> cases) {
        for (const auto& [condition, expected] : cases)
            EXPECT_EQ(Holds(filter, condition), expected) << condition;
    }

    ShopConfiguration m_Shop;
};

TEST_F(Configuration, TheShippedDocumentAppliesUntilADifferentOneIsServed) {
    m_Shop.Load();
    EXPECT_EQ(m_Shop.price, 1);
    // A response with an error counts as received, but its data is ignored: the price stays 1 and
    // the location stays "Local".
    m_Shop.OnDataServerResponse({.Data = R"({"Price": 5})", .ErrorType = eRequestError::SERVER_ERROR});
    EXPECT_TRUE(m_Shop.DidReceiveServerResponse());
    EXPECT_EQ(m_Shop.Location(), "Local");

    // The first text differs from the shipped document only by ":hash", which document equality
    // ignores, and the other three bring no values. None of them may raise another update.
    for (const char* nothingNew : {R"({"Price": 1, ":hash": "x"})", "", "{}", "junk"})
        m_Shop.Serve(nothingNew);
    // Five responses have arrived by now, counting the one with the error, and four of them raised
    // ServerResponseReceived.
    EXPECT_EQ(std::tuple(m_Shop.price, m_Shop.updates, m_Shop.answers), std::tuple(1, 1, 4));
    EXPECT_EQ(m_Shop.Location(), "DataServer");

    m_Shop.Serve(R"({"Price": 2})");
    EXPECT_EQ(std::pair(m_Shop.price, m_Shop.updates), std::pair(2, 2));
}

TEST_F(Configuration, WithCachingOffOnlyTheServerCounts) {
    // Must be set before Load(), which then leaves the shipped document unannounced.
    m_Shop.cached = false;
    m_Shop.Load();
    EXPECT_EQ(m_Shop.updates, 0);
    m_Shop.Serve(R"({"Price": 2})");
    EXPECT_EQ(m_Shop.price, 2);
}

TEST_F(Configuration, ValuesOfTheWrongKindDoNotStopTheGame) {
    m_Shop.Load();
    // The list, the string and the number each stand where another kind is expected. The price
    // from the shipped document survives and the problem is only logged.
    m_Shop.Serve(R"({"Price": [], "Metadata": "x", "Filters": 3})");
    EXPECT_EQ(m_Shop.price, 1);
    EXPECT_TRUE(m_Log.Contains("Could not read the configuration \"Shop\""));
}

TEST_F(Configuration, EveryVersionButTheFirstIsAnnounced) {
    // The first version has no predecessor and is not announced. The last two texts are no
    // versions and together cause a single change, to 0.0.0.
    for (const char* version : {"1.1", "1.2", "", "junk"})
        m_Shop.Serve(fmt::format(R"({{"Metadata": {{"Version": "{}"}}}})", version));
    EXPECT_THAT(m_Shop.versionChanges, ElementsAre("1.1 to 1.2", "1.2 to 0.0.0"));
    EXPECT_EQ(Metadata::CreateHashtable<ConfigurationManagerConfiguration>(),
              (ValueTable{{"Version", "1.0.0"}}));
    // A class that declares no version is listed with "0", not with "0.0.0".
    EXPECT_EQ(Metadata::CreateHashtable<ShopConfiguration>(), (ValueTable{{"Version", "0"}}));
}

TEST_F(Configuration, TheLastEntryOfTheHighestPriorityWinsAndAnUnknownFilterIsSkipped) {
    // Entries without conditions apply, so within DateTimeFilter 3 replaces 2, while the empty
    // entry and the 7 change nothing. At equal priority its 3 also beats the 4 of OSVersionFilter.
    // "Misspelt" has the highest priority, but no such filter exists, so its 6 never counts.
    m_Shop.Serve(R"({"Price": 1, "Filters": {
        "DateTimeFilter": {"Priority": 5, "Content": [{"Overrides": {"Price": 2}}, {"Overrides": {"Price": 3}}, {}, 7]},
        "OSVersionFilter": {"Priority": 5, "Content": [{"Overrides": {"Price": 4}}]},
        "RegionFilter": [{"Countries": ["*"], "Overrides": {"Price": 5}}],
        "Misspelt": {"Priority": 9, "Content": [{"Overrides": {"Price": 6}}]}}})");
    EXPECT_EQ(m_Shop.price, 3);
    for (const char* message :
         {"Old format of filter", "Invalid filter type", "'Misspelt' could not be found"})
        EXPECT_TRUE(m_Log.Contains(message)) << message;
}

TEST_F(Configuration, FiltersByDate) {
    // Noon on 2 March, to the second: a start at exactly this moment already holds. Dates are read
    // month first; read day first, 12:00:01 would lie in February and hold too. The 1999 end is
    // not in this format and is ignored rather than taken as past.
    Clock::Set(DateTime(2026, 3, 2, 12));
    ExpectConditions("DateTimeFilter", {{R"("StartTime": "03/02/2026 12:00:00")", true},
                                        {R"("StartTime": "03/02/2026 12:00:01")", false},
                                        {R"("EndTime": "03/02/2026 11:59:59")", false},
                                        {R"("EndTime": "1999-01-01")", true}});
}

TEST_F(Configuration, FiltersBySystemVersion) {
    // The test device runs version 10. Bounds compare as versions, so 10 is above 9 and equal to
    // 10.0, whereas the list does not match "10.0". A bound that is no version, or is a number
    // instead of a string, makes the condition fail.
    ExpectConditions("OSVersionFilter", {{R"("GreaterThan": "9", "LessThanOrEqual": "10.0")", true},
                                         {R"("GreaterThanOrEqual": "10", "LessThan": "10")", false},
                                         {R"("AnyOSVersion": [9, 10])", true},
                                         {R"("AnyOSVersion": ["10.0"])", false},
                                         {R"("LessThan": "eleven")", false},
                                         {R"("LessThan": 11)", false}});
}

TEST_F(Configuration, FiltersByRegion) {
    // With no country saved yet, the wildcard still matches.
    ExpectConditions("RegionFilter", {{R"("Countries": ["*"])", true}, {R"("Countries": ["XX"])", false}});
    // The filter reads the location from these two saved values. Regions only narrow a matching
    // country, so a region without "Countries" does not hold.
    Store().Save("LastKnownCountryCode", "CA");
    Store().Save("LastKnownRegionCode", "Quebec");
    ExpectConditions("RegionFilter", {{R"("Countries": ["CA"])", true},
                                      {R"("Countries": ["CA"], "Regions": ["Quebec"])", true},
                                      {R"("Countries": ["CA"], "Regions": ["Yukon"])", false},
                                      {R"("Countries": ["CA"], "Regions": ["Yukon", "*"])", true},
                                      {R"("Regions": ["Quebec"])", false}});
}

TEST_F(Configuration, FiltersBySavedValues) {
    Store().Save("N", 3);
    Store().Save("T", "x");
    // The same two pairs satisfy "Any" but not "All". A null entry is passed over, a key that was
    // never saved does not count as 0, and two empty lists do not hold. The value type may be
    // given by name or by number.
    ExpectConditions(
        "SaveManagerFilter",
        {{R"("AnyKeyValuePairs": [{"Key": "N"}, {"Key": "T", "ValueType": "STRING", "ExpectedValue": "x"}])",
          true},
         {R"("AllKeyValuePairs": [{"Key": "N"}, {"Key": "T", "ValueType": "STRING", "ExpectedValue": "x"}])",
          false},
         {R"("AllKeyValuePairs": [null, {"Key": "N", "ValueType": 2, "ExpectedValue": true}])", true},
         {R"("AllKeyValuePairs": [{"Key": "Absent", "ExpectedValue": 0}])", false},
         {R"("AllKeyValuePairs": [], "AnyKeyValuePairs": [])", false}});
}

TEST_F(Configuration, FiltersForStaffDevices) {
    EXPECT_FALSE(Holds("InternalDeviceFilter", ""));
    DeviceInfo::Facts().name = "Velto tablet";
    EXPECT_TRUE(Holds("InternalDeviceFilter", ""));
}

TEST_F(Configuration, FiltersAreEvaluatedAgainOnRequestWithoutAnUpdate) {
    m_Shop.Serve(R"({"Price": 1, "Filters": {"SaveManagerFilter": {"Content": [
        {"AllKeyValuePairs": [{"Key": "LEVEL", "ExpectedValue": 2}], "Overrides": {"Price": 2}}]}}})");
    // Saving the value the filter waits for changes nothing by itself; the price moves only when
    // the filters are evaluated again.
    Store().Save("LEVEL", 2);
    EXPECT_EQ(m_Shop.price, 1);
    FilterStatusHandler::UpdateFilterStatuses();
    // The update count stays at 1, so listeners of Updated are not told that a filter changed the
    // values.
    EXPECT_EQ(std::pair(m_Shop.price, m_Shop.updates), std::pair(2, 1));
}

TEST_F(Configuration, TheStartUpStepLoadsTheGamesValuesEvenAfterAnEarlyRead) {
    ConfigurationManager& values = ConfigurationManager::Instance();
    // This read creates the manager before any start-up step has run and gets the caller's
    // default. The steps must still fill the same instance afterwards.
    EXPECT_EQ(values.GetIntValue("DailyManiChallengesLimit", 0), 0);
    for (const char* step : {"Initialization/Steps/SaveManager", "Initialization/Steps/Configuration"})
        Resources::Load<ScriptableInitializer>(step)->Initialize();
    EXPECT_EQ(values.GetIntValue("DailyManiChallengesLimit", 0), 3);
}

TEST_F(Configuration, AChangedMainDocumentEndsAnExperiment) {
    ConfigurationManager& values = ConfigurationManager::Instance();
    values.Initialize();
    // Taken before the switch to the custom file, so the main document can still be served below
    // whatever CurrentConfiguration() returns by then.
    DynamicConfiguration& main = *values.CurrentConfiguration();
    values.UseCustomConfigFile(true);
    values.CurrentConfiguration()->OnDataServerResponse({R"({"Limit": 1})"});
    values.UpdateCustomFile(R"({"Limit": 7})");
    EXPECT_EQ(values.GetIntValue("Limit", 0), 7);

    int seen = 0;
    // Reading inside the handler proves that the new values are already in place when the event
    // fires.
    ConfigurationManager::m_OnConfigManagerInitialized.Add(&values,
                                                           [&] { seen = values.GetIntValue("Limit", 0); });
    // The text "4" is read as the number 4, while "x" is no number and gives the caller's default
    // 6.
    main.OnDataServerResponse({R"({"Limit": "4", "Odd": "x"})"});
    EXPECT_EQ(seen, 4);
    EXPECT_FALSE(values.IsUsingCustomFile());
    EXPECT_EQ(values.GetIntValue("Odd", 6), 6);
}

TEST_F(Configuration, TheCloudDocumentKeepsItsTestAddressBesideTheLiveOne) {
    PlatformSettings::Set("cloudSaving.host", "accounts.test");
    CloudConfiguration cloud;
    // Before anything is served, the staging address is built from the host in the platform
    // settings.
    EXPECT_EQ(cloud.TargetStagingUrl(), "https://accounts.test/staging/login");
    cloud.OnDataServerResponse({R"({"Url": "https://a.test/live", "StagingUrl": "https://a.test/try"})"});
    EXPECT_EQ(cloud.TargetUrl(), "https://a.test/live");
    EXPECT_EQ(cloud.TargetStagingUrl(), "https://a.test/try");
}

TEST(ConfigurationRecords, AUrlFallsBackToTheDefaultEntry) {
    // The test runs as the GOOGLEPLAY platform, so that entry is preferred to "DEFAULT".
    PlatformSpecificUrl link({{"DEFAULT", "d"}, {"GOOGLEPLAY", "g"}});
    EXPECT_EQ(link.Url(), "g");
    // Load() replaces the entries. An empty address counts as missing, and the "IOS" entry is not
    // considered here.
    link.Load({{"DEFAULT", "d"}, {"GOOGLEPLAY", ""}, {"IOS", "i"}});
    EXPECT_EQ(link.Url(), "d");
    // A number is not converted to text; the result is empty.
    link.Load({{"DEFAULT", 1}});
    EXPECT_EQ(link.Url(), "");
}

TEST(ConfigurationRecords, CreativesArePickedInProportionToTheirWeights) {
    // The entry without a weight counts as 100, so "a" should get 100 of 400, or 1000 of 4000
    // picks. The 5 is no table and is skipped.
    auto uris = ConfigURIs::FromArrayList(*VeltoJson::arrayListFromJson(
        R"([{"URI": "never", "Weight": 0}, {"URI": "a"}, 5, {"URI": "b", "Weight": 300}])"));
    // A fixed seed makes the picks repeatable, so the tolerance of 100 cannot fail by chance from
    // run to run.
    Random::Seed(1);
    std::map<std::string, int> picks;
    for (int i = 0; i < 4000; ++i) {
        uris.CalculateWeightedCreative();
        ++picks[uris.WeightSelectedURI.value_or("none")];
    }
    EXPECT_NEAR(picks["a"], 1000, 100);
    // Also shows that the entry of weight 0 was never picked and that each round picked something.
    EXPECT_EQ(picks["a"] + picks["b"], 4000);
}

} // namespace
} // namespace plumette
