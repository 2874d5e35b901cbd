/*
 * Follows the tray from its JSON document to the events that it logs. CrossPromoConfiguration
 * orders the apps and holds the rules of the locations; CrossPromoDrawer applies them when it is
 * enabled, and its controller moves between shown and hidden states by time, connection and
 * buttons. A tapped item leads to the exit gate, to a question or to the store, while
 * DrawerUserActivity gathers the visit until CloseVNLandingPage logs it. Creatives have to be
 * loaded before a tray document, and the document has to be answered before Enable.
 */
#include "base/Text.h"
#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/tray/CrossPromoDrawer.h"
#include "crosspromo/tray/CrossPromoUI.h"
#include "crosspromo/tray/DrawerUserActivity.h"
#include "crosspromo/tray/Texture2DProcessor.h"
#include "crosspromo/tray/UserInterest.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerRequest.h"
#include "engine/render/Image.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "game/trays/ScrollData.h"
#include "game/trays/ScrollItemController.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/desktop/Browser.h"
#include "platform/network/Network.h"
#include "support/LocalServer.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/widgets/UIPanel.h"

#include <gmock/gmock.h>

#include <optional>

namespace plumette {
namespace {

using namespace testing;
using eState = CrossPromoController::eState;

/// Creatives for the apps A to F, TWX and the early concept EC, each with one icon.
void LoadCreatives() {
    std::vector<std::string> apps;
    // Doubled braces come out as single ones in the JSON, and the comparison prints as true for EC
    // and false for the others, which makes EC the app whose tap asks a question.
    for (const char* code : {"A", "B", "C", "D", "E", "F", "TWX", "EC"})
        apps.push_back(
            fmt::format(R"("{0}": {{"IconURI": [{{"URI": "{0}_Icon.png"}}], "StoreKey": "com.example.{0}",
                                             "EndCardText": "App {0}", "CheckUserInterest": {1}}})",
                        code, std::string_view(code) == "EC"));
    // This object ends with the function, yet the apps can still be found: the creatives are kept
    // beyond it.
    VeltoNetworkCreativesConfiguration creatives;
    creatives.OnDataServerResponse({.Data = R"({"Creatives": {)" + Join(apps, ",") + "}}"});
}

std::vector<std::string> Order(const CrossPromoConfiguration& configuration) {
    std::vector<std::string> codes;
    for (const auto& [code, app] : configuration.AppDetails())
        codes.push_back(code);
    return codes;
}

// The second argument is placed after Locations inside the outer object, so a non-empty one must
// begin with a comma.
std::string Document(std::string_view apps, std::string_view more = "") {
    return fmt::format(R"({{"AppDetails": [{}], "Locations": {{"LandingPage": {{}}}}{}}})", apps, more);
}

class TrayConfiguration : public Test {
protected:
    // Apps without creatives are left out of the tray, so the creatives must be in place before a
    // document arrives. The platform is a member and so exists already when this body runs.
    TrayConfiguration() { LoadCreatives(); }

    TestPlatform m_Platform;
};

TEST_F(TrayConfiguration, OrdersTheAppsAndPinsTWXToTheFifthPlace) {
    // TWX is taken out and put back at the fifth place: A, B, TWX, C, D, E becomes A, B, C, D,
    // TWX, E. With only two others it comes last. The cap of 2 counts from A, since X and Y have
    // no creatives; a repeated A is kept once; and a cycle over no apps leaves an empty list.
    const struct {
        std::string apps, more;
        std::vector<std::string> order;
    } cases[] = {
        {R"("A", "B", "C", "D", "E", "F")", "", {"A", "B", "C", "D", "E", "F"}},
        {R"("A", "B", "TWX", "C", "D", "E")", "", {"A", "B", "C", "D", "TWX", "E"}},
        {R"("A", "TWX", "B")", "", {"A", "B", "TWX"}},
        // Apps without creatives do not count towards the cap.
        {R"("X", "A", "Y", "B", "C", "D")", R"(, "MaxNbIconToShow": 2)", {"A", "B"}},
        {R"("A", "A", "B")", "", {"A", "B"}},
        {R"("X", "Y")", R"(, "CycleType": "SessionCycle")", {}},
    };
    for (const auto& [apps, more, order] : cases) {
        CrossPromoConfiguration configuration;
        configuration.OnDataServerResponse({.Data = Document(apps, more)});
        EXPECT_THAT(Order(configuration), ElementsAreArray(order)) << apps << more;
    }
}

TEST_F(TrayConfiguration, ASessionCycleMovesOnAtEachDocumentAndAResumeCycleAtEachDownload) {
    CrossPromoConfiguration session;
    // The lower-case name is read like SessionCycle. One step is taken already at the first
    // document, so B leads at once, and the second document makes C lead.
    session.OnDataServerResponse({.Data = Document(R"("A", "B", "C")", R"(, "CycleType": "sessioncycle")")});
    EXPECT_THAT(Order(session), ElementsAre("B", "C", "A"));
    session.OnDataServerResponse(
        {.Data = Document(R"("A", "B", "C")", R"(, "CycleType": "SessionCycle", "X": 1)")});
    EXPECT_THAT(Order(session), ElementsAre("C", "A", "B"));

    const std::string resume = Document(R"("A", "B", "C")", R"(, "CycleType": "ResumeCycle")");
    CrossPromoConfiguration first;
    first.OnDataServerResponse({.Data = resume});
    EXPECT_THAT(Order(first), ElementsAre("A", "B", "C"));
    // This call, not the loading of a document, moves a resume cycle. The stored position becomes
    // 1, and a configuration made afterwards starts at B.
    first.SaveAppCycleSettings();
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoConfiguration::APP_POSITION_KEY, -1), 1);
    CrossPromoConfiguration next;
    next.OnDataServerResponse({.Data = resume});
    EXPECT_THAT(Order(next), ElementsAre("B", "C", "A"));
}

TEST_F(TrayConfiguration, ReadsItsValuesAndLocationsWithTheirDefaults) {
    CrossPromoConfiguration configuration;
    // Broken holds a number instead of an object and is skipped, which leaves two locations.
    // LandingPage is empty and so shows the defaults, while Top sets its own values, with 1
    // standing for GAME_LOOPS.
    configuration.OnDataServerResponse(
        {.Data = R"({"AppDetails": ["A"], "ShowAgeGate": true, "AutoOpenTime": 4,
        "AdTextPosition": "RIGHT", "Mask": "Tray/IconShape.png",
        "Locations": {"LandingPage": {}, "Top": {"TrayOrientation": "TOP", "TrayOpenFrequency": 3,
                      "FrequencyCountType": 1, "MaxCountTrayOpenPerSession": 1}, "Broken": 7}})"});
    EXPECT_TRUE(configuration.ShowAgeGate());
    EXPECT_FLOAT_EQ(configuration.AutoOpenTime(), 4);
    EXPECT_EQ(configuration.AdTextPosition(), CrossPromoConfiguration::eAdTextPosition::RIGHT);
    EXPECT_EQ(configuration.MaskImagePath(), "Tray/IconShape.png");
    EXPECT_FALSE(configuration.SkipLandingPage());
    EXPECT_TRUE(configuration.SuppressExitGate());
    EXPECT_TRUE(configuration.DestroyCrossPromoOnDisable());
    EXPECT_EQ(configuration.AdTextLocalizationKey(), "AD_WORD");
    EXPECT_EQ(configuration.Locations().size(), 2U);

    const auto landing = configuration.Location("LandingPage");
    ASSERT_TRUE(landing);
    EXPECT_TRUE(landing->m_Enabled);
    EXPECT_EQ(landing->m_TrayHiddenUntilCount, 2);
    EXPECT_EQ(landing->m_TrayOpenFrequency, 1);
    EXPECT_EQ(landing->m_TrayClosedUntilCount, 0);
    EXPECT_EQ(landing->m_FrequencyCountType, CrossPromoLocation::FrequencyType::LAUNCHES);
    EXPECT_FALSE(landing->m_AllowTrayToClose);
    EXPECT_EQ(landing->m_TrayOrientation, eTrayScreenPosition::BOTTOM);
    EXPECT_TRUE(landing->TrayCanStartOpen());
    EXPECT_TRUE(landing->TrayIsAvailable());

    auto top = configuration.Location("Top");
    EXPECT_EQ(top->m_TrayOrientation, eTrayScreenPosition::TOP);
    EXPECT_EQ(top->m_FrequencyCountType, CrossPromoLocation::FrequencyType::GAME_LOOPS);
    // One opening reaches MaxCountTrayOpenPerSession of 1, so the tray may not start open again in
    // this run.
    top->SetCurrentCountTrayStartedOpen(1);
    EXPECT_FALSE(top->TrayCanStartOpen());

    // A later document keeps the counts of the run.
    configuration.OnDataServerResponse(
        {.Data = R"({"Locations": {"Top": {"MaxCountTrayOpenPerSession": 1}}})"});
    EXPECT_EQ(configuration.Location("Top")->CurrentCountTrayStartedOpen(), 1);
    // A location that the latest document does not name is gone, although the first one had it.
    EXPECT_FALSE(configuration.Location("LandingPage"));
}

TEST_F(TrayConfiguration, AnUnknownCycleLeavesTheAppsUnorderedAndIsLogged) {
    const LogCapture log;
    CrossPromoConfiguration configuration;
    configuration.OnDataServerResponse(
        {.Data = Document(R"("A", "TWX", "B")", R"(, "CycleType": "Sometimes")")});
    // TWX keeps its second place: without a known cycle type the pinning is skipped as well.
    EXPECT_THAT(Order(configuration), ElementsAre("A", "TWX", "B"));
    EXPECT_FALSE(log.errors.empty());
}

/// The tray of the landing page, started as the cross-promotion step starts it, with the internet on.
class Tray : public Test {
protected:
    Tray() {
        LoadCreatives();
        VeltoTelemetry::EventLogged().Add(&m_Listener,
                                          [this](const sQueuedEvent& event) { events.push_back(event); });
        // Reachability follows the network only after some frames, so the fixture waits for it.
        // EXPECT is used because ASSERT cannot return from a constructor.
        Network::SetOnline(true);
        EXPECT_TRUE(StepUntil([] { return VeltoInternetReachability::Instance().IsInternetReachable(); }));
    }

    /// A launch with this many before it, and the document's first answer.
    CrossPromoDrawer& Launch(int earlierLaunches, std::string_view document = kDocument) {
        // This launch adds one to the saved count, so 1 here makes it the second launch; with 0
        // the key is left unset, as on a new install.
        if (earlierLaunches > 0)
            SaveManager::Instance().Save(CrossPromoDrawer::LAUNCH_COUNT_KEY, earlierLaunches);
        // The tray loads its document again after each download: the server's answer is the copy it finds.
        AddTestAsset("configs/Configs/VeltoNetworkDrawer.json", document);
        // The answer is handed over and two frames pass before a test can enable the drawer,
        // because enabling it while its document has not answered removes it for the run.
        CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
        drawer.Configuration()->OnDataServerResponse({.Data = std::string(document)});
        StepFrames(2);
        return drawer;
    }

    /// The parameters of the last event of that name, or nothing.
    std::optional<TelemetryParameters> Last(std::string_view name) const {
        // Walks from the newest event back. Callers use value(), so a missing event throws and
        // fails the test.
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            if (event->EventName == name)
                return event->Parameters;
        return std::nullopt;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(events, name, &sQueuedEvent::EventName));
    }

    // AllowTrayToClose is off by default, so it is given here for the tests that close the tray.
    static constexpr std::string_view kDocument =
        R"({"AppDetails": ["A", "B", "EC"], "Locations": {"LandingPage": {"AllowTrayToClose": true}}})";

    TestPlatform m_Platform;
    // Declared before m_Listener, which goes first and takes along the handler that fills this
    // list.
    std::vector<sQueuedEvent> events;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

// The count is 1 and the default TrayHiddenUntilCount is 2, so the tray starts hidden without its
// button. It still opens by itself: nothing happens at 14.5 seconds, and at 15.5 the limit of 15
// has passed.
TEST_F(Tray, StartsHiddenAtTheFirstLaunchAndOpensByItselfAfter15Seconds) {
    CrossPromoDrawer& drawer = Launch(0);
    drawer.Enable("LandingPage");
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    StepSeconds(14.5f);
    EXPECT_EQ(Count("DisplayCrossPromoDrawer"), 0);
    StepSeconds(1);
    EXPECT_EQ(drawer.CurrentState(), eState::SHOW);
    EXPECT_TRUE(drawer.UI()->IsTrayOpen());
    EXPECT_THAT(Last("DisplayCrossPromoDrawer").value(), testing::Contains(Pair("open_reason", "automatic")));
    EXPECT_EQ(Count("OpenVNDrawer"), 1);
}

// The saved 1 becomes 2 and reaches the default TrayHiddenUntilCount, so this launch is no longer
// a hidden one.
TEST_F(Tray, StartsOpenAtTheSecondLaunchAndCountsTheOpeningOfTheRun) {
    CrossPromoDrawer& drawer = Launch(1);
    drawer.Enable("LandingPage");
    EXPECT_EQ(drawer.CurrentState(), eState::SHOW);
    EXPECT_THAT(Last("DisplayCrossPromoDrawer").value(),
                IsSupersetOf({Pair("location", "LandingPage"), Pair("open_reason", "startOpen")}));
    EXPECT_EQ(drawer.CurrentLocation()->CurrentCountTrayStartedOpen(), 1);
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoDrawer::LAUNCH_COUNT_KEY, 0), 2);
}

TEST_F(Tray, OpensByItselfAgainAfterThePlayerClosesIt) {
    CrossPromoDrawer& drawer = Launch(1);
    drawer.Enable("LandingPage");
    StepSeconds(1);
    drawer.Controller()->OnHideButtonFired();
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_WITH_TRAY_BUTTON);
    // The closing event carries both reasons: why the tray closed now and why it had opened.
    EXPECT_THAT(Last("CloseCrossPromoDrawer").value(),
                IsSupersetOf({Pair("close_reason", "player"), Pair("open_reason", "startOpen")}));
    // A closing by the player does not end the automatic opening: 15.5 seconds more are enough for
    // it.
    StepSeconds(15.5f);
    EXPECT_EQ(drawer.CurrentState(), eState::SHOW);
    EXPECT_THAT(Last("DisplayCrossPromoDrawer").value(), testing::Contains(Pair("open_reason", "automatic")));
}

TEST_F(Tray, CountsTheTimeInViewOfEveryOpening) {
    CrossPromoDrawer& drawer = Launch(1);
    drawer.Enable("LandingPage");
    StepSeconds(2.5f);
    // The tray button toggles: this press closes the open tray, and the next one opens it with the
    // player as the reason.
    drawer.Controller()->OnTrayButtonFired();
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_WITH_TRAY_BUTTON);
    StepSeconds(3);
    drawer.Controller()->OnTrayButtonFired();
    EXPECT_THAT(Last("DisplayCrossPromoDrawer").value(), testing::Contains(Pair("open_reason", "player")));
    StepSeconds(2.5f);
    // Each opening of 2.5 seconds counts as 2 whole ones, so the sum is 4 and not 5. The 3 seconds
    // spent hidden add nothing.
    EXPECT_EQ(DrawerUserActivity::Telemetry().at(DrawerUserActivity::DURATION), "4");
}

TEST_F(Tray, HidesWithoutItsButtonOfflineAndShowsItsButtonWhenTheInternetReturns) {
    CrossPromoDrawer& drawer = Launch(1);
    drawer.Enable("LandingPage");
    Network::SetOnline(false);
    ASSERT_TRUE(StepUntil([] { return !VeltoInternetReachability::Instance().IsInternetReachable(); }));
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_WITHOUT_TRAY_BUTTON);
    EXPECT_THAT(Last("CloseCrossPromoDrawer").value(), testing::Contains(Pair("close_reason", "automatic")));
    // Longer than the 15 seconds of the automatic opening, to show that it does not happen while
    // offline.
    StepSeconds(20);
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_WITHOUT_TRAY_BUTTON);
    Network::SetOnline(true);
    ASSERT_TRUE(StepUntil([] { return VeltoInternetReachability::Instance().IsInternetReachable(); }));
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_WITH_TRAY_BUTTON);
}

TEST_F(Tray, RunsOutsideTheDrawerUntilItsDocumentsFirstAnswerTakesItIn) {
    CrossPromoDrawer& drawer = CrossPromoDrawer::Instance();
    StepFrames(1);
    // Kept from before the answer, so the check of the parent shows that the drawer takes in this
    // same controller.
    const Ref<CrossPromoController> controller = drawer.Controller();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->Object().IsActiveInHierarchy());
    EXPECT_FALSE(controller->Object().Parent());
    drawer.Configuration()->OnDataServerResponse({.Data = std::string(kDocument)});
    EXPECT_EQ(controller->Object().Parent().Get(), &drawer.Object());
    EXPECT_TRUE(drawer.UI());
}

TEST_F(Tray, PassesItsHandlersOnAndHearsTheTappedAppsOnceAtEachClosing) {
    CrossPromoDrawer& drawer = Launch(1);
    std::vector<std::vector<std::string>> closings;
    int opened = 0, closed = 0;
    const CrossPromoController::CloseAction onClose = [&](const std::vector<std::string>& tapped) {
        closings.push_back(tapped);
    };
    drawer.AddOnCrossPromoControllerCloseAction(onClose);
    // Adding the same action twice must still give one call at a closing.
    drawer.AddOnCrossPromoControllerCloseAction(onClose);
    drawer.AddTrayOpened([&] { ++opened; });
    drawer.AddTrayClosed([&] { ++closed; });
    drawer.Enable("LandingPage");
    drawer.Controller()->OnIconItemFired("A");
    drawer.Controller()->OnIconItemFired("A");
    // The check after the closing is relative to this count, so calls heard earlier do not disturb
    // it.
    const auto before = closings.size();
    drawer.Controller()->OnHideButtonFired();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(closings.size(), before + 1);
    EXPECT_THAT(closings.back(), ElementsAre("A", "A"));
    const auto count = closings.size();
    drawer.RemoveOnCrossPromoControllerCloseAction(onClose);
    drawer.Controller()->OnTrayButtonFired();
    drawer.Controller()->OnHideButtonFired();
    EXPECT_EQ(closings.size(), count);
}

TEST_F(Tray, IsGoneForTheRunWhenEnabledBeforeItsDocumentAnswered) {
    CrossPromoDrawer::Instance().Enable("LandingPage");
    StepFrames(2);
    EXPECT_TRUE(CrossPromoDrawer::IsInstanceNull());
}

TEST_F(Tray, StartsOpenOnlyEveryThirdCountAfterTheClosedOnes) {
    // DestroyCrossPromoOnDisable is true by default, and the loop needs the same drawer again
    // after each Disable, so it is switched off here.
    const std::string document =
        R"({"AppDetails": ["A"], "Locations": {"LandingPage": {"TrayOpenFrequency": 3, "TrayClosedUntilCount": 1,
            "TrayHiddenUntilCount": 0}}, "DestroyCrossPromoOnDisable": false, "AutoOpenTime": 0})";
    std::string opened;
    CrossPromoDrawer& drawer = Launch(0, document);
    for (int count = 1; count <= 7; ++count) {
        // The count is set by hand in place of seven launches. The tray starts open at 1, 4 and 7,
        // which are three apart as TrayOpenFrequency asks.
        SaveManager::Instance().Save(CrossPromoDrawer::LAUNCH_COUNT_KEY, count);
        drawer.Enable("LandingPage");
        opened += drawer.CurrentState() == eState::SHOW ? 'O' : '.';
        drawer.Disable();
        StepFrames();
    }
    EXPECT_EQ(opened, "O..O..O");
}

// 2147483646 plus one would be the largest int, and the counter goes to 0 instead. The default of
// -1 shows that a 0 was really stored.
TEST(TrayCounters, WrapBeforeTheLargestNumber) {
    TestPlatform platform;
    SaveManager::Instance().Save(CrossPromoDrawer::LAUNCH_COUNT_KEY, 2147483646);
    CrossPromoDrawer::IncrementAndSaveCounter(CrossPromoDrawer::LAUNCH_COUNT_KEY);
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoDrawer::LAUNCH_COUNT_KEY, -1), 0);
}

/// A tap on an app of the tray, from the item template.
class TrayTap : public Tray {
protected:
    // Makes one item by itself from the template, outside the tray's list, and joins its button to
    // the controller, without which the tap would not reach OnIconItemFired. The code is set
    // before the frames run, so the item already has it when it is first updated.
    Ref<CrossPromoItem> Item(const std::string& code) {
        const Ref<SceneObject> entry = Templates::Instantiate(CrossPromoController::ITEM_TEMPLATE);
        entry->GetComponent<ScrollDataItem>()->SetItemId(code);
        StepFrames();
        const Ref<CrossPromoItem> item = entry->GetComponentInChildren<CrossPromoItem>();
        item->ButtonFired.Add(drawer->Controller().Get(), &CrossPromoController::OnIconItemFired);
        return item;
    }

    // ShowAgeGate makes a tap on an ordinary app meet the exit gate. The loop picks a creative for
    // the three apps by hand; with one icon per app the pick is fixed.
    void SetUp() override {
        drawer = &Launch(1, R"({"AppDetails": ["A", "B", "EC"], "ShowAgeGate": true,
                                "Locations": {"LandingPage": {}}})");
        drawer->Enable("LandingPage");
        for (const char* code : {"A", "B", "EC"})
            drawer->Configuration()->Item(code)->CalculateWeightedCreative();
    }

    CrossPromoDrawer* drawer = nullptr;
};

TEST_F(TrayTap, ShowsTheExitGateAndLaterTapsOfTheVisitGoStraightToTheStore) {
    Item("A")->OnButtonFired();
    EXPECT_EQ(Count("TapIconCrossPromoDrawer"), 1);
    EXPECT_EQ(Count("OpenExitGate"), 1);
    EXPECT_EQ(Count("OpenVNPromptDrawer"), 0);

    // Marks the gate as done for the visit, so B passes straight on and the gate count stays at 1.
    drawer->ShouldSuppressExitGate();
    Item("B")->OnButtonFired();
    EXPECT_EQ(Count("OpenExitGate"), 1);
    EXPECT_THAT(Last("OpenVNPromptDrawer").value(), testing::Contains(Pair("app_name", "B")));

    DrawerUserActivity::CloseVNLandingPage();
    const TelemetryParameters summary = Last("CloseLandingPage").value();
    EXPECT_THAT(summary.at("campaign_name"), Optional(EndsWith("_Ico_Dra_LandingPage")));
    // A stopped at the gate and is not in the summary, though its tap was logged; only B went on
    // to the store.
    EXPECT_EQ(summary.at("list_icons_tapped"), "B");
    EXPECT_EQ(summary.at("nb_icons_tapped"), "1");
}

// The gate is switched on in this fixture, yet EC meets neither it nor the store:
// CheckUserInterest decides first.
TEST_F(TrayTap, OfAnEarlyConceptAsksTheQuestionOnly) {
    Item("EC")->OnButtonFired();
    EXPECT_EQ(Count("TapIconCrossPromoDrawer"), 1);
    EXPECT_EQ(Count("OpenExitGate"), 0);
    EXPECT_EQ(Count("OpenVNPromptDrawer"), 0);
    const ValueTable& question = VeltoNetworkHubUserInterestService::Parameters();
    EXPECT_EQ(question.at("Location").ToString(), "Drawer");
    EXPECT_EQ(question.at("AssetType").ToString(), "Ico");
}

TEST_F(TrayTap, ReportsThePositionOfEachTappedApp) {
    drawer->SetSuppressExitGate(true);
    Item("B")->OnButtonFired();
    // The item stands outside the tray's list and reports 0; in a filled tray the positions count
    // from 1.
    EXPECT_EQ(DrawerUserActivity::Telemetry().at(DrawerUserActivity::APP_POSITION), "0");
    DrawerUserActivity::CloseVNLandingPage();
    const TelemetryParameters summary = Last("CloseLandingPage").value();
    EXPECT_EQ(summary.at("position_game_tapped"), "0");
    EXPECT_EQ(summary.at("early_concept_response"), "N/A");
    EXPECT_EQ(summary.at("close_reason"), "Play");
}

/// The whole road, with the network's document and its icons on a local server.
class TrayWithIcons : public Tray {
protected:
    void SetUp() override {
        const std::string png = Image(16, 16, Color32{200, 80, 120, 255}).EncodePng();
        // B gets a 404, so that one app has creatives but no icon. The picture is copied into the
        // handler because requests arrive after SetUp has returned.
        m_Server->Get(R"(/prod/(\w+)_Icon\.png)", [png](const auto& request, auto& response) {
            if (request.matches[1] != "B")
                response.set_content(png, "image/png");
            else
                response.status = 404;
        });
        m_Server->Get("/prod/Tray/Shape.png",
                      [png](const auto&, auto& response) { response.set_content(png, "image/png"); });
        const auto service = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(service);
        service->LoadProfile();
        service->Initialize("NailSalon");
        ASSERT_TRUE(VeltoNetworkService::Configuration());
        // Points the network at the local server, with {0} where the path of a picture goes. It is
        // done before a tray is launched, since the addresses of the icons and the mask are built
        // from it.
        VeltoNetworkService::Configuration()->OnDataServerResponse(
            {.Data = R"({"BaseURI": ")" + m_Server.Url("/prod/{0}") + R"("})"});
    }

    /// Waits for the icons, and for the tray to be filled with them.
    CrossPromoController& Filled(std::string_view document) {
        CrossPromoDrawer& drawer = Launch(1, document);
        drawer.Enable("LandingPage");
        // An opening before the icons have come counts none.
        EXPECT_TRUE(StepUntil([&] {
            // The entry may not exist yet, so the pointer is tested before it is read.
            const std::string* shown = DrawerUserActivity::Telemetry().Find("nb_icons_displayed");
            return shown && *shown != "0";
        }));
        StepFrames(2);
        return *drawer.Controller();
    }

    LocalServer m_Server;
};

TEST_F(TrayWithIcons, ShowsTheAppsWithAnIconAndDropsTheOthers) {
    CrossPromoController& tray = Filled(R"({"AppDetails": ["A", "B", "C", "TWX", "D", "E"],
                                            "Mask": "Tray/Shape.png", "Locations": {"LandingPage": {}}})");
    const std::vector<std::string> uris =
        CrossPromoDrawer::Instance().Configuration()->GetRemoteTextureUris();
    EXPECT_EQ(uris.size(), 7U);
    EXPECT_EQ(uris.back(), m_Server.Url("/prod/Tray/Shape.png"));
    EXPECT_EQ(DrawerUserActivity::Telemetry().at("nb_icons_displayed"), "5");
    // TWX was pinned to the fifth place while B still counted: A, B, C, D, TWX, E. Dropping B
    // afterwards moves it to the fourth, and the pinning is not done again.
    EXPECT_EQ(DrawerUserActivity::Telemetry().at("list_icons_displayed"), "A,C,D,TWX,E");
    const Ref<CrossPromoItem> icon = tray.Items().at("A");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->Icon());
    EXPECT_FALSE(tray.Items().at("B"));
    // The dropped app's entry stays, switched off and out of the tray's list, and loses only its app.
    const ScrollData& data = *tray.ScrollController()->GetScrollData();
    EXPECT_EQ(data.Count(), 5);
    std::vector<std::string> switchedOff;
    // Looks at the scene's children and not at the list, since the switched-off entry is no longer
    // in the list.
    for (const Ref<SceneObject>& child : data.Object().Children()) {
        const Ref<ScrollDataItem> entry = child->GetComponent<ScrollDataItem>();
        if (entry && !entry->IsEnabled()) {
            switchedOff.push_back(entry->ItemId());
            // Inactive objects are searched too; otherwise the result could be empty just because
            // the entry is off.
            EXPECT_FALSE(child->GetComponentInChildren<CrossPromoItem>(Search::IncludeInactive));
        }
    }
    EXPECT_THAT(switchedOff, ElementsAre("B"));
}

TEST_F(TrayWithIcons, LeadsATapPastTheGateToTheStoreWithTheCampaignOfTheLandingPage) {
    CrossPromoController& tray =
        Filled(R"({"AppDetails": ["A", "C", "D"], "Locations": {"LandingPage": {}}})");
    tray.Items().at("D")->OnButtonFired();
    EXPECT_THAT(Last("TapIconCrossPromoDrawer").value(), testing::Contains(Pair("app", "D")));
    // D is the third of A, C, D, counted from 1.
    EXPECT_EQ(DrawerUserActivity::Telemetry().at(DrawerUserActivity::APP_POSITION), "3");
    ASSERT_EQ(Browser::History().size(), 1U);
    const std::string link = Browser::History()[0];
    // The name given to Initialize goes into the campaign, and the location given to Enable ends
    // it.
    EXPECT_THAT(link, HasSubstr("id=com.example.D&utm_campaign=VN_NailSalon_"));
    EXPECT_THAT(link, HasSubstr("_Ico_Dra_LandingPage&utm_medium=Ico&utm_source=Drawer"));
    EXPECT_THAT(Last("OpenVNPromptDrawer").value(),
                IsSupersetOf({Pair("app_name", "D"), Pair("app_position", "3")}));
}

TEST(TrayPictures, AResampledRampStaysStraightAndClearPixelsLendNoColour) {
    TestPlatform platform;
    Image ramp(8, 1);
    // Seven steps of 32 end at 224, within a byte. Pixel x of the doubled image has its centre at
    // (x + 0.5) / 2 - 0.5 in the source: x = 5 lies at 2.25 and should read 72. From x = 3 to 12
    // the four source samples around the centre lie inside the image.
    for (int x = 0; x < 8; ++x)
        ramp.At(x, 0) = Color32(static_cast<std::uint8_t>(32 * x), 0, 0, 255);
    const Image wide = BicubicTexture2DProcessor::Resample(ramp, 16, 1);
    // Away from the clamped edges the curve reproduces the line.
    for (int x = 3; x < 13; ++x)
        EXPECT_NEAR(wide.At(x, 0).r, 32 * ((x + 0.5f) / 2 - 0.5f), 1.0f) << x;

    // The left half becomes solid red and the right half stays clear green. A plain mix of the
    // four channels would bring green into the seam; a visible pixel must show none.
    Image half(4, 4, Color32(0, 255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            half.At(x, y) = Color32(255, 0, 0, 255);
    const BicubicTexture2DProcessor processor;
    const ITexture2DProcessor& resampler = processor;
    const auto texture = resampler.Process(*Texture::Create(half), 9, 7);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Pixels().Size(), IVec2(9, 7));
    for (const Color32 pixel : texture->Pixels().Pixels())
        EXPECT_TRUE(pixel.a == 0 || pixel.g == 0);
    // A width of 0 gives no texture instead of an empty one.
    EXPECT_FALSE(resampler.Process(*Texture::Create(half), 0, 7));
}

TEST(TrayTelemetry, AVisitWithoutTheTrayReportsNoApps) {
    TestPlatform platform;
    std::vector<sQueuedEvent> events;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) { events.push_back(event); });
    // Icons are recorded but DRAWER_DISPLAYED is not, so the summary replaces A,B by NoApps and
    // reports zeros.
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ENTRY_POINT, "LandingPage");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::LIST_ICONS_DISPLAYED, "A,B");
    DrawerUserActivity::CloseVNLandingPage();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_THAT(
        events[0].Parameters,
        IsSupersetOf({Pair("drawer_displayed", "false"), Pair("list_icons_displayed", "NoApps"),
                      Pair("nb_icons_displayed", "0"), Pair("duration", "0"), Pair("nb_icons_tapped", "0"),
                      Pair("list_icons_tapped", "NoTap"), Pair("position_game_tapped", "NoTap"),
                      Pair("campaign_name", "NoTap"), Pair("connection_status", "offline")}));
    // The first closing has cleared the visit, so the second summary no longer knows its entry
    // point.
    DrawerUserActivity::CloseVNLandingPage();
    EXPECT_THAT(events[1].Parameters, Not(testing::Contains(testing::Key("entry_point"))));
}

TEST(TrayTelemetry, AGameAfterAnotherInTheSameProcessReportsNothingOfTheVisitThatTheLastLeftOpen) {
    TestPlatform platform;
    std::vector<sQueuedEvent> events;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) { events.push_back(event); });
    // Fills the visit and leaves it open, so that only the restart can clear it before the summary
    // is logged.
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DRAWER_DISPLAYED, "true");
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::LIST_ICONS_DISPLAYED, "A,B");
    DrawerUserActivity::IconTapped("B", "B_Icon.png");
    DrawerUserActivity::PromptStore("VN_NailSalon_T1_NP_Ico_Dra_LandingPage");
    DrawerUserActivity::AddDrawerAppTappedPosition("2");

    // The listener stays connected through the restart, and the one event it hears holds the
    // defaults.
    platform.Restart();
    DrawerUserActivity::CloseVNLandingPage();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_THAT(events[0].Parameters,
                IsSupersetOf({Pair("drawer_displayed", "false"), Pair("list_icons_displayed", "NoApps"),
                              Pair("nb_icons_tapped", "0"), Pair("list_icons_tapped", "NoTap"),
                              Pair("position_game_tapped", "NoTap"), Pair("campaign_name", "NoTap")}));
}

} // namespace
} // namespace plumette
