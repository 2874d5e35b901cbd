/*
 * Drives ad requests from the AdvertisementHelper calls down to the test networks and checks which
 * service is asked, which entry it loads or shows, and which events come back. A test sets up
 * services and the facade's order, scripts the answers in g_Networks, makes its requests and then
 * reads the outcome. Requests wait for one another in a queue, so work can go on in later frames.
 * Events() lets it finish and hands over what was gathered since its last call, while g_Events
 * shows what has arrived without waiting. Attempt counts and the cycle index live in SaveManager,
 * where tests seed and read them.
 */
#include "ads/AdTestNetwork.h"
#include "ads/records/AdService.h"
#include "data/saving/SaveManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::testads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Answer = Network::Answer;

// Asks with no prefix and with the display rules in force; a last argument of true would skip
// them.
void Show(const std::string& location) {
    AdvertisementHelper::ShowAdvertisement(location, 0, "", false);
}

TEST_F(AdRoad, AShowWaitsForThePreloadBeforeItAndEndsWithItsResult) {
    Start({"A"}, {Entry("MainMenu", "a1")});
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    Show("MainMenu");
    // The preload still holds the queue, so when both calls have returned the show has not begun
    // and nothing has been loaded.
    EXPECT_FALSE(AdvertisementHelper::IsAttemptingToShowAd());
    EXPECT_THAT(g_Networks["A"].loads, IsEmpty());

    EXPECT_THAT(Events(), ElementsAre("preload true MainMenu", "success", "result"));
    // Two requests but one load: the show uses the ad that the preload brought in.
    EXPECT_THAT(g_Networks["A"].loads, ElementsAre("a1"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("a1"));
    EXPECT_EQ(AdvertisementHelper::LastServedService(), "A");
    EXPECT_EQ(SaveManager::Instance().Load("LAST_SUCCESSFUL_SERVICE", ""), "A");
    // The attempt count is stored under the location's own name.
    EXPECT_EQ(SaveManager::Instance().Load("MainMenu", 0), 1);
}

TEST_F(AdRoad, ARefusedRequestAnswersInsideTheCall) {
    Start({"A"}, {Entry("MainMenu", "a1")}, R"("ListOfDisabledLocations": ["MainMenu"])");
    Show("MainMenu");
    // Read from g_Events without stepping any frame, which proves that the answer came before Show
    // returned.
    EXPECT_THAT(g_Events, ElementsAre("failure", "result"));
    EXPECT_FALSE(AdvertisementHelper::IsAttemptingToShowAd());
    // A disabled location is turned away before the attempt is counted.
    EXPECT_EQ(SaveManager::Instance().Load("MainMenu", 0), 0);
}

TEST_F(AdRoad, AFailedServiceHandsTheRequestToTheNextAndUnregisteredNamesArePassedOver) {
    Start({"A", "B"}, {Entry("MainMenu", "x")});
    // The walk meets GHOST, then A, which fails, then GHOST again, and reaches B. Each GHOST is
    // skipped without an event, so the caller sees only B's success.
    StartFacade({"GHOST", "A", "GHOST", "B"});
    g_Networks["A"].show = Answer::Fail;
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("x"));
    EXPECT_THAT(g_Networks["B"].shows, ElementsAre("x"));
    EXPECT_EQ(AdvertisementHelper::LastServedService(), "B");

    // The service before a name that is not registered is not asked a second time.
    StartFacade({"A", "GHOST"});
    // Drops the show recorded above, so that the list below holds this request alone. A is still
    // set to fail.
    g_Networks["A"].shows.clear();
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("x"));
}

TEST_F(AdRoad, WithNoServiceRegisteredEveryRequestFailsAfterOneCountedAttempt) {
    Start({"A"}, {Entry("MainMenu", "x")});
    // A stays registered, but the order now holds a single name that no service has, so the walk
    // finds nobody to ask.
    StartFacade({"DEFAULTSERVICE"});
    Show("MainMenu");
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("failure", "result", "failure", "result"));
    // Unlike a refused request, one that finds no service still counts: two requests, two
    // attempts.
    EXPECT_EQ(SaveManager::Instance().Load("MainMenu", 0), 2);
}

TEST_F(AdRoad, TheCycleOrderStartsFromTheStoredIndexAndMovesOnWithEachPassedCheck) {
    // Stored before Start, because the facade takes up the index when it starts.
    SaveManager::Instance().Save("ADVERTISEMENT_INDEX", 1);
    Start({"A", "B", "C"}, {Entry("MainMenu", "x")}, R"("PriorityType": "cycle")");
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        Show("MainMenu");
        // Called for its waiting, not its result: the show must have ended before the served name
        // is read.
        Events();
        shown += AdvertisementHelper::LastServedService();
    }
    // Index 1 picks B out of A, B, C. Each show moves it on and it wraps at the end, 1, 2, 0, 1,
    // which gives B, C, A, B and leaves 2 in the store.
    EXPECT_EQ(shown, "BCAB");
    EXPECT_EQ(SaveManager::Instance().Load("ADVERTISEMENT_INDEX", -1), 2);
}

TEST_F(AdRoad, InTheCycleTheServiceThatShowedLastGoesBehindTheOthers) {
    StartServices({"A"}, WrapperDocument({Entry("Launch", "x")}));
    StartServices({"B"}, WrapperDocument({Entry("MainMenu", "x")}));
    StartFacade({"A", "B"}, R"("PriorityType": "CYCLE")");
    std::string asked;
    for (int i = 0; i < 3; ++i) {
        Show("MainMenu");
        Events();
        // The exchange empties g_Asked, so each group of letters belongs to one request.
        asked += std::exchange(g_Asked, {}) + " ";
    }
    // A has nothing at the location, so only B moves the index; B then leads at every other request, and
    // goes behind A because it showed the last ad.
    EXPECT_EQ(asked, "AB AB AB ");
    // B passes its check three times, so the index goes from 0 to 1, 0 and 1.
    EXPECT_EQ(AdvertisementHelper::GetAdServiceIndex(), 1);
}

TEST_F(AdRoad, AnOrderThatTheDocumentDoesNotNameKeepsTheListedOrder) {
    Start({"A", "B"}, {Entry("MainMenu", "x")}, R"("PriorityType": "SHUFFLE")");
    g_Networks["A"].show = Answer::Fail;
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    EXPECT_EQ(AdvertisementHelper::LastServedService(), "B");
}

TEST_F(AdRoad, AFrequencyOfThreeShowsAtTheThirdAndSixthAttemptCountedOnFromTheStoredCount) {
    Start({"A"}, {Entry("NailStep", "x", R"("PaidFrequency": 3)")});
    // Seeds one earlier attempt. It is saved after Start and still counts, so the count is taken
    // from the store when a request is made.
    SaveManager::Instance().Save("NailStep", 1);
    std::string shown;
    for (int i = 0; i < 6; ++i) {
        Show("NailStep");
        // The first event tells success from failure. Events() is called once a turn, since it
        // also empties the list.
        shown += Events().front() == "success" ? '*' : '.';
    }
    // The six requests are attempts 2 to 7. With a frequency of 3, attempts 3 and 6 show, which
    // are the second and fifth marks, and the stored count ends at 7.
    EXPECT_EQ(shown, ".*..*.");
    EXPECT_EQ(SaveManager::Instance().Load("NailStep", 0), 7);
}

TEST_F(AdRoad, APreloadRaisesAResultAfterEachServiceFalseBeforeTrue) {
    Start({"A", "B"}, {Entry("MainMenu", "x")});
    g_Networks["A"].load = Answer::Fail;
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    // A's failure is reported before B is tried, so one preload can raise several results; a
    // listener must not take the first as final.
    EXPECT_THAT(Events(), ElementsAre("preload false MainMenu", "preload true MainMenu"));
    EXPECT_THAT(g_Networks["A"].loads, ElementsAre("x"));
    EXPECT_THAT(g_Networks["B"].loads, ElementsAre("x"));

    // Loaded already: no handler is made.
    g_Networks["A"].loaded = true;
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    // The answer comes inside the call here, and A's list of loads below has not grown.
    EXPECT_THAT(g_Events, ElementsAre("preload true MainMenu"));
    EXPECT_THAT(g_Networks["A"].loads, ElementsAre("x"));
}

TEST_F(AdRoad, ALoadThatKeepsFailingWalksOnToTheLastEntryAndTheQueueGoesOn) {
    // The lower Priority number is tried first, so x2 is loaded before x1 although it is listed
    // second.
    Start({"A"}, {Entry("MainMenu", "x1", R"("Priority": 2)"), Entry("MainMenu", "x2", R"("Priority": 1)")});
    g_Networks["A"].load = Answer::Fail;
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    // Set once the preload is already queued, so that request still loads both entries and fails.
    // The show behind it finds an ad ready and adds no load of its own.
    g_Networks["A"].loaded = true;
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("preload false MainMenu", "success", "result"));
    EXPECT_THAT(g_Networks["A"].loads, ElementsAre("x2", "x1"));
}

TEST_F(AdRoad, AnEntryOfNoKnownTypeFailsItsAttemptAndTheNextServiceShows) {
    // The type is written in lower case, and on the way through preloading that spelling counts as
    // unknown, although AdExtensions::ConvertTo reads names in any case.
    StartServices({"A"}, WrapperDocument({Entry("MainMenu", "a", R"("Type": "interstitial")")}));
    StartServices({"B"}, WrapperDocument({Entry("MainMenu", "b")}));
    StartFacade({"A", "B"});
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    EXPECT_EQ(AdvertisementHelper::LastServedService(), "B");

    // Without preloading the handler meets the entry, and ends the same way.
    Wrapper("A").Answer(
        WrapperDocument({Entry("MainMenu", "a", R"("Type": "Movie")")}, R"("PreloadRequired": false)"));
    Show("MainMenu");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    // Covers both requests: A never got as far as loading, whether the preload or the handler met
    // the bad type.
    EXPECT_THAT(g_Networks["A"].loads, IsEmpty());
    EXPECT_THAT(g_Networks["B"].shows, ElementsAre("b", "b"));
}

TEST_F(AdRoad, ServicesStartWhenTheFacadeAnswersAfterTheirDocuments) {
    StartServices({"A"}, WrapperDocument({Entry("MainMenu", "x")}));
    // The wrapper has its document by now, but it holds back until the facade's answer names the
    // order.
    EXPECT_FALSE(Wrapper("A").Initialized());
    StartFacade({"A"});
    EXPECT_TRUE(Wrapper("A").Initialized());
    EXPECT_TRUE(AdvertisementHelper::Initialized());
}

TEST_F(AdRoad, APreloadPassesOverUnregisteredNamesWithoutAskingTheSameServiceAgain) {
    Start({"A", "B"}, {Entry("MainMenu", "x")});
    StartFacade({"GHOST", "A", "GHOST", "B", "GHOST"});
    g_Networks["A"].load = Answer::Fail;
    g_Networks["B"].load = Answer::Fail;
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    // The first name finds no service at all, and counts as a failed attempt.
    EXPECT_THAT(Events(),
                ElementsAre("preload false MainMenu", "preload false MainMenu", "preload false MainMenu"));
    EXPECT_THAT(g_Networks["A"].loads, ElementsAre("x"));
    EXPECT_THAT(g_Networks["B"].loads, ElementsAre("x"));
}

TEST_F(AdRoad, ARequestMadeOnAnotherViewIsRefusedWithoutCountingAnAttempt) {
    Start({"A"}, {Entry("MainMenu", "x")});
    // Keeps the preload at the head of the queue long enough for the view to change while the show
    // is waiting behind it.
    g_Networks["A"].load = Answer::Silent;
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    Show("MainMenu");
    EXPECT_TRUE(FlowManager::Instance().TriggerAction("GAME"));
    Settle();
    // The silent load ends with its time-out; then the show is taken up on the wrong view.
    EXPECT_THAT(Events(), ElementsAre("failure", "result", "preload false MainMenu"));
    EXPECT_THAT(g_Networks["A"].shows, IsEmpty());
    // The view is checked before the attempt is counted, so the next valid request does not lose a
    // turn in its frequency.
    EXPECT_EQ(SaveManager::Instance().Load("MainMenu", 0), 0);
}

TEST_F(AdRoad, APreloadThatIsRefusedAnswersFalseOnceTheNextRequestHasStarted) {
    Start({"A"}, {Entry("Launch", "x")}, R"("ListOfDisabledLocations": ["MainMenu"])");
    g_Networks["A"].show = Answer::Silent;
    // Runs beside the fixture's own listener and notes whether a show was under way when the
    // preload result came.
    AdvertisementHelper::OnPreloadResult.Add(&m_Listener, [](bool, const std::string&) {
        g_Events.push_back(AdvertisementHelper::IsAttemptingToShowAd() ? "showing" : "idle");
    });
    Show("Launch");
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    Show("Launch");
    // The first show times out, then the refused preload gives way to the second show. Its result
    // is raised only after that show has begun, hence "showing" and not "idle".
    EXPECT_THAT(Events(),
                ElementsAre("failure", "result", "preload false MainMenu", "showing", "failure", "result"));
}

TEST_F(AdRoad, SilentServicesEndTheirAttemptsWithTheWaitTime) {
    Start({"A", "B"}, {Entry("MainMenu", "x")});
    g_Networks["A"].show = Answer::Silent;
    g_Networks["B"].show = Answer::Silent;
    Show("MainMenu");
    // With an empty queue the request starts inside the call, unlike a show that has to wait
    // behind a preload.
    EXPECT_TRUE(AdvertisementHelper::IsAttemptingToShowAd());
    // Each silent service uses up its own wait, yet the caller gets a single failure once both
    // have been tried.
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("x"));
    EXPECT_THAT(g_Networks["B"].shows, ElementsAre("x"));
}

TEST_F(AdRoad, TheHandlerReportsEachStageOfAnAd) {
    Start({"A"}, {Entry("MainMenu", "x")});
    std::vector<std::string> logged;
    // Declared after the vector, so it is destroyed first and takes the handler with it while the
    // vector still exists.
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) {
        std::string line = event.EventName;
        // Adds just these parameters, and only where the event has them, so a bare line means that
        // none of the three was sent.
        for (const auto& key : {"error_code", "previous_network", "duration"})
            if (const auto found = event.Parameters.find(key); found != event.Parameters.end())
                line += fmt::format(" {}={}", key, found->second.value());
        logged.push_back(line);
    });
    AdvertisementHelper::PreloadAdvertisement("MainMenu", false);
    Show("MainMenu");
    Events();
    // The exact sequence is checked. Start, impression and completion are each logged three times:
    // with type, location and service in the name, with the service alone, and with the bare name.
    EXPECT_THAT(logged,
                ElementsAre("ADCACHERESULT.MAINMENU.A.AD_CACHE_REQUESTED",
                            "ADDISPLAYREQUEST.INTERSTITIAL.MAINMENU.A", "ADDISPLAYREQUEST error_code=NONE",
                            "StartAd.INTERSTITIAL.MAINMENU.A", "StartAd.A duration=0", "StartAd duration=0",
                            "ADIMPRESSION.INTERSTITIAL.MAINMENU.A", "ADIMPRESSION.A duration=0",
                            "ADIMPRESSION previous_network=FIRST_IMPRESSION duration=0",
                            "CompleteAd.INTERSTITIAL.MAINMENU.A", "CompleteAd.A duration=0",
                            "CompleteAd duration=0"));

    logged.clear();
    g_Networks["A"].show = Answer::Fail;
    Show("MainMenu");
    Events();
    EXPECT_THAT(logged, testing::Contains("ADFAILED error_code=AD_DISPLAY_FAILED"));
    g_Networks["A"].show = Answer::Succeed;
    logged.clear();
    Show("MainMenu");
    Events();
    // The failed show in between made no impression, so the previous network is still the A of the
    // first ad.
    EXPECT_THAT(logged, testing::Contains("ADIMPRESSION previous_network=A duration=0"));
}

TEST_F(AdRoad, ListedTelemetryEventsBecomeAdLocationsButImpressionsNever) {
    Start({"A"},
          {Entry("FinishDesign", "x", R"("LocationPrefix": "EndTimedEvent")"), Entry("ADIMPRESSION", "y")},
          R"("ListOfEnabledTelemetryLocations": ["FinishDesign", "ADIMPRESSION"])");
    AdvertisementHelper::ShowTelemetryInterstitial("FinishDesign", "LogEvent");
    // The name is listed, but the entry asks for another prefix, so a request is made and then
    // fails.
    EXPECT_THAT(Events(), ElementsAre("failure", "result"));
    AdvertisementHelper::ShowTelemetryInterstitial("StartDesign", "EndTimedEvent");
    AdvertisementHelper::ShowTelemetryInterstitial("ADIMPRESSION", "LogEvent");
    // No event at all, not even a failure: StartDesign is not listed, and ADIMPRESSION is left out
    // although it is both listed and has an entry. Showing an ad logs ADIMPRESSION, so accepting
    // it would let each ad ask for another.
    EXPECT_THAT(Events(), IsEmpty());
    AdvertisementHelper::ShowTelemetryInterstitial("FinishDesign", "EndTimedEvent");
    EXPECT_THAT(Events(), ElementsAre("success", "result"));
    EXPECT_THAT(g_Networks["A"].shows, ElementsAre("x"));
}

} // namespace
} // namespace plumette::testads
