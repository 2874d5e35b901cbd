/*
 * Puts the hub on an offscreen test display and checks what it looks like and which touches it
 * takes. The fixture's constructor brings the hub to its ready state against a local server; a
 * test then calls Show, which caches an ad and plays it, and passes the shot from Look to
 * ExpectHubOverTheScreen. One test leaves the pictures aside and counts the presses that reach a
 * button beneath the hub. Portrait tests run the same steps on a turned screen.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/hub/ads/VeltoNetworkHubAdService.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVeltoAdService.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "engine/input/Input.h"
#include "framework/core/Services.h"
#include "game/scene/cameras/CameraManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"
#include "support/TestServices.h"
#include "ui/widgets/UIButton.h"

#include <cstdlib>

namespace plumette {
namespace {

using Hub = VeltoNetworkHubAdService;
using Status = eAdvertisementServiceStatus;

/// The hub as the player sees it, with the served apps, on a landscape or a portrait screen. With
/// HUB_LOOKS_DIR set, each look is also written there.
class HubLooks : public PixelTest {
protected:
    explicit HubLooks(IVec2 size = {1024, 768}) : PixelTest(size) {
        VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
        const auto network = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(network);
        network->LoadProfile();
        network->Initialize("NailSalon");
        // The served documents hold the placeholder {origin}, which becomes the address of the
        // test server, so the links in them lead there. An unreadable document turns into an empty
        // object here and does not stop the constructor.
        for (const char* key : {"VeltoNetworkCreatives", "VeltoNetworkHubCampaign"}) {
            const auto document = Files::Read(fmt::format("tools/services/served/documents/{}.json", key));
            AddTestAsset(fmt::format("configs/Configs/{}.json", key),
                         Replace(document.value_or("{}"), "{origin}", m_Services.Origin()));
        }
        DynamicConfiguration::Create<VeltoNetworkCreativesConfiguration>()->Load();
        m_Hub = std::make_shared<Hub>();
        bool ready = false;
        // Declared after the flag that its handler writes, so it is destroyed first and the
        // handler ends before the flag is gone.
        const Tracked listener;
        Hub::OnIntialized().Add(&listener, [&] { ready = true; });
        // The configuration is handed to itself as the server's answer. The handler has to be in
        // place by now, or a ready event raised during this call would be missed.
        auto& campaigns = *Hub::Configuration();
        campaigns.ServerResponseReceived(campaigns);
        EXPECT_TRUE(StepUntil([&] { return ready; }));
    }

    /// Caches and shows the ad of the entry, and lets its opening finish.
    void Show(std::string location, std::string type) {
        AdEntry entry = AdEntry::Empty;
        entry.Location = std::move(location);
        entry.Type = std::move(type);
        entry.Enabled = true;
        std::vector<Status> statuses;
        const Tracked listener;
        Hub::HubAdStatusUpdated().Add(&listener, [&](Status status) { statuses.push_back(status); });
        // The type alone picks the road: "Interstitial" and "Video" both go through the
        // interstitial calls.
        const bool isHubButton = entry.Type == "HubButton";
        isHubButton ? Hub::CacheHubButtonAd(entry) : Hub::CacheInterstitialAd(entry);
        // A failed ASSERT returns from Show only. The calling test carries on, already marked as
        // failed.
        ASSERT_TRUE(StepUntil([&] { return !statuses.empty(); }, 10));
        ASSERT_EQ(statuses.front(), Status::AD_CACHE_SUCCESS);
        ASSERT_TRUE(isHubButton ? Hub::IsHubButtonAdCached(entry) : Hub::IsInterstitialAdCached(entry));
        isHubButton ? Hub::PlayHubButtonAd() : Hub::PlayInterstitialAd();
        StepSeconds(1);
    }

    Image Look(std::string_view name) {
        Image shot = Shot();
        if (const char* folder = std::getenv("HUB_LOOKS_DIR")) {
            EXPECT_TRUE(shot.SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name)));
        }
        return shot;
    }

    /// The whole screen is dimmed, and the panel in the middle is not.
    static void ExpectHubOverTheScreen(const Image& shot) {
        // Alpha runs to 255, so a value above 150 means a clearly visible dim near the corner. The
        // middle must differ from it, which fails if the dim covers the screen but no panel is
        // drawn.
        const Color32 corner = shot.At(2, 2);
        EXPECT_GT(corner.a, 150);
        EXPECT_NE(PixelAt(shot, {0, 0}), corner);
    }

    // The order matters: m_Platform is built from the settings of m_Services, and m_Hub, declared
    // last, is released before both.
    TestServices m_Services;
    TestPlatform m_Platform{m_Services.Settings()};
    std::shared_ptr<Hub> m_Hub;
};

TEST_F(HubLooks, TheListOfIconsInLandscape) {
    Show("MainMenuHubButton", "HubButton");
    ExpectHubOverTheScreen(Look("LargeIcons_4x3"));
}

TEST_F(HubLooks, ThePictureOfAnAppInLandscape) {
    Show("MainMenu", "Interstitial");
    ExpectHubOverTheScreen(Look("ImagePopup_4x3"));
}

TEST_F(HubLooks, TheVideoOfAnAppInLandscapeHidesItsCloseButtonAtFirst) {
    Show("Activity", "Video");
    const Ref<VeltoNetworkHubMoreVelto> popup = Hub::MoreVeltoAdService()->MoreVeltoHub();
    EXPECT_FALSE(popup->CloseButton()->IsActiveInHierarchy());
    ExpectHubOverTheScreen(Look("VideoPopup_4x3"));
    // Show has already stepped one second, so the button is checked at about 1 second and again at
    // about 5.5 seconds after the start.
    StepSeconds(4.5f);
    EXPECT_TRUE(popup->CloseButton()->IsActiveInHierarchy());
}

TEST_F(HubLooks, TakesTheTouchesMeantForTheScreenUnderIt) {
    LoadTestScene("[]");
    CameraManager::Init();
    StepFrames();
    LoadTestScene("[{name: Under, components: {BoxCollider: {size: [4000, 4000]}, UIButton: {}}}]");
    StepFrames();
    int fired = 0;
    ComponentAt<UIButton>("Under").ButtonFiredResponse.Add([&] { ++fired; });
    // Frames run between press and release so that the input is handled as two separate events,
    // and again afterwards so that a button can fire before the count is read.
    const auto tap = [](Vec2 pixel) {
        Input::Press(0, pixel);
        StepFrames();
        Input::Release(0);
        StepFrames(2);
    };
    // Proves that the button does receive touches without the hub; otherwise an unchanged count
    // later on would say nothing.
    tap({512, 384});
    ASSERT_EQ(fired, 1);

    Show("MainMenuHubButton", "HubButton");
    // On the panel between the icons, and on the dim around it.
    tap({900, 600});
    tap({10, 760});
    EXPECT_EQ(fired, 1);
}

class HubLooksPortrait : public HubLooks {
protected:
    HubLooksPortrait() : HubLooks({768, 1024}) {}
};

TEST_F(HubLooksPortrait, TheListOfIcons) {
    Show("MainMenuHubButton", "HubButton");
    ExpectHubOverTheScreen(Look("LargeIcons_3x4"));
}

TEST_F(HubLooksPortrait, ThePictureOfAnApp) {
    Show("MainMenu", "Interstitial");
    ExpectHubOverTheScreen(Look("ImagePopup_3x4"));
}

TEST_F(HubLooksPortrait, TheVideoOfAnApp) {
    Show("Activity", "Video");
    ExpectHubOverTheScreen(Look("VideoPopup_3x4"));
}

} // namespace
} // namespace plumette
