// The gates, the settings and the legal notice, on their shipped screens.

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerRequest.h"
#include "drive/Driver.h"
#include "drive/Gate.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/progression/FtuxService.h"
#include "game/scene/cameras/CameraManager.h"
#include "media/audio/AudioManager.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/gate/AgeGateConfiguration.h"
#include "parents/gate/challenges/AgeGateChallenge.h"
#include "parents/gate/ui/AgeGateViewUI.h"
#include "parents/legal/LegalRequirements.h"
#include "parents/settings/SettingsConfiguration.h"
#include "platform/desktop/Browser.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/Clock.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/text/VUIText.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

namespace plumette {

namespace {

using Kind = AgeGate::eChallengeType;
using Result = AgeGate::eResult;
using testing::ElementsAre;
using testing::HasSubstr;

// The whole text must match, formatting tags included, so a test that looks for a bold heading has
// to write its tags too. Part of a label's text is not enough.
bool Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<VUIText>(),
                               [&](const auto& label) { return label->Text() == text; });
}

// Each test drives one running game through its screens. What the game reports comes back through
// handlers: gates add to results, telemetry adds to m_Events, and the tests compare the two lists
// after the views have changed.
class Parents : public testing::Test {
protected:
    // The body runs after every member is built, so m_Events and m_Listener can be used here
    // although they are declared at the end. Events logged while the driver itself starts come
    // before the handler and are not recorded.
    Parents() {
        // The handler holds its own shared pointer to the list and not the fixture, so the list
        // exists as long as the handler does.
        VeltoTelemetry::EventLogged().Add(
            &m_Listener, [events = m_Events](const sQueuedEvent& event) { events->push_back(event); });
        game.WaitView("MAIN_MENU");
        game.Wait(11);
    }

    /// Until the gate has opened in front, its panel drawn.
    void Show(AgeGateBuilder gate, Kind kind, const char* panel = "Gate/Panel") {
        // The builder is this function's own copy. A test can therefore show one builder several
        // times, as the age question does with three ages, and still expect one result for each
        // showing.
        gate.ChallengeType = kind;
        gate.Closed.Add([results = results](Result result) { results->push_back(result); });
        gate.ShowAgeGate();
        // The two flow actions lead to different views, and any action other than the default is
        // taken to open the mixed audience one. A third action would need its own case here, or
        // the wait would be for the wrong view.
        game.WaitView(gate.FlowAction == AgeGateBuilder::kDefaultAction ? "AGE_GATE"
                                                                        : "MIXED_AUDIENCE_AGE_GATE");
        game.ExpectDrawn(panel);
    }

    // Triggers the flow action itself, so no button is tapped and no gate is asked on the way. A
    // test that needs the parent's route taps SettingsButton and answers the gate instead.
    void Go(std::string_view action, std::string_view view) {
        FlowManager::Instance().TriggerAction(action);
        game.WaitView(view);
    }

    // Takes the first gate found in the scenes, so it is of use only while one is open, after Show
    // and before the answer that closes it.
    static AgeGate& Gate() { return *Scenes::FindComponents<AgeGate>().at(0); }

    // Gives one entry per event of that name, in the order logged, and an empty string where the
    // parameter is absent, so the length of the list also counts the events. Nothing clears the
    // record within a test: callers compare the whole history or take only its last entry.
    std::vector<std::string> Logged(std::string_view name, std::string_view parameter = "") const {
        std::vector<std::string> values;
        // Each event is copied, so looking up a parameter cannot change the recorded one.
        for (sQueuedEvent event : *m_Events) {
            if (event.EventName == name)
                values.push_back(event.Parameters[parameter].value_or(""));
        }
        return values;
    }

    Driver game;
    std::shared_ptr<std::vector<Result>> results = std::make_shared<std::vector<Result>>();

private:
    // Members are destroyed in reverse order: the listener goes first, then this list, and the
    // game last. Keep that order, so that nothing the game logs while it shuts down is still being
    // recorded.
    std::shared_ptr<std::vector<sQueuedEvent>> m_Events = std::make_shared<std::vector<sQueuedEvent>>();
    /// Owns the fixture's handlers on static events, which end with the test.
    Tracked m_Listener;
};

// Each kind is shown twice. A wrong answer followed by a right one must end in SUCCESS with one
// failed attempt logged, and two wrong ones in FAILED with two. The second answer goes to the gate
// that is already open, so a gate that closed at the first mistake would fail here.
TEST_F(Parents, EveryKindOfGateForgivesOneMistakeButNotTwo) {
    using enum Kind;
    for (const Kind kind : {SEQUENCE, MULTIPLICATION, BIRTH_YEAR, ACCESS_CODE, SHAPE, SHAPE_IMAGE, EXIT_GATE,
                            EXIT_SHAPE_IMAGE}) {
        SCOPED_TRACE(EnumName(kind));
        for (const bool passes : {true, false}) {
            AgeGateBuilder gate;
            // The picture and the name are given to all kinds alike, which spares the loop a case
            // for each kind.
            gate.ChallengeParameters[ChallengeParameterKeys::IMAGE] =
                Value::Of(Resources::Load<Texture>("Brand/AppIcon"));
            gate.ChallengeParameters[ChallengeParameterKeys::APP_NAME] = "Pond Party";
            Show(gate, kind);
            AnswerGate(game, false);
            AnswerGate(game, passes);
            game.WaitView("MAIN_MENU");
            // Takes the results out and leaves the shared list empty for the next round. The list
            // itself stays in place, because the handlers point to it; replacing the pointer would
            // cut them off.
            EXPECT_THAT(std::exchange(*results, {}), ElementsAre(passes ? Result::SUCCESS : Result::FAILED));
            // The telemetry of earlier rounds is still in the record, so only the last event
            // belongs to this gate.
            EXPECT_EQ(Logged("AgeGate", "failedAttempts").back(), passes ? "1" : "2");
        }
    }
}

TEST_F(Parents, AnExitGateThatChangesLayerIsDrawnAndTouchedByTheCameraOfThatLayer) {
    // A stand-in for the hub's camera, over the interface.
    const Ref<SceneObject> hub = SceneObject::Create("HubCamera");
    hub->GetTransform().SetPosition({0, 0, -500});
    Camera& camera = *hub->AddComponent<Camera>();
    camera.Depth = 40;
    // The camera draws this one layer alone, so the gate can appear in it only once its canvas has
    // really moved to the layer.
    camera.CullingMask = LayerMask::Of({"VeltoNetworkHub"});
    AgeGateBuilder gate;
    gate.ChallengeParameters[ChallengeParameterKeys::IMAGE] =
        Value::Of(Resources::Load<Texture>("Brand/AppIcon"));
    gate.ChallengeParameters[ChallengeParameterKeys::SHOULD_CHANGE_LAYER] = true;
    Show(gate, Kind::EXIT_SHAPE_IMAGE);
    // Starts from the gate's view and looks for the canvas that holds it, since the layer and the
    // camera are properties of the canvas.
    const auto canvas =
        canvas::Canvas::Holding(Gate().Object().GetComponentInChildren<AgeGateViewUI>()->Object());
    // The lines below dereference the canvas, so the test has to stop here if there is none.
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Object().Layer(), Layers::FromName("VeltoNetworkHub"));
    EXPECT_EQ(canvas->WorldCamera().Get(), &camera);
    // The answer is given by touch on the screen. It arrives only if touches are resolved through
    // the new camera, which the two checks above do not prove.
    AnswerGate(game, true);
    game.WaitView("MAIN_MENU");
    EXPECT_THAT(*results, ElementsAre(Result::SUCCESS));
}

TEST_F(Parents, AGateIsCancelledFromOutsideOrByItsKeyAndAnsweredByKeyboard) {
    // Read before the first gate opens and compared after two cancelled gates and one that was
    // passed, so each way of closing has to leave the setting as it was found.
    const bool wasMultiTouch = Input::IsMultiTouchEnabled();
    // Tap takes either a point of the screen or the path of an object: the first target lies
    // outside the panel, the second is the panel's own key.
    for (const char* target : {"20,400", "Panel/CloseButton"}) {
        Show({}, Kind::DEFAULT);
        game.Tap(target);
        game.WaitView("MAIN_MENU");
    }
    // The erased entry must not count towards the code typed after it; if it did, the last result
    // would not be SUCCESS.
    Show({}, Kind::ACCESS_CODE);
    game.Type("62");
    game.PressKey(Key::Erase);
    game.Type("1907");
    game.WaitView("MAIN_MENU");
    EXPECT_THAT(*results, ElementsAre(Result::CANCELLED, Result::CANCELLED, Result::SUCCESS));
    EXPECT_EQ(Input::IsMultiTouchEnabled(), wasMultiTouch);
}

TEST_F(Parents, TheLastOverrideOfALocationReplacesTheConfiguredKindAndItsLayout) {
    // Hands the document to the configuration directly, as if the server had answered. It holds
    // two entries for the same place, written "shop" and "Shop", with a bare number between them
    // that is no override at all.
    AgeGateInitializer::Configuration().OnDataServerResponse(
        {.Data = R"({"DefaultAgeGateChallengeType": "SHAPE", "AgeGateOverrides": [
        {"Location": "shop", "OverrideChallengeType": "EXIT_GATE"}, 7,
        {"Location": "Shop", "OverrideChallengeType": "MULTIPLICATION"}]})"});
    AgeGateBuilder gate;
    gate.FlowParameters[AgeGateParameterKeys::AGE_GATE_FIRING_LOCATION] = "shop";
    Show(gate, Kind::DEFAULT);
    // A multiplication prompt shows three things at once: the later entry won over EXIT_GATE, the
    // place was matched without regard to case, and the number did not stop the reading of the
    // list.
    EXPECT_THAT(Gate().Challenge()->Prompt(), HasSubstr(" x "));
    AnswerGate(game, true);
    // The success is counted under the place's name in capitals, so both spellings share one
    // counter.
    game.ExpectSaved("AGE_GATE_SUCCESSES_SHOP", "1");
}

TEST_F(Parents, TheAgeQuestionRecordsTheFirstAnswerOnly) {
    AgeGateBuilder gate;
    gate.FlowAction = AgeGateBuilder::kMixedAudienceAction;
    // Every round answers twice, first with the listed age and then, after a reset, with 50. If
    // the second answer counted, all three rounds would be logged as True.
    for (const char* age : {"9", "35", "115"}) {
        Show(gate, Kind::CUSTOM_MIXED_AUDIENCE_GATE);
        game.Type(age);
        game.Tap("Side/OkButton");
        game.Tap("Side/ResetButton");
        game.Type("50");
        game.PressKey(Key::Submit);
        game.WaitView("MAIN_MENU");
        game.Step(2);
    }
    EXPECT_THAT(*results, ElementsAre(Result::SUCCESS, Result::SUCCESS, Result::FAILED));
    EXPECT_THAT(Logged("AgeGate.UserType", "result"), ElementsAre("False", "True", "False"));
    // The year comes from the 35 of the second round. The 115 of the third is refused and must not
    // overwrite it, and a counted second answer would have saved the year of a person of 50.
    EXPECT_EQ(SaveManager::Instance().Load(AgeGate::BIRTHYEAR, 0), Clock::Now().Year() - 35);
}

TEST_F(Parents, TheSettingsShowTheirTextsAndGiveTheGameItsCamerasBack) {
    Go("GO_TO_SETTINGS", "SETTINGS");
    // The settings switch the menu's camera off while they are open. The last check of the test is
    // the other half: leaving them has to switch it on again.
    EXPECT_FALSE(CameraManager::Instance().MainCamera()->IsActiveAndEnabled());
    EXPECT_FALSE(Shows("Start again from the beginning"));
    game.Tap("Credits/Header");
    EXPECT_TRUE(Shows("<b>Fonts</b>"));
    game.Tap("Language/Header");
    game.Tap("HowToPlay/Header");
    EXPECT_TRUE(Shows("<b>How do we paint a nail?</b>"));
    EXPECT_TRUE(Shows("English"));

    // The home key, and under it the first switch.
    for (const Key key : {Key::Down, Key::Left, Key::Left, Key::Left, Key::Down, Key::Submit})
        game.PressKey(key);
    // The presses above start wherever the focus is and end on the switch for the music. A change
    // in the order of the rows or in how the focus moves shows up here.
    EXPECT_TRUE(AudioManager::Instance().IsMusicMuted());

    game.Back();
    game.WaitView("MAIN_MENU");
    EXPECT_TRUE(CameraManager::Instance().MainCamera()->IsActiveAndEnabled());
}

TEST_F(Parents, TheWheelScrollsTheListUnderThePointerBetweenItsEnds) {
    Go("GO_TO_SETTINGS", "SETTINGS");
    game.Tap("HowToPlay/Header");
    game.Wait(1);
    const auto& list = *ObjectAt("Settings/Screen/List").GetComponent<canvas::ScrollView>();
    // A position of 1 is the top of the list and 0 its bottom. The sums below rely on starting at
    // the top, hence the assertion.
    ASSERT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);
    // As the desktop reports it, in the pixels of a window the size of the screen.
    const Vec2 size(Screen::Size());
    // Turns a point given in fractions into pixels and flips its height. On a screen of 1024 by
    // 768, the point (0.5, 0.25) becomes (512, 576).
    InputDevices devices([size](Vec2 point) { return Vec2(point.x, 1 - point.y) * size; });
    // Sends one wheel event with the pointer at the given height, lets the game run two steps and
    // returns where the list then stands. Negative notches move towards the bottom.
    const auto turn = [&](int notches, int y) {
        devices.Handle({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches, .mouseX = 512, .mouseY = y}}, size);
        game.Step(2);
        return list.VerticalNormalizedPosition();
    };
    const float down = turn(-2, 384);
    EXPECT_LT(down, 1);
    // The two notches must not reach the bottom. If the list stopped at its end, the comparison of
    // step sizes below would mean nothing.
    EXPECT_GT(down, 0);
    // Every notch moves the list equally far, so one notch back undoes half of two. If two notches
    // led from 1 to 0.8, one back gives 0.9, which is (1 + 0.8) / 2.
    EXPECT_FLOAT_EQ(turn(1, 384), (1 + down) / 2);
    // Far more notches than the list is long have to stop exactly at its end, here and in the
    // other direction.
    EXPECT_FLOAT_EQ(turn(-1000, 384), 0);
    EXPECT_FLOAT_EQ(turn(1000, 384), 1);
    // Over the title above the list, the wheel moves nothing.
    EXPECT_FLOAT_EQ(turn(-2, 20), 1);
}

TEST_F(Parents, TheSettingsFollowTheirDocumentAndTheGamesHooks) {
    SettingsConfiguration& configuration = SettingsInitializer::Configuration();
    const auto resets = std::make_shared<int>();
    SettingsConfiguration::ResetHandler = ResetHandler({[resets] { ++*resets; }});
    // The handler is static and would outlive this test, so it is dropped on every way out of it.
    const ScopeExit forget([] { SettingsConfiguration::ResetHandler.reset(); });
    // Set before the settings open, because the rows are read right after. The name decides the
    // place: Row03Extra is expected as the child with index 3.
    configuration.Authored->CustomButtons = {SceneObject::Create("Row03Extra")};
    Go("GO_TO_SETTINGS", "SETTINGS");
    const SceneObject& rows = ObjectAt("Settings/Screen/List/Viewport/Content");
    const int rowCount = rows.ChildCount();
    EXPECT_THAT(rows.Child(3).Name(), HasSubstr("Row03Extra"));

    // The document arrives while the screen is open and has to take effect at once. The disabled
    // sections disappear from view, but their rows stay among the children, so the count does not
    // change.
    configuration.OnDataServerResponse({.Data = R"({"DisabledSections": ["CREDITS", "AUDIO"]})"});
    EXPECT_FALSE(Shows("Credits"));
    EXPECT_EQ(rows.ChildCount(), rowCount);

    game.Tap("Reset");
    game.WaitView("DIALOG_PROMPT");
    game.ExpectDrawn("DialogPrompt/Dialog/Panel");
    game.Tap("Buttons/ConfirmButton");
    game.WaitView("SETTINGS");
    // The shared counter starts at zero, and confirming the dialog must run the handler exactly
    // once.
    EXPECT_EQ(*resets, 1);
}

TEST_F(Parents, EveryLinkOfTheSettingsOpensItsPageOnlyAfterTheGate) {
    game.SetNetwork(true);
    game.Wait(6);
    Go("GO_TO_SETTINGS", "SETTINGS");
    for (const char* key :
         {"Row05/Help", "Privacy", "Agreement", "Website", "RatingTag/RatingMark", "Row06/Rate"}) {
        // The history grows over the whole loop, so each link is compared with the length just
        // before its own tap.
        const std::size_t opened = Browser::History().size();
        game.Tap(key);
        game.WaitView("AGE_GATE");
        EXPECT_EQ(Browser::History().size(), opened) << key;
        AnswerGate(game, true);
        game.ExpectDrawn("SystemDialog");
        // Closes the dialog that the opened page leaves in front, so that the next link can be
        // tapped.
        game.Tap("SystemDialog/*/Button0");
    }
    // The pages are listed in the order of the taps. The rating mark and the last row lead to the
    // same page, which therefore appears twice.
    EXPECT_THAT(Browser::History(), ElementsAre("packaged:pages/help.html", "packaged:pages/privacy.html",
                                                "packaged:pages/agreement.html", "packaged:pages/studio.html",
                                                "packaged:pages/rating.html", "packaged:pages/rating.html"));
}

// The settings pass a parent through the gate on the way in; a screen that they open over themselves trusts
// that, but the menu that opens as they close is a child's again.
TEST_F(Parents, TheRatingMarkOfTheMenuAsksTheGateOnEveryVisitAndNoScreenOverTheSettingsDoes) {
    game.SetNetwork(true);
    // Past the guided start, whose menu lets the club design alone be touched.
    PlumetteServices::Require<FtuxService>().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    PlumetteServices::Require<FtuxService>().SetCurrentFreestyleFtuxStep(
        eFreestyleFtuxStepsType::FTUX_COMPLETED);
    // Leaves the menu and comes back, so that it is entered anew with the guided start already
    // completed.
    Go("GO_TO_FREE_STYLE_SELECTION", "FREE_STYLE_SELECTION");
    game.Wait(2);
    game.Back();
    game.WaitView("MAIN_MENU");
    game.Wait(3);
    // Taps the mark, checks that nothing opens while the gate is up, then answers and expects
    // exactly one more page. It ends with the dialog closed and the menu in front, so it can be
    // called again at once.
    const auto opensAfterTheGate = [&](const char* way) {
        SCOPED_TRACE(way);
        const std::size_t opened = Browser::History().size();
        game.Tap("RatingMark/Mark");
        game.WaitView("AGE_GATE");
        EXPECT_EQ(Browser::History().size(), opened);
        AnswerGate(game, true);
        game.ExpectDrawn("SystemDialog");
        game.Tap("SystemDialog/*/Button0");
        EXPECT_EQ(Browser::History().size(), opened + 1);
        EXPECT_EQ(Browser::History().back(), "packaged:pages/rating.html");
    };
    opensAfterTheGate("a visit of the menu");

    // As a parent leaves them: by the gear, the gate and the home key; and again at a second tap.
    game.Tap("SettingsButton");
    AnswerGate(game, true);
    game.WaitView("SETTINGS");
    game.Tap("Bar/HomeButton");
    game.WaitView("MAIN_MENU");
    game.Wait(3);
    opensAfterTheGate("the menu after the settings' home key");
    opensAfterTheGate("the same menu at a second tap");
    // Or as the settings reload the menu.
    Go("GO_TO_SETTINGS", "SETTINGS");
    Go("RELOAD_MAIN_MENU", "MAIN_MENU");
    game.Wait(3);
    opensAfterTheGate("the menu that the settings reload");
    // One event for each of the four calls above; opening and leaving the settings adds none.
    EXPECT_THAT(Logged("Logo", "Logo"), ElementsAre("ESRB", "ESRB", "ESRB", "ESRB"));

    // A screen that the settings open over themselves, which shows the mark.
    Go("GO_TO_SETTINGS", "SETTINGS");
    DialogBuilder dialog;
    dialog.MessageText = "The studio";
    dialog.ShowDialog();
    game.WaitView("DIALOG_PROMPT");
    game.ExpectDrawn("DialogPrompt/Dialog/Panel");
    // Puts the rating button into the open dialog. It is named Mark so that the tap below finds it
    // by its path.
    Templates::Instantiate("Parents/RatingButton", game.Find("DialogPrompt/Dialog/Panel").Get())
        ->SetName("Mark");
    const std::size_t opened = Browser::History().size();
    game.Tap("Panel/Mark");
    game.ExpectDrawn("SystemDialog");
    // The view is still the dialog although the page has been opened, so no gate came in between.
    EXPECT_EQ(FlowManager::Instance().CurrentViewKey(), "DIALOG_PROMPT");
    game.Tap("SystemDialog/*/Button0");
    EXPECT_EQ(Browser::History().size(), opened + 1);
    EXPECT_THAT(Logged("Logo", "Logo"), ElementsAre("ESRB", "ESRB", "ESRB", "ESRB", "ESRB"));
}

// Offline, each link and the rating badge show a notice over the settings, in front at every size, and
// a tap outside the notice closes it alone.
TEST(ParentsNotices, EveryLinkShowsItsNoticeInFrontAtEverySize) {
    // The size is fixed when the driver is built, so each one gets a game in a process of its own.
    for (const IVec2 size : {IVec2(1024, 768), IVec2(1920, 1080), IVec2(2400, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        EXPECT_EQ(0, InFreshProcess([&] {
                      const TempFolder shots;
                      // The network is not switched on in this run, unlike in the tests that
                      // follow the links to their pages.
                      Driver game({.size = size, .outDir = shots.Path()});
                      game.WaitView("MAIN_MENU");
                      FlowManager::Instance().TriggerAction("GO_TO_SETTINGS");
                      game.WaitView("SETTINGS");
                      game.ExpectDrawn("Settings/Screen");
                      for (const char* key : {"Row05/Help", "Privacy", "Agreement", "Website", "Row06/Rate",
                                              "RatingTag/RatingMark"}) {
                          game.Tap(key);
                          game.WaitView("DIALOG_PROMPT");
                          game.ExpectDrawn("DialogPrompt/Dialog/Panel");
                          game.ExpectDrawn("DialogPrompt/Dialog/Panel/Buttons/ConfirmButton");
                          game.Tap("20,20");
                          game.WaitView("SETTINGS");
                      }
                      game.Tap("Bar/HomeButton");
                      game.WaitView("MAIN_MENU");
                      return 0;
                  }));
    }
}

// English has no pages of its own name, so the links above show the fallback. The credits are one text for
// every language.
TEST_F(Parents, AnotherLanguageHasItsOwnPagesAndSystemWordsButTheSameCredits) {
    game.SetNetwork(true);
    game.Wait(6);
    Go("GO_TO_SETTINGS", "SETTINGS");
    game.Tap("Credits/Header");
    game.Tap("Language/Header");
    game.Tap("Keys/fr");
    EXPECT_TRUE(Shows("<b>Fonts</b>"));
    game.Tap("Language/Header");
    game.Tap("Credits/Header");
    for (const char* key : {"Website", "RatingTag/RatingMark", "Row06/Rate"}) {
        game.Tap(key);
        AnswerGate(game, true);
        game.ExpectDrawn("SystemDialog");
        // The words of the system dialog follow the language chosen inside the game.
        EXPECT_EQ(SystemDialogs::Current()->title, "Regardez dans votre navigateur");
        game.Tap("SystemDialog/*/Button0");
    }
    EXPECT_THAT(Browser::History(),
                ElementsAre("packaged:pages/studio.fr.html", "packaged:pages/rating.fr.html",
                            "packaged:pages/rating.fr.html"));
}

TEST_F(Parents, TheLegalNoticeComesBackUntilItIsConfirmed) {
    // A reference to the configuration in use, so the changes of MessageKey at the end reach the
    // manager directly.
    LegalPopupConfiguration& notice = *LegalRequirementsInitializer::Configuration();
    const std::string shipped = Resources::LoadText("Configs/LegalPopup").value();
    // Starts from the shipped text and changes only its false to true, so the notice keeps its
    // other shipped values. This is done before the network is switched on and the notice is asked
    // for.
    AddTestAsset("configs/Configs/LegalPopup.json", Replace(shipped, "false", "true"));
    game.SetNetwork(true);
    game.Wait(6);

    Go("GO_TO_LAUNCH_NOTICES", "LEGAL_PROMPT");
    game.ExpectDrawn("LegalPrompt");
    game.Tap("Links/*[0]");
    AnswerGate(game, true);
    game.ExpectDrawn("SystemDialog");
    game.Tap("SystemDialog/*/Button0");
    // Following a link through the gate leads back to the notice and does not count as an answer
    // to it.
    game.WaitView("LEGAL_PROMPT");
    game.ExpectDrawn("LegalPrompt");
    EXPECT_THAT(Logged("Link", "Link"), ElementsAre("Privacy policy"));
    // The close key only puts the notice off, so the same action has to bring it up again below.
    // Only the confirm button ends it.
    game.Tap("Panel/CloseButton");
    game.WaitView("MAIN_MENU");

    Go("GO_TO_LAUNCH_NOTICES", "LEGAL_PROMPT");
    game.ExpectDrawn("LegalPrompt");
    game.Tap("Buttons/ConfirmButton");
    game.WaitView("MAIN_MENU");
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup());

    // Another message makes it a new notice, which the earlier confirmation does not cover. It is
    // still held back while its key has no translation, and shown once the key has one.
    notice.MessageKey = "NOT_TRANSLATED";
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup());
    notice.MessageKey = "APP_TITLE";
    EXPECT_TRUE(LegalRequirementsManager::ShouldShowPopup());
}

TEST_F(Parents, TheOlderGateIsPutTogetherFromItsTemplate) {
    AddTestAsset("scenes/Parents/AgeGate.yaml", R"(
- name: AgeGate
  template: Parents/LegacyGate
  components:
    BirthYearAgeGateView:
      m_CloseButton: ./CloseButton
      m_FullScreenCloseButton: ./Outside
      m_InputText: ./Input
      m_NumberPadButtons: [./Keys/Key1, ./Keys/Key5, ./Keys/Key8, ./Keys/Key9]
)");
    // This layout has no Gate/Panel, so the keys are what has to be drawn before the test goes on.
    Show({}, Kind::BIRTH_YEAR, "AgeGate/Keys");
    AnswerGate(game, true);
    game.WaitView("MAIN_MENU");
    Show({}, Kind::BIRTH_YEAR, "AgeGate/Keys");
    game.Tap("CloseButton");
    // Read straight after the tap, without waiting for the menu: the close button has to report
    // the cancellation by the time the tap returns.
    EXPECT_THAT(*results, ElementsAre(Result::SUCCESS, Result::CANCELLED));
}

TEST(ParentsLanguage, AKeyRetranslatesTheOpenScreenAndIsRemembered) {
    // Both assets are added before the processes start, so the two launches see the same second
    // language and its texts.
    AddTestAsset(
        "configs/Configs/Localization.json",
        R"({"DefaultLocale": "en", "SupportedLocales": ["en", "fo"], "CustomFallbacks": {"fo": ["en"]}})");
    AddTestAsset(
        "strings/Configs/Localization/fo/Settings.json",
        R"({"HOW_TO_PAINT_QUESTION": "Hvussu?", "HOW_TO_PAINT_ANSWER": "Soleiðis.", "SETTINGS_MUSIC": "Tónleikur"})");
    // Shared by both launches and the only thing that passes from one to the other, since each
    // runs in its own process.
    const TempFolder data;
    // The first launch picks the language and must see the open screen change. The second touches
    // no language key and must show the same texts from what was saved.
    for (const bool choosesIt : {true, false}) {
        EXPECT_EQ(0, InFreshProcess([&] {
                      Driver game({.dataDir = data.Path(), .scene = "Settings"});
                      game.Tap("HowToPlay/Header");
                      if (choosesIt) {
                          game.Tap("Language/Header");
                          game.Tap("Keys/fo");
                      }
                      return Shows("Tónleikur") && Shows("<b>Hvussu?</b>") ? 0 : 2;
                  }));
    }
}

} // namespace

} // namespace plumette
