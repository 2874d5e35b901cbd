/*
 * Checks what the status listeners remember about shown ads and what they report while an ad is
 * requested or a network stays silent. Every service has a listener with its own status, last
 * location and timer, while the list of served locations is one that all of them share. Statuses
 * reach a callback once it is registered, and running timers turn silence into a time-out status
 * for the service being asked.
 */
#include "ads/AdTestNetwork.h"
#include "ads/records/AdService.h"

namespace plumette::testads {
namespace {

using testing::ElementsAre;
using Answer = Network::Answer;
using Status = eAdvertisementServiceStatus;

void Show(const std::string& location) {
    AdvertisementHelper::ShowAdvertisement(location, 0, "", false);
}

// Notes each status in the order it is reported. The constructor only prepares the callback; a
// test that wants to hear statuses registers it itself.
class AdStatus : public AdRoad {
protected:
    AdStatus() {
        m_Callback = [this](AdStatusListener& record) { heard.push_back(record.Status()); };
    }

    std::vector<Status> heard;
    // Kept as a member so that the same object can be registered twice and then taken off.
    Callback<AdStatusListener&> m_Callback;
};

TEST_F(AdStatus, EveryDisplayMovesItsLocationToTheFrontOfTheOneServedList) {
    Start({"VELTONETWORKHUB", "IRONSOURCE"}, {Entry("MainMenu", "m"), Entry("InGame", "g")});
    g_Networks["VELTONETWORKHUB"].show = Answer::Fail;
    for (const char* location : {"MainMenu", "MainMenu", "InGame"}) {
        Show(location);
        Events();
    }
    const auto hub = AdvertisementHelper::GetAdServiceFromName("VELTONETWORKHUB");
    const auto mediation = AdvertisementHelper::GetAdServiceFromName("IRONSOURCE");
    const AdService::Info info = mediation->Listener()->AdInfo();
    // MainMenu was shown twice but stands here once, and the later InGame is in front of it.
    // DEFAULT is in the list before any ad is shown.
    EXPECT_THAT(*info.LocationsServed, ElementsAre("InGame", "MainMenu", "DEFAULT"));
    EXPECT_EQ(info.LastShownLocation, "InGame");
    // Above a billion, so the time is in Unix seconds and not counted from the launch.
    EXPECT_GT(info.LastShownTime, 1e9);
    // The last location belongs to each listener, so the failing hub has none.
    EXPECT_EQ(hub->Listener()->AdInfo().LastShownLocation, "");

    // The hub showed nothing, yet the shared list answers for it too.
    EXPECT_TRUE(AdvertisementStatusHandler::CheckIfLocationWasServed("MainMenu", *hub));
    EXPECT_FALSE(AdvertisementStatusHandler::CheckIfLocationWasServed("Launch", *hub));
}

TEST_F(AdStatus, OnlyTheFirstRegisteredServiceAnswersWhetherALocationWasShown) {
    Start({"VELTONETWORKHUB", "IRONSOURCE"}, {Entry("MainMenu", "m")});
    using AdvertisementStatusHandler::DidShowAdAtLocation;
    EXPECT_FALSE(DidShowAdAtLocation("MainMenu", {}));
    EXPECT_TRUE(DidShowAdAtLocation("DEFAULT", {}));
    Show("MainMenu");
    Events();
    // The hub is registered first, so an answer is true only if the list names the hub or is
    // empty, which sets no limit. The first pair is written out to give the braced ones their
    // type.
    for (const auto& [services, shown] : {std::pair(std::vector<std::string>{"IRONSOURCE"}, false),
                                          {{"VELTONETWORKHUB"}, true},
                                          {{"IRONSOURCE", "VELTONETWORKHUB"}, true},
                                          {{}, true},
                                          {{"ironsource"}, false},
                                          {{"OTHER"}, false}})
        EXPECT_EQ(DidShowAdAtLocation("MainMenu", services), shown) << testing::PrintToString(services);
    EXPECT_FALSE(DidShowAdAtLocation("InGame", {"VELTONETWORKHUB"}));
}

TEST_F(AdStatus, ASilentNetworkTimesOutForTheServiceBeingAsked) {
    Start({"A", "B"}, {Entry("MainMenu", "m")});
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(m_Callback);
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(m_Callback);
    g_Networks["A"].show = Answer::Silent;
    g_Networks["B"].show = Answer::Silent;
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    // The facade and the handler each report the request; a second registration adds no second call.
    EXPECT_THAT(heard, ElementsAre(Status::AD_DISPLAY_REQUESTED, Status::AD_DISPLAY_REQUESTED,
                                   Status::AD_DISPLAY_TIME_OUT, Status::AD_DISPLAY_REQUESTED,
                                   Status::AD_DISPLAY_REQUESTED, Status::AD_DISPLAY_TIME_OUT));

    heard.clear();
    // One call undoes both registrations, since nothing is heard afterwards.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(m_Callback);
    g_Networks["A"].load = Answer::Silent;
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    Events();
    EXPECT_TRUE(heard.empty());
    // The listener moves to its new status even when nobody is registered to hear it.
    EXPECT_EQ(AdvertisementHelper::GetAdServiceFromName("A")->Listener()->Status(),
              Status::AD_CACHE_TIME_OUT);
}

TEST_F(AdStatus, ATimeOutWhileNoServiceIsAskedReportsNothing) {
    Start({"A"}, {Entry("MainMenu", "m")});
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(m_Callback);
    const auto listener = AdvertisementHelper::GetAdServiceFromName("A")->Listener();
    listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_DISPLAY, 0.5f);
    // Held here so that the timer can still be asked after it has run out.
    const auto tracker = listener->RunningTimer();
    StepSeconds(1);
    // The half second has passed and the timer has stopped, but no service was being asked, so
    // there is nobody to report for.
    EXPECT_FALSE(tracker->IsRunning());
    EXPECT_TRUE(heard.empty());

    listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_CACHING, 5);
    AdvertisementStatusHandler::StopAdvertisementTimerForAllServices();
    // Stopping also lets go of the timer at once, without waiting out its 5 seconds.
    EXPECT_EQ(listener->RunningTimer(), nullptr);
}

} // namespace
} // namespace plumette::testads
