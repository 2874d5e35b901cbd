// Cloud saving against the local account service, with only the start-up steps that it needs.

#include "data/cloud/CloudSaving.h"
#include "crosspromo/button/VeltoNetworkHubButton.h"
#include "data/cloud/CloudRequest.h"
#include "data/cloud/PersistentData.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/Time.h"
#include "framework/core/Services.h"
#include "framework/startup/ModuleInitializer.h"
#include "native/device/VeltoInternetReachability.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace plumette {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class CloudAccount : public testing::Test {
protected:
    CloudAccount() { Device(); }
    ~CloudAccount() override { EndRun(); }

    /// A new device, with nothing saved.
    void Device() {
        EndRun();
        m_Platform.reset();
        m_Platform.emplace(m_Services.Settings());
    }

    /// The next launch of the same device.
    void Relaunch() {
        EndRun();
        m_Platform->Restart();
    }

    /// Ends the run without the flush of a quit, and launches again.
    void KillAndRelaunch() {
        DestroyAll();
        m_Platform->Restart();
    }

    /// The steps of start-up that cloud saving waits for, online.
    static void Start() {
        VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
        for (const char* step : {"Initialization/Steps/SaveManager", "Initialization/Steps/DataServerClient",
                                 "Initialization/Steps/ABTest", "Initialization/Steps/Cloud"})
            Resources::Load<ScriptableInitializer>(step)->Initialize();
        ASSERT_TRUE(CoreServices::Get<ICloudSaving>());
    }

    /// Like StepUntil, but a frame lasts long enough for the local service to answer in it.
    static bool Play(const std::function<bool()>& condition, float seconds) {
        for (int frames = RoundToInt(seconds / kTestFrameSeconds); frames > 0 && !condition(); --frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames();
        }
        return condition();
    }

    static SaveManager& Store() { return SaveManager::Instance(); }

    std::size_t Validations() const { return m_Services.Requests("operation=validate").size(); }

    static void EndRun() {
        World::NotifyQuit();
        DestroyAll();
    }

    static void DestroyAll() {
        for (const auto& root : Scenes::AllRoots())
            DestroyNow(root);
    }

    TestServices m_Services;
    std::optional<TestPlatform> m_Platform;
    LogCapture m_Log;
};

TEST_F(CloudAccount, WithTheShippedSettingsNoAccountIsAskedForAndThePrivateIdIsKeptQuiet) {
    m_Services.Serve("CloudSaving", "{}");
    Start();
    EXPECT_FALSE(Play([&] { return !m_Services.Requests("/live").empty(); }, 40));
    const std::string privateId = PersistentData::PrivateId();
    EXPECT_THAT(privateId, SizeIs(36));
    Store().Save("LEVEL", 4);
    Relaunch();
    Start();
    EXPECT_FALSE(Play([&] { return !m_Services.Requests("/live").empty(); }, 40));
    EXPECT_EQ(PersistentData::PrivateId(), privateId);
    for (const std::string& line : m_Log.lines)
        EXPECT_THAT(line, Not(HasSubstr(privateId)));
}

TEST_F(CloudAccount, ANewPlayerGetsAnAccountWithWhatIsStoredAndChangesGoUpInBatches) {
    Store().Save("LEVEL", 3);
    Store().Save("MusicEnabled", 0);
    Start();
    ASSERT_TRUE(Play([] { return Store().Load("LEVELIsSent", false); }, 31));
    EXPECT_EQ(Validations(), 1u);
    EXPECT_EQ(Store().Load("CloudSaveId", ""), PersistentData::PublicId());
    EXPECT_THAT(Store().Load("CloudSaveId", ""), SizeIs(36));
    const auto uploads = [&] { return m_Services.Requests("\"update\""); };
    ASSERT_THAT(uploads(), SizeIs(1));
    EXPECT_THAT(uploads()[0], AllOf(HasSubstr("LEVEL"), HasSubstr("MusicEnabled")));

    // Five changes go at once; fewer wait for the batch, which comes every 30 s.
    for (const char* key :
         {"LEVEL", "MusicEnabled", "SoundEffectsEnabled", "VoiceoversEnabled", "FREESTYLE_PLAYED"})
        Store().Save(key, 5);
    ASSERT_TRUE(Play([&] { return uploads().size() == 2; }, 1));
    Store().Save("LEVEL", 6);
    EXPECT_FALSE(Play([&] { return uploads().size() == 3; }, 1));
    EXPECT_TRUE(Play([&] { return uploads().size() == 3; }, 30));
    EXPECT_THAT(uploads()[2], HasSubstr("LEVEL"));
}

TEST_F(CloudAccount, AChangeInFlightAtAKillGoesUpAfterTheNextLaunch) {
    Start();
    ASSERT_TRUE(Play([] { return PersistentData::PublicId().size() == 36; }, 10));
    m_Services.SetBehaviour({.affects = "/live", .fault = services::Behaviour::Fault::Silent});
    for (const char* key :
         {"LEVEL", "MusicEnabled", "SoundEffectsEnabled", "VoiceoversEnabled", "FREESTYLE_PLAYED"})
        Store().Save(key, 8);
    ASSERT_TRUE(Play([&] { return m_Services.Requests("\"update\"").size() == 1; }, 1));
    KillAndRelaunch();
    m_Services.SetBehaviour({});

    Start();
    EXPECT_EQ(Store().Load("LEVEL", 0), 8);
    EXPECT_FALSE(Store().Load("LEVELIsSent", true));
    EXPECT_TRUE(Play([] { return Store().Load("LEVELIsSent", false); }, 31));
    const auto uploads = m_Services.Requests("\"update\"");
    ASSERT_THAT(uploads, SizeIs(2));
    EXPECT_THAT(uploads[1], HasSubstr("LEVEL"));
}

TEST_F(CloudAccount, ARefusedBatchGoesBackIntoTheQueueAndAFullOneIsSentAgainAtOnce) {
    Start();
    ASSERT_TRUE(Play([] { return PersistentData::PublicId().size() == 36; }, 10));
    StepFrames(30);
    const auto uploads = [&] { return m_Services.Requests("\"update\"").size(); };
    const std::size_t before = uploads();
    m_Services.SetBehaviour({.affects = "/live", .status = 400});
    for (const char* key :
         {"LEVEL", "MusicEnabled", "SoundEffectsEnabled", "VoiceoversEnabled", "FREESTYLE_PLAYED"})
        Store().Save(key, 8);
    EXPECT_TRUE(Play([&] { return uploads() >= before + 3; }, 1));
    EXPECT_FALSE(Store().Load("LEVELIsSent", true));

    m_Services.SetBehaviour({});
    EXPECT_TRUE(Play([] { return Store().Load("LEVELIsSent", false); }, 1));
}

TEST_F(CloudAccount, ARefusedValidationIsTriedTwelveTimesMoreEachFiveSecondsLaterThanTheLast) {
    m_Services.SetBehaviour({.affects = "/live", .status = 403});
    Start();
    ASSERT_TRUE(Play([&] { return Validations() == 1; }, 10));
    std::vector<double> attempts{Time::Now()};
    while (Play([&] { return Validations() > attempts.size(); }, 120))
        attempts.push_back(Time::Now());

    ASSERT_THAT(attempts, SizeIs(13));
    for (std::size_t retry = 1; retry < attempts.size(); ++retry)
        EXPECT_NEAR(attempts[retry] - attempts[retry - 1], 5.0 * static_cast<double>(retry), 0.5)
            << "retry " << retry;
}

TEST_F(CloudAccount, AChangeThatMetAServerFaultWinsOverTheAccountAtTheFirstReadAndReachesTheNextDevice) {
    // One device makes the account.
    Start();
    Store().Save("LEVEL", 7);
    ASSERT_TRUE(Play([] { return Store().Load("LEVELIsSent", false); }, 40));
    const std::string privateId = PersistentData::PrivateId();
    const std::string publicId = PersistentData::PublicId();
    ASSERT_FALSE(publicId.empty());

    // Another is given its ids after some progress of its own, and the service fails it.
    Device();
    PersistentData::SaveString("VELTO_UNIQUE_USER_ID", privateId);
    PersistentData::SavePublicId(publicId);
    Store().Save("LEVEL", 2);
    m_Services.SetBehaviour({.affects = "/live", .status = 503});
    Start();
    ASSERT_TRUE(Play([&] { return Validations() == 2; }, 10));
    // Its change asks for a validation at each batch, and each fails the same way.
    EXPECT_FALSE(Play(&CloudSaving::IsReadComplete, 40));

    m_Services.SetBehaviour({});
    Relaunch();
    Start();
    ASSERT_TRUE(Play(&CloudSaving::IsReadComplete, 10));
    ASSERT_TRUE(Play([] { return Store().Load("LEVELIsSent", false); }, 40));
    EXPECT_EQ(Store().Load("LEVEL", 0), 2);

    // A third device reads the account.
    Device();
    PersistentData::SaveString("VELTO_UNIQUE_USER_ID", privateId);
    PersistentData::SavePublicId(publicId);
    Start();
    ASSERT_TRUE(Play(&CloudSaving::IsReadComplete, 10));
    EXPECT_EQ(Store().Load("LEVEL", 0), 2);
}

TEST_F(CloudAccount, AReadThatKeepsThisDevicesValuesComparesThemWithTheAccountsAsTheyCome) {
    const auto uploads = [&] { return m_Services.Requests("\"update\""); };
    Start();
    Store().Save("LEVEL", 7);
    Store().Save("CURRENT_CHALLENGE", "Tulip");
    ASSERT_TRUE(Play(
        [] { return Store().Load("LEVELIsSent", false) && Store().Load("CURRENT_CHALLENGEIsSent", false); },
        40));
    const std::size_t sent = uploads().size();

    // The first read of this device met a fault of the server, so its own values win.
    Store().Save("CloudSaveReadHasOccurred", false);
    Store().Save("SendLocalCloudDataOnLaunch", true);
    Relaunch();
    Start();
    ASSERT_TRUE(Play(&CloudSaving::IsReadComplete, 10));
    // The text travels encoded, so it never equals the text here and goes up again; the number does not.
    ASSERT_TRUE(Play([&] { return uploads().size() > sent; }, 40));
    EXPECT_THAT(uploads().back(), AllOf(HasSubstr("CURRENT_CHALLENGE"), Not(HasSubstr("LEVEL"))));
    EXPECT_EQ(Store().Load("CURRENT_CHALLENGE", std::string()), "Tulip");
}

TEST_F(CloudAccount, AKeyAdoptedThroughAWildcardGoesUpUndeclaredInTheRunThatAdoptsIt) {
    const auto entryOf = [&](std::size_t upload) {
        const std::string body = m_Services.Requests("\"update\"").at(upload);
        const std::size_t start = body.find("CHALLENGE_COMPLETED_Tulip");
        return start == std::string::npos ? "" : body.substr(start, body.find('}', start) - start);
    };
    Start();
    Store().Save("CHALLENGE_COMPLETED_Tulip", "yes");
    ASSERT_TRUE(Play([] { return Store().Load("CHALLENGE_COMPLETED_TulipIsSent", false); }, 40));
    EXPECT_THAT(entryOf(0), HasSubstr(R"(Undeclared\": true)"));

    Relaunch();
    Start();
    Store().Save("CHALLENGE_COMPLETED_Tulip", "again");
    ASSERT_TRUE(Play([&] { return m_Services.Requests("\"update\"").size() == 2; }, 40));
    EXPECT_THAT(entryOf(1), HasSubstr(R"(Undeclared\": false)"));
}

TEST_F(CloudAccount, TheHubButtonsPlaceInItsCycleReachesTheNextDevice) {
    const std::string key(VeltoNetworkHubButton::kAppPositionKey);
    Start();
    Store().Save(key, 3);
    ASSERT_TRUE(Play([&] { return Store().Load(key + "IsSent", false); }, 40));
    const std::string privateId = PersistentData::PrivateId();
    const std::string publicId = PersistentData::PublicId();

    Device();
    PersistentData::SaveString("VELTO_UNIQUE_USER_ID", privateId);
    PersistentData::SavePublicId(publicId);
    Start();
    ASSERT_TRUE(Play(&CloudSaving::IsReadComplete, 10));
    EXPECT_EQ(Store().Load(key, 0), 3);
    // This device had no value of its own, so the one that it took from the account goes up once as a change.
    ASSERT_TRUE(Play([&] { return m_Services.Requests("\"update\"").size() == 2; }, 40));
    EXPECT_THAT(m_Services.Requests("\"update\"")[1], HasSubstr(key));
}

TEST_F(CloudAccount, AValidationThatCannotStartSaysWhichConditionFailed) {
    m_Services.Serve("CloudSaving", "{}");
    Start();
    Play([] { return false; }, 3);
    auto& cloud = dynamic_cast<CloudSaving&>(*CoreServices::Get<ICloudSaving>());
    cloud.Logger().DisplayLogs = true;
    m_Log.lines.clear();
    std::optional<bool> validated;
    cloud.ValidateUser([&](bool answer) { validated = answer; });
    EXPECT_EQ(validated, false);
    std::vector<std::string> report;
    for (const std::string& line : m_Log.lines)
        if (line.find(": True") != std::string::npos || line.find(": False") != std::string::npos)
            report.push_back(line);
    // The account service's overrides of saved values let this player be validated without an account.
    EXPECT_THAT(report, testing::ElementsAre(
                            testing::StrEq("User is unvalidated: True"),
                            testing::StrEq("Configuration file has been received from the server: True"),
                            testing::StrEq("Persistent data (user data) has finished loading: True"),
                            testing::StrEq("Validation is not in-progress: True"),
                            testing::StrEq("Configuration instance is not null: True"),
                            testing::StrEq("CloudSaving configuration is enabled: False"),
                            testing::StrEq("Private ID is not null/empty: True"),
                            testing::StrEq("No Public ID found and SaveManager key "
                                           "\"com.velto.saving.cloud.CloudSavingActive\": True")));
}

TEST_F(CloudAccount, APrivateIdLeftInTheSecureFileMovesToTheOrdinaryTier) {
    constexpr std::string_view key = "VELTO_UNIQUE_USER_ID";
    Start();
    Store().AddEncryptedKey(key);
    Store().Save(key, "0f1e2d3c-older-id");
    ASSERT_TRUE(Store().ContainsEncryptedKey(key));
    Relaunch();
    m_Log.lines.clear();
    Start();
    EXPECT_EQ(PersistentData::PrivateId(), "0f1e2d3c-older-id");
    EXPECT_FALSE(PersistentData::NewPrivateId());
    EXPECT_FALSE(Store().ContainsEncryptedKey(key));
    EXPECT_EQ(Store().Load(key, ""), "0f1e2d3c-older-id");
    std::vector<std::string> loaded;
    for (const std::string& line : m_Log.lines)
        if (line.find("Loaded Private ID") != std::string::npos)
            loaded.push_back(line);
    EXPECT_THAT(loaded, testing::ElementsAre(HasSubstr("from old source (encrypted save file)")));

    Relaunch();
    Start();
    EXPECT_EQ(PersistentData::PrivateId(), "0f1e2d3c-older-id");
}

TEST_F(CloudAccount, AFailedReadOrUpdateCarriesTheTableThatItAskedFor) {
    m_Services.SetBehaviour({.affects = "/", .status = 503});
    TableKey table{"Progress"};
    table.SaveKeys.push_back({.KeyName = "LEVEL", .Type = "STRING", .Value = "é"});
    std::vector<CloudRequestError> errors;
    const auto failed = [&](const CloudRequestError& error) { errors.push_back(error); };
    const std::string url = m_Services.Origin() + "/live";
    CloudRequest::Read(url, "P", table, nullptr, failed);
    CloudRequest::Update(url, "P", "Q", "Accounts", table, nullptr, failed);
    CloudRequest::Validate(url, "P", "Q", "Accounts", false, nullptr, failed);
    ASSERT_TRUE(Play([&] { return errors.size() == 3; }, 10));
    int withTable = 0;
    for (const CloudRequestError& error : errors) {
        EXPECT_TRUE(error.IsHttpError);
        if (!error.TableKeyUsed)
            continue;
        ++withTable;
        // The table as it was handed in, not as it went out.
        EXPECT_EQ(error.TableKeyUsed->TableName, "Progress");
        ASSERT_THAT(error.TableKeyUsed->SaveKeys, SizeIs(1));
        EXPECT_EQ(error.TableKeyUsed->SaveKeys[0].Value, Value("é"));
    }
    EXPECT_EQ(withTable, 2);
}

} // namespace
} // namespace plumette
