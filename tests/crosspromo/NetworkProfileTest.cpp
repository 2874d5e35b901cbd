/*
 * Starts the network service as a launch would and checks the record that it keeps, the events
 * that it logs and the request that its API sends. A launch registers the service, loads the
 * profile and then initializes it. The counts live in PersistentData, so Relaunch can tear down
 * the run and the next launch reads them again. A second fixture builds on the launched service to
 * time stays in the background, and a separate test covers the device texts.
 */
#include "crosspromo/network/VeltoNetworkAPI.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/network/VeltoNetworkTelemetry.h"
#include "data/cloud/PersistentData.h"
#include "data/saving/SaveManager.h"
#include "data/time/ValidatedTime.h"
#include "framework/core/Services.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/network/Network.h"
#include "support/TestPlatform.h"
#include "support/TestServices.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;

class NetworkProfile : public Test {
protected:
    // Listens before a launch, because FirstInstall and Reinstall are already logged by the time
    // Launch returns.
    NetworkProfile() {
        VeltoTelemetry::EventLogged().Add(
            &m_Listener, [this](const sQueuedEvent& event) { events.push_back(event.EventName); });
    }

    /// What the network step does at each launch.
    static VeltoNetworkTracking& Launch() {
        // The returned record belongs to the running service, so a test takes a new one after
        // Relaunch.
        const auto service = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(service);
        service->LoadProfile();
        service->Initialize("NailSalon");
        return VeltoNetworkService::User()->UserTelemetry();
    }

    // Reads the saved text and not the live record, which shows that the launch has saved its
    // counts.
    static VeltoNetworkTracking Stored() {
        return JsonConvert::Deserialize<VeltoNetworkTracking>(PersistentData::LoadString("VeltoNetwork"));
    }

    void Relaunch() {
        // The quit is announced while the objects still exist, then they go at once with no frame
        // between, and only then does the platform restart. Clearing the events leaves those of
        // the next launch alone in the list.
        World::NotifyQuit();
        DestroyObjects();
        m_Platform.Restart();
        events.clear();
    }

    static void DestroyObjects() {
        for (const auto& root : Scenes::AllRoots())
            DestroyNow(root);
    }

    static std::string Today() { return ValidatedTime::UtcTime().Date().ToString("yyyy-MM-dd"); }

    TestPlatform m_Platform;
    LogCapture m_Log;
    // Stands before m_Listener and is therefore destroyed after it, so no handler can write to a
    // list that is gone.
    std::vector<std::string> events;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(NetworkProfile, FirstLaunchCountsOneInstallAndTheNextOneMoreLaunch) {
    const VeltoNetworkTracking& first = Launch();
    EXPECT_EQ(first.TotalNbInstall, 1);
    EXPECT_EQ(first.TotalNbLaunch, 1);
    EXPECT_EQ(first.InitialInstallDate, Today());
    EXPECT_EQ(first.FirstTimeInstallDate, Today());
    EXPECT_EQ(first.ReInstallDate, std::nullopt);
    EXPECT_EQ(first.NbDaysSinceInitialInstall, 0);
    EXPECT_EQ(first.ProjectID, "NailSalon");
    EXPECT_TRUE(SaveManager::Instance().ContainsKey("VeltoNetworkFirstInstall"));
    EXPECT_EQ(Stored().TotalNbLaunch, 1);
    EXPECT_THAT(events, Contains("FirstInstall"));
    EXPECT_THAT(events, Not(Contains("Launch")));
    // FirstInstall is logged at once, but Launch only after a delay, so time has to pass before it
    // can be seen.
    StepSeconds(2.2f);
    EXPECT_THAT(events, Contains("Launch"));

    Relaunch();
    const VeltoNetworkTracking& second = Launch();
    EXPECT_EQ(second.TotalNbInstall, 1);
    EXPECT_EQ(second.TotalNbLaunch, 2);
    EXPECT_EQ(Stored().TotalNbLaunch, 2);
    EXPECT_THAT(events, Not(Contains(AnyOf("FirstInstall", "Reinstall"))));
}

TEST_F(NetworkProfile, ARecordThatSurvivedTheInstallCountsAReinstall) {
    // A record without the VeltoNetworkFirstInstall mark in the save is how a reinstall looks:
    // installs go from 1 to 2 and launches from 7 to 8. The word uNkNoWn counts as no date, so the
    // initial date becomes today.
    PersistentData::SaveString("VeltoNetwork",
                               R"({"TotalNbInstall": 1, "TotalNbLaunch": 7, "InitialInstallDate": "uNkNoWn",
                                   "FirstTimeInstallDate": ""})");
    const VeltoNetworkTracking& record = Launch();
    EXPECT_EQ(record.TotalNbInstall, 2);
    EXPECT_EQ(record.TotalNbLaunch, 8);
    EXPECT_EQ(record.InitialInstallDate, Today());
    EXPECT_EQ(record.ReInstallDate, Today());
    // Not the initial date: this install is a later one.
    EXPECT_EQ(record.FirstTimeInstallDate, Today());
    EXPECT_THAT(events, Contains("Reinstall"));
}

TEST_F(NetworkProfile, ADamagedRecordIsLoggedAndStartsAgain) {
    // The text breaks off after the comma and cannot be parsed, so its 4 launches are lost and the
    // count starts at 1, not 5.
    PersistentData::SaveString("VeltoNetwork", "{\"TotalNbLaunch\": 4,");
    const VeltoNetworkTracking& record = Launch();
    EXPECT_THAT(m_Log.errors, Contains(HasSubstr("network profile")));
    EXPECT_EQ(record.TotalNbLaunch, 1);
    EXPECT_EQ(Stored().TotalNbLaunch, 1);
}

TEST_F(NetworkProfile, ListsTheStudiosInstalledAppsOnceEachInOrder) {
    DeviceInfo::Facts().installedApps = {"com.velto.dinodig", "org.other.app", "com.velto.bunnybakery",
                                         "com.velto.dinodig"};
    const VeltoNetworkTracking& record = Launch();
    // The order is the device's, not alphabetical. The foreign package adds no code, and the
    // second dinodig adds nothing.
    EXPECT_EQ(record.ListOfInstalledApps, "DNO,BKY");
}

} // namespace
} // namespace plumette

namespace plumette {
namespace {

TEST_F(NetworkProfile, OfflineTheNetworkDocumentIsReadAtTheStartAndMadeOnlyOnce) {
    ASSERT_FALSE(VeltoInternetReachability::Instance().IsInternetReachable());
    Launch();
    const VeltoNetworkConfiguration* configuration = VeltoNetworkService::Configuration();
    ASSERT_NE(configuration, nullptr);
    // Empty until a document has been applied.
    EXPECT_FALSE(VeltoNetworkConfiguration::PackageIdMap().empty());

    // Coming online must keep the same object, so that a pointer taken earlier, like the one
    // above, still names the current configuration.
    VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
    EXPECT_EQ(VeltoNetworkService::Configuration(), configuration);
}

TEST(UserPropertyRequest, MarksTheCallersTableAndSendsItIndentedWithTheKey) {
    TestServices services;
    TestPlatform platform(services.Settings());
    AddTestAsset("configs/Configs/VeltoNetwork.json", R"({"ProdAPIKey": "secret"})");
    Network::SetOnline(true);
    VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
    const auto service = std::make_shared<VeltoNetworkService>();
    CoreServices::Set<IVeltoNetworkService>(service);
    service->LoadProfile();
    service->Initialize("NailSalon");

    VeltoNetworkAPI api;
    std::optional<Value> answer;
    api.Completed.Add([&](const Value& value) { answer = value; });
    ValueTable properties{{"favourite", "BKY"}};
    api.RequestUserProperty(&properties, "id-1", "ZQV");
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));

    // The request writes is_dev into the table it was given by pointer, so the caller sees it, and
    // it follows favourite in the body.
    EXPECT_EQ(properties["is_dev"], Value("false"));
    const auto requests = services.Requests("google-get-user-properties");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0],
                HasSubstr("?app=ZQV&id=id-1 {\n    \"favourite\": \"BKY\",\n    \"is_dev\": \"false\"\n}"));
    ASSERT_TRUE(answer->Is<ValueTable>());
    EXPECT_EQ(answer->Member("favourite"), Value("BKY"));
}

TEST(NetworkTelemetry, DeviceTextsKeepTheirFormsAndAnUnknownTotalGivesUnknown) {
    using namespace VeltoNetworkTelemetry;
    // An offset ahead of UTC gets no plus sign, while one behind keeps its minus.
    EXPECT_EQ(TimeZoneText(TimeSpan(0, 5, 30, 0)), "UTC05:30:00");
    EXPECT_EQ(TimeZoneText(-TimeSpan(0, 5, 0, 0)), "UTC-05:00:00");
    EXPECT_EQ(TimeZoneText(TimeSpan()), "UTC00:00:00");
    // 512 of 2048 MiB is a quarter. The LL matters: 2048 << 20 is 2^31, too large for a 32-bit
    // int. A total of 0 cannot be divided by and gives Unknown.
    EXPECT_EQ(RemainingStorageText(512LL << 20, 2048LL << 20), "25%");
    EXPECT_EQ(RemainingStorageText(512LL << 20, 0), "Unknown");
}

class ResumeLaunchTelemetry : public NetworkProfile {
protected:
    ResumeLaunchTelemetry() {
        Launch();
        ResumeLaunch::Init();
    }

    static void Background(double seconds) {
        // Only the clock moves between pause and return, so the stay lasts exactly the given
        // seconds.
        ResumeLaunch::HandlePauseChange(true);
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        ResumeLaunch::HandlePauseChange(false);
    }
};

TEST_F(ResumeLaunchTelemetry, OnlyALongEnoughStayCountsAndAReturnWithoutAPauseIsIgnored) {
    events.clear();
    std::vector<std::string> durations;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) {
        if (event.EventName == "ResumeLaunch")
            durations.push_back(event.Parameters.Find("duration_minimized")->value());
    });
    ResumeLaunch::HandlePauseChange(false);
    // One second short of an hour logs nothing; 3600 seconds reach the limit and are reported as
    // 60 minutes.
    Background(3599);
    Background(3600);
    EXPECT_THAT(durations, ElementsAre("60"));
}

} // namespace
} // namespace plumette
