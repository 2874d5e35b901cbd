// The design steps, played with touches on the shipped scenes.

#include "drive/Driver.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/menu/progression/RewardService.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/steps/StepButtons.h"
#include "game/nails/steps/StepContext.h"
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"
#include "game/nails/steps/trays/ColorScrollData.h"
#include "game/nails/steps/trays/StepLists.h"
#include "game/scene/effects/Outline.h"
#include "game/scene/effects/Pulses.h"
#include "game/trays/CircularScrollItemController.h"
#include "media/voice/VoiceoverManager.h"
#include "support/TestScene.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/UIPanel.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace StepContext;
using namespace testing;
using enum eNailViewActivity;

// Keeps the order of the list and its repeats; the test of the wheel counts on seeing one id
// twelve times.
std::vector<std::string> IdsOf(const ScrollData& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list.ComponentList())
        ids.push_back(entry->ItemId());
    return ids;
}

class DesignSteps : public Test {
protected:
    // Puts the game where a design step can be opened directly: first-time steps done, rewards
    // refreshed, then controllers, game UI and a hand loaded, with the nail at index 2 current.
    // The nail is chosen last, since it belongs to the hand loaded just before.
    DesignSteps() {
        driver.WaitView("MAIN_MENU");
        Ftux().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        Ftux().SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
        Progression().RefreshRewardList();
        PersistantObjectManager::Instance().LoadControllers();
        PersistantObjectManager::Instance().LoadGameUI();
        Hand().LoadHand(eExtremityVisualType::MODEL, eExtremityType::HAND, true);
        Hand().SetCurrentNailIndex(2);
    }

    void Open(eNailViewActivity step) {
        // A failed ASSERT leaves only this helper, before Settle; the calling test goes on.
        ASSERT_TRUE(FlowManager::Instance().TriggerAction(NextModeButton::GetActivityActionKey(step)));
        Settle();
    }

    /// Until the step is open and its trays have scrolled in.
    void Settle() {
        // The flow can be idle while the trays are still moving, so the fixed wait has to come
        // after it.
        driver.WaitUntil([] { return !FlowManager::Instance().IsBusy(); }, "the step");
        driver.Wait(2);
    }

    // Looked up on every call, so a test that has moved on to another step gets the tray that is
    // there now.
    ScrollItemController& Tray() { return *driver.Find("Scroller")->GetComponent<ScrollItemController>(); }

    /// Brings an item to the middle of the tray, and names that place.
    Target InTray(const std::string& itemId) {
        // The place returned is the same for every item, and it names the item only until the tray
        // moves again. Use it before anything else scrolls, and ask again for the next item.
        Tray().SnapToItem(itemId);
        driver.Step();
        return "942,384";
    }

    /// Does nothing until so many lines have been said.
    std::vector<std::string> IdleLines(size_t count) {
        // The callback holds its own share of the vector, so the vector lives as long as the
        // callback does. The caller gets a copy of the lines.
        const auto lines = std::make_shared<std::vector<std::string>>();
        const Tracked listener;
        VoiceoverManager::VoiceoverStarted.Add(
            &listener, [lines](const ManagedVoiceover& line) { lines->push_back(line.Resource()->Name()); });
        driver.WaitUntil([&] { return lines->size() == count; }, "the idle lines", 90);
        return *lines;
    }

    static Nail& CurrentNail() { return *Hand().CurrentNailInstance(); }

    // Lists the ids in the layer's own order, and an item placed twice appears twice.
    static std::vector<std::string> Placed(eNailViewActivity step) {
        std::vector<std::string> ids;
        for (const auto& sticker : CurrentStickersLayer(step)->StickersOnNail)
            ids.push_back(sticker->StickerId);
        return ids;
    }

    Driver driver;
};

TEST_F(DesignSteps, TheBackKeyGoesOneStepBackAndEachStepIsReported) {
    const auto reports = std::make_shared<std::vector<std::string>>();
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [reports](const sQueuedEvent& event) {
        // Tells two cases apart: "(absent)" when the event lacks the parameter, "(none)" when the
        // parameter is there without a value.
        const auto given = [&event](std::string_view key) -> std::string {
            const TelemetryValue* value = event.Parameters.Find(key);
            return value ? value->value_or("(none)") : "(absent)";
        };
        if (event.EventName == "CompleteNailStep")
            reports->push_back(given("step_name") + "|" + given("options") + "|" + given("reason"));
    });
    Open(STICKERS);
    for (const char* sticker : {"Sun", "SkyMoon", "Daisy"})
        driver.Tap(InTray(sticker));
    // Daisy is dragged off the nail again, so the first report must name Sun and SkyMoon alone.
    driver.Drag("PlacedSticker/Daisy", "150,384");
    driver.Tap("NextButton");
    driver.WaitView("NAIL_TOP_COAT");
    driver.Tap("BackButton");
    // Each view is awaited before the key is pressed, so that every press meets an open step.
    // Three presses lead from the stickers back to the polish.
    for (const char* view : {"NAIL_STICKER", "NAIL_CHARACTER", "NAIL_PATTERN"}) {
        driver.WaitView(view);
        driver.Back();
    }
    driver.WaitView("NAIL_POLISH");
    // One report for each step that was left, five in all; the polish step is still open and has
    // none. The button gives "back" as its reason, while the key gives a reason without a value.
    // The second visit to the stickers reports "empty", although Sun and SkyMoon were put on
    // during the first.
    EXPECT_THAT(*reports, ElementsAre("NAIL_STICKER|Sun, SkyMoon|next", "NAIL_TOP_COAT|empty|back",
                                      "NAIL_STICKER|empty|(none)", "NAIL_CHARACTER|empty|(none)",
                                      "NAIL_PATTERN|empty|(none)"));
}

TEST_F(DesignSteps, AnIdleChildHearsEachPromptOnceBeforeAnyComesAgain) {
    Open(PATTERNS);
    // Four lines are heard and four different names expected, so a prompt repeated too early would
    // push another out and fail. The order of the prompts is left free.
    EXPECT_THAT(IdleLines(4), UnorderedElementsAre("DesignFlow_TrayReminder", "DesignFlow_NextButton",
                                                   "DesignFlow_NailView_PatternPhase_Instructions01",
                                                   "DesignFlow_Freestyle_Idle"));
}

TEST_F(DesignSteps, DraggingTheTrayShowsEveryEntryInTheSameSlotsAndPlacesNothing) {
    Open(STICKERS);
    // A copy, taken before any dragging, so that the comparison below shows whether the tray still
    // uses the same containers.
    const auto slots = Tray().ItemContainers();
    std::set<std::string> seen;
    for (int drag = 0; drag < 10; ++drag) {
        driver.Drag("942,700", "900,100");
        // Gathered after every drag, since the slots hold only part of the list at a time. The set
        // drops the repeats.
        for (const auto& slot : Tray().ItemContainers())
            seen.insert(slot->ItemId());
    }
    driver.Wait(2);
    EXPECT_THAT(seen, UnorderedElementsAreArray(IdsOf(*Tray().GetScrollData())));
    EXPECT_TRUE(Tray().ItemContainers() == slots);
    // After the wait the tray must have come to rest with its selected slot in the middle, at
    // height 0.
    EXPECT_NEAR(Tray().Slot(Tray().SelectedIndex()).GetTransform().Position().y, 0, 0.1);
    EXPECT_THAT(Placed(STICKERS), IsEmpty());
}

// Adds only the parameter: each test runs once for every step named in the instantiation, with the
// whole fixture built anew.
class TrayScroll : public DesignSteps, public WithParamInterface<eNailViewActivity> {};

// A drag that begins on an item and scrolls the tray, slowly or fast, chooses nothing; a tap still does.
TEST_P(TrayScroll, ADragThatScrollsIsNoTap) {
    Open(GetParam());
    const ScrollData& list = *Tray().GetScrollData();
    // A copy of the string, not a reference, or the checks below would compare the highlight with
    // itself.
    const std::string before = list.HighlightedItemId();
    for (const float seconds : {1.5f, 0.3f}) {
        // Both drags begin on the middle entry, one going up by 234 and one down by 236, so both
        // directions are tried at each speed.
        for (const auto& [from, to] : {std::pair("942,384", "942,150"), std::pair("942,384", "942,620")}) {
            SCOPED_TRACE(fmt::format("{} to {} in {} s", from, to, seconds));
            driver.Drag(from, to, seconds);
            driver.Wait(2);
            EXPECT_EQ(list.HighlightedItemId(), before);
        }
    }
    // A tap 140 below the middle has to change the highlight. This also shows that the checks
    // above did not pass merely because the tray takes no touches.
    driver.Tap("942,524");
    EXPECT_NE(list.HighlightedItemId(), before);
}

// The enumerator's name becomes the end of the test's name, which must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Of, TrayScroll, Values(POLISH, PATTERNS, CHARACTER, STICKERS),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(DesignSteps, ATrayListsWhatIsEarnedAndANewItemGlowsUntilItIsChosen) {
    Progression().NewRewards().insert("PatternDots");
    Open(PATTERNS);
    const ScrollData& list = *Tray().GetScrollData();
    // The inactive entries are needed too, as they include what the list itself leaves out.
    const auto all = list.GetComponentsInChildren<ScrollDataItem>(Search::IncludeInactive);
    // At least one entry has to be missing from the list, or the loop would prove nothing about
    // items not yet earned.
    ASSERT_LT(list.Count(), std::ssize(all));
    for (const auto& entry : all)
        EXPECT_EQ(list.GetIndex(entry->ItemId()) >= 0, Progression().IsEarned(entry->ItemId()))
            << entry->ItemId();

    // The item is brought to the middle but not tapped yet; in between, the glow is checked while
    // the item is still new.
    const Target dots = InTray("PatternDots");
    const SceneObject& picture = *list.GetScrollDataItemItemByItemId("PatternDots")->m_ToBeDisplayed;
    EXPECT_TRUE(picture.GetComponentInChildren<Outline>());
    driver.Tap(dots);
    // Choosing the item has to clear both signs of newness, the outline on its picture and its
    // entry in the rewards.
    EXPECT_FALSE(picture.GetComponentInChildren<Outline>());
    EXPECT_THAT(Progression().NewRewards(), IsEmpty());
}

TEST_F(DesignSteps, ThePolishListHasEachColourFollowedByItsGlitter) {
    Open(TOP_COAT);
    // A separate copy of the list, made from its template, so the checks do not depend on what a
    // tray has done with its own.
    const auto list = Templates::Instantiate("Steps/PolishList")->GetComponent<ScrollData>();
    list->Initialization(true);
    const auto all = list->GetComponentsInChildren<ColorScrollDataItem>(Search::IncludeInactive);
    // Must stop the test when the number is wrong, since the loop reads entries in fixed relation
    // to each other.
    ASSERT_EQ(all.size(), 111u);
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string& id = all[i]->ItemId();
        EXPECT_EQ(all[i]->NailPolishType(), ColorUtilities::ColorType(id)) << id;
        if (all[i]->NailPolishType() == eNailColorType::Polish) {
            // For example, a polish Pink_EF80B3 must be followed by GlitterPink_EF80B3. The rule
            // needs the last entry to be of another type, because the one after a polish is read.
            EXPECT_EQ(all[i + 1]->ItemId(), "Glitter" + id);
        }
        const bool hasBottle =
            all[i]->GetComponentInChildren<ColorScrollDataItemVisual>(Search::IncludeInactive);
        // An entry has its bottle exactly when it is earned; the others are in the list object
        // without one.
        EXPECT_EQ(hasBottle, Progression().IsEarned(id)) << id;
    }
}

TEST_F(DesignSteps, AListWithNothingEarnedKeepsItsFirstEntryAndAWheelRepeatsIt) {
    Open(PATTERNS);
    // Kept so that it can be put back below: the services are shared by the whole game, not owned
    // by the test.
    const auto original = PlumetteServices::Get<ProgressionService>();
    PlumetteServices::Set<ProgressionService>(
        std::make_shared<ProgressionService>(std::make_shared<RewardService>()));
    auto& wheel = *driver.Find("Wheel")->GetComponent<CircularScrollItemController>();
    // Gives the wheel the list it already has, so that the list is worked out again with the new
    // service, under which nothing is earned.
    wheel.SetScrollData(wheel.GetScrollData());
    // Only the first colour is left, and the wheel repeats it until it has twelve entries.
    EXPECT_THAT(IdsOf(*wheel.GetScrollData()),
                AllOf(SizeIs(12), Each(ColorUtilities::PolishColors().front())));
    PlumetteServices::Set<ProgressionService>(original);
}

TEST_F(DesignSteps, TheTrayTheWheelAndTheSliderShapeThePattern) {
    Open(PATTERNS);
    // The reference is used across the later trip to the next step and back, so it must be the
    // same layer that keeps the design.
    const NailPatternsLayer& layer = *CurrentNail().NailPatternLayer();
    EXPECT_EQ(layer.ColorId(), "Grey_FFFFFF");
    // A limit of 0 allows no waiting: the slider must be gone already, as no pattern has been
    // chosen.
    driver.WaitGone("Slider", 0);

    driver.Tap(InTray("PatternDots"));
    EXPECT_EQ(layer.PatternId(), "PatternDots");
    // The far end of the slider stands for a ratio of exactly 1.
    driver.Drag("Slider/Knob", "Slider/Large");
    EXPECT_EQ(layer.SliderRatio(), 1);

    driver.Drag("170,330", "150,470");
    driver.Wait(2);
    // Copied, so the value can be compared after the next visit. It must differ from the white the
    // layer began with, and match what the wheel has selected.
    const std::string color = layer.ColorId();
    EXPECT_NE(color, "Grey_FFFFFF");
    EXPECT_EQ(color,
              driver.Find("Wheel")->GetComponent<ScrollItemController>()->GetSelectedComponent()->ItemId());
    const auto icon =
        Tray().GetSelectedComponent()->m_ToBeDisplayed->Find("Pattern")->GetComponent<VeltoSprite>();
    // The picture in the tray follows the wheel too: its green channel holds the ramp value of the
    // chosen colour.
    EXPECT_EQ(icon->GetColor().g, ColorUtilities::GetRampTextureValue(color));

    // All of it is there on the next visit.
    driver.Tap("NextButton");
    driver.WaitView("NAIL_CHARACTER");
    driver.Back();
    driver.WaitView("NAIL_PATTERN");
    driver.Wait(2);
    EXPECT_EQ(layer.ColorId(), color);
    EXPECT_EQ(layer.SliderRatio(), 1);
    EXPECT_EQ(Tray().GetSelectedComponent()->ItemId(), "PatternDots");
    driver.WaitFor("Slider", 0);

    // The empty pattern leaves nothing to size, so the slider goes at once.
    driver.Tap(InTray("PatternEmpty"));
    driver.WaitGone("Slider", 0);
}

TEST_F(DesignSteps, AStickerIsDraggedOnSizedTurnedKeptAndDraggedOff) {
    Open(STICKERS);
    // Let go beside the nail, the sticker must not stay.
    driver.Drag(InTray("Daisy"), "820,600");
    driver.Step(3);
    EXPECT_THAT(Placed(STICKERS), IsEmpty());
    driver.Drag(InTray("Daisy"), "512,330");
    driver.Step(3);
    ASSERT_THAT(Placed(STICKERS), ElementsAre("Daisy"));
    const Transform& daisy = CurrentStickersLayer(STICKERS)->StickersOnNail[0]->GetTransform();
    // Touches count downwards from the top and positions upwards from the middle: 384 - 330 = 54.
    EXPECT_NEAR(daisy.Position().y, 54, 2);

    // The pinch asks for three times the size, but the scale stops at 2. The turn is taken in
    // full.
    driver.Pinch("512,330", 3, 40);
    EXPECT_NEAR(daisy.WorldScale().x, 2, 0.001);
    EXPECT_NEAR(daisy.Angle(), 40, 1);
    driver.Tap(InTray("Sun"));
    driver.Tap("NextButton");
    driver.WaitView("NAIL_TOP_COAT");
    driver.Back();
    Settle();
    // Daisy went on before Sun, yet Sun is expected first after the return; ElementsAre holds the
    // list to that order.
    EXPECT_THAT(Placed(STICKERS), ElementsAre("Sun", "Daisy"));

    driver.Drag("PlacedSticker/Sun", "150,384");
    EXPECT_THAT(Placed(STICKERS), ElementsAre("Daisy"));
    // From a scale of 2 this pinch would lead to 0.4, and the scale stops at 0.65.
    driver.Pinch("512,330", 0.2f, 0);
    EXPECT_NEAR(daisy.WorldScale().x, 0.65, 0.001);
}

TEST_F(DesignSteps, TheTrayMarksAFigureOnlyWhileItIsOnTheNail) {
    Open(CHARACTER);
    const ScrollData& list = *Tray().GetScrollData();
    // Both taps fall on the middle of the tray, so the same figure is placed twice.
    for (int tap = 0; tap < 2; ++tap) {
        driver.Tap("942,384");
        driver.Step(3);
    }
    ASSERT_THAT(Placed(CHARACTER), SizeIs(2));
    const std::string figure = Placed(CHARACTER).front();
    EXPECT_EQ(list.HighlightedItemId(), figure);

    // Two taps put the figure twice, nearly in one place.
    driver.Drag("502,392", "150,384");
    EXPECT_THAT(Placed(CHARACTER), SizeIs(1));
    EXPECT_EQ(list.HighlightedItemId(), figure) << "another is still on the nail";
    driver.Drag("PlacedSticker/" + figure, "150,384");
    EXPECT_THAT(Placed(CHARACTER), IsEmpty());
    // The highlight goes only with the last copy.
    EXPECT_EQ(list.HighlightedItemId(), "");
}

TEST_F(DesignSteps, AFullNailTakesNoMoreFiguresAndSaysSo) {
    Open(CHARACTER);
    const auto lines = std::make_shared<std::vector<std::string>>();
    const Tracked listener;
    VoiceoverManager::VoiceoverStarted.Add(
        &listener, [lines](const ManagedVoiceover& line) { lines->push_back(line.Resource()->Name()); });
    // Seven taps are two more than the nail takes, so the line about the full nail has its
    // occasion.
    for (int tap = 0; tap < 7; ++tap) {
        driver.Tap("942,384");
        driver.Step(3);
    }
    EXPECT_THAT(Placed(CHARACTER), SizeIs(5));
    // Figures are kept in a layer of their own and do not show up among the stickers.
    EXPECT_THAT(Placed(STICKERS), IsEmpty());
    EXPECT_THAT(*lines, Contains(StartsWith("DesignFlow_NailView_Stickers_Gems_FullNailAll")));
}

TEST_F(DesignSteps, ATopCoatGoesOnAndComesOff) {
    Open(TOP_COAT);
    driver.Tap("Slots/ItemContainer2");
    EXPECT_EQ(CurrentNail().GetActiveTopCoatId(), "TopCoatGloss");
    // The coat is taken off through the first slot, not by a second tap on its own.
    driver.Tap("Slots/ItemContainer0");
    EXPECT_EQ(CurrentNail().GetActiveTopCoatId(), "");
}

/// A design of our own in place of a shipped one. It must be there before the game starts.
struct TestDesign {
    // The middle finger has a target in every step, the ring finger only a polish and a sticker,
    // and the other three a polish alone. The tests below rely on these differences.
    TestDesign() {
        AddTestAsset("settings/Challenges/SweetHearts.yaml", R"(
type: ChallengeObject
m_ChallengeName: SweetHearts
m_VersionNumber: 1
m_NailShapeIndex: 1
m_Nails:
  - m_ID: MIDDLE_FINGER
    m_Color: Pink_EF80B3
    m_Pattern: {m_ID: PatternZebra, m_Color: Black_000000, m_Scale: 0.8}
    m_Characters: [{m_Name: PlumetteWizard, m_Position: [0, 60], m_Scale: 2.1}]
    m_Stickers: [{m_Name: SkyPlanet, m_Position: [0, 400], m_Scale: 2.1}]
  - m_ID: RING_FINGER
    m_Color: Pink_EF80B3
    m_Pattern: {m_ID: PatternEmpty, m_Scale: -1}
    m_Stickers: [{m_Name: Daisy, m_Position: [0, 200], m_Scale: 2.1}]
  - {m_ID: THUMB, m_Color: Pink_EF80B3, m_Pattern: {m_ID: PatternEmpty, m_Scale: -1}}
  - {m_ID: INDEX_FINGER, m_Color: Pink_EF80B3, m_Pattern: {m_ID: PatternEmpty, m_Scale: -1}}
  - {m_ID: LITTLE_FINGER, m_Color: Pink_EF80B3, m_Pattern: {m_ID: PatternEmpty, m_Scale: -1}}
)");
    }
};

// The order of the bases matters: they are built from left to right, so the design is in place
// before DesignSteps builds the driver. Swapped, the game would start without it.
class ClubSteps : TestDesign, public DesignSteps {
protected:
    void StartDesign() {
        // The design is made current before the hand view opens, so the view opens with it.
        ChallengeManager::Instance().SetCurrentChallenge("SweetHearts");
        FlowManager::Instance().TriggerAction("GO_TO_HAND_NAIL_SELECTION");
        driver.WaitView("HAND_NAIL_SELECTION");
    }

    /// Drags the step's only target from the tray onto its outline.
    void PlaceTarget(const std::string& itemId) {
        // The item is not earned, so it can be in the tray only because the design asks for it.
        EXPECT_FALSE(Progression().IsEarned(itemId));
        driver.Drag(InTray(itemId), "Nail/*/StickerContainer0_" + itemId);
    }
};

TEST_F(ClubSteps, EachStepThatIsMetLeadsOnByItself) {
    StartDesign();
    Hand().SetCurrentNailIndex(2);
    Hand().TryFillCanvas();
    Open(PATTERNS);
    driver.WaitGone("NextButton", 0);
    driver.WaitGone("BackButton", 0);
    EXPECT_TRUE(Tray()
                    .GetScrollData()
                    ->GetScrollDataItemItemByItemId("PatternZebra")
                    ->m_ToBeDisplayed->GetComponent<PulseObject>());

    driver.Tap(InTray("PatternZebra"));
    driver.Wait(1);
    // The pattern takes the design's own scale, 0.8, and there is no slider to change it.
    EXPECT_EQ(CurrentNail().NailPatternLayer()->SliderRatio(), 0.8f);
    driver.WaitGone("Slider", 0);
    // The step is not met yet: the pattern is right, but its colour is still not the black that
    // the design wants.
    driver.ExpectView("NAIL_PATTERN");
    // Black is four places after white.
    driver.Drag("180,300", "180,656", 2);
    driver.Wait(1);
    // No button is tapped from here on; each view must follow from the target met just before it.
    driver.WaitView("NAIL_CHARACTER");
    Settle();
    PlaceTarget("PlumetteWizard");
    driver.Wait(1);
    driver.WaitView("NAIL_STICKER");
    Settle();
    PlaceTarget("SkyPlanet");
    driver.Wait(1);
    driver.WaitView("HAND_NAIL_SELECTION");
    EXPECT_TRUE(Hand().CurrentNailData().IsCompleted);
}

TEST_F(ClubSteps, TheHiddenNextButtonPassesOverStepsThatAreMet) {
    StartDesign();
    const struct {
        int nail;
        eNailViewActivity step;
        std::string action;
    } cases[] = {{2, POLISH, "NEXT"},
                 {1, POLISH, "GO_TO_NAIL_STICKERS_MODE"},
                 {0, POLISH, "GO_TO_HAND_NAIL_SELECTION"},
                 {2, STICKERS, "GO_TO_HAND_NAIL_SELECTION"}};
    for (const auto& [nail, step, action] : cases) {
        Hand().SetCurrentNailIndex(nail);
        const auto button = SceneObject::Create("Next")->AddComponent<NextModeButton>();
        button->m_ActionKey = "NEXT";
        // Initialize may replace the action key, so the key has to be set before it.
        button->Initialize(step);
        EXPECT_EQ(button->m_ActionKey, action) << "nail " << nail;
    }
}

TEST_F(ClubSteps, TheFirstDesignShowsTheWheelOnlyOnceThePatternIsFound) {
    StartDesign();
    Ftux().SetCurrentFtuxStep(eFtuxStepsType::FIRST_DAILY_MANI_FINGER);
    Hand().SetCurrentNailIndex(2);
    Open(PATTERNS);
    driver.WaitGone("HomeButton", 0);
    EXPECT_EQ(Tray().GetSelectedComponent()->ItemId(), "PatternZebra");
    // Asked for its state directly, since the panel exists even while it is hidden.
    const UIPanel& wheel = *driver.Find("Palette/Panel")->GetComponent<UIPanel>();
    driver.Tap(InTray("PatternDots"));
    EXPECT_TRUE(wheel.IsHidden());
    driver.Tap(InTray("PatternZebra"));
    EXPECT_FALSE(wheel.IsHidden());
    driver.Wait(2);
    // Showing the wheel must not choose a colour: after the wait the pattern is still white.
    EXPECT_EQ(CurrentNail().NailPatternLayer()->ColorId(), "Grey_FFFFFF");
}

TEST_F(DesignSteps, EveryStickerAndFigureHasATemplateWithItsOwnPictureAndOutline) {
    for (const std::string atlas : {"Stickers", "Characters"}) {
        for (const std::string& id : Resources::Load<VeltoSpriteAtlasData>(atlas)->Sprites()) {
            const auto item = Templates::Instantiate(atlas + "/" + id);
            const VeltoSprite& sprite = *item->GetComponent<VeltoSprite>();
            EXPECT_EQ(sprite.CurrentSprite(), id);
            const PolygonCollider2D& outline = *item->GetComponent<PolygonCollider2D>();
            EXPECT_TRUE(outline.OverlapPoint({0, 0})) << id;
            // Compares the outline with its picture, and the larger share counts. An outline of 50
            // by 150 on a picture of 100 by 200 has shares of 0.5 and 0.75, and passes with 0.75.
            // More than 1 would mean an outline wider or taller than the picture.
            const Vec2 share = Vec2(outline.LocalBounds().size) / sprite.CurrentSpriteData()->size;
            EXPECT_THAT(std::max(share.x, share.y), AllOf(Gt(0.6f), Le(1))) << id;
        }
    }
    EXPECT_FALSE(Templates::Find("Stickers/PlumetteWave"));
    // The hat is pointed at the top.
    const auto hat = Templates::Instantiate("Stickers/PartyHat")->GetComponent<PolygonCollider2D>();
    // One point lies low on the left and one a little further left and higher up. A plain box
    // around the picture would hold both, so this shows that the outline follows the hat.
    EXPECT_TRUE(hat->OverlapPoint({-25, -35}));
    EXPECT_FALSE(hat->OverlapPoint({-35, 35}));
}

} // namespace
} // namespace plumette
