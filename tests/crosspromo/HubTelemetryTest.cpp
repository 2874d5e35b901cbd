/*
 * Feeds UserActivity the calls that a showing of the hub makes and reads back the events that come
 * out. UserActivity gathers displayed creatives, taps and loose key-value pairs in static state,
 * and the open, tap and close calls turn that state into event parameters. Whatever an event
 * should report must therefore be added before the call that logs it. Closing ends the showing and
 * clears what was gathered, as does a restart of the platform. The fixture records the logged
 * events, and Last finds the newest one of a name.
 */
#include "crosspromo/hub/telemetry/UserActivity.h"
#include "support/TestPlatform.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

class HubTelemetry : public testing::Test {
protected:
    HubTelemetry() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { m_Logged.push_back(event); });
    }

    // Searches from the newest event back and throws if there is none, which fails the test. The
    // result refers into m_Logged, so it must not be used after another event is logged: the
    // vector may have moved its elements.
    const sQueuedEvent& Last(std::string_view name) const {
        for (auto event = m_Logged.rbegin(); event != m_Logged.rend(); ++event)
            if (event->EventName == name)
                return *event;
        throw std::runtime_error("no " + std::string(name));
    }

    // The members are destroyed in reverse, so m_Listener ends the handler before the vector that
    // it fills is gone.
    TestPlatform m_Platform;
    std::vector<sQueuedEvent> m_Logged;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(HubTelemetry, AHubClosedWithoutTapsSaysSoAndForgetsTheShowing) {
    UserActivity::AddToHubTelemery("open_reason", "Player");
    UserActivity::AddToHubTelemery("hub_type", "LargeIcons");
    UserActivity::CreativesDisplayed("ABC", "ABC_icon.png", true);
    UserActivity::CreativesDisplayed("DEF", "DEF_icon.png", false);
    UserActivity::OpenHub();
    EXPECT_EQ(Last("OpenHub").Parameters.at("nb_icons_displayed"), "2");
    // No entry point was added, so the event carries a default.
    EXPECT_EQ(Last("OpenHub").Parameters.at("entry_point"), "Unknown");

    UserActivity::CloseHub();
    const TelemetryParameters& closed = Last("CloseHub").Parameters;
    // Defaults differ by key: the tap keys say "NoTap", while the two checked below have values of
    // their own.
    for (const char* key :
         {"list_download_tapped", "list_creatives_tapped", "campaign_name", "position_game_tapped"})
        EXPECT_EQ(closed.at(key), "NoTap") << key;
    EXPECT_EQ(closed.at("early_concept_response"), "N/A");
    EXPECT_EQ(closed.at("close_reason"), "Play");
    EXPECT_EQ(closed.at("list_games_displayed"), "ABC,DEF");
    EXPECT_EQ(closed.at("list_creatives_displayed"), "ABC_icon.png,DEF_icon.png");
    // "campaign_name" would come first in a sorted map, so this pins that parameters keep an order
    // of their own.
    EXPECT_EQ(closed.begin()->first, "nb_icons_tapped_owned");

    // A second close with nothing gathered in between shows that the first one cleared the state.
    UserActivity::CloseHub();
    EXPECT_EQ(Last("CloseHub").Parameters.at("hub_type"), "Unknown");
    EXPECT_EQ(Last("CloseHub").Parameters.at("list_games_displayed"), "Unknown");
}

TEST_F(HubTelemetry, ALocationAdReportsItsTapsStrippedOfTheirFormatAndItsPlaceInTheSession) {
    // The third showing stays open, so the taps below belong to it. It reports position 3, but its
    // creative is listed once, because the earlier closes cleared theirs.
    for (int shown = 0; shown < 3; ++shown) {
        UserActivity::CreativesDisplayed("ABC", "ABC_video_a_720.mp4", true);
        UserActivity::OpenInterstitial();
        if (shown < 2)
            UserActivity::CloseInterstitial();
    }
    UserActivity::CreativesTapped("ABC", "ABC_video_a_720.mp4");
    UserActivity::PromptStore("VN_ZQV_1_2_Vid_Int_Interstitial");
    UserActivity::AddToHubTelemery("close_reason", "CloseApp");
    UserActivity::SetCDNAnalytics(nullptr);
    UserActivity::CloseInterstitial();

    const TelemetryParameters& closed = Last("CloseInterstitial").Parameters;
    EXPECT_EQ(closed.at("position_number_session"), "3");
    // The name is cut at its last underscore: "ABC_video_a_720.mp4" gives "ABC_video_a" here and
    // "720.mp4" as the creative_format.
    EXPECT_EQ(closed.at("list_creatives_displayed"), "ABC_video_a");
    EXPECT_EQ(closed.at("list_creatives_tapped"), "ABC_video_a");
    EXPECT_EQ(closed.at("creative_format"), "720.mp4");
    EXPECT_EQ(closed.at("list_download_tapped"), "ABC");
    EXPECT_EQ(closed.at("campaign_name"), "VN_ZQV_1_2_Vid_Int_Interstitial");
    EXPECT_EQ(closed.at("close_reason"), "CloseApp");
    EXPECT_EQ(closed.at("serving_info"), "Local");
    EXPECT_EQ(closed.at("loaded_from_cache"), "True");
    EXPECT_EQ(closed.begin()->first, "nb_icons_tapped_owned");
}

TEST_F(HubTelemetry, ATapCarriesTheMisspeltPositionAndTheTappedCreative) {
    UserActivity::CreativesDisplayed("ABC", "ABC_icon.png", true);
    UserActivity::CreativesTapped("XYZ", "XYZ_old.png");
    UserActivity::CreativesTapped("ABC", "ABC_icon.png");
    UserActivity::AddToHubTelemery("app_postion", "3");
    UserActivity::TapCTAVNHub();
    const TelemetryParameters& tap = Last("TapCTAVNHub").Parameters;
    EXPECT_EQ(tap.at("app_postion"), "3");
    EXPECT_FALSE(tap.contains("app_position"));
    // Of the two taps, the event carries the later one, on the creative that was displayed.
    EXPECT_EQ(tap.at("list_download_tapped"), "ABC");
    EXPECT_EQ(tap.at("list_creatives_tapped"), "ABC_icon.png");
    EXPECT_EQ(tap.at("app_name"), "Unknown");
}

TEST_F(HubTelemetry, AGameAfterAnotherInTheSameProcessReportsNothingOfTheHubThatTheLastLeftOpen) {
    UserActivity::CreativesDisplayed("ABC", "ABC_video_a_720.mp4", true);
    UserActivity::OpenInterstitial();
    UserActivity::CreativesTapped("ABC", "ABC_video_a_720.mp4");
    UserActivity::PromptStore("VN_ABC_1_2_Vid_Int_Interstitial");
    UserActivity::AddToHubTelemery("close_reason", "CloseApp");

    // The interstitial is still open, with a tap, a campaign and a close reason pending. Without a
    // reset the next game would report position 2 and these leftovers. The fixture's handler stays
    // subscribed across the restart.
    m_Platform.Restart();
    UserActivity::CreativesDisplayed("DEF", "DEF_video_a_720.mp4", false);
    UserActivity::OpenInterstitial();
    UserActivity::CloseInterstitial();
    const TelemetryParameters& closed = Last("CloseInterstitial").Parameters;
    EXPECT_EQ(closed.at("position_number_session"), "1");
    EXPECT_EQ(closed.at("list_creatives_displayed"), "DEF_video_a");
    EXPECT_EQ(closed.at("list_download_tapped"), "NoTap");
    EXPECT_EQ(closed.at("campaign_name"), "NoTap");
    EXPECT_EQ(closed.at("close_reason"), "Play");
}

TEST(HubCreativeFormat, KeepsTheNameAndDropsShortOnes) {
    EXPECT_EQ(
        UserActivity::RemoveCreativeFormat({"abc_video_hd_16x9.mp4", "logo.png", "ABC_image_b_1080.png"}),
        "abc_video_hd,ABC_image_b");
    // Cutting the format off also stores it. With several names the last one remains, so this is
    // the format of the third name and not "16x9.mp4"; "logo.png", which has no underscore, was
    // dropped.
    EXPECT_EQ(UserActivity::GetValueForKey("creative_format"), "1080.png");
    EXPECT_EQ(UserActivity::RemoveCreativeFormat({"a_b_c."}), "a_b_c_");
}

} // namespace
} // namespace plumette
