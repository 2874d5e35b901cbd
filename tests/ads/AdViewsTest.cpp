/*
 * Opens the warning, intro and pass-through gate views in a small flow and checks that they lead
 * on to the main menu without doing so twice. The age gate, the dialog and the menu are
 * NotingViews, which record their openings and parameters in static maps. A test sets the facade's
 * document, triggers a view, then answers the gate or dialog by calling the callbacks found in
 * those recorded parameters. The maps outlive a single test, so the fixture clears them before it
 * launches the flow.
 */
#include "AdTestNetwork.h"
#include "ads/views/AdvertisementAgeGate.h"
#include "ads/views/AdvertisementIntroView.h"
#include "ads/views/AdvertisementWarningView.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/TypeRegistry.h"
#include "parents/gate/AgeGateParameterKeys.h"
#include "platform/device/Clock.h"
#include "ui/dialogs/DialogParameterKeys.h"

namespace plumette {
namespace {

using namespace testads;
using Result = AgeGate::eResult;

// The flow starts on START rather than on the menu, so the count for MAIN_MENU begins at 0. Both
// age gate actions open the same view, and so add to the same count.
constexpr std::string_view kViewsFlow = R"(
<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_MAIN_MENU" view="MAIN_MENU" queue="true"/>
  <action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true" queue="true"/>
  <action key="GO_TO_MIXED_AUDIENCE_AGE_GATE" view="AGE_GATE" popup="true" queue="true"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" queue="true"/>
  <action key="WARNING" view="ADVERTISEMENT_WARNING" queue="true"/>
  <action key="INTRO" view="ADVERTISEMENT_INTRO_VIDEO" queue="true"/>
  <action key="PASS" view="ADVERTISEMENT_AGE_GATE" queue="true"/>
  <view key="START" name="Start"/>
  <view key="MAIN_MENU" name="Menu"/>
  <view key="AGE_GATE" name="Gate"/>
  <view key="DIALOG_PROMPT" name="Prompt"/>
  <view key="ADVERTISEMENT_WARNING" name="Warning"/>
  <view key="ADVERTISEMENT_INTRO_VIDEO" name="AdvertisementIntroVideo"/>
  <view key="ADVERTISEMENT_AGE_GATE" name="AdvertisementAgeGate"/>
</flow>)";

/// Counts its openings, and keeps the parameters it was opened with.
class NotingView : public View {
public:
    // Static and keyed by view key, so a test can read the records without holding the view, even
    // after it has closed.
    static inline std::map<std::string, int, std::less<>> openings;
    // Holds the latest opening only: opening a view again replaces its earlier parameters.
    static inline std::map<std::string, ValueTable, std::less<>> parameters;

    void OpenView(const ValueTable& with) override {
        View::OpenView(with);
        ++openings[Key()];
        parameters[Key()] = with;
    }
};

class AdViews : public testing::Test {
protected:
    AdViews() {
        NotingView::openings.clear();
        NotingView::parameters.clear();
        Network::SetOnline(true);
        EXPECT_TRUE(StepUntil([] { return VeltoInternetReachability::Instance().IsInternetReachable(); }));
        LoadTestScene("");
        // The scene assets name NotingView as a component, so the type is registered before Launch
        // opens the first of them.
        TypeRegistry::Get().Add<NotingView>();
        AddTestAsset("configs/AdViewsFlow.xml", kViewsFlow);
        for (const std::string name : {"Start", "Menu", "Gate", "Prompt"})
            AddTestAsset("scenes/" + name + ".yaml", "[{name: " + name + ", components: {NotingView: }}]");
        AddTestAsset("scenes/Warning.yaml", "[{name: Warning, components: {AdvertisementWarningView: }}]");
        AddTestAsset("scenes/Initialization.yaml", "");
        FlowManager::Instance().Launch("AdViewsFlow", "START");
        Settle();
        AdvertisementWarningView::OnDidPassAdWarningView.Add(&m_Listener, [this] { ++m_Passes; });
    }

    static void Settle() {
        EXPECT_TRUE(StepUntil([] { return !FlowManager::Instance().IsBusy(); }));
        StepFrames(3);
    }

    // Takes the whole document, outer braces included. A test may call it again to change the
    // settings for its next step.
    static void Facade(std::string_view values) {
        AdvertisementHelper::Configuration().OnDataServerResponse({.Data = std::string(values)});
    }

    static void Go(std::string_view action) {
        FlowManager::Instance().TriggerAction(action);
        Settle();
    }

    /// The gate closes with the result, as the real one does: its requester hears of it while it closes.
    static void AnswerGate(Result result) {
        // The callback is copied out before the gate closes. If no gate was ever opened, at()
        // throws and the test fails here.
        const auto closed = NotingView::parameters.at("AGE_GATE")
                                .at(AgeGateParameterKeys::CLOSED_ACTION)
                                .As<Callback<AgeGate::eResult>>();
        FlowManager::Instance().TriggerAction("CLOSE");
        // Called before Settle, so the requester gets the result while the flow may still be
        // working on the close.
        closed(result);
        Settle();
    }

    static void ConfirmDialog() {
        // A reference into the map, not a copy: if the prompt opened again between the two
        // callbacks, the second would come from the new parameters.
        const ValueTable& with = NotingView::parameters.at("DIALOG_PROMPT");
        // Confirmed comes first and closed a frame later. No CLOSE action is triggered; the view
        // under test hears of the dialog through these two callbacks alone.
        with.at(DialogParameterKeys::Actions::CONFIRMED).As<Callback<>>()();
        StepFrames();
        with.at(DialogParameterKeys::Actions::CLOSED).As<Callback<>>()();
        Settle();
    }

    static int Openings(std::string_view key) {
        // Uses find, so a view that was never opened counts as 0 and no entry is added for it.
        const auto found = NotingView::openings.find(key);
        return found == NotingView::openings.end() ? 0 : found->second;
    }

    // Tells three cases apart: nothing stored, a stored false and a stored true. Without the
    // ContainsKey check, the default of false would make the first look like the second.
    static std::optional<bool> Passed() {
        SaveManager& save = SaveManager::Instance();
        if (!save.ContainsKey(AdvertisementWarningView::PASSED_AGE_GATE_KEY))
            return std::nullopt;
        return save.Load(AdvertisementWarningView::PASSED_AGE_GATE_KEY, false);
    }

    TestPlatform m_Platform;
    int m_Passes = 0;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(AdViews, WithWarningsOffTheWarningLeavesAtOnce) {
    // WarningViewAction still asks for a message box, so it is the disabled warning that keeps the
    // dialog away.
    Facade(R"({"Enabled": true, "AdvertisementWarningEnabled": false, "WarningViewAction": "MESSAGE_BOX"})");
    Go("WARNING");
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");
    EXPECT_EQ(Openings("DIALOG_PROMPT") + Openings("AGE_GATE"), 0);
    EXPECT_EQ(m_Passes, 1);
}

TEST_F(AdViews, APassedWarningGateIsStoredAndLeavesOnce) {
    Facade(R"({"AdvertisementWarningEnabled": true, "WarningViewAction": "AGE_GATE"})");
    Go("WARNING");
    ASSERT_EQ(Openings("AGE_GATE"), 1);
    const ValueTable& gate = NotingView::parameters.at("AGE_GATE");
    EXPECT_EQ(gate.at(AgeGateParameterKeys::MAX_ATTEMPTS), Value(1));
    EXPECT_EQ(gate.at(AgeGateParameterKeys::SAVE_BIRTHYEAR), Value(true));
    EXPECT_EQ(gate.at(AgeGateParameterKeys::SHOW_RESULT_MESSAGE), Value(false));

    AnswerGate(Result::SUCCESS);
    // Two further seconds give a second departure time to happen, which would raise the menu's
    // count above 1.
    StepSeconds(2);
    EXPECT_EQ(Passed(), true);
    EXPECT_EQ(Openings("MAIN_MENU"), 1);
    EXPECT_EQ(Openings("DIALOG_PROMPT"), 0);
    EXPECT_EQ(m_Passes, 1);
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");
}

TEST_F(AdViews, ACancelledGateStoresNothingAndAFailedOneStoresFalse) {
    Facade(R"({"AdvertisementWarningEnabled": true, "WarningViewAction": "AGE_GATE"})");
    // The order matters: the cancelled round expects no stored value, and the failed round leaves
    // false behind. Run the other way round, the cancelled round would find that false.
    for (const auto& [result, stored] : {std::pair{Result::CANCELLED, std::optional<bool>()},
                                         std::pair{Result::FAILED, std::optional(false)}}) {
        Go("WARNING");
        AnswerGate(result);
        EXPECT_EQ(Passed(), stored);
        EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");
    }
    // Each round counts as one pass, so leaving the warning raises the event even when the gate
    // was cancelled or failed.
    EXPECT_EQ(m_Passes, 2);
}

TEST_F(AdViews, AnAdultSkipsTheGateAndAnUnderageChildIsShownTheMessageOnly) {
    // Birth years are taken from the current year so that the ages do not drift. A difference of
    // 30 means an age of 29 or 30, and a difference of 6 means 5 or 6, depending on the birthday.
    const int year = Clock::Now().Year();
    Facade(R"({"AdvertisementWarningEnabled": true, "WarningViewAction": "AGE_GATE",
               "FilterActions": {"EnabledMixedAudienceAgeGate": {"Countries": ["ZZ"]}}})");
    SaveManager::Instance().Save(AdvertisementWarningView::BIRTH_YEAR_KEY, year - 30);
    Go("WARNING");
    EXPECT_EQ(Openings("AGE_GATE") + Openings("DIALOG_PROMPT"), 0);
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");

    SaveManager::Instance().Save(AdvertisementWarningView::BIRTH_YEAR_KEY, year - 6);
    Facade(R"({"AdvertisementWarningEnabled": true, "WarningViewAction": "AGE_GATE_MESSAGE_BOX"})");
    Go("WARNING");
    // The stored birth year already answers the question, so only the message half of
    // AGE_GATE_MESSAGE_BOX is shown.
    EXPECT_EQ(Openings("AGE_GATE"), 0);
    ASSERT_EQ(Openings("DIALOG_PROMPT"), 1);
    EXPECT_EQ(NotingView::parameters.at("DIALOG_PROMPT").at(DialogParameterKeys::Text::MESSAGE),
              Value("AGEGATE_DISABLE_ADS"));
    ConfirmDialog();
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");
    // The counts run over both halves of the test: one departure for the adult and one for the
    // child.
    EXPECT_EQ(Openings("MAIN_MENU"), 2);
    EXPECT_EQ(m_Passes, 2);
}

TEST_F(AdViews, TheMessageCanLeadToTheGate) {
    Facade(R"({"AdvertisementWarningEnabled": true, "WarningViewAction": "MESSAGE_BOX_AGE_GATE"})");
    Go("WARNING");
    // Confirming the message opens the gate instead of the menu, so the stored result and the
    // single departure come only after AnswerGate.
    ConfirmDialog();
    ASSERT_EQ(Openings("AGE_GATE"), 1);
    AnswerGate(Result::SUCCESS);
    EXPECT_EQ(Passed(), true);
    EXPECT_EQ(Openings("MAIN_MENU"), 1);
    EXPECT_EQ(m_Passes, 1);
}

TEST_F(AdViews, TheIntroLeavesAtOnceWhenNoAdMayCome) {
    Facade(R"({"Enabled": false})");
    Go("INTRO");
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");
}

TEST_F(AdViews, AnIntroAdThatNeverAnswersIsLeftOnceAfterTheTimeOut) {
    AdWrapper::RegisterService<TestAdWrapper>("SILENT");
    // With no answer to the load, neither success nor failure is reported, and the view has only
    // its own time-out to go by.
    g_Networks["SILENT"].load = testads::Network::Answer::Silent;
    // The load waits ten seconds for its answer, as on the phone.
    static_cast<TestAdWrapper&>(*AdvertisementHelper::GetAdServiceFromName("SILENT")->Advertisement())
        .Answer(
            R"({"Enabled": true, "InterstitialsFirstRun": true, "AdHandlerWaitTime": 10, "Locations": [)" +
            Entry("IntroVideo", "intro") + "]}");
    AdvertisementHelper::Initialize();
    Facade(R"({"Enabled": true, "ListOfAdServices": ["SILENT"], "CooldownIntervals": {"0": 0}})");
    // Triggered directly instead of through Go, whose settling would step extra frames before the
    // seconds are counted.
    FlowManager::Instance().TriggerAction("INTRO");
    StepSeconds(4.5f);
    EXPECT_EQ(Openings("MAIN_MENU"), 0);
    // This brings the total to about 5.5 seconds. The view must still wait at 4.5 and have left by
    // now, well before the load's 10 seconds are up.
    StepSeconds(1);
    Settle();
    EXPECT_EQ(Openings("MAIN_MENU"), 1);
    // The load's own time-out ends later, and must not lead on a second time.
    StepSeconds(15);
    // About 20.5 seconds have passed, so the load's wait of 10 is over as well.
    EXPECT_EQ(Openings("MAIN_MENU"), 1);
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "MAIN_MENU");
}

TEST_F(AdViews, AnIntroAdThatShowsIsWaitedFor) {
    AdWrapper::RegisterService<TestAdWrapper>("SLOW");
    // References to std::map elements survive later insertions, so this one stays good for the
    // whole test.
    testads::Network& network = g_Networks["SLOW"];
    // The load keeps its default answer and succeeds; only the show stays silent, so the test
    // decides when the ad opens and closes.
    network.show = testads::Network::Answer::Silent;
    static_cast<TestAdWrapper&>(*AdvertisementHelper::GetAdServiceFromName("SLOW")->Advertisement())
        .Answer(WrapperDocument({Entry("IntroVideo", "intro")}));
    AdvertisementHelper::Initialize();
    Facade(R"({"Enabled": true, "ListOfAdServices": ["SLOW"], "CooldownIntervals": {"0": 0}})");
    FlowManager::Instance().TriggerAction("INTRO");
    StepSeconds(3);
    ASSERT_EQ(network.shows.size(), 1u);
    const auto listener = AdvertisementHelper::GetAdServiceFromName("SLOW")->Listener();
    listener->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAYED);
    // 3 seconds before the display and 6 after it make 9, beyond the time-out that ends a silent
    // intro. An ad on screen must hold the view until it is dismissed.
    StepSeconds(6);
    EXPECT_EQ(Openings("MAIN_MENU"), 0);
    listener->SendServiceStatus(eAdvertisementServiceStatus::AD_DISMISSED);
    Settle();
    EXPECT_EQ(Openings("MAIN_MENU"), 1);
}

// No gate is answered here, yet true is stored: the view records the pass by itself. The two
// seconds again leave room for an unwanted second departure.
TEST_F(AdViews, ThePassThroughGateLeavesOnce) {
    Go("PASS");
    StepSeconds(2);
    EXPECT_EQ(Openings("MAIN_MENU"), 1);
    EXPECT_EQ(Passed(), true);
}

} // namespace
} // namespace plumette
