/*
 * Runs the hub service from start-up to closing against a local content server. The fixture serves
 * the pictures, and Start installs the creatives and campaign documents, creates the hub and waits
 * until it is ready. A test then builds an Entry, has Cache prepare it, plays it, and judges the
 * outcome by the popup's objects, the browser history, the saves, the statuses and the telemetry
 * events. Statuses and events arrive through static events, whose handlers live as long as the
 * Tracked objects they were added with. An ad has to be cached before it is played.
 */
#include "base/Text.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVeltoAdService.h"
#include "crosspromo/hub/sections/MoreVeltoView.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/startup/VeltoNetworkInitializer.h"
#include "data/saving/SaveManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "framework/core/Services.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/desktop/Browser.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "support/TestServices.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/elements/VUIImage.h"

#include <gmock/gmock.h>

#include <optional>

namespace plumette {
namespace {

using namespace testing;
using Hub = VeltoNetworkHubAdService;
using Status = eAdvertisementServiceStatus;

// The apps differ on purpose for the tests: ABC and DEF have a store key, while GHI has a Url,
// which a tap opens as it stands. The picture names must match the files that the fixture serves
// under prod/.
constexpr std::string_view kCreatives = R"({"Creatives": {
    "ABC": {"IconURI": [{"URI": "ABC_icon.png"}], "ImageURI": [{"URI": "ABC_image_a_720.png"}],
            "LogoURI": [{"URI": "ABC_logo.png"}], "StoreKey": "com.example.abc", "EndCardText": "Alpha",
            "AppNameLine1": "Alpha", "AppNameLine2": "Bakery"},
    "DEF": {"IconURI": [{"URI": "DEF_icon.png"}], "ImageURI": [{"URI": "DEF_image_a_720.png"}],
            "StoreKey": "com.example.def"},
    "GHI": {"IconURI": [{"URI": "GHI_icon.png"}], "ImageURI": [{"URI": "GHI_image_a_720.png"}],
            "Url": "https://example.org/ghi"}}})";

// "Icons" lists XYZ, which the creatives above do not have. "Pictures" moves on by one app per
// showing. A later test replaces the exact text of the "Pictures" app list, so its spacing and
// order matter.
constexpr std::string_view kCampaigns = R"({"Campaigns": {
    "Icons": {"Locations": ["HubButton"], "Apps": ["ABC", "XYZ", "DEF", "GHI"], "CycleType": "NoCycle"},
    "Pictures": {"Locations": ["MainMenu"], "Apps": ["ABC", "DEF", "GHI"], "CycleType": "ResumeCycle"}}})";

// A PNG of a single colour. Tests recognise a picture by its size, not by its content.
std::string Picture(int width, int height) {
    return Image(width, height, Color32{120, 200, 190, 255}).EncodePng();
}

AdEntry Entry(std::string location, std::string type, bool exitGate = false) {
    AdEntry entry = AdEntry::Empty;
    entry.Location = std::move(location);
    // Has to come before the next line, which moves the type away and would leave nothing reliable
    // to compare.
    entry.EntryPoint = type == "HubButton" ? "HubButton" : "Interstitial";
    entry.Type = std::move(type);
    entry.Enabled = true;
    entry.ShowExitGate = exitGate;
    return entry;
}

/// The hub service over the test content server, with three apps whose icons came down at start-up.
class HubService : public Test {
protected:
    HubService() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { events.push_back(event); });
        // Icons and images get different sizes, so a test can tell which of them ended up in an
        // ad. They must be served before Start, which waits for the icon downloads.
        for (const char* app : {"ABC", "DEF", "GHI"}) {
            m_Services.ServeContent(fmt::format("prod/{}_icon.png", app), Picture(64, 64));
            m_Services.ServeContent(fmt::format("prod/{}_image_a_720.png", app), Picture(160, 90));
        }
        m_Services.ServeContent("prod/ABC_logo.png", Picture(96, 48));
        Start(kCampaigns);
    }

    /// What the start of a game does for the hub.
    void Start(std::string_view campaignsDocument) {
        VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
        const auto network = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(network);
        network->LoadProfile();
        network->Initialize("NailSalon");
        // Both documents are registered before the configurations are read, so that the hub starts
        // from these and not from others.
        AddTestAsset("configs/Configs/VeltoNetworkCreatives.json", kCreatives);
        AddTestAsset("configs/Configs/VeltoNetworkHubCampaign.json", campaignsDocument);
        DynamicConfiguration::Create<VeltoNetworkCreativesConfiguration>()->Load();

        m_Hub = std::make_shared<Hub>();
        bool ready = false;
        // Ends the handler when Start returns. The handler refers to a local flag, and Start can
        // run twice in one test.
        const Tracked listener;
        Hub::OnIntialized().Add(&listener, [&] { ready = true; });
        // The data server's answer starts the download of the icons.
        auto& campaigns = *Hub::Configuration();
        campaigns.ServerResponseReceived(campaigns);
        EXPECT_TRUE(StepUntil([&] { return ready; }));
    }

    /// Prepares an ad the way a handler's load does, and follows its statuses.
    bool Cache(const AdEntry& entry) {
        // Emplacing a new Tracked destroys the previous one and with it the old handler, so a
        // status is not recorded twice when a test caches several ads. The new handler stays after
        // the return, which is how tests also see AD_DISPLAYED and AD_DISMISSED.
        statuses.clear();
        Hub::HubAdStatusUpdated().Add(&m_Statuses.emplace(),
                                      [this](Status status) { statuses.push_back(status); });
        entry.Type == "HubButton" ? Hub::CacheHubButtonAd(entry) : Hub::CacheInterstitialAd(entry);
        // Gives false both when no status comes in time and when the first one is not a success.
        return StepUntil([&] { return !statuses.empty(); }, 5) &&
               statuses.front() == Status::AD_CACHE_SUCCESS;
    }

    static Ref<VeltoNetworkHubMoreVelto> Popup() { return Hub::MoreVeltoAdService()->MoreVeltoHub(); }

    // Reads the icons from the popup's first section, so an ad must be playing; at() throws if the
    // popup has no sections.
    static std::vector<Ref<UIIcon>> ShownIcons() {
        return Popup()->Sections().at(0)->GetComponentsInChildren<UIIcon>();
    }

    // Touches pass through two switches, the canvas group and the event system, and both must be
    // on for the popup to be usable.
    static bool PopupTakesTouches() {
        const SceneObject& root = Popup()->Object();
        return root.Find("Screen/Content")->GetComponent<canvas::CanvasGroup>()->TakesHits &&
               root.Find("Screen/EventSystem")->GetComponent<canvas::EventSystem>()->IsEnabled();
    }

    // Returns null if no such event was logged. The pointer leads into the vector and may dangle
    // once another event arrives, so tests call this anew after each tap.
    const sQueuedEvent* Last(std::string_view name) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->EventName == name)
                return &*event;
        return nullptr;
    }

    TestServices m_Services;
    // Built from the settings of m_Services, which must therefore be declared first. The two
    // Tracked members stand last so that their handlers end before the vectors they write to are
    // destroyed.
    TestPlatform m_Platform{m_Services.Settings()};
    LogCapture m_Log;
    std::shared_ptr<Hub> m_Hub;
    std::vector<Status> statuses;
    std::vector<sQueuedEvent> events;
    /// Owns the handler on the statuses of the ad being cached.
    std::optional<Tracked> m_Statuses;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(HubService, TheIconListOpensTheTappedAppsStorePageWithTheHubsCampaign) {
    const AdEntry entry = Entry("MainMenuHubButton", "HubButton");
    ASSERT_TRUE(Cache(entry));
    ASSERT_TRUE(Hub::IsHubButtonAdCached(entry));
    Hub::PlayHubButtonAd();
    EXPECT_THAT(statuses, testing::Contains(Status::AD_DISPLAYED));
    // XYZ is no app that the creatives know, and takes no place.
    ASSERT_THAT(ShownIcons(), SizeIs(3));
    // Positions start at 1 and count the icons shown: DEF is third in the campaign's list but gets
    // 2, because XYZ is skipped.
    EXPECT_EQ(ShownIcons()[1]->Metadata()->AppPosition, 2);
    EXPECT_EQ(ShownIcons()[2]->Metadata()->AppPosition, 3);

    ShownIcons()[0]->OnIconClicked();
    const auto settings = VeltoNetworkInitializer::Settings();
    // The expected campaign name is put together from the live settings, so the test does not
    // depend on the values of the project or the player's tiers.
    const std::string token = fmt::format("VN_{}_{}_{}_Ico_But_HubButton", settings->ProjectID(),
                                          settings->PlayerTierByLocale(), settings->PlayerSpendingTier());
    EXPECT_EQ(Hub::StoreParameters().at("utm_campaign").ToString(), token);
    EXPECT_EQ(Hub::StoreParameters().at("utm_medium").ToString(), "Ico");
    EXPECT_EQ(Hub::StoreParameters().at("utm_source").ToString(), "Hub");
    ASSERT_THAT(Browser::History(), SizeIs(1));
    EXPECT_THAT(Browser::History()[0],
                AllOf(HasSubstr("id=com.example.abc"), HasSubstr("utm_campaign=" + token),
                      HasSubstr("utm_source=Hub")));
    ASSERT_TRUE(Last("TapCTAVNHub"));
    EXPECT_EQ(Last("TapCTAVNHub")->Parameters.at("app_postion"), "1");
    // A tap that opens the store must leave the popup ready for the next one, which follows below.
    EXPECT_TRUE(PopupTakesTouches());

    // An app with an address of its own opens that, under the other prefix.
    ShownIcons()[2]->OnIconClicked();
    ASSERT_THAT(Browser::History(), SizeIs(2));
    // The address goes out without campaign parameters, although StoreParameters is still filled
    // in for this tap.
    EXPECT_EQ(Browser::History()[1], "https://example.org/ghi");
    EXPECT_EQ(Last("TapCTAVNHub")->Parameters.at("app_postion"), "3");
    EXPECT_TRUE(Hub::StoreParameters().at("utm_campaign").ToString().starts_with("DD_"));
}

TEST_F(HubService, ATapThatNeedsTheGateOnAnAppWithoutPictureLeavesTheHubUsable) {
    const AdEntry entry = Entry("MainMenuHubButton", "HubButton", true);
    ASSERT_TRUE(Cache(entry));
    Hub::IsHubButtonAdCached(entry);
    Hub::PlayHubButtonAd();
    // A copy, so that clearing the texture does not touch the metadata of the icon itself.
    UIIcon::IconMetadata tapped = *ShownIcons()[0]->Metadata();
    tapped.IconTexture = nullptr;
    // As the section passes a tap on: the popup takes its touches away until the road decides.
    Popup()->Sections().at(0)->ButtonTapped(tapped);
    // The tap ends with no gate and no page opened, so the touches must have been given back, or
    // the player would be stuck in the hub. The tap still counts as a download tap.
    EXPECT_TRUE(PopupTakesTouches());
    EXPECT_TRUE(TouchManager::Instance().IsHandlingTouches());
    EXPECT_FALSE(Hub::IsAgeGateInProgress());
    EXPECT_TRUE(Browser::History().empty());
    EXPECT_EQ(Hub::CachedHubButtonAd()->NbDownloadTapped, 1);
}

TEST_F(HubService, ASectionTakesOnlyTheDownloadOfItsOwnPicture) {
    // Another module's download that fails while the section waits for its own.
    VeltoNetworkContentProvider::Download({URIExtensions::BuildAssetURI("missing.png")});
    ASSERT_TRUE(Cache(Entry("MainMenu", "Interstitial")));
    // Leaves time for a late status to arrive. The exact match below would fail if the other
    // module's failed download were reported as this ad's.
    StepFrames(3);
    EXPECT_THAT(statuses, ElementsAre(Status::AD_CACHE_SUCCESS));
    EXPECT_EQ(Hub::CachedInterstitialAd()->CurrentServingRequest->AppIndex(), 0);
    ASSERT_TRUE(Hub::CachedInterstitialAd()->Image.Texture);
    // 160x90 is the size served for images; an icon would be 64x64 and the logo 96x48.
    EXPECT_EQ(Hub::CachedInterstitialAd()->Image.Texture->Size(), IVec2(160, 90));
}

TEST_F(HubService, ClosingFreesTheDownloadedPicturesAndNotTheTemplatesOwn) {
    const AdEntry entry = Entry("MainMenu", "Interstitial");
    ASSERT_TRUE(Cache(entry));
    ASSERT_TRUE(Hub::IsInterstitialAdCached(entry));
    const std::shared_ptr<Texture> authored = Resources::Load<Sprite>("Ui/Rounded")->texture;
    const IVec2 authoredSize = authored->Size();
    Hub::PlayInterstitialAd();
    // The test keeps its own reference past the closing. The size of 0 checked later thus shows
    // that the texture's content was freed outright and did not merely lose its last owner.
    const std::shared_ptr<Texture> image = Hub::CachedInterstitialAd()->Image.Texture;
    ASSERT_TRUE(image);
    // Held weakly, so that the test does not keep the texture in use itself; it must be gone after
    // the closing.
    const std::weak_ptr<Texture> unused = Resources::Load<Texture>("Brand/AppIcon");
    EXPECT_EQ(Popup()
                  ->Object()
                  .Find("Screen/Content/Layout")
                  ->GetComponentInChildren<MoreVeltoImagePopupView>()
                  ->Object()
                  .Find("Picture/Image")
                  ->GetComponent<VUIImage>()
                  ->GetSprite()
                  ->texture,
              image);

    Popup()->OnClosePressed();
    StepFrames(2);
    EXPECT_FALSE(Hub::MoreVeltoHubIsShowing());
    EXPECT_FALSE(Hub::CachedInterstitialAd());
    EXPECT_EQ(image->Size(), IVec2(0));
    EXPECT_EQ(authored->Size(), authoredSize);
    EXPECT_TRUE(unused.expired());
    EXPECT_THAT(statuses, testing::Contains(Status::AD_DISMISSED));
}

TEST_F(HubService, AResumeCyclePromotesTheAppsInTurnAndRemembersWhere) {
    const AdEntry entry = Entry("MainMenu", "Interstitial");
    std::vector<std::string> promoted;
    for (int showing = 0; showing < 4; ++showing) {
        ASSERT_TRUE(Cache(entry)) << showing;
        ASSERT_TRUE(Hub::IsInterstitialAdCached(entry));
        // Read before the popup closes, because closing clears the cached ad.
        promoted.push_back(Hub::CachedInterstitialAd()->App->Name);
        Hub::PlayInterstitialAd();
        if (showing == 0) {
            // The save holds the index of the next app: after ABC at 0 it is 1. The default of -1
            // would show that nothing was saved.
            EXPECT_EQ(SaveManager::Instance().Load("Pictures_VELTO_NETWORK_CAMPAIGN_INDEX", -1), 1);
        }
        Popup()->OnClosePressed();
        StepFrames(2);
    }
    // Four showings of three apps, so the last one checks that the index wraps round to the start.
    EXPECT_THAT(promoted, ElementsAre("ABC", "DEF", "GHI", "ABC"));
}

TEST_F(HubService, AGameAfterAnotherInTheSameProcessServesItsOwnCampaigns) {
    const AdEntry entry = Entry("MainMenu", "Interstitial");
    ASSERT_TRUE(Cache(entry));
    Hub::PlayInterstitialAd();
    Popup()->OnClosePressed();
    StepFrames(2);

    // The game ends, and another begins in the same process, on the same saves, where only GHI is promoted.
    World::NotifyQuit();
    // The old game's objects are destroyed at once, before the restart, so that none of them lives
    // on into the second game.
    for (const auto& root : Scenes::AllRoots())
        DestroyNow(root);
    m_Platform.Restart();
    // Only the "Pictures" list matches, since "Icons" has XYZ in between. The first game moved the
    // saved index on to 1, which lies outside the new list of one app, and GHI must be served all
    // the same.
    Start(Replace(kCampaigns, R"("Apps": ["ABC", "DEF", "GHI"])", R"("Apps": ["GHI"])"));
    ASSERT_TRUE(Cache(entry));
    EXPECT_EQ(Hub::CachedInterstitialAd()->App->Name, "GHI");
}

TEST_F(HubService, SendingTheAppToTheBackgroundClosesTheHub) {
    const AdEntry entry = Entry("MainMenuHubButton", "HubButton");
    ASSERT_TRUE(Cache(entry));
    Hub::IsHubButtonAdCached(entry);
    Hub::PlayHubButtonAd();
    ASSERT_TRUE(Hub::MoreVeltoHubIsShowing());
    // The hub counts as closed as soon as this returns, with no frame stepped; the popup object
    // itself is checked two frames later.
    World::NotifyPause(true);
    EXPECT_FALSE(Hub::MoreVeltoHubIsShowing());
    EXPECT_THAT(statuses, testing::Contains(Status::AD_DISMISSED));
    EXPECT_EQ(UserActivity::GetValueForKey("close_reason"), "CloseApp");
    StepFrames(2);
    EXPECT_FALSE(Popup());
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(m_Log.errors.empty()) << m_Log.errors.front();
}

} // namespace
} // namespace plumette
