/*
 * Loads configuration documents from test assets and checks what comes out of them: creative paths
 * and brands by country, campaign lists and hub layouts, and beside them the store links.
 * LoadShipped turns a JSON text into a loaded object, and the creatives are then asked through
 * static lookups. The saved country and the installed apps are inputs from outside the documents,
 * so the tests set them before loading. A cycle position passes through saved data from one loaded
 * campaign configuration to the next.
 */
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"
#include "crosspromo/config/VeltoNetworkHubCampaignConfiguration.h"
#include "crosspromo/config/VeltoNetworkHubConfigurations.h"
#include "crosspromo/network/AppDistributor.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "platform/device/DeviceInfo.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace testing;
using Creatives = VeltoNetworkCreativesConfiguration;

// The path comes from the Key of a default-made T, so the asset lies where Load looks for it. The
// result may be dropped: the creatives tests ignore it and still find their apps.
template <class T>
std::shared_ptr<T> LoadShipped(std::string_view json) {
    AddTestAsset("configs/Configs/" + T().Key() + ".json", json);
    auto configuration = DynamicConfiguration::Create<T>();
    configuration->Load();
    return configuration;
}

void SetCountry(std::string_view code) {
    SaveManager::Instance().Save("LastKnownCountryCode", code);
}

// BR is the one country with a tier, which asks for 480 instead of the 720 in the paths. The icons
// weigh 100 and 300, so b should win 300 of 400 picks. ROK has a Url in place of a StoreKey.
constexpr std::string_view kCreatives = R"({
    "Tiers": {"Low": {"Resolution": "480", "Countries": ["BR"]}},
    "Creatives": {
        "BKY": {"VideoURI": [{"URI": "720/BKY_video_a_720.mp4"}], "IconURI": [{"URI": "a", "Weight": 100},
                {"URI": "b", "Weight": 300}], "StoreKey": "com.velto.bunnybakery"},
        "ROK": {"VideoURI": [{"URI": "video"}], "Url": "https://example.org/rockets"}}})";

TEST(Creatives, TheTierOfTheCountryRewritesEveryOccurrenceOfTheQuality) {
    TestPlatform platform;
    SetCountry("BR");
    LoadShipped<Creatives>(kCreatives);
    const auto bakery = Creatives::GetAppMetadata("BKY");
    ASSERT_TRUE(bakery);
    EXPECT_EQ(bakery->VideoURIInfo->Creatives.at(0).URI, "480/BKY_video_a_480.mp4");
    // A path without a quality token stays as it is, and its app still loads.
    const auto rockets = Creatives::GetAppMetadata("ROK");
    ASSERT_TRUE(rockets);
    EXPECT_EQ(rockets->VideoURIInfo->Creatives.at(0).URI, "video");
    EXPECT_EQ(rockets->Url, "https://example.org/rockets");
    EXPECT_FALSE(Creatives::GetAppMetadata("XYZ"));
}

TEST(Creatives, OtherCountriesKeepThePathsAndPicksFollowTheWeights) {
    TestPlatform platform;
    SetCountry("XX");
    LoadShipped<Creatives>(kCreatives);
    const auto bakery = Creatives::GetAppMetadata("BKY");
    EXPECT_EQ(bakery->VideoURIInfo->Creatives.at(0).URI, "720/BKY_video_a_720.mp4");
    // Loading alone picks no icon; the value is empty until a weighted pick is made.
    EXPECT_EQ(bakery->IconURI(), std::nullopt);
    int second = 0;
    for (int pick = 0; pick < 2000; ++pick)
        second += bakery->SetWeightSelectedURI(bakery->IconURIInfo) == "b";
    // The share of b is 300 / (100 + 300) = 0.75. Over 2000 picks one standard deviation is about
    // 0.0097, so the margin of 0.04 is some four of them and a chance failure is rare.
    EXPECT_NEAR(second / 2000.0, 0.75, 0.04);
}

TEST(Creatives, TheTierRewriteNeedsTwoParts) {
    // The quality is the part after the underscore; clip and the empty path have none and come
    // back unchanged.
    EXPECT_EQ(Creatives::ApplyTier("clip_720.mp4", "480"), "clip_480.mp4");
    EXPECT_EQ(Creatives::ApplyTier("clip", "480"), "clip");
    EXPECT_EQ(Creatives::ApplyTier("", "480"), "");
}

TEST(Distribution, ABlockedBrandIsMissingOnlyInItsCountries) {
    TestPlatform platform;
    const auto distribution = LoadShipped<VeltoNetworkDistributionConfiguration>(
        R"({"APP_BRANDS": {"MSC": "Monstrino", "BKY": "Velto"}, "BRAND_BLOCKED": {"Monstrino": ["CN", "US"]}})");
    EXPECT_FALSE(distribution->IsAppAvailable("MSC", "CN"));
    // Country codes are compared with their case, so cn does not match CN in the blocked list.
    EXPECT_TRUE(distribution->IsAppAvailable("MSC", "cn"));
    EXPECT_TRUE(distribution->IsAppAvailable("MSC", "XX"));
    EXPECT_TRUE(distribution->IsAppAvailable("BKY", "CN"));
    // An app with no listed brand counts as available.
    EXPECT_TRUE(distribution->IsAppAvailable("ZZZ", "CN"));
}

class Campaigns : public Test {
protected:
    Campaigns() {
        // Set before the profile is loaded and a campaign is read, because the lists depend on
        // what is installed: these two are PTL and DNO.
        DeviceInfo::Facts().installedApps = {"com.velto.petalgarden", "com.velto.dinodig"};
        const auto service = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(service);
        service->LoadProfile();
    }

    TestPlatform m_Platform;
};

TEST_F(Campaigns, InstalledAppsGoAndTWXSitsFifth) {
    EXPECT_TRUE(AppFilter::IsAppInstalled("PTL"));
    EXPECT_FALSE(AppFilter::IsAppInstalled("PT"));
    const auto campaigns = LoadShipped<VeltoNetworkHubCampaignConfiguration>(R"({"Campaigns": {
        "HubButton": {"Locations": ["HubButton"], "Apps": ["TWX", "BKY", "PTL", "OCN", "PNY", "ROK", "DNO"]},
        "Short": {"Apps": ["TWX", "BKY", "OCN"], "MaxNbIconToShow": 2},
        "Bare": {}}})");
    // PTL and DNO are installed and drop out, leaving TWX, BKY, OCN, PNY, ROK. TWX is then moved
    // to the fifth place. In Short it would follow BKY and OCN, and the cap of 2 cuts it off.
    EXPECT_THAT(campaigns->GetLocationByType("HubButton")->Apps,
                ElementsAre("BKY", "OCN", "PNY", "ROK", "TWX"));
    EXPECT_THAT(campaigns->GetLocationByType("Short")->Apps, ElementsAre("BKY", "OCN"));
    const auto bare = campaigns->GetLocationByType("Bare");
    ASSERT_TRUE(bare);
    EXPECT_THAT(bare->Apps, IsEmpty());
    EXPECT_THAT(bare->Locations, IsEmpty());
}

TEST_F(Campaigns, ShownInstalledAppsMoveToTheEnd) {
    const auto campaigns = LoadShipped<VeltoNetworkHubCampaignConfiguration>(
        R"({"ShowInstalledApps": true, "Campaigns": {"Hub": {"Apps": ["DNO", "BKY", "PTL", "OCN"]}}})");
    EXPECT_THAT(campaigns->GetLocationByType("Hub")->Apps, ElementsAre("BKY", "OCN", "DNO", "PTL"));
}

TEST_F(Campaigns, AResumeCycleComesBackAfterARestartAndRestartsWhenTheListShrinks) {
    const auto three = LoadShipped<VeltoNetworkHubCampaignConfiguration>(
        R"({"Campaigns": {"Hub": {"Apps": ["BKY", "OCN", "PNY"]}}})");
    const auto entry = three->GetLocationByType("Hub");
    std::vector<std::string> shown;
    // GetApp only reads the position; SaveAppCyclePosition moves it on. Four saves here and one
    // after the loop make five, and 5 mod 3 = 2 is PNY for the reloaded list. With two apps,
    // position 2 is out of range and the cycle starts again at 0.
    for (int showing = 0; showing < 4; ++showing) {
        shown.push_back(entry->GetApp());
        entry->SaveAppCyclePosition();
    }
    EXPECT_THAT(shown, ElementsAre("BKY", "OCN", "PNY", "BKY"));
    entry->SaveAppCyclePosition();
    const auto again = LoadShipped<VeltoNetworkHubCampaignConfiguration>(
        R"({"Campaigns": {"Hub": {"Apps": ["BKY", "OCN", "PNY"]}}})");
    EXPECT_EQ(again->GetLocationByType("Hub")->GetApp(), "PNY");
    const auto shorter = LoadShipped<VeltoNetworkHubCampaignConfiguration>(
        R"({"Campaigns": {"Hub": {"Apps": ["BKY", "OCN"]}}})");
    EXPECT_EQ(shorter->GetLocationByType("Hub")->AppIndex(), 0);
}

TEST(HubLayouts, EachKindOfShowingHasItsLayout) {
    TestPlatform platform;
    const VeltoNetworkHubLayoutConfiguration layouts;
    using eLayout = VeltoNetworkHubLayoutConfiguration::eLayout;
    EXPECT_EQ(layouts.GetRandomLayout(AdEntry(), AdType::HubButton).Name, eLayout::LargeIcons);
    EXPECT_EQ(layouts.GetRandomLayout(AdEntry(), AdType::Video).Name, eLayout::VideoPopup);
    EXPECT_THAT(layouts.GetRandomLayout(AdEntry(), AdType::Interstitial).Sections, ElementsAre("ImagePopup"));
}

TEST(StoreLink, CarriesTheCampaignAndEscapesWhatTheDocumentsGive) {
    TestPlatform platform;
    EXPECT_EQ(Distribution::GooglePlay::BuildLink(
                  "com.example.app", {{"utm_campaign", "C"}, {"utm_medium", "M"}, {"utm_source", "S"}}),
              "https://play.google.com/store/apps/"
              "details?id=com.example.app&utm_campaign=C&utm_medium=M&utm_source=S");
    // A raw & would start a further query parameter, and # would cut the link off at a fragment,
    // so both are escaped; a space becomes %20.
    const std::string link = Distribution::GooglePlay::BuildLink(
        "com.x&id=com.evil",
        {{"utm_campaign", "VN_A B#x"}, {"utm_medium", "Ico"}, {"utm_source", "a&utm_source=b"}});
    EXPECT_EQ(link,
              "https://play.google.com/store/apps/details?id=com.x%26id%3Dcom.evil&utm_campaign=VN_A%20B%23x"
              "&utm_medium=Ico&utm_source=a%26utm_source%3Db");
    // The medium and source are missing here, and the link is refused instead of being built
    // without them.
    EXPECT_THROW(Distribution::GooglePlay::BuildLink("com.example.app", {{"utm_campaign", "C"}}),
                 std::invalid_argument);
}

} // namespace
} // namespace plumette
