/*
 * Checks how the advertisement documents are read: single entries, the wrapper's document, the
 * helper's document and the master key records. Documents are served as JSON text straight to the
 * configuration objects, and the tests then read the accessors and the captured log. Several tests
 * serve more than one document to the same object, because what a field does when a later document
 * leaves it out is part of what they check: some fields return to a default and others keep their
 * last value.
 */
#include "ads/config/AdWrapperConfiguration.h"
#include "ads/config/AdvertisementHelperConfiguration.h"
#include "ads/config/MasterKey.h"
#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "data/server/DataServerRequest.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

/// Takes documents as the data server would hand them over.
template <class Base>
class Served : public Base {
public:
    // The base depends on the template parameter, so its method is found only through this->.
    void Serve(std::string json) { this->OnDataServerResponse({std::move(json)}); }
};

class AdConfiguration : public testing::Test {
protected:
    // Keeps the order and any repeats, since the tests check both.
    static std::vector<std::string> LocationNames(const AdWrapperConfiguration& configuration) {
        std::vector<std::string> names;
        for (const AdEntry& entry : configuration.Locations())
            names.push_back(entry.Location);
        return names;
    }

    // Declared first, so the platform is there before the log and the configurations are built and
    // goes away after them.
    TestPlatform m_Platform;
    LogCapture m_Log;
    Served<IronSourceAdConfiguration> m_Wrapper;
    Served<AdvertisementHelperConfiguration> m_Helper;
};

TEST_F(AdConfiguration, AnEntryStartsFromTheTemplateAndReadsWhatItHas) {
    // A null table gives the template itself and is no error.
    const AdEntry empty = AdEntry::FromHashtable(nullptr);
    EXPECT_EQ(empty, AdEntry::Empty);
    // The left tuple holds strings and the right one literals; the comparison goes element by
    // element, so it compares the text and not pointers.
    EXPECT_EQ(
        std::tuple(empty.Location, empty.Type, empty.CloseButtonTimer, empty.Enabled, empty.CurrencyType),
        std::tuple("Default", "Video", 5, false, "None"));

    const AdEntry entry = AdEntry::FromHashtable(ValueTable{{"Location", "MainMenu"},
                                                            {"Type", "Interstitial"},
                                                            {"Id", 12},
                                                            {"Enabled", true},
                                                            {"PaidFrequency", "3"},
                                                            {"Priority", ""},
                                                            {"CurrencyValue", 2.0},
                                                            {"EntryPoint", "Menu"},
                                                            {"ShowExitGate", false},
                                                            {"RequiredKeys", ValueTable{{"A", true}}}});
    // Numbers may come as text, so "3" gives 3, and the real 2.0 gives a whole 2. The reverse does
    // not hold: the number 12 is not taken as the text of an id.
    EXPECT_EQ(std::tuple(entry.Location, entry.Type, entry.Id, entry.Enabled, entry.PaidFrequency,
                         entry.Priority, entry.CurrencyValue),
              std::tuple("MainMenu", "Interstitial", "", true, 3, 0, 2));
    // Never read from an entry.
    EXPECT_EQ(std::tuple(entry.EntryPoint, entry.ShowExitGate), std::tuple("Default", true));
    EXPECT_EQ(entry.RequiredKeys, (ValueTable{{"A", true}}));
    EXPECT_EQ(entry.ToHashtable().size(), 22u);

    // A value that cannot be converted throws and does not fall back to the template: the text
    // "true" is no bool, and "often" is no number.
    EXPECT_THROW(AdEntry::FromHashtable(ValueTable{{"Enabled", "true"}}), InvalidCast);
    EXPECT_THROW(AdEntry::FromHashtable(ValueTable{{"PaidFrequency", "often"}}), InvalidCast);
}

TEST_F(AdConfiguration, TheTypeIsNamedInExactCase) {
    AdEntry entry;
    for (const auto& [text, type] : {std::pair("Interstitial", AdType::Interstitial),
                                     {"Reward", AdType::Reward},
                                     {"HubButton", AdType::HubButton},
                                     {"None", AdType::None}}) {
        entry.Type = text;
        EXPECT_EQ(AdExtensions::AdType(entry), type);
    }
    // Another case or a longer word is as unknown as no name at all. AdType throws for it, while
    // TryAdType reports it as an empty optional for callers that can go on without a type.
    for (const char* unknown : {"interstitial", "Rewarded", ""}) {
        entry.Type = unknown;
        EXPECT_THROW(AdExtensions::AdType(entry), std::invalid_argument) << unknown;
        EXPECT_EQ(AdExtensions::TryAdType(entry), std::nullopt);
    }
    // Cuts toward zero: rounding down would give -3 here, and rounding to the nearest would give
    // 1e9 + 1 below.
    EXPECT_EQ(AdExtensions::TruncateDouble(-2.7), -2);
    EXPECT_EQ(AdExtensions::TruncateDouble(1e9 + 0.9), 1e9);
}

TEST_F(AdConfiguration, RequiredKeysHoldOnlyForStoredValuesThatMatch) {
    AdEntry entry;
    // An entry without required keys has nothing that could fail.
    EXPECT_TRUE(entry.CheckRequiredKeys());
    entry.RequiredKeys = {{"PAID", true}};
    EXPECT_FALSE(entry.CheckRequiredKeys());
    SaveManager::Instance().Save("PAID", true);
    EXPECT_TRUE(entry.CheckRequiredKeys());
    // The key exists but its value differs, so being stored is not enough.
    SaveManager::Instance().Save("PAID", false);
    EXPECT_FALSE(entry.CheckRequiredKeys());

    SaveManager& store = SaveManager::Instance();
    store.Save("NAME", "Plum");
    store.Save("LEVEL", 4);
    store.Save("RATIO", 0.5f);
    // The stored whole number 4 matches both 4.0 and the text "4", so the kinds need not be the
    // same. 0.5 is exact in float and in double, which lets that row compare equal. A list matches
    // no stored number, and "MISSING" fails because it was never stored.
    for (const auto& [key, expected, holds] : {std::tuple("NAME", Value("Plum"), true),
                                               {"NAME", Value("Pear"), false},
                                               {"LEVEL", Value(4.0), true},
                                               {"LEVEL", Value("4"), true},
                                               {"LEVEL", Value(5), false},
                                               {"RATIO", Value(0.5), true},
                                               {"RATIO", Value(ValueList{}), false},
                                               {"MISSING", Value(""), false}}) {
        entry.RequiredKeys = {{key, expected}};
        EXPECT_EQ(entry.CheckRequiredKeys(), holds) << key << " " << expected.ToString();
    }
    // All keys must hold: the name matches, but 3 against the stored 4 fails the whole entry.
    entry.RequiredKeys = {{"NAME", "Plum"}, {"LEVEL", 3}};
    EXPECT_FALSE(entry.CheckRequiredKeys());
}

TEST_F(AdConfiguration, AWrapperDocumentReadsTheOlderSpellingAndRewritesItsLocations) {
    // Even before a document is served there is one entry, made from the template.
    EXPECT_THAT(LocationNames(m_Wrapper), ElementsAre("Default"));
    m_Wrapper.Serve(R"({"Enabled": true, "SDKPrimaryID": "key", "IntersitialsFirstRun": true})");
    EXPECT_TRUE(m_Wrapper.Enabled() && m_Wrapper.InterstitialsFirstRun());
    EXPECT_EQ(m_Wrapper.SDKPrimaryID(), "key");
    // The older spelling still sets the value, but it leaves a warning in the log.
    EXPECT_TRUE(m_Log.Contains("old, incorrect spelling of 'IntersitialsFirstRun'"));
    EXPECT_THAT(LocationNames(m_Wrapper), ElementsAre("Default"));
    EXPECT_EQ(m_Wrapper.Locations()[0].Type, "Video");
    EXPECT_EQ(std::tuple(m_Wrapper.AdHandlerWaitTime(), m_Wrapper.AdHandlerCleanupTimer(),
                         m_Wrapper.PreloadRequired(), m_Wrapper.AdQualityLogLevel()),
              std::tuple(10, 30, true, 1));

    // Cleared so that the checks below see only what the next documents log.
    m_Log.lines.clear();
    m_Wrapper.Serve(R"({"InterstitialsFirstRun": false, "IntersitialsFirstRun": true, "ShowExitGate": false,
        "IgnoreTimeLocations": ["Launch"],
        "Locations": [{"Location": "MainMenu", "EntryPoint": "Menu", "Type": "Interstitial"}, 7,
                      {"Location": "NailStep", "ShowExitGate": true}]})");
    // With both spellings present the right one wins, and the older one is neither used nor
    // reported.
    EXPECT_FALSE(m_Wrapper.InterstitialsFirstRun());
    EXPECT_FALSE(m_Log.Contains("IntersitialsFirstRun"));
    // The 7 is no table, so it becomes a template entry named "Default" and keeps its place
    // between the other two.
    EXPECT_THAT(LocationNames(m_Wrapper), ElementsAre("MainMenu", "Default", "NailStep"));
    // Both fields are set for the whole document after reading: "Menu" and the true of "NailStep"
    // are overwritten, and "ShowExitGate" comes from the top level.
    for (const AdEntry& entry : m_Wrapper.Locations())
        EXPECT_EQ(std::tuple(entry.EntryPoint, entry.ShowExitGate), std::tuple("Interstitial", false));
    EXPECT_THAT(m_Wrapper.IgnoreTimeLocations(), ElementsAre("Launch"));

    // A removed scalar falls back to its default; lists of another kind or left out stay. Without the right
    // spelling the older one is read, and the warning comes even where that is missing too.
    m_Wrapper.Serve(R"({"Locations": "none", "Enabled": false})");
    EXPECT_TRUE(m_Log.Contains("old, incorrect spelling of 'IntersitialsFirstRun'"));
    EXPECT_THAT(LocationNames(m_Wrapper), ElementsAre("MainMenu", "Default", "NailStep"));
    EXPECT_THAT(m_Wrapper.IgnoreTimeLocations(), ElementsAre("Launch"));
    EXPECT_TRUE(m_Wrapper.ShowExitGate());
    // A null differs from a value of the wrong kind: it resets the list to the single template
    // entry, where the text "none" left it alone.
    m_Wrapper.Serve(R"({"Locations": null})");
    EXPECT_THAT(LocationNames(m_Wrapper), ElementsAre("Default"));
}

TEST_F(AdConfiguration, CountriesOfStaticInterstitialsTurnEveryEntryIntoOne) {
    const std::string country = DataServerClient::ClientCountryCode();
    ASSERT_EQ(country.size(), 2u);
    // Picks a code that is sure to differ from the client's, wherever the test runs.
    const std::string other = country == "CA" ? "US" : "CA";
    // The first row lists the client's country in lower case, so a match also shows that case is
    // ignored. In the second row the entry keeps its own type.
    for (const auto& [countries, expected] :
         {std::pair(fmt::format(R"(["{}"])", ToLower(country)), "Interstitial"),
          {fmt::format(R"(["{}"])", other), "Reward"}}) {
        m_Wrapper.Serve(fmt::format(
            R"({{"ShowStaticInterstitialsOnly": {}, "Locations": [{{"Type": "Reward"}}]}})", countries));
        EXPECT_EQ(m_Wrapper.Locations().at(0).Type, expected) << countries;
    }
}

// Locations are compared in exact case, so the lower-case name is added as a second location,
// while the repeated one is dropped with its priority of 2.
TEST_F(AdConfiguration, AddLocationKeepsTheFirstEntryOfALocation) {
    AdEntry entry;
    entry.Location = "MainMenuHubButton";
    entry.Priority = 1;
    m_Wrapper.AddLocation(entry);
    entry.Priority = 2;
    m_Wrapper.AddLocation(entry);
    entry.Location = "mainmenuhubbutton";
    m_Wrapper.AddLocation(entry);
    EXPECT_THAT(LocationNames(m_Wrapper), ElementsAre("Default", "MainMenuHubButton", "mainmenuhubbutton"));
    EXPECT_EQ(m_Wrapper.Locations()[1].Priority, 1);
}

TEST_F(AdConfiguration, OnlyTheServersCopiesOfTheAdDocumentsApply) {
    // Both bundled documents say enabled. Loading them must still leave both objects off, so that
    // the true further down can come only from the served copies.
    AddTestAsset("configs/Configs/AdvertisementHelper.json", R"({"Enabled": true})");
    AddTestAsset("configs/Configs/IronSource.json", R"({"Enabled": true})");
    m_Helper.Load();
    m_Wrapper.Load();
    EXPECT_FALSE(m_Helper.Enabled() || m_Wrapper.Enabled());
    m_Helper.Serve(R"({"Enabled": true})");
    m_Wrapper.Serve(R"({"Enabled": true})");
    EXPECT_TRUE(m_Helper.Enabled() && m_Wrapper.Enabled());
}

TEST_F(AdConfiguration, TheHelperDocumentHasItsDefaultsBeforeAndAfterTheFirstLoad) {
    EXPECT_FALSE(m_Helper.Enabled());
    // The service list is empty until a document arrives; after that a document without the list
    // gives the default service. The other values here hold without any document.
    EXPECT_TRUE(m_Helper.AdServices().empty());
    EXPECT_EQ(m_Helper.TimedAdInterval(), 60);
    EXPECT_EQ(m_Helper.AdPriorityType(), PriorityType::WATERFALL);
    EXPECT_EQ(m_Helper.ListOfDisabledLocations().size(), 6u);

    m_Helper.Serve(R"({"Enabled": true})");
    EXPECT_TRUE(m_Helper.Enabled());
    // The default goes through the same change to upper case as names from a document.
    EXPECT_THAT(m_Helper.AdServices(), ElementsAre("DEFAULTSERVICE"));
    EXPECT_EQ(std::tuple(m_Helper.AdulthoodAge(), m_Helper.IntroAdvertisementTimeOutTime(),
                         m_Helper.AdvertisementWarningFrequency(), m_Helper.RemoveStoreAdvertisementText()),
              std::tuple(14, 5, 1, true));
    EXPECT_EQ(m_Helper.WarningViewAction(), AdvertisementAdConfig::eWarningViewAction::NONE);
}

TEST_F(AdConfiguration, TheHelperDocumentReadsServicesOrderRulesAndWarnings) {
    m_Helper.Serve(R"({"ListOfAdServices": ["ironsource", "VeltoNetworkHub"], "PriorityType": "cycle",
        "WarningViewAction": "AGE_GATE", "ChallengeType": 2, "AdvertisementWarningEnabled": true,
        "ConditionalLocations": [{"LocationsCheckedForCondition": ["Launch"], "ServicesToCheck": ["ironsource"]}]})");
    // Service names are turned to upper case, here and in the rules below, so they compare equal
    // however they are written. Location names stay as they are.
    EXPECT_THAT(m_Helper.AdServices(), ElementsAre("IRONSOURCE", "VELTONETWORKHUB"));
    // Unlike the type of an entry, the priority type is read without regard to case.
    EXPECT_EQ(m_Helper.AdPriorityType(), PriorityType::CYCLE);
    EXPECT_EQ(m_Helper.WarningViewAction(), AdvertisementAdConfig::eWarningViewAction::AGE_GATE);
    EXPECT_EQ(m_Helper.ChallengeType(), AgeGate::eChallengeType::BIRTH_YEAR);
    ASSERT_EQ(m_Helper.ConditionalLocations().size(), 1u);
    const auto& rule = m_Helper.ConditionalLocations()[0];
    EXPECT_THAT(rule.LocationsCheckedForCondition, ElementsAre("Launch"));
    EXPECT_THAT(rule.ServicesToCheck, ElementsAre("IRONSOURCE"));
    // A list that the rule leaves out comes from the empty rule.
    EXPECT_EQ(rule.SkipDisplayForTheseLocations,
              AdvertisementAdConfig::ConditionalRule::Empty.SkipDisplayForTheseLocations);

    // The older object form takes the default list; an empty rule list keeps the rules.
    m_Helper.Serve(
        R"({"ListOfAdServices": {"IronSource": 1}, "ConditionalLocations": [], "PriorityType": "2"})");
    // On this path the default name keeps its mixed case, unlike the one that a document without
    // the list gives.
    EXPECT_THAT(m_Helper.AdServices(), ElementsAre("DefaultService"));
    EXPECT_TRUE(m_Log.Contains("ListOfAdservices changed from Hashtable to List"));
    EXPECT_EQ(m_Helper.ConditionalLocations().size(), 1u);
    // "2" is read as the number of a priority type. It is not treated as an unknown name, which
    // would throw as below.
    EXPECT_EQ(m_Helper.AdPriorityType(), PriorityType::WATERFALL);

    // Serving the document raises nothing; the name is looked up when the accessor is called, so
    // the error appears there.
    m_Helper.Serve(R"({"PriorityType": "random"})");
    EXPECT_THROW(m_Helper.AdPriorityType(), std::invalid_argument);
}

TEST_F(AdConfiguration, TheCooldownIsThatOfTheLastLaunchCountReached) {
    // Without the network user's record, the launch count is 0.
    for (const auto& [intervals, seconds, interval] : {std::tuple(R"({"3": 45})", 0, 60),
                                                       {R"({"0": 10, "x": 20})", 20, 80},
                                                       {R"({"0": 5, "1": 60})", 5, 65}}) {
        // Each row needs a new object, because seconds once found outlast the next document.
        Served<AdvertisementHelperConfiguration> helper;
        helper.Serve(fmt::format(R"({{"CooldownIntervals": {}}})", intervals));
        EXPECT_EQ(std::pair(helper.SecondsBetweenInterstitials(), helper.TimedAdInterval()),
                  std::pair(seconds, interval))
            << intervals;
    }
    m_Helper.Serve(R"({"CooldownIntervals": {"0": 10}, "BaseTimedAdCooldown": 30})");
    // No key is reached, so the 10 seconds of the document before remain, while the base left out
    // here returns from 30 to 60: 60 + 10 = 70.
    m_Helper.Serve(R"({"CooldownIntervals": {"4": 1}})");
    EXPECT_EQ(std::pair(m_Helper.SecondsBetweenInterstitials(), m_Helper.TimedAdInterval()),
              std::pair(10, 70));
}

TEST_F(AdConfiguration, AMasterKeyRecordChecksItsDigest) {
    const std::string salt = AdKeyEncryption::SaltFor("MasterKeys/ironsource");
    // The digest covers the ids joined in their order, "a" and "b" to "ab", with a salt that
    // depends on the record's path.
    const std::string digest = AdKeyEncryption::Digest("ab", salt);
    EXPECT_EQ(digest.size(), 128u);
    AddTestAsset("configs/MasterKeys/ironsource.json",
                 fmt::format(R"({{"ids": ["a", "b"], "hash": "{}"}})", digest));
    // The path is given without the leading "configs/" and without the extension, both of which
    // the asset has.
    MasterKey key("MasterKeys/ironsource");
    ASSERT_TRUE(key.IsSupported());
    key.Load();
    EXPECT_TRUE(key.SecuritySignMatch());
    EXPECT_THAT(key.AppKeys(), ElementsAre("a", "b"));
    // The same record no longer matches when it is loaded with another argument, so the match is
    // worked out anew by each load.
    key.Load("other");
    EXPECT_FALSE(key.SecuritySignMatch());
    EXPECT_FALSE(MasterKey("MasterKeys/none").IsSupported());
}

} // namespace
} // namespace plumette
