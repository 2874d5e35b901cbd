/*
 * Checks who may see advertisements and what stands before them: age, warnings, gates, the
 * parents' switch and the country. Most tests hand a JSON document to the helper's configuration
 * as a server answer, set the store or the clock, and then ask the helper. The country tests
 * instead fill the store before the run starts, because the country stored at that moment is what
 * later answers are compared with.
 */
#include "ads/AdTestNetwork.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerClient.h"
#include "platform/device/Clock.h"

namespace plumette::testads {
namespace {

using Action = AdvertisementAdConfig::eWarningViewAction;

/// A network of the studio's own, which the parents may switch off.
class HouseAdWrapper : public TestAdWrapper {
public:
    // This answer is what separates the studio's service from a plain TestAdWrapper in the test of
    // the parents' switch.
    bool IsAdsSDK() const override { return false; }
};

class AdAudience : public AdRoad {
protected:
    // Goes straight to the response handler, so a test can replace the document as often as it
    // likes without a request.
    static void Answer(const std::string& document) {
        AdvertisementHelper::Configuration().OnDataServerResponse({.Data = document});
    }
    static SaveManager& Store() { return SaveManager::Instance(); }
};

TEST_F(AdAudience, AChildIsUnderageUntilTheAdulthoodAgeByTheStoredBirthYear) {
    Answer(R"({"Enabled": true, "AdulthoodAge": 14})");
    Clock::Set(DateTime(2024, 6, 1, 12));
    // No birth year is stored yet, and that counts as under age.
    EXPECT_TRUE(AdvertisementHelper::IsUnderage());
    // 2024 - 2010 is 14, which reaches the adulthood age exactly; the limit itself is no longer
    // under age.
    Store().Save(AgeGate::BIRTHYEAR, 2010);
    EXPECT_FALSE(AdvertisementHelper::IsUnderage());
    AdvertisementHelper::UpdateUnderageStatus();
    // The default is true, so a false can only come from a stored flag.
    EXPECT_FALSE(Store().Load(AgeGate::UNDERAGE, true));
    // One year back makes 2023 - 2010 = 13. The flag was stored as false just before, yet the
    // answer turns with the clock.
    Clock::Set(DateTime(2023, 12, 31, 12));
    EXPECT_TRUE(AdvertisementHelper::IsUnderage());
    EXPECT_EQ(AdvertisementHelper::AdulthoodAge(), 14);
}

TEST_F(AdAudience, TheWarningFollowsItsSwitchOnceAndFrequency) {
    // Outside a show request no attempt is counted, so the attempt is 0.
    for (const auto& [options, shown] :
         {std::pair(R"("AdvertisementWarningEnabled": false)", false),
          {R"("AdvertisementWarningEnabled": true)", true},
          {R"("AdvertisementWarningEnabled": true, "AdvertisementWarningFrequency": 2)", true},
          {R"("AdvertisementWarningEnabled": true, "AdvertisementWarningFrequency": 0)", false},
          {R"("AdvertisementWarningEnabled": true, "AdvertisementWarningShowOnce": true)", false}}) {
        // Doubled braces are literal ones for fmt, so only the inner pair is filled with the
        // options.
        Answer(fmt::format(R"({{"Enabled": true, {}}})", options));
        EXPECT_EQ(AdvertisementHelper::ShouldShowAdvertisementWarning(), shown) << options;
    }
}

TEST_F(AdAudience, TheWarningActionAndGateComeFromTheDocument) {
    Answer(
        R"({"Enabled": true, "WarningViewAction": "MESSAGE_BOX_AGE_GATE", "ChallengeType": "CUSTOM_MIXED_AUDIENCE_GATE",
               "ExitOnAdvertisementAgeGateFail": true, "RemoveAdsBannerOverrideKey": "NoBanner",
               "IntroAdvertisementTimeOutTime": 8})");
    // The three questions about the message box exclude each other here: the gate after the box is
    // the one that holds for MESSAGE_BOX_AGE_GATE.
    EXPECT_TRUE(AdvertisementHelper::ShouldShowAgeGateAfterMessageBox());
    EXPECT_FALSE(AdvertisementHelper::ShouldShowMessageBox() ||
                 AdvertisementHelper::ShouldShowMessageBoxAfterAgeGate());
    EXPECT_EQ(AdvertisementHelper::GetFlowAction(), "GO_TO_MIXED_AUDIENCE_AGE_GATE");
    EXPECT_TRUE(AdvertisementHelper::ShouldExitOnAgeGateFailure());
    // The document does not mention this one; leaving on a failed gate does not imply removing the
    // advertisements.
    EXPECT_FALSE(AdvertisementHelper::ShouldRemoveAdvertisementOnAgeGateFail());
    EXPECT_TRUE(AdvertisementHelper::ShouldShowStoreBanner());
    EXPECT_EQ(AdvertisementHelper::RemoveAdsBannerOverrideKey(), "NoBanner");
    EXPECT_EQ(AdvertisementHelper::IntroAdvertisementTimeOutTime(), 8);
    EXPECT_TRUE(AdvertisementHelper::FullScreenCloseButtonEnabled());

    // The action may also come as a number, and 4 means the gate first and the box after it, the
    // reverse of the document above.
    Answer(R"({"Enabled": true, "WarningViewAction": 4, "ChallengeType": "AGE"})");
    EXPECT_EQ(AdvertisementHelper::GetWarningViewAction(), Action::AGE_GATE_MESSAGE_BOX);
    EXPECT_EQ(AdvertisementHelper::GetFlowAction(), "GO_TO_AGE_GATE");
}

TEST_F(AdAudience, ParentsMaySwitchOffOnlyTheStudiosOwnAdsAndOnlyAsAdultsUnderAnAgeChallenge) {
    Answer(R"({"Enabled": true, "CanToggleAdvertisement": true})");
    // The document allows the switch, but no service of the studio's own has been registered by
    // this test yet.
    EXPECT_FALSE(AdvertisementHelper::CanToggleAdvertisement());
    AdWrapper::RegisterService<HouseAdWrapper>("HOUSE");
    EXPECT_TRUE(AdvertisementHelper::CanToggleAdvertisement());

    Answer(R"({"Enabled": true, "CanToggleAdvertisement": true, "ChallengeType": "AGE"})");
    // An age challenge adds a condition: without a stored birth year the user counts as under age.
    EXPECT_FALSE(AdvertisementHelper::CanToggleAdvertisement());
    // Counted back from the clock, so the user is an adult in whatever year the test runs.
    Store().Save(AgeGate::BIRTHYEAR, Clock::Now().Year() - 30);
    EXPECT_TRUE(AdvertisementHelper::CanToggleAdvertisement());
    // Age and service still fit here; the missing permission alone turns the answer.
    Answer(R"({"Enabled": true, "ChallengeType": "AGE"})");
    EXPECT_FALSE(AdvertisementHelper::CanToggleAdvertisement());

    Answer(R"({"Enabled": true, "CanToggleAdvertisement": true})");
    // One network that keeps TestAdWrapper's own answer to IsAdsSDK is enough to take the switch
    // away, although nothing has removed the house service.
    AdWrapper::RegisterService<TestAdWrapper>("NETWORK");
    EXPECT_FALSE(AdvertisementHelper::CanToggleAdvertisement());
}

TEST_F(AdAudience, TheMixedAudienceGateFollowsTheCountryLists) {
    const std::string country = DataServerClient::ClientCountryCode();
    for (
        const auto& [filters, enabled] :
        {std::pair(std::string("{}"), true),
         {fmt::format(R"({{"EnabledMixedAudienceAgeGate": {{"Countries": ["{}"]}}}})", country), true},
         {R"({"EnabledMixedAudienceAgeGate": {"Countries": ["ZZ"]}, "DisabledMixedAudienceAgeGate": {"Countries": []}})",
          false},
         {fmt::format(R"({{"DisabledMixedAudienceAgeGate": {{"Countries": ["{}"]}}}})", country), false},
         {R"({"DisabledMixedAudienceAgeGate": {"Countries": ["ZZ"]}, "EnabledMixedAudienceAgeGate": {}})",
          true}}) {
        Answer(fmt::format(R"({{"Enabled": true, "FilterActions": {}}})", filters));
        EXPECT_EQ(AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry(), enabled)
            << filters;
    }
    EXPECT_TRUE(AdvertisementHelper::CountriesFilteredByAction("Unknown").empty());
}

class AdCountryChange : public AdRoad {
protected:
    // Runs before the test body, so the stored country is in place when Start is called. The
    // client then counts as being in "US" while the last run ended in "CA".
    AdCountryChange() {
        SaveManager::Instance().Save("_LastCountryInitialized", "CA");
        SaveManager::Instance().Save("LastKnownCountryCode", "US");
    }
};

TEST_F(AdCountryChange, EveryAnswerOfTheRunComparesWithTheCountryItStartedIn) {
    ASSERT_EQ(DataServerClient::ClientCountryCode(), "US");
    SaveManager& store = SaveManager::Instance();
    store.Save(AgeGate::BIRTHYEAR, 2001);
    Start({"A"}, {Entry("MainMenu", "m")});
    // "CA" against "US" is a change, so the birth year goes and the new country is stored.
    EXPECT_FALSE(store.ContainsKey(AgeGate::BIRTHYEAR));
    EXPECT_EQ(store.Load("_LastCountryInitialized", ""), "US");
    // The under-age flag is stored again after the answer: without a birth year the child counts as under
    // age.
    EXPECT_TRUE(store.Load(AgeGate::UNDERAGE, false));

    store.Save(AgeGate::BIRTHYEAR, 2012);
    store.Save("AdvertisementWarningFrequency", 3);
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    Events();
    // One show leaves a 1 under the location's own name, which makes "MainMenu" a location counted
    // in this run. "Launch" below gets its number from the test alone.
    ASSERT_EQ(store.Load("MainMenu", 0), 1);
    store.Save("Launch", 4);

    // The run began in the stored "CA", so a later answer from "US" forgets again.
    AdvertisementHelper::CheckCountryChange("US");
    for (const char* forgotten :
         {"MainMenu", AgeGate::BIRTHYEAR, AgeGate::UNDERAGE, "AdvertisementWarningFrequency"})
        EXPECT_FALSE(store.ContainsKey(forgotten)) << forgotten;
    EXPECT_EQ(store.Load("Launch", 0), 4) << "not counted in this run";

    store.Save(AgeGate::BIRTHYEAR, 2012);
    // The store holds "US" by now, but the run started in "CA". The answer therefore counts as no
    // change: the birth year stays, and only the stored country is rewritten.
    AdvertisementHelper::CheckCountryChange("CA");
    EXPECT_EQ(store.Load(AgeGate::BIRTHYEAR, 0), 2012);
    EXPECT_EQ(store.Load("_LastCountryInitialized", ""), "CA");

    // Neither of these counts as a country, so the stored one and the birth year both stay.
    for (const char* unknown : {"", "XX"})
        AdvertisementHelper::CheckCountryChange(unknown);
    EXPECT_EQ(store.Load("_LastCountryInitialized", ""), "CA");
    EXPECT_EQ(store.Load(AgeGate::BIRTHYEAR, 0), 2012);
}

TEST_F(AdCountryChange, ARunThatStartsInTheAnswersCountryForgetsNothing) {
    // Replaces the "CA" of the fixture. It has to come before Start, which would otherwise see a
    // change and drop the birth year.
    SaveManager::Instance().Save("_LastCountryInitialized", "US");
    SaveManager::Instance().Save(AgeGate::BIRTHYEAR, 2001);
    Start({"A"}, {Entry("MainMenu", "m")});
    StartFacade({"A"});
    EXPECT_EQ(SaveManager::Instance().Load(AgeGate::BIRTHYEAR, 0), 2001);
}

} // namespace
} // namespace plumette::testads
