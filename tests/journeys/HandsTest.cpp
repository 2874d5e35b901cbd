/*
 * Plays nail designs in the running game, from the choice of a hand or foot to the pictures, the
 * photo and the final show, and checks the state they leave behind. The fixtures build on one
 * another: the base one reaches the hand view, copies polish from nail to nail and finalizes, and
 * the others add club designs or the camera and the placing of nails. The driver acts as a player
 * would, while the checks read the current hand, the saved values and the flow directly. Names of
 * telemetry events gather in one list, so a test can count how often a design was completed.
 */
#include "content/localisation/components/LocalizedText.h"
#include "data/saving/SaveManager.h"
#include "drive/Driver.h"
#include "drive/Gate.h"
#include "drive/Sight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/transitions/CircleTransitionManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/BaseHand.h"
#include "game/hands/model/HandController.h"
#include "game/hands/payoff/StepPayoffPopup.h"
#include "game/hands/photo/PhotoOrModelSelectionView.h"
#include "game/hands/photo/PictureHand.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/nails/polish/PlumetteCanvasEvaluation.h"
#include "game/scene/DeviceQuality.h"
#include "game/scene/PhotoUtilities.h"
#include "game/trays/stickers/TransformableController.h"
#include "native/permissions/Permissions.h"
#include "platform/plugins/PermissionsPlugin.h"
#include "support/TempFolder.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UISlider.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using enum eFingerType;

constexpr const char* kRed = "Red_E77480";
constexpr const char* kPopup = "PHOTO_OR_MODEL_SELECTION_POPUP";
/// The handles of the hand view, by finger.
const std::map<eFingerType, const char*> kHandles{{THUMB, "Thumb"},
                                                  {INDEX_FINGER, "Index"},
                                                  {MIDDLE_FINGER, "Middle"},
                                                  {RING_FINGER, "Ring"},
                                                  {LITTLE_FINGER, "Pinky"}};

class Hands : public testing::Test {
protected:
    // The listener is added once the driver exists, so events raised while the driver is being
    // built are not in the list.
    explicit Hands(std::string camera = "")
        : m_Driver(
              {.cameraSource = std::move(camera), .outDir = m_Folder.Path(), .scene = "FreeStyleSelection"}) {
        VeltoTelemetry::EventLogged().Add(
            [this](const sQueuedEvent& event) { m_Events.push_back(event.EventName); });
    }
    // The listener points into this fixture, so it has to go before the members do. Clear drops
    // all listeners, including one that a test added itself.
    ~Hands() override { VeltoTelemetry::EventLogged().Clear(); }

    static HandController& Hand() { return HandController::Current(); }
    // Looked up anew at each call, so the result belongs to the hand that is current now. A finger
    // without a nail throws instead of adding an empty entry to the map.
    static Nail& NailOf(eFingerType finger) { return *Hand().NailInstance().at(finger); }
    static GlitterCanvas& PolishOf(eFingerType finger) {
        return *NailOf(finger).NailGlitterLayer()->GetCanvas().As<GlitterCanvas>();
    }

    /// Until the choice of model or photo has opened in front.
    void WaitForChoice() {
        m_Driver.WaitView(kPopup);
        m_Driver.ExpectDrawn("PhotoOrModelSelection/Model");
    }

    // The choice is the name of the button's parent, "Manicure" for a hand or "Pedicure" for a
    // foot. The selection view must be open or on its way, which also allows a second design in
    // one test.
    void Start(const std::string& choice = "Manicure") {
        m_Driver.WaitView("FREE_STYLE_SELECTION");
        m_Driver.Tap(choice + "/Button");
        m_Driver.WaitView("HAND_NAIL_SELECTION");
    }
    /// By way of the palm, as a finger often goes.
    void Copy(const std::string& from, const std::string& to) {
        m_Driver.Stroke({"Nails/" + from, "560,520", "Nails/" + to});
    }
    // A copy marks only its target as modified, so the four copies from the thumb leave the thumb
    // itself untouched. The fifth copy, back from the little finger, marks it too, and only then
    // are all five nails modified and the design ready to finalize. No paint is needed: copying a
    // bare nail counts.
    void Finish() {
        for (const char* finger : {"Index", "Middle", "Ring", "Pinky"})
            Copy("Thumb", finger);
        Copy("Pinky", "Thumb");
        m_Driver.Tap("FinalizeButton");
    }
    // Measures by the engine's time from the moment of the call, so call it right after the action
    // that leads to the view. If the view is already current, the result is about zero.
    float SecondsUntilView(std::string_view key) {
        const double start = Time::Now();
        m_Driver.WaitUntil([&] { return m_Driver.CurrentView() == key; }, key);
        return static_cast<float>(Time::Now() - start);
    }

    // The folder comes before the driver because the driver's initializer uses its path. Members
    // are destroyed in reverse, so the driver goes before the folder and the event list.
    TempFolder m_Folder;
    std::vector<std::string> m_Events;
    Driver m_Driver;
};

TEST_F(Hands, EachFingerZoomsUprightIntoTheMiddleAndBack) {
    Start();
    const Vec3 home = Hand().HandInstance()->GetTransform().Position();
    for (int index = 0; index < 5; ++index) {
        Hand().SetCurrentNailIndex(index);
        // The index runs against the finger values: index 0 is finger 4, and index 4 is finger 0.
        EXPECT_EQ(Hand().CurrentNailType(), static_cast<eFingerType>(4 - index));
        Hand().ZoomOnCurrentFinger(HandController::kZoomDuration, HandController::kNailZoomLevel);
        m_Driver.Wait(1);
        const Transform& nail = Hand().CurrentNailInstance()->GetTransform();
        EXPECT_NEAR(nail.Position().x, 0, 0.1f);
        // The zoomed nail ends centred at about -76.2 in height, upright whatever its angle on the
        // hand, and with a world scale of about 0.476.
        EXPECT_NEAR(nail.Position().y, -160 / 2.1f, 0.1f);
        EXPECT_NEAR(DeltaAngle(0, nail.Angle()), 0, 0.01f);
        EXPECT_NEAR(nail.WorldScale().x, 1 / 2.1f, 0.001f);
        // While one finger is zoomed, its nail is the only one found under the hand; zooming out
        // brings back all five and leaves no enlarged extremity behind.
        EXPECT_EQ(Hand().GetComponentsInChildren<Nail>().size(), 1u);

        Hand().ZoomOnHand(HandController::kZoomDuration);
        m_Driver.Wait(1);
        // Compared exactly, not nearly: home was read once before the loop, so even a small drift
        // in one round would show in this or a later one.
        EXPECT_EQ(Hand().HandInstance()->GetTransform().Position(), home);
        EXPECT_EQ(Hand().GetComponentsInChildren<Nail>().size(), 5u);
        EXPECT_THAT(Hand().GetComponentsInChildren<HDExtremity>(), testing::IsEmpty());
    }
}

TEST_F(Hands, TheThreeButtonsWrapAround) {
    Start("Pedicure");
    auto& saves = SaveManager::Instance();
    EXPECT_EQ(saves.BackgroundMaterialIndex(), 1);
    const auto beach = PersistantObjectManager::Instance().Background()->SharedMaterial()->MainTexture();
    const Ref<SceneObject> container = PersistantObjectManager::Instance().TransformableControllerContainer();
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->Find("TransformableController")->GetComponent<TransformableController>());
    // Both start at a value from which a single tap wraps round: the skin tone goes from 16 to 1
    // and the background from 19 to 0. The first shape needs no such start, as three taps lead
    // back to index 0.
    saves.SetSkinToneIndex(16);
    saves.SetBackgroundMaterialIndex(19);
    for (const char* button : {"SkinButton", "BackgroundButton", "ShapeButton", "ShapeButton", "ShapeButton"})
        m_Driver.Tap(button);

    EXPECT_EQ(saves.SkinToneIndex(), 1);
    EXPECT_EQ(saves.BackgroundMaterialIndex(), 0);
    EXPECT_NE(PersistantObjectManager::Instance().Background()->SharedMaterial()->MainTexture(), beach);
    EXPECT_EQ(NailOf(RING_FINGER).GetNailShapesLayer()->NailShape, "BigToeNail_01");
    // Loading into a fresh object shows that the choices were stored and not just held by the hand
    // on screen. A foot must also leave the hand's own key unwritten.
    HandData stored;
    stored.Load(eExtremityType::FOOT);
    EXPECT_EQ(stored.ShapeIndex, 0);
    EXPECT_EQ(stored.ExtremityType, eExtremityType::FOOT);
    EXPECT_FALSE(saves.ContainsKey("HANDData"));
}

TEST_F(Hands, ACopyTakesThePolishAndItsCoverageOrTheLackOfThem) {
    Start();
    ASSERT_TRUE(Hand().TryFillCanvas(kRed, NailOf(THUMB)));
    const Image red = PolishOf(THUMB).CanvasTexture()->ReadPixels();

    // The stroke ends on the palm, so nothing is copied. That all five nails still count as
    // unmodified also shows that filling the thumb directly does not mark it.
    m_Driver.Stroke({"Nails/Thumb", "560,520"});
    EXPECT_EQ(Hand().AllUnmodifiedNails().size(), 5u) << "dropped beside every nail";

    Copy("Thumb", "Ring");
    EXPECT_TRUE(PolishOf(RING_FINGER).CanvasTexture()->ReadPixels() == red);
    EXPECT_TRUE(PolishOf(THUMB).CanvasTexture()->ReadPixels() == red);
    EXPECT_EQ(PolishOf(RING_FINGER).Evaluation()->GetHighestPointValue().id, kRed);
    // The mark goes to the target alone; the source keeps its polish and stays unmodified.
    EXPECT_TRUE(Hand().GetNailData(RING_FINGER).IsModified);
    EXPECT_FALSE(Hand().GetNailData(THUMB).IsModified);

    // Neither a colour that was chosen but never painted may count, nor what the target had been painted
    // with.
    m_Driver.Tap("Nails/Ring");
    m_Driver.WaitView("NAIL_POLISH");
    m_Driver.Scribble("Canvas/Paint");
    m_Driver.Tap("HandButton");
    m_Driver.WaitView("HAND_NAIL_SELECTION");
    // This sets a colour on the index finger without painting anything. Copying it must empty the
    // ring finger, which holds paint by now, down to a share of 0.
    PolishOf(INDEX_FINGER).SetColorID(kRed);
    Copy("Index", "Ring");
    EXPECT_FALSE(PolishOf(RING_FINGER).CanvasTexture()->ReadPixels() == red);
    EXPECT_EQ(PolishOf(RING_FINGER).Evaluation()->GetHighestPointValue().share, 0);
}

// The parameter is the choice handed to Start, so the same drags run on a hand and on a foot.
class HandsCopy : public Hands, public testing::WithParamInterface<const char*> {};

// Toes sit side by side, so a copy between two of them is a drag across more than down.
TEST_P(HandsCopy, EveryNailCopiesOntoEveryOtherByAStraightDrag) {
    Start(GetParam());
    const std::array colours{kRed, "Red_E51937"};
    for (const eFingerType from : {THUMB, INDEX_FINGER, MIDDLE_FINGER, RING_FINGER, LITTLE_FINGER}) {
        // Twenty ordered pairs run on the same nails without a reset, so a nail still holds what
        // earlier pairs left on it. That is why the colour is picked for each pair: a target that
        // holds the first colour gets the second, any other gets the first, and a drag that copied
        // nothing fails.
        for (const eFingerType to : {THUMB, INDEX_FINGER, MIDDLE_FINGER, RING_FINGER, LITTLE_FINGER}) {
            if (from == to)
                continue;
            SCOPED_TRACE(fmt::format("{} to {}", EnumName(from), EnumName(to)));
            // Unlike what the target holds.
            const char* colour =
                PolishOf(to).Evaluation()->GetHighestPointValue().id == colours[0] ? colours[1] : colours[0];
            ASSERT_TRUE(Hand().TryFillCanvas(colour, NailOf(from)));
            m_Driver.Drag(fmt::format("Nails/{}", kHandles.at(from)),
                          fmt::format("Nails/{}", kHandles.at(to)));
            EXPECT_EQ(PolishOf(to).Evaluation()->GetHighestPointValue().id, colour);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Of, HandsCopy, testing::Values("Manicure", "Pedicure"));

TEST_F(Hands, ANailThatLostALayerIsReportedAndTheOthersAreStillGuarded) {
    Start();
    TelemetryParameters report;
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [&](const sQueuedEvent& event) {
        if (event.EventName == "DEBUG")
            report = event.Parameters;
    });
    // Breaks one nail on purpose, then lets a frame pass before the hand is asked to work with it.
    Destroy(&NailOf(INDEX_FINGER).GetNailShapesLayer()->Object());
    m_Driver.Step();
    // The thumb stands for the intact nails. Its colliders must be switched off when a transition
    // starts, although the index finger fails in the same call.
    const SceneObject& thumb = *NailOf(THUMB).GetNailShapesLayer()->CollidersContainer();

    EXPECT_NO_THROW(Hand().OnTransitionStarted());
    EXPECT_EQ(report["TYPE"], "OnTransitionStartedCrash_ZQV-32");
    EXPECT_THAT(report["ExceptionType"], testing::Optional(testing::Not(testing::IsEmpty())));
    EXPECT_THAT(report["ExceptionMessage"], testing::Optional(testing::Not(testing::IsEmpty())));
    EXPECT_TRUE(report.contains("ExceptionStackTrace"));
    EXPECT_FALSE(thumb.IsActive());

    // Emptied so that only a report from the second call could fill it. Ending the transition must
    // switch the thumb's colliders back on and report nothing, with the nail still broken.
    report.clear();
    EXPECT_NO_THROW(Hand().OnTransitionEnded());
    EXPECT_TRUE(thumb.IsActive());
    EXPECT_TRUE(report.empty());
}

TEST_F(Hands, AChangeAfterTheCelebrationIsCelebratedOnceAndStillLeavesTheChoice) {
    Start();
    // The button does not exist while nails are still unmodified.
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::HasSubstr("FinalizeButton")));
    Finish();
    EXPECT_NEAR(SecondsUntilView(kPopup), 3, 0.25f);
    WaitForChoice();
    m_Driver.Back();
    m_Driver.WaitView("HAND_NAIL_SELECTION");

    // All nails are modified already, so a single copy is enough for the button to be tapped
    // again.
    Copy("Thumb", "Ring");
    m_Driver.Tap("FinalizeButton");
    EXPECT_NEAR(SecondsUntilView(kPopup), 3, 0.25f);
    // Five seconds is longer than the celebration of about three, so a second one would have time
    // to take the choice away.
    m_Driver.Wait(5);
    m_Driver.ExpectView(kPopup);
    // Reaching the choice twice does not complete the design; that event comes only after the
    // payoff.
    EXPECT_THAT(m_Events, testing::Not(testing::Contains("CompleteFreestyle")));
}

// Each picture draws a camera and reads it back: taken all in one frame, they made the longest frame of a
// design. The child sees the screen as it stood until the choice begins to load.
TEST_F(Hands, TheDesignsPicturesAreTakenOneAFrameBehindTheHeldScreenAndThenTheChoiceLoads) {
    Start();
    auto& design = PersistantObjectManager::Instance();
    // Nothing may be left from before, or the frame by frame checks below would start from a wrong
    // state.
    ASSERT_FALSE(design.HandPicture());
    Finish();
    m_Driver.WaitUntil([] { return Rendering::IsScreenHeld(); }, "the screen held for the pictures");
    EXPECT_FALSE(TouchManager::Instance().IsHandlingTouches());
    // The order of the three flags is the order in which the pictures must appear: the hand, the
    // model preview, the nails preview.
    const auto taken = [&] {
        return std::vector<bool>{design.HandPicture() != nullptr, design.ModelPreviewPicture != nullptr,
                                 design.NailsPreviewPicture != nullptr};
    };
    // The screen is held one frame before the first picture. The flags then fill one per step, and
    // the third step also lets the screen go and sets the flow to work.
    EXPECT_THAT(taken(), testing::ElementsAre(false, false, false));
    m_Driver.Step();
    EXPECT_THAT(taken(), testing::ElementsAre(true, false, false));
    m_Driver.Step();
    EXPECT_THAT(taken(), testing::ElementsAre(true, true, false));
    EXPECT_TRUE(Rendering::IsScreenHeld());
    EXPECT_FALSE(FlowManager::Instance().IsBusy());
    m_Driver.Step();
    EXPECT_THAT(taken(), testing::ElementsAre(true, true, true));
    EXPECT_FALSE(Rendering::IsScreenHeld());
    EXPECT_TRUE(FlowManager::Instance().IsBusy());
    EXPECT_EQ(design.HandPicture()->Size(), GalleryService::THUMBNAIL_SIZE);
    EXPECT_EQ(design.NailsPreviewPicture->Size(), IVec2(512));
    WaitForChoice();
    // Touches were off since the screen was held, and must be back once the choice is open.
    EXPECT_TRUE(TouchManager::Instance().IsHandlingTouches());
}

// A screen that leaves while they are taken must not keep the screen held for good.
TEST_F(Hands, LeavingWhileThePicturesAreTakenLetsTheScreenGo) {
    Start();
    Finish();
    m_Driver.WaitUntil([] { return Rendering::IsScreenHeld(); }, "the screen held for the pictures");
    // Leaves through the flow and not by a tap, because touches are not handled while the screen
    // is held.
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_MAIN_MENU);
    m_Driver.WaitView("MAIN_MENU");
    EXPECT_FALSE(Rendering::IsScreenHeld());
    EXPECT_TRUE(TouchManager::Instance().IsHandlingTouches());
}

TEST_F(Hands, ThePayoffShowsEveryFingerOnceAndThenEndsTheDesign) {
    Start();
    Finish();
    WaitForChoice();
    m_Driver.Tap("Model/Button");
    m_Driver.WaitView("HAND_PAYOFF");

    std::set<eFingerType> shown;
    // Samples are taken at 0.35, 0.87, 1.39, 1.91 and 2.43 seconds. A nail counts as shown when it
    // lies within 100 units of the centre, and since the set keeps a finger only once, five
    // entries mean that each sample met a different finger.
    m_Driver.Wait(0.35f);
    for (int flash = 0; flash < 5; ++flash, m_Driver.Wait(0.52f)) {
        for (const auto& [finger, nail] : Hand().NailInstance()) {
            if (glm::length(Vec2(nail->GetTransform().Position())) < 100)
                shown.insert(finger);
        }
    }
    EXPECT_EQ(shown.size(), 5u);
    // The loop ends at 2.95 seconds, so the whole hand must be back in view at 3.25.
    m_Driver.Wait(0.3f);
    EXPECT_EQ(Hand().ViewState(), HandController::eViewState::HAND_VIEW);

    m_Driver.WaitView("MAIN_MENU");
    EXPECT_EQ(std::ranges::count(m_Events, "CompleteFreestyle"), 1);
    // The background and the container of the placed objects must not outlive the design.
    EXPECT_FALSE(PersistantObjectManager::Instance().Background());
    EXPECT_FALSE(PersistantObjectManager::Instance().TransformableControllerContainer());
}

class ClubHand : public Hands {
protected:
    static FtuxService& Ftux() { return PlumetteServices::Require<FtuxService>(); }
    static ProgressionService& Progression() { return PlumetteServices::Require<ProgressionService>(); }

    // Enters the hand view by the flow instead of the selection's buttons. The step is set first,
    // and the challenge then decides between hand and foot, which has to be known before the view
    // opens.
    void StartClubDesign(eFtuxStepsType step) {
        m_Driver.WaitView("FREE_STYLE_SELECTION");
        Ftux().SetCurrentFtuxStep(step);
        PersistantObjectManager::Instance().SetExtrimityType(
            ChallengeManager::Instance().SetCurrentChallenge(Progression().CurrentChallengeId()));
        FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION);
        m_Driver.WaitView("HAND_NAIL_SELECTION");
    }
    // Stands in for painting: it applies the challenge to the current nail and fills the canvas.
    // It acts on whichever nail is current, so open the right one first.
    static void MatchCurrentNail() {
        ChallengeManager::Instance().CurrentChallenge()->ApplyChallengeOnNail(
            *Hand().CurrentNailInstance(), nullptr, Hand().CurrentNailType(), true, false);
        Hand().TryFillCanvas();
    }
    /// Opens the nail, lets its target appear on it, and returns to the hand.
    void Match(const std::string& name) {
        m_Driver.Tap("Nails/" + name);
        m_Driver.WaitView("NAIL_POLISH");
        MatchCurrentNail();
        m_Driver.Wait(0.5f);
        // The action is tried again until the flow accepts it, as a single call may be turned
        // down.
        m_Driver.WaitUntil(
            [] { return FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION); },
            "the way back");
        m_Driver.WaitView("HAND_NAIL_SELECTION");
    }
};

TEST_F(ClubHand, TheFirstOneLeadsToTheLittleFingerAndStartsOverWhenItIsLeft) {
    StartClubDesign(eFtuxStepsType::MAIN_MENU_INTRO);
    // At first neither a nail handle nor the skin button is there; the little finger's handle
    // comes alone, and with it the introduction moves to its next step.
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::ContainsRegex("Selection/Nails/|SkinButton")));
    m_Driver.WaitFor("Nails/Pinky");
    EXPECT_EQ(Ftux().CurrentFtuxStep(), eFtuxStepsType::FIRST_DAILY_MANI_FINGER);
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::HasSubstr("Nails/Ring")));

    // The back key asks first, even while the introduction hides the home button, and the question stands
    // in front of the spotlight's dimming, as it does where nothing dims the screen.
    m_Driver.Back();
    m_Driver.ExpectDrawn("HandNailSelection/Home/Panel/OkButton");
    m_Driver.Wait(0.5f);
    EXPECT_EQ(m_Driver.CurrentView(), "HAND_NAIL_SELECTION");
    // Without the dimming in place, the shares of zero below would prove nothing, so the test
    // stops here if it is missing.
    ASSERT_EQ(CircleTransitionManager::Instance().State(),
              CircleTransitionManager::eTransitionState::FADED_IN);
    SceneObject& dimming = CircleTransitionManager::Instance().GetComponentInChildren<Renderer>()->Object();
    for (const char* button : {"HomeButton", "OkButton", "CancelButton"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(Sight::ShareCoveredBy(*m_Driver.Find(std::string("HandNailSelection/Home/Panel/") + button),
                                        dimming),
                  0.0f);
    }
    m_Driver.Tap("HandNailSelection/Home/Panel/OkButton");
    m_Driver.WaitView("MAIN_MENU");
    // Leaving puts the introduction back to its start, drops the challenge and takes the dimming
    // away.
    EXPECT_EQ(Ftux().CurrentFtuxStep(), eFtuxStepsType::MAIN_MENU_INTRO);
    EXPECT_FALSE(ChallengeManager::Instance().CurrentChallenge());
    EXPECT_NE(CircleTransitionManager::Instance().State(),
              CircleTransitionManager::eTransitionState::FADED_IN);
}

TEST_F(ClubHand, AMatchedNailIsSafeAndTheLastOneCelebratesAndRaisesTheLevelOnce) {
    StartClubDesign(eFtuxStepsType::FTUX_COMPLETED);
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::HasSubstr("ShapeButton")));
    Match("Pinky");
    m_Driver.Wait(5);
    const Vec3 pinky = NailOf(LITTLE_FINGER).CenterPosition();
    // A matched nail has no handle to aim at, so the stroke ends at a point worked out from its
    // position. World coordinates start at the centre with y upwards, the driver's at the top left
    // with y downwards: a nail at (100, 50) is met at (612, 334).
    m_Driver.Stroke({"Nails/Thumb", "560,520", Vec2(512 + pinky.x, 384 - pinky.y)});
    // The bare thumb was dropped on the finished nail, which must still meet its requirement.
    EXPECT_TRUE(ChallengeManager::Instance().CheckNailRequirementsMet(Hand().NailInstance(), LITTLE_FINGER));
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::HasSubstr("Nails/Pinky")));

    for (const char* finger : {"Ring", "Middle", "Index", "Thumb"}) {
        m_Driver.Wait(5);
        Match(finger);
    }
    m_Driver.WaitGone("HandNailSelection/Hints");
    // Counted from when the hints are gone, the choice takes about 5.75 seconds here, against 3 in
    // a free design.
    EXPECT_NEAR(SecondsUntilView(kPopup), 5.75f, 0.25f);
    WaitForChoice();
    m_Driver.Tap("Model/Button");
    m_Driver.WaitFor("HandPayoff/Reward");
    m_Driver.WaitView("MAIN_MENU");
    // One finished design raises the level to 1, logs one event and adds one picture to the album.
    EXPECT_EQ(Progression().CurrentLevel(), 1);
    EXPECT_EQ(std::ranges::count(m_Events, "CompleteClubDesign"), 1);
    EXPECT_EQ(PlumetteServices::Require<GalleryService>().Items().size(), 1u);
}

TEST_F(ClubHand, PraiseClosesByItselfAndNeverRepeatsItsWord) {
    StartClubDesign(eFtuxStepsType::FTUX_COMPLETED);
    std::string lastWord;
    for (int time = 0; time < 12; ++time) {
        FlowManager::Instance().TriggerAction(StepPayoffPopup::kOpenAction);
        m_Driver.WaitView("STEP_PAYOFF_POPUP");
        m_Driver.ExpectDrawn("Praise/Root/Word");
        const std::string word = m_Driver.Find("Praise/Root/Word")->GetComponent<LocalizedText>()->Key();
        // The exchange stores the new word and gives back the previous one, so only neighbours are
        // compared: a word may return later, but not twice in a row.
        EXPECT_NE(std::exchange(lastWord, word), word);
        EXPECT_NEAR(SecondsUntilView("HAND_NAIL_SELECTION"), 1.5f, 0.15f);
        m_Driver.WaitView("HAND_NAIL_SELECTION");
    }
    // Twelve rounds of praise alone must not complete the nail. Only after it has been matched
    // does the same action bring the burst and mark it completed.
    EXPECT_FALSE(Hand().CurrentNailData().IsCompleted);

    MatchCurrentNail();
    m_Driver.Step(5);
    FlowManager::Instance().TriggerAction(StepPayoffPopup::kOpenAction);
    m_Driver.WaitFor("StepPayoff/HeartBurst");
    EXPECT_TRUE(Hand().CurrentNailData().IsCompleted);
}

// Gives the driver a picture as its camera source, which makes the photo choice available, and
// adds the way through the gate and the permission to the placing of the nails.
class Photo : public Hands {
protected:
    explicit Photo(std::string camera = "tests/journeys/photo.jpg") : Hands(std::move(camera)) {}

    void ChoosePhoto() {
        Finish();
        WaitForChoice();
        m_Driver.Tap("Photo/Button");
    }
    void OpenCamera() {
        ChoosePhoto();
        AnswerGate(m_Driver, true);
        m_Driver.ExpectDrawn("SystemDialog");
        // The second button grants the camera; the first one, Button0, refuses it.
        m_Driver.Tap("SystemDialog/*/Button1");
        m_Driver.WaitView("PHOTO_VIEW");
    }
    // Does not wait for a view, since what follows depends on the camera: the placing of the
    // nails, or the camera view again when there was no picture. Callers wait for the one they
    // expect.
    void TakePhoto() {
        m_Driver.Tap("TakeButton");
        m_Driver.Tap("AcceptButton");
    }
    // One tap for each of the five nails, so the hand has been through all of them before
    // positions are read.
    void VisitEveryNail() {
        m_Driver.WaitView("PLACE_NAILS");
        m_Driver.Wait(1);
        for (int nail = 0; nail < 5; ++nail)
            m_Driver.Tap("NextNailButton");
    }
    static Vec2 PlaceOf(eFingerType finger) { return NailOf(finger).GetTransform().Position(); }
    // The nail's parent, whose scale the size slider changes.
    static Transform& CurrentHolder() { return *Hand().CurrentNailInstance()->GetTransform().Parent(); }
};

// A desktop without a video device: the camera reads as restricted, so the photo choice is greyed out from
// the start, and a tap on it asks nobody for anything.
TEST_F(Hands, WithoutACameraThePhotoChoiceIsGreyedOutFromTheStartAndKeepsItsPictures) {
    Start();
    Finish();
    WaitForChoice();
    EXPECT_EQ(Permissions::GetDeviceStatus(Permissions::eMediaType::CAMERA),
              Permissions::eStatusType::RESTRICTED);
    EXPECT_FALSE(m_Driver.Find("Photo/Button")->GetComponent<UIButton>()->IsEnabled());
    for (const char* path : {"Photo/Button/Look/Camera", "Photo/Button/Look/Hand/Nails"})
        EXPECT_EQ(m_Driver.Find(path)->GetComponent<Renderer>()->SharedMaterial()->GetShader()->Name(),
                  "Effects/Faded")
            << path;
    // Greyed out, the nails on the button must still show the picture taken of this design.
    EXPECT_EQ(m_Driver.Find("Photo/Button/Look/Hand/Nails")
                  ->GetComponent<Renderer>()
                  ->SharedMaterial()
                  ->MainTexture(),
              PersistantObjectManager::Instance().NailsPreviewPicture);

    m_Driver.Tap("Photo/Button");
    m_Driver.Wait(2);
    EXPECT_EQ(m_Driver.CurrentView(), kPopup);
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::HasSubstr("SystemDialog")));
    EXPECT_EQ(PersistantObjectManager::Instance().ExtrimityVisualType(), eExtremityVisualType::MODEL);
}

TEST_F(Photo, AnAllowedCameraThatWasNotDetectedGreysThePhotoChoiceOut) {
    Start();
    Finish();
    WaitForChoice();
    auto& view = *m_Driver.Find("PhotoOrModelSelection")->GetComponent<PhotoOrModelSelectionView>();
    const UIButton& button = *m_Driver.Find("Photo/Button")->GetComponent<UIButton>();
    ASSERT_TRUE(button.IsEnabled());
    // Not allowed yet: the next tap asks again.
    view.DisablePhotoButton();
    EXPECT_TRUE(button.IsEnabled());
    // The button goes grey only when the camera is allowed and none is detected. Here it is
    // allowed and present, so it stays enabled; a few lines on it is allowed and absent, and turns
    // off.
    PermissionsPlugin::SetGranted(Permission::CAMERA, true);
    devices::DeviceInfo::SetHasCamera(true);
    view.DisablePhotoButton();
    EXPECT_TRUE(button.IsEnabled());
    devices::DeviceInfo::SetHasCamera(false);
    view.DisablePhotoButton();
    EXPECT_FALSE(button.IsEnabled());
}

TEST_F(Photo, OnlyAGrownUpIsAskedAndARefusalLeavesTheModel) {
    Start();
    ChoosePhoto();
    m_Driver.WaitView("AGE_GATE");
    m_Driver.ExpectDrawn("Gate/Panel");
    // Backing out of the gate leads to the choice without the system asking for the camera.
    m_Driver.Back();
    WaitForChoice();
    m_Driver.Wait(1);
    EXPECT_THAT(m_Driver.Tree(), testing::Not(testing::HasSubstr("SystemDialog")));

    m_Driver.Tap("Photo/Button");
    AnswerGate(m_Driver, true);
    m_Driver.ExpectDrawn("SystemDialog");
    m_Driver.Tap("SystemDialog/*/Button0");
    m_Driver.WaitView("DIALOG_PROMPT");
    m_Driver.ExpectDrawn("DialogPrompt/Dialog/Panel");
    // Confirming the prompt after a refusal returns to the choice, the design stays with the
    // model, and the model's payoff still opens.
    m_Driver.Tap("Buttons/ConfirmButton");
    WaitForChoice();
    EXPECT_EQ(PersistantObjectManager::Instance().ExtrimityVisualType(), eExtremityVisualType::MODEL);
    m_Driver.Tap("Model/Button");
    m_Driver.WaitView("HAND_PAYOFF");
}

TEST_F(Photo, TheNailsKeepTheirShapeOnTheWayThereAndBack) {
    Start();
    m_Driver.Tap("ShapeButton");
    OpenCamera();
    // One tap on the shape button gives index 2, which is the shape numbered 03. The index must
    // hold in the photo view, and the shape must still be there back on the model.
    EXPECT_EQ(Hand().GetHandData()->ShapeIndex, 2);
    m_Driver.Back();
    WaitForChoice();
    EXPECT_EQ(Hand().GetHandData()->VisualType, eExtremityVisualType::MODEL);
    EXPECT_EQ(NailOf(RING_FINGER).GetNailShapesLayer()->NailShape, "FingerNail_03");
    EXPECT_TRUE(Hand().AreAllNailsModified());
}

TEST_F(Photo, ARightHandStartsAtItsThumbAndNoNailStrays) {
    Start();
    OpenCamera();
    m_Driver.Tap("FlipButton");
    // Flipping makes it a right hand, so the button and the thumb both move left of the centre.
    EXPECT_LT(m_Driver.Find("TakeButton")->GetTransform().Position().x, 0);
    EXPECT_LT(PlaceOf(THUMB).x, 0);
    TakePhoto();
    m_Driver.WaitView("PLACE_NAILS");
    m_Driver.Wait(1);
    EXPECT_EQ(Hand().CurrentNailType(), THUMB);
    // The drag aims 488 units right of the centre at height -32, but the nail stops 300 units from
    // (0, -32).
    m_Driver.Drag("Thumb/Container", "1000,416");
    EXPECT_NEAR(glm::distance(PlaceOf(THUMB), Vec2(0, -32)), 300, 0.5f);
}

TEST_F(Photo, TheNailPlacesMirrorWithTheOutlineAndComeBackExactly) {
    Start();
    OpenCamera();
    const auto& anchors = Hand().HandInstance()->NailAnchors();
    std::vector<Vec2> left;
    // Each entry pairs an anchor's x with its angle, read before any button is tapped.
    for (const auto& anchor : anchors)
        left.push_back({anchor->GetTransform().LocalPosition().x, anchor->GetTransform().LocalAngle()});
    // Right, right upside down, left upside down, left.
    const bool mirrored[]{true, false, true, false};
    const bool upsideDown[]{false, true, true, false};
    const char* buttons[]{"FlipButton", "FriendButton", "FlipButton", "FriendButton"};
    const Transform& photo = Hand().HandInstance()->Object().Find("Photo")->GetTransform();
    for (int step = 0; step < 4; ++step) {
        m_Driver.Tap(buttons[step]);
        // The picture of a friend's hand, which reaches in from the top, is shown turned up.
        EXPECT_EQ(photo.LocalScale().y, upsideDown[step] ? -1 : 1) << step;
        // A mirrored outline negates both values: an anchor at x 40 turned by 10 degrees is
        // expected at -40 and -10. Turning upside down alone changes neither.
        const float side = mirrored[step] ? -1 : 1;
        for (size_t i = 0; i < anchors.size(); ++i) {
            // Exact equality, so that repeated flips cannot build up an error; the fourth step
            // must give the very values of the start.
            EXPECT_EQ(anchors[i]->GetTransform().LocalPosition().x, side * left[i].x) << step << " " << i;
            EXPECT_NEAR(DeltaAngle(anchors[i]->GetTransform().LocalAngle(), side * left[i].y), 0, 1e-3f);
        }
    }
}

TEST_F(Photo, TheSlidersFirstWordOnAZoomedNailOnlyTakesTheNailsSizeAndTheNextSizesIt) {
    Start();
    OpenCamera();
    TakePhoto();
    m_Driver.WaitView("PLACE_NAILS");
    m_Driver.Wait(1);
    UISlider& slider = *m_Driver.Find("Size/Slider")->GetComponent<UISlider>();
    const float size = CurrentHolder().LocalScale().x;
    // If the nail already had the size 0.9, the checks below could not tell an ignored value from
    // an applied one.
    ASSERT_NE(size, 0.9f);
    slider.SetCurrentValue(0.9f);
    // The first value is dropped and the slider moves to the nail's own size. The same value given
    // again then sizes the nail, equally in both directions.
    EXPECT_EQ(CurrentHolder().LocalScale().x, size);
    EXPECT_NEAR(slider.CurrentValue(), size, 1e-4f);
    slider.SetCurrentValue(0.9f);
    EXPECT_NEAR(CurrentHolder().LocalScale().x, 0.9f, 1e-4f);
    EXPECT_NEAR(CurrentHolder().LocalScale().y, 0.9f, 1e-4f);
}

TEST_F(Photo, ASecondDesignReusesThePhotoAndItsPlacesUntilANewOneIsTaken) {
    Start();
    OpenCamera();
    m_Driver.Tap("FlipButton");
    TakePhoto();
    VisitEveryNail();
    const float thumbAngle = NailOf(THUMB).GetTransform().Angle();
    const Vec2 byDefault = PlaceOf(RING_FINGER);
    // Tapping the nail makes it the current one before the drag, and the next button moves on
    // before its place is read.
    m_Driver.Tap("PlaceNails/Nails/Ring");
    m_Driver.Drag("Ring/Container", "400,500");
    m_Driver.Tap("NextNailButton");
    const Vec2 placed = PlaceOf(RING_FINGER);
    // The drag must have moved the nail clearly, or a nail put back at its default place would
    // pass for a restored one.
    ASSERT_GT(glm::distance(placed, byDefault), 30);
    const auto modelThumbnail = PersistantObjectManager::Instance().HandPicture();
    m_Driver.Tap("DoneButton");
    // The album keeps the picture that the finalize button took.
    EXPECT_EQ(PersistantObjectManager::Instance().HandPicture(), modelThumbnail);
    m_Driver.WaitView("MAIN_MENU");
    EXPECT_EQ(std::ranges::count(m_Events, "CompleteFreestyle"), 1);

    // As after a photo of the other extremity, taken the other way round.
    SaveManager::Instance().Save("OUTLINE_IS_LEFT", true);
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_FREE_STYLE_SELECTION);
    Start();
    EXPECT_EQ(Hand().AllUnmodifiedNails().size(), 5u);
    // This time the choice leads straight to the placing of the nails, with no gate, permission or
    // camera in between, because a photo is stored.
    ChoosePhoto();
    m_Driver.WaitView("PLACE_NAILS");
    m_Driver.WaitFor("PhotoHand/Photo", 0.1f);
    EXPECT_LT(glm::distance(PlaceOf(RING_FINGER), placed), 0.1f);
    EXPECT_NEAR(NailOf(THUMB).GetTransform().Angle(), thumbAngle, 0.1f);

    m_Driver.Tap("ResetButton");
    m_Driver.WaitView("PHOTO_VIEW");
    TakePhoto();
    VisitEveryNail();
    // A new photo discards the earlier placing, so the ring finger is back at its default.
    EXPECT_LT(glm::distance(PlaceOf(RING_FINGER), byDefault), 0.1f);
}

TEST_F(Photo, AFriendsHandIsStoredTurnedUpAsEverAndComesBackAsTaken) {
    // Swaps rows from top to bottom and leaves columns alone: in a picture four rows high, row 0
    // takes row 3 and row 1 takes row 2.
    const auto upsideDown = [](const Image& image) {
        Image turned = image;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                turned.At(x, y) = image.At(x, image.Height() - 1 - y);
        return turned;
    };
    // Reads the file anew at each call. A missing file gives an empty image, so the comparison
    // fails instead of throwing.
    const auto stored = [] {
        return Image::Load(PhotoUtilities::TexturesSavePath() / "HandPhoto.png").value_or(Image());
    };
    Start();
    OpenCamera();
    TakePhoto();
    VisitEveryNail();
    const Image ordinary = Hand().HandInstance().As<PictureHand>()->PictureTaken->Pixels();
    // A picture equal to its own reversal could not show which way up it was stored.
    ASSERT_FALSE(ordinary == upsideDown(ordinary));
    EXPECT_TRUE(stored() == ordinary);

    m_Driver.Tap("ResetButton");
    m_Driver.WaitView("PHOTO_VIEW");
    m_Driver.Tap("FriendButton");
    TakePhoto();
    m_Driver.WaitView("PLACE_NAILS");
    const Image friends = Hand().HandInstance().As<PictureHand>()->PictureTaken->Pixels();
    // Where a stored photo is read again (the next design, the album), it shows as it did.
    EXPECT_TRUE(stored() == upsideDown(friends));
    EXPECT_TRUE(PictureHand::LoadSavedPicture(eExtremityType::HAND)->Pixels() == friends);
}

// With this camera source, taking and accepting yields no picture.
class BlindCamera : public Photo {
protected:
    BlindCamera() : Photo("tests/journeys/photo.play") {}
};

TEST_F(BlindCamera, AcceptingNothingKeepsWhatIsStoredAndAsksAgain) {
    Start();
    // Puts a placing in store beforehand, to see that accepting nothing does not erase it the way
    // a new photo would.
    SaveManager::Instance().Save("NAIL_TRANSFORM_HAND_THUMB", "{}");
    OpenCamera();
    TakePhoto();
    // The button to take a photo comes back in the same view, ready for another try, and no
    // picture has been stored.
    m_Driver.WaitFor("TakeButton", 1);
    m_Driver.ExpectView("PHOTO_VIEW");
    EXPECT_FALSE(PictureHand::LoadSavedPicture(eExtremityType::HAND));
    EXPECT_TRUE(SaveManager::Instance().ContainsKey("NAIL_TRANSFORM_HAND_THUMB"));
}

} // namespace
} // namespace plumette
