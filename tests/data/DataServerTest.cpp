// The data server's client against the local data server, with only the start-up steps that it needs.

#include "data/server/DataServerClient.h"
#include "data/server/DataServerClientConfiguration.h"
#include "framework/core/Veltolog.h"
#include "framework/startup/ModuleInitializer.h"
#include "native/device/VeltoInternetReachability.h"
#include "support/FileFault.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <thread>

namespace plumette {
namespace {

using Fault = services::Behaviour::Fault;
using Outcomes = std::vector<std::pair<eRequestError, std::string>>;

// Runs the client against a local server whose behaviour each test can change while requests are
// under way. Time passes only in the frames that Play() steps.
class DataServer : public testing::Test {
protected:
    DataServer() : m_Platform(m_Services.Settings()) {}
    ~DataServer() override {
        // The quit is announced while the objects still exist, so they can react to it before they
        // are destroyed.
        World::NotifyQuit();
        for (const auto& root : Scenes::AllRoots())
            DestroyNow(root);
    }

    static void Start() {
        // Reachability is reported before the steps run, so the client already finds the internet
        // available when it starts.
        VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
        for (const char* step : {"Initialization/Steps/SaveManager", "Initialization/Steps/DataServerClient",
                                 "Initialization/Steps/ABTest"})
            Resources::Load<ScriptableInitializer>(step)->Initialize();
    }

    /// Every outcome that the key's request is called back with, in order.
    static std::shared_ptr<Outcomes> Ask(std::string_view key) {
        // The callback shares ownership of the list, because a request can be called back more
        // than once and possibly after the caller has let go of its own pointer.
        auto outcomes = std::make_shared<Outcomes>();
        DataServerClient::GetJSONFileForKey(key, [outcomes](const DataServerRequest& request) {
            outcomes->emplace_back(request.ErrorType, request.ErrorMessage);
        });
        return outcomes;
    }

    /// A frame lasts long enough for the local server to answer in it.
    static bool Play(const std::function<bool()>& condition, float seconds) {
        // The limit is a number of frames, not wall time. The condition is tested before each
        // frame and once more after the last, so an answer in the final frame still counts.
        for (int frames = RoundToInt(seconds / kTestFrameSeconds); frames > 0 && !condition(); --frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames();
        }
        return condition();
    }

    // Must be declared before m_Platform, whose constructor takes the settings of the running
    // services.
    TestServices m_Services;
    TestPlatform m_Platform;
    LogCapture m_Log;
};

TEST(DataServerSettings, AnEmptyDocumentKeepsTheAddressesAndAMissingOneGoesBackToItsDefault) {
    const TestPlatform platform;
    // The using declaration makes the loading method callable from the test, without a server
    // response.
    struct Settings : DataServerClientConfiguration {
        using DataServerClientConfiguration::LoadFromJsonFile;
    } settings;
    // Read before any document is loaded, while the address is still the built-in default.
    const std::string shipped = settings.ProductionURL();
    const auto load = [&settings](std::string_view text) {
        JSONFile document;
        document.ParseData(text);
        settings.LoadFromJsonFile(document);
    };
    load(R"({"ProductionURL": "https://a.test/", "DevelopmentURL": "https://b.test/"})");
    // An empty document is treated as no information and resets nothing.
    load("{}");
    EXPECT_EQ(settings.ProductionURL(), "https://a.test/");
    EXPECT_EQ(settings.DevelopmentURL(), "https://b.test/");
    load(R"({"DevelopmentURL": "https://c.test/"})");
    EXPECT_EQ(settings.ProductionURL(), shipped);
}

TEST_F(DataServer, AQueryThatFailsAfterItsTimeoutFailsTheQueueAgain) {
    // Each entry holds the key to ask for, the way the query ends after its timeout, and the start
    // of the message expected then.
    const std::vector<std::tuple<std::string, services::Behaviour, std::string>> lateEnds{
        {"LateError",
         {.affects = "/query", .status = 503},
         "DataServerClient: Received error response from Data Server: "},
        {"LateGarbage",
         {.affects = "/query", .fault = Fault::Garbage},
         "DataServerClient: Invalid data received from server"}};
    Start();
    for (const auto& [key, lateEnd, message] : lateEnds) {
        // The server takes the query but does not answer, so the client's limit of 10 seconds has
        // to end it; the 12 seconds below leave room for that.
        m_Services.SetBehaviour({.affects = "/query", .fault = Fault::Silent});
        const auto outcomes = Ask(key);
        ASSERT_TRUE(Play([&] { return !outcomes->empty(); }, 12)) << key;
        EXPECT_EQ(outcomes->front(),
                  std::pair(eRequestError::UNKNOWN, std::string("DataServerClient: Request timeout:10")));

        m_Services.SetBehaviour(lateEnd);
        ASSERT_TRUE(Play([&] { return outcomes->size() > 1; }, 5)) << key;
        // The same callback runs a second time, now with SERVER_ERROR instead of the UNKNOWN of
        // the timeout.
        EXPECT_EQ((*outcomes)[1].first, eRequestError::SERVER_ERROR) << key;
        EXPECT_THAT((*outcomes)[1].second, testing::StartsWith(message)) << key;
    }
    // Each failure leaves the requests unsent, so the next query carries them again.
    m_Services.SetBehaviour({});
    // A new key triggers the query that must also name both failed keys.
    const auto probe = Ask("Probe");
    ASSERT_TRUE(Play([&] { return !probe->empty(); }, 5));
    EXPECT_THAT(m_Services.Requests("/query").back(),
                testing::AllOf(testing::HasSubstr("LateError"), testing::HasSubstr("LateGarbage")));
}

TEST_F(DataServer, ACacheThatCannotBeRemovedSaysSoInThePlatformsLogOnly) {
    std::vector<std::string> tagged;
    // Declared after the list, so it is destroyed first and its handler is gone before the list it
    // fills.
    const Tracked listener;
    Veltolog::VeltologLogger().Add(&listener, [&](const std::vector<std::string>&, std::string_view message,
                                                  std::string_view) { tagged.emplace_back(message); });
    const DataServerClientCache& cache = DataServerClient::Cache();
    // Step 0 makes the very first file operation fail. The cache is fetched beforehand so that the
    // fault hits the deletion.
    const FileFault fault(0);
    cache.Delete();
    // Without this check the test would prove nothing if the deletion touched no file.
    ASSERT_TRUE(fault.Struck());
    // Exactly one error is expected, and it names the cache's path.
    EXPECT_THAT(m_Log.errors,
                testing::ElementsAre(testing::HasSubstr(DataServerClient::CachePath().string())));
    EXPECT_THAT(tagged, testing::IsEmpty());
}

} // namespace
} // namespace plumette
