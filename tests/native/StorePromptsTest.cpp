/*
 * Checks when the game asks for a rating, when it offers an update and which store page is opened.
 * Data server answers are handed straight to the configurations through OnDataServerResponse, and
 * outcomes are read from the managers or from Browser::History. The managers are reached through
 * Instance(), so their state lasts from call to call until StartAnotherRun destroys the rating
 * manager; what was saved survives that. Checks that need a connection call Network::SetOnline
 * first, and StepUntil gives answers time to arrive.
 */
#include "content/localisation/LocalizationService.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerRequest.h"
#include "framework/core/Services.h"
#include "native/device/VeltoInternetReachability.h"
#include "native/rating/AppDistributionPlatform.h"
#include "native/rating/RateThisAppConfiguration.h"
#include "native/rating/RateThisAppManager.h"
#include "native/updates/AppUpdater.h"
#include "native/updates/UpdatesView.h"
#include "platform/AppInfo.h"
#include "platform/desktop/Browser.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/network/Network.h"
#include "platform/plugins/StorePlugins.h"
#include "support/LocalServer.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

const std::string kPlayPage = "https://play.google.com/store/apps/details";

/// One character for each finished game loop: '*' where it asked for a rating.
std::string PlayLoops(int count) {
    std::string asked;
    while (count-- > 0)
        asked += RateThisAppManager::Instance().TriggerPopup() ? '*' : '.';
    return asked;
}

void StartAnotherRun() {
    // The next Instance() call builds a new manager, which forgets what belonged to the run but
    // keeps the saved loop count and the rating. The frame lets the destruction take effect.
    Destroy(&RateThisAppManager::Instance().Object());
    StepFrames();
}

TEST(RateThisApp, AsksOnceARunFromTheSixthLoopUntilTheAppIsRated) {
    TestPlatform platform;
    Network::SetOnline(true);
    ASSERT_TRUE(StepUntil([] { return VeltoInternetReachability::Instance().IsInternetReachable(); }));
    // Loops 1 to 5 pass, the sixth asks, and 7 and 8 stay quiet because this run has asked. In the
    // next run the second loop asks, the tenth overall. After the rating, loops 12 to 14 ask
    // nothing, which makes 14 in all.
    EXPECT_EQ(PlayLoops(8), ".....*..");
    StartAnotherRun();
    EXPECT_EQ(PlayLoops(3), ".*.");
    EXPECT_EQ(RatingPlugin::RequestCount(), 2);

    RateThisAppManager::Instance().HandleRateItPressed();
    EXPECT_THAT(Browser::History(), ElementsAre("packaged:pages/rating.html"));
    StartAnotherRun();
    EXPECT_EQ(PlayLoops(3), "...");
    EXPECT_EQ(RateThisAppManager::Instance().GameLoopsCompletedLifetime(), 14);
}

TEST(RateThisApp, NeverAsksOffline) {
    TestPlatform platform;
    // Seven loops go past the sixth, where the game would ask if it were online.
    EXPECT_EQ(PlayLoops(7), ".......");
}

TEST(RateThisApp, TheStoreAddressLosesItsQueryAndIsNeverEmpty) {
    TestPlatform platform;
    const std::pair<std::string, std::string> cases[] = {
        {R"({"GOOGLEPLAY": "https://a.example/p?id={0}", "DEFAULT": "https://b.example"})",
         "https://a.example/p"},
        {R"({"DEFAULT": "https://b.example/{0}?x"})", "https://b.example/"},
        // A sign in first place cuts nothing; the first of each other sign cuts.
        {R"({"GOOGLEPLAY": "?a?b{c}"})", "?a?b"},
        {R"({"IOS": "https://c.example"})", "packaged:pages/rating.html"}};
    for (const auto& [urls, expected] : cases) {
        RateThisAppConfiguration configuration;
        configuration.OnDataServerResponse({.Data = R"({"Url": )" + urls + "}"});
        EXPECT_EQ(configuration.Url(), expected);
    }
}

// The store's page is where the settings say, a page of the game's own as shipped; either opens behind the
// notice that a browser has it.
TEST(RateThisApp, TheRateActionOpensTheSettingsStorePageBehindTheBrowsersNotice) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "packaged:pages/rating.html"},
        {"stores: {productPage: 'https://store.example/app'}",
         fmt::format("https://store.example/app?id={}", AppInfo::kIdentifier)},
        {"stores: {productPage: ''}", fmt::format("{}?id={}", kPlayPage, AppInfo::kIdentifier)},
    };
    for (const auto& [settings, page] : cases) {
        SCOPED_TRACE(settings);
        TestPlatform platform(settings);
        Network::SetOnline(true);
        RateThisAppManager::Instance().HandleRateItPressed();
        EXPECT_THAT(Browser::History(), ElementsAre(page));
        ASSERT_NE(SystemDialogs::Current(), nullptr);
        EXPECT_EQ(SystemDialogs::Current()->title, "Look in your browser");
        // Removes this case's manager while its platform still exists, so the next case starts
        // with a new one.
        StartAnotherRun();
    }
}

TEST(AppUpdater, OffersAnUpdateOnlyToSystemsThatCanRunItOnceItIsOut) {
    TestPlatform platform;
    DeviceInfo::Facts().apiLevel = 21;
    const std::string past = Clock::Now().AddHours(-1).ToString(),
                      future = Clock::Now().AddHours(1).ToString();
    // The device is at level 21, so 22 and 21.1 are refused, and so is 21.0.0 with its spelled-out
    // zeros. A minimum or start that cannot be read, such as twenty-two or soon, does not hold the
    // update back.
    const struct {
        bool enabled;
        std::string minimum, start;
        bool available;
    } cases[] = {{true, "21", past, true},         {true, "22", past, false},    {true, "21.1", past, false},
                 {true, "21.0.0", past, false},    {true, "20.9", "soon", true}, {true, "21", future, false},
                 {true, "twenty-two", past, true}, {false, "21", past, false}};

    const LogCapture quiet;
    AppUpdater& updater = AppUpdater::Instance();
    for (const auto& [enabled, minimum, start, available] : cases) {
        const std::string json =
            fmt::format(R"({{"IsEnabled": {}, "MinOperatingSystemVersion": "{}", "StartDate": "{}"}})",
                        enabled, minimum, start);
        updater.Configuration().OnDataServerResponse({.Data = json});
        EXPECT_EQ(updater.IsUpdateAvailable(), available) << json;
    }
}

TEST(AppUpdater, AStartTimeGivenWithItsZoneIsTakenInTheDevicesOwn) {
    TestPlatform platform;
    DeviceInfo::Facts().apiLevel = 21;
    DeviceInfo::Facts().timeZone = "Europe/Paris";
    const LogCapture quiet;
    AppUpdater& updater = AppUpdater::Instance();
    // Half an hour from now in UTC is still to come on a device an hour or two ahead, as is the same moment
    // written with its offset; a time without a zone is the device's own.
    const DateTime soon = Clock::UtcNow().AddMinutes(30);
    const std::string offset = "+05:00";
    // At 12:00 UTC in winter the Paris clock shows 13:00. 12:30Z and 17:30+05:00 are both 13:30
    // there, still to come; 11:30Z is 12:30, already past; a bare 12:30 is read as Paris time and
    // is past too.
    const struct {
        std::string start;
        bool available;
    } cases[] = {{soon.ToString("yyyy-MM-ddTHH:mm:ss") + "Z", false},
                 {soon.AddHours(5).ToString("yyyy-MM-ddTHH:mm:ss") + offset, false},
                 {soon.AddHours(-1).ToString("yyyy-MM-ddTHH:mm:ss") + "Z", true},
                 {soon.ToString("yyyy-MM-ddTHH:mm:ss"), true}};
    for (const auto& [start, available] : cases) {
        const std::string json = fmt::format(
            R"({{"IsEnabled": true, "MinOperatingSystemVersion": "21", "StartDate": "{}"}})", start);
        updater.Configuration().OnDataServerResponse({.Data = json});
        EXPECT_EQ(updater.IsUpdateAvailable(), available) << json;
    }
}

TEST(UpdateTexts, TheTitlesAndTheRecommendingMessageNameTheProductAndAMissingTextIsItsKey) {
    const TestPlatform platform;
    AddTestAsset("configs/Configs/Localization.json", R"({"SupportedLocales": ["en"]})");
    AddTestAsset("strings/Configs/Localization/en/strings.json",
                 R"({"UPDATE_PROMPT_ACCEPT_BUTTON": "Get {0}", "UPDATE_RECOMMENDED_TITLE": "{0} is new",
                     "UPDATE_REQUIRED_MESSAGE": "Please update {0}", "UPDATE_REQUIRED_TITLE": "Update"})");
    SaveManager::PrewarmInstance();
    // The text functions take no service as an argument, so the one they read from has to be
    // registered first.
    CoreServices::Set<ILocalizationService>(std::make_shared<LocalizationService>());
    namespace Texts = UpdatesLocalization;
    // The product's name is filled in only for certain texts; the accept button and the required
    // message keep their {0} as written.
    EXPECT_EQ(Texts::UpdatePromptAcceptButton(), "Get {0}");
    EXPECT_EQ(Texts::UpdateRecommendedTitle(), std::string(AppInfo::kProductName) + " is new");
    EXPECT_EQ(Texts::UpdateRequiredMessage(), "Please update {0}");
    EXPECT_EQ(Texts::UpdateRequiredTitle(), "Update");
    EXPECT_EQ(Texts::GetLocalizedString("UPDATE_NOWHERE"), "UPDATE_NOWHERE");
}

TEST(AppleStore, OpensThePageOfTheNumberThatTheLookupGives) {
    // Declared before the platform, so the server outlives it and its address is known for the
    // settings.
    LocalServer server;
    server->Get("/lookup", [](const auto&, auto& response) { response.body = R"({"trackId":42,"a":7})"; });
    TestPlatform platform("stores: {appleLookupUrl: '" + server.Url("") + "'}");
    Network::SetOnline(true);
    RateThisAppManager::PrewarmInstance();

    const LogCapture quiet;
    AppleAppStore store("https://a.example/id");
    store.OpenProductPage("app");
    // A second call while the lookup is under way opens no second page: the history ends with one
    // entry from the store and one from the updater.
    store.OpenProductPage("app");
    ASSERT_TRUE(StepUntil([] { return !Browser::History().empty(); }));
    // The updater is a temporary that is gone after this statement, yet the page still opens when
    // the answer arrives.
    AppleUpdater().RequestUpdate();
    ASSERT_TRUE(StepUntil([] { return Browser::History().size() > 1; }));

    EXPECT_THAT(Browser::History(),
                ElementsAre("https://a.example/id42?bundleId=app", "https://itunes.apple.com/app/id42"));
}

} // namespace
} // namespace plumette
