/*
 * Builds small scenes from inline text, gives the hub's icon, logo, banner and ad label their
 * pictures and names, and checks what is shown and where a tap leads. A tap on a set-up widget has
 * two ways out: the ButtonTapped listeners hear the app, or a question is prepared in
 * VeltoNetworkHubUserInterestService::Parameters(). The creatives document decides between them,
 * so the tests deliver it before the tap. Those parameters and UserActivity are reached
 * statically, so what one step leaves there is seen by the next.
 */
#include "crosspromo/hub/widgets/HubWidgets.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "crosspromo/tray/UserInterest.h"
#include "data/server/DataServerRequest.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

// The component finds its picture and its label by these relative paths, so renaming Frame,
// Picture or Name here means changing m_IconImage or m_SingleLineAppName too.
constexpr std::string_view kIcon = R"(
- name: Icon
  components:
    Rect: {}
    UIIcon: {m_IconImage: ./Frame/Picture, SplitTitle: false, m_SingleLineAppName: ./Name, m_AssetType: Ico}
  children:
    - name: Frame
      components: {Rect: {}}
      children:
        - {name: Picture, components: {VUIImage: {sprite: Ui/RoundTurquoise}}}
    - {name: Name, components: {VUIText: {}}}
)";

/// A picture as the content cache gives it, read from a file that it downloaded.
std::shared_ptr<Texture> Downloaded() {
    // Static, so the folder outlives the call and later calls write and load the file again in the
    // same place.
    static TempFolder folder;
    const auto file = folder / "ABC_icon.png";
    // The unequal sides let a size check tell width from height. A failed write throws, which ends
    // the test with the path in its message.
    if (!Image(64, 32, Color::White()).SavePng(file))
        throw std::runtime_error("Could not write " + file.string());
    return VeltoNetworkContentProvider::LoadTexture(file);
}

TEST(HubIcon, ShowsTheDownloadedPictureAndTheNameOnOneLine) {
    LoadTestScene(kIcon);
    // Switched off first, so the later check proves that SetupIcon switches the frame on.
    ObjectAt("Icon/Frame").SetActive(false);
    const auto texture = Downloaded();
    ComponentAt<UIIcon>("Icon").SetupIcon(texture, "store.abc", "Alpha", "Beta", "ABC", "ABC_icon.png", 3);
    EXPECT_TRUE(ObjectAt("Icon/Frame").IsActive());
    EXPECT_EQ(ComponentAt<VUIImage>("Icon/Frame/Picture").GetSprite()->texture, texture);
    EXPECT_EQ(ComponentAt<VUIImage>("Icon/Frame/Picture").GetSprite()->size, Vec2(64, 32));
    EXPECT_EQ(ComponentAt<VUIText>("Icon/Name").Text(), "Alpha Beta");
    EXPECT_EQ(ComponentAt<UIIcon>("Icon").Metadata()->AppPosition, 3);
}

TEST(HubIcon, FreesOnlyPicturesFromTheContentCache) {
    // The first Icon in the text is the root's name, so only that becomes Other and UIIcon keeps
    // its name. The joined text is a list with two roots.
    LoadTestScene(std::string(kIcon) + std::string(kIcon).replace(kIcon.find("Icon"), 4, "Other"));
    // Holding the texture keeps the object readable after its widget is gone, so its size tells
    // whether the pixels were freed.
    const std::shared_ptr<Texture> authored =
        ComponentAt<VUIImage>("Icon/Frame/Picture").GetSprite()->texture;
    const IVec2 authoredSize = authored->Size();
    const auto texture = Downloaded();
    ComponentAt<UIIcon>("Other").SetupIcon(texture, "", "", "", "DEF", "DEF_icon.png", 1);

    // A picture never set leaves the template's own, which other copies share.
    Destroy(&ObjectAt("Icon"));
    Destroy(&ObjectAt("Other"));
    StepFrames();
    EXPECT_EQ(authored->Size(), authoredSize);
    // The test still owns this texture, yet its size is zero: the widget releases the content
    // itself, not just its own pointer.
    EXPECT_EQ(texture->Size(), IVec2(0));
}

TEST(HubIcon, ATapOnAnAppWithoutAStoreIsIgnored) {
    LoadTestScene(kIcon);
    UIIcon& icon = ComponentAt<UIIcon>("Icon");
    std::vector<UIIcon::IconMetadata> tapped;
    icon.ButtonTapped.Add([&](const UIIcon::IconMetadata& metadata) { tapped.push_back(metadata); });
    // Nothing has been set up yet, so there is no app to report and the tap has to pass quietly.
    icon.OnIconClicked();
    EXPECT_TRUE(tapped.empty());

    // No creatives document lists the app, so it has neither store page nor address.
    icon.SetupIcon(Downloaded(), "", "Alpha", "Beta", "ABC", "ABC_icon.png", 2);
    icon.OnIconClicked();
    EXPECT_TRUE(tapped.empty());
    EXPECT_FALSE(UserActivity::HasValueForKey("cross_promo_type"));
}

TEST(HubIcon, AnEarlyConceptCountsAsATapAndAsksTheQuestionWithTheAppsIcon) {
    const TestPlatform platform;
    VeltoNetworkCreativesConfiguration creatives;
    creatives.OnDataServerResponse({.Data = R"({"Creatives": {"EC": {"CheckUserInterest": true}}})"});
    std::vector<sQueuedEvent> logged;
    // Declared after the list that the handler fills, so the handler's owner ends first.
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) { logged.push_back(event); });
    LoadTestScene(R"(
- name: Logo
  components: {Rect: {}, UILogo: {m_IconImage: ./Frame/Picture, m_AssetType: Log}}
  children:
    - name: Frame
      components: {Rect: {}}
      children: [{name: Picture, components: {VUIImage: {}}}]
)");
    UILogo& logo = ComponentAt<UILogo>("Logo");
    std::vector<std::string> tapped;
    logo.ButtonTapped.Add([&](const UIIcon::IconMetadata& app) { tapped.push_back(app.AppAcronym); });
    // Kept apart from the second picture given to SetupIcon, because the question must carry this
    // very object.
    const auto icon = Downloaded();
    // The concept has no store page and no address, and is asked about all the same.
    logo.SetupIcon(icon, Downloaded(), "", "EC", "EC_logo.png");
    logo.OnIconClicked();

    EXPECT_TRUE(tapped.empty()) << "the question is asked instead";
    const ValueTable& question = VeltoNetworkHubUserInterestService::Parameters();
    EXPECT_EQ(question.at("Location").ToString(), "Hub");
    EXPECT_EQ(question.at("AssetType").ToString(), "Log");
    const auto* picture = question.at("APP_ICON_IMAGE").TryGet<std::shared_ptr<Texture>>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->get(), icon.get()) << "the icon, not the logo";

    // Closing the hub logs the summary of the visit, which lists the tap although ButtonTapped
    // stayed silent.
    UserActivity::CloseHub();
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().Parameters.at("list_download_tapped"), "EC");
    EXPECT_EQ(logged.back().Parameters.at("list_creatives_tapped"), "EC_logo.png");
}

TEST(HubBanner, AnEarlyConceptAsksTheQuestionWithTheBannerInsteadOfLeadingToAStore) {
    const TestPlatform platform;
    VeltoNetworkCreativesConfiguration creatives;
    creatives.OnDataServerResponse({.Data = R"({"Creatives": {
        "ABC": {"StoreKey": "com.example.abc"},
        "EC": {"CheckUserInterest": true}}})"});
    LoadTestScene("[{name: Banner, components: {UIBanner: {m_AssetType: Img}}}]");
    UIBanner& banner = ComponentAt<UIBanner>("Banner");
    std::vector<std::string> tapped;
    banner.ButtonTapped.Add([&](const UIIcon::IconMetadata& app) { tapped.push_back(app.AppAcronym); });

    banner.SetupBanner(Downloaded(), Downloaded(), "com.example.abc", "ABC", "ABC_banner.png");
    banner.OnIconClicked();
    EXPECT_EQ(tapped, std::vector<std::string>{"ABC"});
    // Checked before the second tap, since the parameters are shared and would then hold
    // AssetType.
    EXPECT_EQ(VeltoNetworkHubUserInterestService::Parameters().Find("AssetType"), nullptr);

    banner.SetupBanner(Downloaded(), Downloaded(), "", "EC", "EC_banner.png");
    banner.OnIconClicked();
    EXPECT_EQ(tapped, std::vector<std::string>{"ABC"}) << "the question is asked instead";
    EXPECT_EQ(VeltoNetworkHubUserInterestService::Parameters().at("AssetType").ToString(), "Img");
}

TEST(HubAdLabel, WidensToTheLeftWithTheWord) {
    LoadTestScene(R"(
- name: Label
  components:
    Rect: {size: [200, 60]}
    UILocalizedAdText: {m_AdText: ./Text, m_AdTextColorFill: ./Fill}
  children:
    - {name: Fill, components: {Rect: {margin: [-10, 0, 0, 0]}, VUIImage: {}}}
    - {name: Text, components: {VUIText: {text: ANNONCEPUB}}}
)");
    // The fill starts with a left margin of -10 and ends at -70, so it reaches 60 units further
    // left, while the vertical margin stays 0.
    ComponentAt<UILocalizedAdText>("Label").UpdateAdText();
    EXPECT_EQ(ComponentAt<canvas::AnchoredRect>("Label/Fill").Margin().low.x, -70);
    EXPECT_EQ(ComponentAt<canvas::AnchoredRect>("Label/Fill").Margin().low.y, 0);
}

} // namespace
} // namespace plumette
