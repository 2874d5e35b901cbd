/*
 * Checks how the search ad listener turns messages sent to its scene object into user properties,
 * saved flags and a report to the network. The first fixture sets up a platform and drives the
 * listener by raising the server's answer or sending messages by name. The second adds a local
 * server, so that the token's way over HTTP can be followed from the message to the saved flag.
 * Requests need frames to finish, so those tests step the world before they check.
 */
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/network/VeltoNetworkTelemetry.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "support/LocalServer.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "telemetry/core/TelemetryServiceManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"
#include "telemetry/searchads/SearchAdAttributionDetailsListener.h"

#include <gmock/gmock.h>

#include <atomic>

namespace plumette {
namespace {

using Listener = SearchAdAttributionDetailsListener;

std::optional<std::string> Property(std::string_view key) {
    return TelemetryServiceManager::GetUserProperty(key);
}

class SearchAds : public testing::Test {
protected:
    explicit SearchAds(std::string_view settings = "") : m_Platform(settings) {}

    static void SwitchOn() { VeltoTelemetry::Configuration().IsSearchAdAttributesEnabled = true; }
    static void ServerAnswers() {
        VeltoTelemetry::Configuration().ServerResponseReceived.Raise(VeltoTelemetry::Configuration());
    }
    static void LaunchNetwork() {
        const auto service = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(service);
        service->LoadProfile();
        // The name given here is the one that the token report later carries as its projectID and
        // in its app query.
        service->Initialize("NailSalon");
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
};

TEST_F(SearchAds, TheDefaultPropertiesAreSetOnceAndOnlyWithTheSwitchOn) {
    Listener::Instance();
    // The switch is still off, so the answer must leave both the properties and the saved flag
    // untouched.
    ServerAnswers();
    EXPECT_EQ(Property("iad-campaign-id"), std::nullopt);
    EXPECT_FALSE(SaveManager::Instance().Load(Listener::kDefaultUserPropertiesSetKey, false));

    // With its object destroyed, the next Instance() builds a new listener, which acts as another
    // start of the app on the same saved data.
    DestroyNow(&Listener::Instance().Object());
    SwitchOn();
    Listener::Instance();
    ServerAnswers();
    for (const std::string_view key : Listener::kAttributionKeys)
        EXPECT_EQ(Property(key), "Unknown") << key;
    EXPECT_TRUE(SaveManager::Instance().Load(Listener::kDefaultUserPropertiesSetKey, false));

    // Takes the place of the default. If the next listener set the defaults again, this would read
    // "Unknown" at the end.
    VeltoTelemetry::SetUserProperty("iad-keyword", "nails");
    DestroyNow(&Listener::Instance().Object());
    Listener::Instance();
    ServerAnswers();
    EXPECT_EQ(Property("iad-keyword"), "nails");
}

TEST_F(SearchAds, AnAttributionBecomesPropertiesAndTellsTheNetworkProfile) {
    std::vector<std::string> events;
    // Two levels of optional: the outer one tells whether the parameter was seen, the inner one
    // whether it had a value.
    std::optional<TelemetryValue> installDate;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) {
        events.push_back(event.EventName);
        if (event.EventName == "IdentifySource" && event.Parameters.Find("install_date"))
            installDate = *event.Parameters.Find("install_date");
    });
    SwitchOn();
    LaunchNetwork();
    // A profile that has not yet told of its first install.
    VeltoNetworkService::User()->UserTelemetry().InitialInstallDate.reset();
    bool fromSearchAd = false;
    Listener::Instance().Result.Add(&listener,
                                    [&fromSearchAd](const ValueTable&, bool flag) { fromSearchAd = flag; });

    SceneObject& object = Listener::Instance().Object();
    // Two plain keys do not fit. The accepted form is a version name that holds a table of
    // attributes, as in the message after this one.
    object.SendMessage("AdAttributionDetailsJson", Value(R"({"a": 1, "b": 2})"));
    EXPECT_TRUE(m_Log.Contains("Unknown Search Ad Attribution Data format: "));
    object.SendMessage(
        "AdAttributionDetailsJson",
        Value(R"({"Version3.1": {"iad-attribution": "true", "iad-keyword": "", "iad-org-name": null,
                                                 "iad-campaign-id": "1234"}})"));
    EXPECT_EQ(Property("iad-campaign-id"), "1234");
    EXPECT_EQ(Property("iad-attribution"), "true");
    EXPECT_EQ(Property("iad-attributes-version"), "Version3.1");
    // An empty text and a null both count as no value, so neither makes a property.
    EXPECT_EQ(Property("iad-keyword"), std::nullopt);
    EXPECT_EQ(Property("iad-org-name"), std::nullopt);
    EXPECT_TRUE(fromSearchAd);
    EXPECT_TRUE(Listener::UserClickOnSearchAd());
    EXPECT_THAT(events, testing::Contains("IdentifySource"));
    // Sent without a value, not as the empty text.
    ASSERT_TRUE(installDate);
    EXPECT_EQ(*installDate, std::nullopt);
    EXPECT_TRUE(VeltoNetworkService::User()->UserTelemetry().SearchAdDataAvailable);

    object.SendMessage("UserLimitedAdTracking", Value("true"));
    EXPECT_EQ(Property("iad-adtracking-limited"), "true");
}

/// A stand-in for the network's attribution service, which fails its first report.
struct AttributionService {
    AttributionService() {
        server->Post("/live/v1/ios-search-ads-attribution", [this](const auto& request, auto& response) {
            bodies.push_back(request.body);
            queries.push_back(request.get_param_value("app"));
            // The body is stored first, so the first request sees a size of 1 and gets 500; the
            // later ones get 200.
            response.status = bodies.size() == 1 ? 500 : 200;
        });
    }

    LocalServer server;
    std::vector<std::string> bodies, queries;
};

class SearchAdToken : public AttributionService, public SearchAds {
protected:
    // AttributionService must stay the first base: its server has to exist when its address goes
    // into the settings here. Bases are destroyed in reverse order, so the server also outlives
    // the platform.
    SearchAdToken() : SearchAds("studioNetwork: {apiHost: \"" + server.Url() + "\"}") {}

    static bool Sent() { return SaveManager::Instance().Load(Listener::kAttributionTokenSentKey, false); }
};

TEST_F(SearchAdToken, IsSentAgainUntilTheNetworkAnswers200) {
    LaunchNetwork();
    SceneObject& object = Listener::Instance().Object();
    object.SendMessage("AttributionTokenReceived", Value("token-1"));
    ASSERT_TRUE(StepUntil([this] { return bodies.size() == 1; }));
    // The server holds the body before the client has handled the answer, so some frames must pass
    // before the flag tells anything.
    StepFrames(5);
    EXPECT_FALSE(Sent());

    object.SendMessage("AttributionTokenReceived", Value("token-1"));
    ASSERT_TRUE(StepUntil([this] { return Sent(); }));
    // Once the flag is saved, the same token must cause no further request: the count stays at 2,
    // the failed one and the good one.
    object.SendMessage("AttributionTokenReceived", Value("token-1"));
    StepFrames(5);
    ASSERT_EQ(bodies.size(), 2u);
    const Value body = VeltoJson::jsonDecode(bodies[1]);
    EXPECT_EQ(body.Member("token"), "token-1");
    EXPECT_EQ(body.Member("source"), "SearchAds");
    EXPECT_EQ(body.Member("type"), "UA");
    EXPECT_EQ(body.Member("projectID"), "NailSalon");
    EXPECT_EQ(queries[1], "NailSalon");
}

} // namespace
} // namespace plumette
