/*
 * Checks the telemetry of ads: how event names and parameters are built, how displays are counted
 * by type, and what is logged when an ad is closed or goes through a whole request. LoggedEvents
 * listens to everything that VeltoTelemetry logs, so the tests read the events as any listener
 * would get them. The AdTelemetry tests call the telemetry functions directly on a bare test
 * platform; the last one runs real requests through the ad services. Totals are kept in
 * SaveManager and partly repeated as user properties, so both places are read.
 */
#include "ads/AdTestNetwork.h"
#include "ads/records/AdService.h"
#include "ads/telemetry/AdvertisementTelemetry.h"
#include "data/saving/SaveManager.h"
#include "platform/device/Clock.h"
#include "telemetry/core/TelemetryServiceManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::testads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

/// Every event logged, with its parameters.
class LoggedEvents {
public:
    // The handler holds this object's address, so the object must stay where it is while it is
    // listening.
    LoggedEvents() {
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { events.push_back(event); });
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const sQueuedEvent& event : events)
            names.push_back(event.EventName);
        return names;
    }

    /// The parameters of the last event of this name.
    TelemetryParameters Of(std::string_view name) const {
        // Searches from the newest event backwards, because the same name is logged again for
        // later ads.
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->EventName == name)
                return event->Parameters;
        // Marks the test as failed but lets it go on with an empty set, so a following at()
        // throws.
        ADD_FAILURE() << "no event " << name;
        return {};
    }

    std::vector<sQueuedEvent> events;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

// The type and location are in mixed case on purpose, to show which forms turn them into capitals.
AdEntry MainMenuEntry() {
    AdEntry entry;
    entry.Location = "MainMenu";
    entry.Type = "Interstitial";
    return entry;
}

// The platform is declared first, so it is there before the listener is added and outlives it.
class AdTelemetry : public testing::Test {
protected:
    TestPlatform m_Platform;
    LoggedEvents m_Logged;
};

TEST_F(AdTelemetry, AnEventIsDottedOrCarriesItsMediationData) {
    using AdvertisementTelemetry::GetTelemetryEvent;
    // The arguments are the event name, the entry, the service, whether to send parameters, and a
    // duration. The dotted form puts type and location in capitals but leaves the event name as it
    // is given.
    EXPECT_EQ(GetTelemetryEvent({"ADDISPLAYREQUEST", MainMenuEntry(), "IRONSOURCE", false})->EventName(),
              "ADDISPLAYREQUEST.INTERSTITIAL.MAINMENU.IRONSOURCE");
    // A missing event name or service becomes UNKNOWN, while a blank type or location, as below,
    // leaves an empty place between its dots. The number of parts stays the same either way.
    EXPECT_EQ(GetTelemetryEvent({"", MainMenuEntry(), "", false})->EventName(),
              "UNKNOWN.INTERSTITIAL.MAINMENU.UNKNOWN");
    AdEntry blank;
    blank.Type = blank.Location = "";
    EXPECT_EQ(GetTelemetryEvent({"StartAd", blank, "IRONSOURCE", false})->EventName(),
              "StartAd...IRONSOURCE");

    const auto withData = GetTelemetryEvent({"CompleteAd", MainMenuEntry(), "IRONSOURCE", true, "12"});
    EXPECT_EQ(withData->EventName(), "CompleteAd");
    // Here the event name stands alone and the location keeps its own spelling; only the type is
    // in capitals.
    EXPECT_THAT(withData->GetParameters(),
                ElementsAre(Pair("ad_type", "INTERSTITIAL"), Pair("provider", "IRONSOURCE"),
                            Pair("location_name", "MainMenu"), Pair("duration", "12")));
    // Without a duration the key is left out altogether, not sent empty.
    EXPECT_FALSE(GetTelemetryEvent({"ADFAILED", MainMenuEntry(), "IRONSOURCE", true})
                     ->GetParameters()
                     .contains("duration"));

    // A secondary service rides along in the dotted name, and is used up by the parameter form.
    AdvertisementHelper::SetSecondaryAdService("NETWORK2");
    EXPECT_EQ(GetTelemetryEvent({"StartAd", MainMenuEntry(), "IRONSOURCE", false})->EventName(),
              "StartAd.INTERSTITIAL.MAINMENU.IRONSOURCE.NETWORK2");
    const auto secondary = GetTelemetryEvent({"StartAd", MainMenuEntry(), "IRONSOURCE", true});
    // The secondary service takes the place of the provider, and the main one moves to
    // mediationService.
    EXPECT_EQ(secondary->GetParameters().at("provider"), "NETWORK2");
    EXPECT_EQ(secondary->GetParameters().at("mediationService"), "IRONSOURCE");
    EXPECT_EQ(AdvertisementHelper::SecondaryAdService(), "");

    // A null event is ignored. The empty log also shows that building the events above logged none
    // of them.
    AdvertisementTelemetry::LogEvent(nullptr);
    EXPECT_TRUE(m_Logged.events.empty());
}

TEST_F(AdTelemetry, APromptNamesTheLastSuccessfulService) {
    using AdvertisementTelemetry::GetTelemetryEvent;
    // No service has succeeded yet, so there is no name to fall back on.
    EXPECT_EQ(GetTelemetryEvent({"ADPROMPT", MainMenuEntry(), "", false})->EventName(),
              "ADPROMPT.INTERSTITIAL.MAINMENU.UNKNOWN");
    // No ad object is needed, since only the listener that comes with the registration is used.
    AdvertisementHelper::RegisterAdvertisement(nullptr, "VELTONETWORKHUB");
    AdvertisementHelper::RegisterAdvertisement(nullptr, "IRONSOURCE");
    // The service marked is the second one registered, so its name below comes from the success
    // and not from the order.
    AdvertisementHelper::GetAdServiceFromName("IRONSOURCE")->Listener()->SetDidSucceedLastAttempt(true);
    EXPECT_EQ(GetTelemetryEvent({"ADPROMPT", MainMenuEntry(), "", false})->EventName(),
              "ADPROMPT.INTERSTITIAL.MAINMENU.IRONSOURCE");
    // An event that names its service keeps that name, whichever service succeeded last.
    EXPECT_EQ(GetTelemetryEvent({"StartAd", MainMenuEntry(), "VELTONETWORKHUB", false})->EventName(),
              "StartAd.INTERSTITIAL.MAINMENU.VELTONETWORKHUB");
}

TEST_F(AdTelemetry, DisplaysAreCountedByTypeAndStored) {
    SaveManager::Instance().Save("VIDEO_WATCHED_COUNT", 4);
    // Has to come before the counting, so that the video count goes on from the stored 4 to 5
    // instead of starting over.
    AdvertisementTelemetry::LoadAdWatchedCount();
    // Two interstitials, one video and one hub button are counted. Banner and None have no counter
    // and pass without effect.
    for (const AdType type : {AdType::Interstitial, AdType::Video, AdType::Interstitial, AdType::Banner,
                              AdType::None, AdType::HubButton})
        AdvertisementTelemetry::SaveAdCount(type);
    const SaveManager& store = SaveManager::Instance();
    EXPECT_EQ(store.Load("INTERSTITIAL_WATCHED_COUNT", 0), 2);
    EXPECT_EQ(store.Load("VIDEO_WATCHED_COUNT", 0), 5);
    EXPECT_EQ(store.Load("HUB_BUTTON_WATCHED_COUNT", 0), 1);
    // A type that was not shown gets no key, not even one with 0.
    EXPECT_FALSE(store.ContainsKey("REWARD_WATCHED_COUNT"));
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("INTERSTITIAL_WATCHED_COUNT"), "2");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("VIDEO_WATCHED_COUNT"), "5");
    EXPECT_EQ(AdvertisementTelemetry::WatchedCount(AdType::Banner), 0);
}

TEST_F(AdTelemetry, TheCloseEventTellsHowAndKeepsItsTotals) {
    // A clock set by hand makes the duration exact.
    Clock::Set(DateTime(2026, 3, 2, 12));
    {
        CloseThirdPartyInterstitialEvent close;
        close.ShowingAd("MainMenu");
        close.SetAdProvider("DesktopHouseAds");
        Clock::Advance(TimeSpan::FromSeconds(7.5));
        close.AdDismissed();
        // The 7.5 seconds are cut down to 7, not rounded. An ad closed without a click gives the
        // reason Play.
        EXPECT_THAT(m_Logged.Of("CloseThirdPartyInterstitial"),
                    ElementsAre(Pair("close_reason", "Play"), Pair("entry_point_details", "MainMenu"),
                                Pair("total_duration", "7"), Pair("position_number_session", "1"),
                                Pair("ad_provider", "DesktopHouseAds")));

        close.ShowingAd("InGame");
        // The click changes the reason to PromptOpen when the ad is then dismissed, and adds to
        // the clicked total.
        close.AdClicked();
        close.AdDismissed();
        const TelemetryParameters clicked = m_Logged.Of("CloseThirdPartyInterstitial");
        EXPECT_EQ(clicked.at("close_reason"), "PromptOpen");
        EXPECT_EQ(clicked.at("position_number_session"), "2");
        // The provider was named for the first ad only and does not carry over to the next.
        EXPECT_EQ(clicked.at("ad_provider"), "NONE");
        EXPECT_EQ(std::pair(close.TotalAdsViewed(), close.TotalAdsClicked()), std::pair(2, 1));
        EXPECT_EQ(TelemetryServiceManager::GetUserProperty("TOTAL_THIRDPARTYADS_SEEN"), "2");
        EXPECT_EQ(TelemetryServiceManager::GetUserProperty("TOTAL_THIRDPARTYADS_TAPPED"), "1");
    }
    // Plays the end of one launch and the start of another. The first event object is already
    // gone, so its totals can reach the next one only through the store.
    World::NotifyQuit();
    m_Platform.Restart();

    CloseThirdPartyInterstitialEvent nextLaunch;
    nextLaunch.ShowingAd("MainMenu");
    nextLaunch.AdDismissed();
    // The position counts within a session and starts again at 1, while the viewed total goes on
    // from 2 to 3 and the clicked total stays at 1.
    EXPECT_EQ(m_Logged.Of("CloseThirdPartyInterstitial").at("position_number_session"), "1");
    EXPECT_EQ(std::pair(nextLaunch.TotalAdsViewed(), nextLaunch.TotalAdsClicked()), std::pair(3, 1));
    EXPECT_EQ(SaveManager::Instance().Load("TOTAL_THIRDPARTYADS_TAPPED", 0), 1);
}

// Listens to the log while real requests run through the services of the AdRoad fixture.
class AdRoadTelemetry : public AdRoad {
protected:
    LoggedEvents m_Logged;
};

TEST_F(AdRoadTelemetry, AShownAdReportsEachStep) {
    Start({"A"}, {Entry("MainMenu", "m")});
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    Events();
    const std::vector<std::string> names = m_Logged.Names();
    // Each name is looked for on its own, so other events may lie between them and their order is
    // left open.
    for (const char* name :
         {"ADDISPLAYREQUEST.INTERSTITIAL.MAINMENU.A", "ADDISPLAYREQUEST", "StartAd.INTERSTITIAL.MAINMENU.A",
          "StartAd.A", "StartAd", "ADIMPRESSION.INTERSTITIAL.MAINMENU.A", "ADIMPRESSION", "CompleteAd.A",
          "CompleteAd"})
        EXPECT_THAT(names, Contains(name));
    EXPECT_EQ(m_Logged.Of("ADDISPLAYREQUEST").at("error_code"), "NONE");
    EXPECT_EQ(m_Logged.Of("ADIMPRESSION").at("previous_network"), "FIRST_IMPRESSION");
    EXPECT_EQ(m_Logged.Of("StartAd.A").at("duration"), "0");
    EXPECT_EQ(SaveManager::Instance().Load("INTERSTITIAL_WATCHED_COUNT", 0), 1);

    g_Networks["A"].show = Network::Answer::Fail;
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    Events();
    EXPECT_EQ(m_Logged.Of("ADFAILED").at("error_code"), "AD_DISPLAY_FAILED");
    // Finds the event of the first ad again, since a failed show logs no impression of its own.
    EXPECT_EQ(m_Logged.Of("ADIMPRESSION").at("previous_network"), "FIRST_IMPRESSION");

    g_Networks["A"].show = Network::Answer::Succeed;
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0, "", false);
    Events();
    // Now A has made an impression before this one, so its name replaces FIRST_IMPRESSION.
    EXPECT_EQ(m_Logged.Of("ADIMPRESSION").at("previous_network"), "A");
}

} // namespace
} // namespace plumette::testads
