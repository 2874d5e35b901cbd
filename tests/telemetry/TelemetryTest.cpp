/*
 * Checks the way of telemetry events from the logging call through the queue and the filter to the
 * analytics client, together with the settings, user properties and referrer details around it.
 * The fixture sees events at two points: a listener copies each one as it is logged, and the
 * client's log file shows what got through. Start decides by its arguments whether the client is
 * enabled and whether events have to wait, and raising the server's answer releases those that do.
 * Tests that need saved data or services set them up before they read a property.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "content/localisation/LocalizationService.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/menu/progression/RewardService.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Preferences.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "telemetry/analytics/AmplitudeConfiguration.h"
#include "telemetry/analytics/AmplitudeTelemetryService.h"
#include "telemetry/core/TelemetryServiceManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"
#include "telemetry/producers/GooglePlayTelemetry.h"
#include "toolkit/timing/UpdateRunner.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

using Texts = std::vector<std::string>;

class Telemetry : public testing::Test {
protected:
    Telemetry() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { m_Logged.push_back(event); });
    }

    // The settings asset is written before Load, which needs it, and the reachability is given
    // before both start calls, as it decides whether events wait for the server. The doubled
    // braces are fmt's way to write single ones.
    static void Start(bool online, bool enabled = true) {
        AddTestAsset(
            "configs/Configs/Amplitude.json",
            fmt::format(
                R"({{"Enabled": {}, "TelemetryEnabled": true, "DebugLogging": true, "TelemetryBlacklist": ["Secret"]}})",
                enabled));
        VeltoInternetReachability::Instance().InternetIsReachableCallback(online ? "true" : "false");
        VeltoTelemetry::Initialize();
        AmplitudeWrapper::Load();
    }

    static void ServerAnswers() {
        AmplitudeWrapper::Configuration().ServerResponseReceived.Raise(AmplitudeWrapper::Configuration());
    }

    /// The name of each such call that reached the client, followed by its parameter "n".
    static Texts ClientCalls(const std::string& call) {
        Texts calls;
        for (const auto& line : Split(Files::Read(AnalyticsClient::LogFile()).value_or(""), "\n")) {
            // Lines that record another call are passed over. An event named Early with n = 3
            // becomes "Early3", and one without n keeps its bare name. With no log file the list
            // is empty.
            if (const Value record = VeltoJson::jsonDecode(line); record.Member("call") == call)
                calls.push_back(record.Member("name").ToString() +
                                record.Member("value").Member("n").ToString());
        }
        return calls;
    }

    TestPlatform m_Platform{R"(device: {installReferrer: '{"installreferrer": "shop"}'})"};
    LogCapture m_Log;
    std::vector<sQueuedEvent> m_Logged;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(Telemetry, OnlineTheFirstEventsWaitForTheServer) {
    // One object serves all 25 events, so the list at the end matches only if each logged event
    // keeps the value that n had at the time.
    TelemetryEvent reused("Early");
    SaveManager::PrewarmInstance();
    Texts expected{"FirstLaunch"};
    for (int i = 0; i < 25; ++i) {
        // Events 0 to 9 are logged before the service is initialized, 10 to 24 after it.
        if (i == 10)
            Start(true);
        reused.AddParameter("n", i);
        VeltoTelemetry::LogEvent(reused);
        expected.push_back(fmt::format("Early{}", i));
    }
    EXPECT_FALSE(Files::Exists(AnalyticsClient::LogFile()));

    ServerAnswers();
    // A second answer must not send the waiting events again.
    ServerAnswers();
    // The list has 26 names here, FirstLaunch and Early0 to Early24. Cut to 21 it ends with
    // Early19: the last five events do not reach the client, and NewInstall follows directly.
    expected.resize(21);
    expected.push_back("NewInstall");
    EXPECT_EQ(ClientCalls("event"), expected);
    EXPECT_EQ(ClientCalls("add"), Texts{"TOTAL_NB_SESSIONS"});
    EXPECT_TRUE(AnalyticsClient::Instance().ChildDirectedControls);
    EXPECT_EQ(AnalyticsClient::Instance().TrackingOptions.size(), 8u);
}

TEST_F(Telemetry, OfflineEventsGoStraightThroughTheFilter) {
    Start(false);
    // This name is in the blacklist that Start writes, so it is absent from the client's calls
    // below.
    VeltoTelemetry::LogEvent("Secret");
    // The dots split the name into A, two empty parts and B, and each empty part becomes UNKNOWN.
    VeltoTelemetry::LogEvent("A...B");
    EXPECT_EQ(ClientCalls("event"), Texts{"A.UNKNOWN.UNKNOWN.B"});
    EXPECT_TRUE(Contains(Files::ReadOrThrow(AnalyticsClient::LogFile()), R"("PLATFORM":"Google")"));

    // With no service active the next event has nowhere to go, so the client's count stays at 1.
    TelemetryServiceManager::UpdateActiveServices({}, false);
    VeltoTelemetry::LogEvent("Unheard");
    EXPECT_EQ(ClientCalls("event").size(), 1u);
}

TEST_F(Telemetry, ADisabledClientGetsNothing) {
    Start(true, false);
    // One event comes before the answer and one after it, so both the waiting and the direct way
    // are shown to write nothing.
    VeltoTelemetry::LogEvent("Before");
    ServerAnswers();
    VeltoTelemetry::LogEvent("After");
    EXPECT_FALSE(AmplitudeWrapper::Initialized());
    EXPECT_FALSE(Files::Exists(AnalyticsClient::LogFile()));
}

TEST_F(Telemetry, ADebugEventAddsItsTypeToTheCallersOwnParametersUnlessTheyNameOne) {
    TelemetryParameters parameters{{"n", "1"}};
    VeltoTelemetry::LogDebug("X", parameters);
    EXPECT_EQ(parameters, (TelemetryParameters{{"n", "1"}, {"TYPE", "X"}}));
    TelemetryParameters named{{"TYPE", "Y"}};
    VeltoTelemetry::LogDebug("X", named);
    VeltoTelemetry::LogDebug("Z");
    ASSERT_EQ(m_Logged.size(), 3u);
    // The call has changed this map, so the comparison also shows that the event was logged with
    // the TYPE in it.
    EXPECT_EQ(m_Logged[0].Parameters, parameters);
    EXPECT_EQ(m_Logged[1].Parameters, (TelemetryParameters{{"TYPE", "Y"}}));
    EXPECT_EQ(m_Logged[2].Parameters, (TelemetryParameters{{"TYPE", "Z"}}));
}

TEST_F(Telemetry, AParameterWithoutAValueWaitsInTheQueueAndReachesTheClientAsNullNotAsEmptyText) {
    Start(true);
    TelemetryEvent closed("Closed");
    closed.AddParameter("reason", std::nullopt);
    closed.AddParameter("options", "");
    closed.AddParameter("step", TelemetryValue("NAIL_POLISH"));
    VeltoTelemetry::LogEvent(closed);
    ASSERT_EQ(m_Logged.back().EventName, "Closed");
    EXPECT_EQ(m_Logged.back().Parameters.at("reason"), std::nullopt);
    EXPECT_EQ(m_Logged.back().Parameters.at("options"), "");

    ServerAnswers();
    // Compared as raw text, since ClientCalls gives just the name and n and could not tell null
    // from empty text. The keys stand in the order in which they were added.
    EXPECT_TRUE(Contains(Files::ReadOrThrow(AnalyticsClient::LogFile()),
                         R"("name":"Closed","value":{"reason":null,"options":"","step":"NAIL_POLISH"}})"));
}

TEST_F(Telemetry, TheDeviceLocationIsTheRegionOfTheDevicesLocaleEvenWhenItHasNone) {
    const auto location = [] { return TelemetryServiceManager::GetUserProperty("DEVICE_LOCATION"); };
    // Read before the localisation service is set, which gives the fallback "Unknown"; a locale
    // without a region gives an empty text instead.
    EXPECT_EQ(location(), "Unknown");
    SaveManager::PrewarmInstance();
    CoreServices::Set<ILocalizationService>(std::make_shared<LocalizationService>());
    for (const auto& [tag, region] : StringTable{{"fr-CA", "CA"}, {"fr", ""}, {"es-419", "419"}}) {
        // Nothing but the locale changes between the reads, so the property has to be worked out
        // at each read and not kept from the first.
        DeviceInfo::Facts().locale = tag;
        EXPECT_EQ(location(), region) << tag;
    }
}

TEST_F(Telemetry, TheReferrerIsFetchedOnceAndMalformedDetailsCountAsNone) {
    // If these unreadable details counted as an answer, nothing would be fetched and "shop" would
    // not arrive.
    Preferences::SetString(GooglePlayInstallReferrerClient::kDetailsKey, "{broken");
    GooglePlayTelemetry firstStart;
    firstStart.LogInstallReferrerDetails();
    EXPECT_TRUE(m_Logged.empty());
    StepFrames(2);
    // No frame is stepped after this call, so what the new object logs must come at once, from the
    // details that the first one kept.
    GooglePlayTelemetry().LogInstallReferrerDetails();
    ASSERT_EQ(m_Logged.size(), 2u);
    EXPECT_EQ(m_Logged[1].Parameters.at("InstallReferrer"), "shop");
}

TEST(InstallReferrer, DetailsThatTheStoreGivesAreKeptEvenWhenTheyCannotBeRead) {
    const TestPlatform platform(R"(device: {installReferrer: '{"installreferrer": broken'})");
    std::vector<sQueuedEvent> logged;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener,
                                      [&logged](const sQueuedEvent& event) { logged.push_back(event); });
    GooglePlayTelemetry telemetry;
    telemetry.LogInstallReferrerDetails();
    StepFrames(2);
    EXPECT_EQ(Preferences::GetString(GooglePlayInstallReferrerClient::kDetailsKey),
              R"({"installreferrer": broken)");
    EXPECT_TRUE(logged.empty());
}

TEST(AnalyticsSettings, AnEmptyDocumentLeavesThemAsTheyWere) {
    const TestPlatform platform;
    // Derives only to open the base's loader to the test.
    struct Settings : AmplitudeConfiguration {
        using AmplitudeConfiguration::LoadFromJsonFile;
    } settings;
    const auto load = [&settings](std::string_view text) {
        JSONFile document;
        document.ParseData(text);
        settings.LoadFromJsonFile(document);
    };
    load(R"({"Enabled": true, "ApiKey": "k", "UseID": false, "TelemetryBlacklist": ["Secret"],
             "TrackingOptions": {"disableCity": false}})");
    // A loader that put absent keys back to their defaults would lose the values of the first
    // document here.
    load("{}");
    EXPECT_TRUE(settings.Enabled);
    EXPECT_EQ(settings.ApiKey, "k");
    EXPECT_FALSE(settings.UseID);
    EXPECT_EQ(settings.TelemetryBlacklist, std::vector<std::string>{"Secret"});
    EXPECT_FALSE(settings.TrackingOptions.at("disableCity"));
}

TEST(TelemetrySettings, TheirTextsAndServicesAreNoneUntilADocumentGivesThemAndAServedNullIsNone) {
    const TestPlatform platform;
    struct Settings : VeltoTelemetryWrapperConfiguration {
        using VeltoTelemetryWrapperConfiguration::LoadFromJsonFile;
    } settings;
    EXPECT_EQ(settings.AppNameLocalizationKey, std::nullopt);
    EXPECT_EQ(settings.EmailRecipient, std::nullopt);
    EXPECT_EQ(settings.ListOfServices, std::nullopt);

    JSONFile document;
    document.ParseData(R"({"AppTitleLocalizationKey": null, "ListOfServices": []})");
    settings.LoadFromJsonFile(document);
    EXPECT_EQ(settings.AppNameLocalizationKey, std::nullopt);
    // The document names no recipient, yet loading fills in a default, unlike the title key, whose
    // null stays none.
    EXPECT_EQ(settings.EmailRecipient, "telemetry@velto.example");
    // An empty list is a value of its own, not the same as having no list.
    EXPECT_EQ(settings.ListOfServices, std::vector<std::string>{});
    TelemetryServiceManager::UpdateActiveServices({}, true);
}

TEST_F(Telemetry, ANailEventTimesItsWorkAndRoundsHalvesToEven) {
    UpdateRunner::CreateInstance();
    NailTelemetryEvent nail("Nail");
    nail.SetStartTime(true);
    nail.SetStartTime(false);
    StepSeconds(3);
    nail.SetStopTime();
    // These seconds come after the stop and must not count: the duration stays 3, not 6.
    StepSeconds(3);
    nail.NailAttempts = 2;
    nail.LogEvent(true, "CompleteNail", true, false);
    EXPECT_EQ(m_Logged.back(),
              (sQueuedEvent{"CompleteNail", {{"nb_nail_attempts", "2"}, {"duration", "3"}}}));
    // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves up would give 3. As
    // the name passed below is empty, the event uses the one it was made with.
    nail.SetStartTime(2.5f);
    nail.LogEvent(false, "", true, true);
    EXPECT_EQ(m_Logged.back(), (sQueuedEvent{"Nail", {{"duration", "2"}}}));
}

TEST_F(Telemetry, CountersAreSavedAndReportedAgainAtStart) {
    PlumetteServices::Set<FtuxService>(std::make_shared<FtuxService>());
    PlumetteServices::Set<ProgressionService>(
        std::make_shared<ProgressionService>(std::make_shared<RewardService>()));
    CustomUserProperties::IncreaseManicurePhotosTaken();
    // The result is the total of both kinds: one manicure photo before and one pedicure photo now
    // make 2, while the pedicure property below counts 1.
    EXPECT_EQ(CustomUserProperties::IncreasePedicurePhotosTaken(), 2);
    CustomUserProperties::FtuxComplete();
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("ftux_complete"), "true");

    // Removed so that the value read below can only come from Initialize, which reports the saved
    // counter again.
    TelemetryServiceManager::RemoveUserProperty("TOTAL_NB_PEDICURE_PHOTOS");
    CustomUserProperties::Initialize();
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("TOTAL_NB_PEDICURE_PHOTOS"), "1");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("FTUX_COMPLETE"), "True");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("ONBOARDING_COMPLETE"), "True")
        << "the onboarding levels never read active";
}

} // namespace
} // namespace plumette
