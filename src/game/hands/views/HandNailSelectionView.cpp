/*
 * Runs the screen that shows the whole hand or foot, from which each nail is opened, copied or
 * restyled. OnViewLoaded prepares the design, the model and the buttons; OpenView starts the voice
 * lines and the preview window; OnViewOpened lays the handles over the nails. After that a tap
 * leads to a step of the nail, a drop copies one nail onto another, and the buttons change skin
 * tone, shape or background. The onboarding step and the view that the child came from decide how
 * much of this is on offer.
 */
#include "game/hands/views/HandNailSelectionView.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/timers/InGameAdTimer.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "data/saving/SaveManager.h"
#include "engine/input/Collider.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "framework/extensions/Lookups.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/BaseHand.h"
#include "game/hands/model/HandController.h"
#include "game/hands/model/NailCopying.h"
#include "game/hands/payoff/FinalizeButton.h"
#include "game/hands/payoff/PayoffPuppets.h"
#include "game/hands/views/DraggableNailItem.h"
#include "game/hands/views/ExtremityButtons.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/steps/StepButtons.h"
#include "game/scene/buttons/HomeButton.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "media/voice/VOController.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "ui/widgets/UIPanel.h"

#include <fmt/format.h>

namespace plumette {
namespace {

constexpr std::string_view kFreeStyleSelectionView = "FREE_STYLE_SELECTION";
constexpr std::string_view kPhotoView = "PHOTO_VIEW";
constexpr std::string_view kPhotoModelSelectionView = "PHOTO_OR_MODEL_SELECTION_POPUP";
// Arriving from one of these counts as the start of a design; coming back from a nail does not.
constexpr std::string_view kGameStartFromViews[] = {"MAIN_MENU", "DEBUG_MENU", kFreeStyleSelectionView};

// Skin tones are numbered from 1 to this count, while backgrounds run from 0 to one less than
// theirs.
constexpr int kSkinToneCount = 16;
constexpr int kBackgroundCount = 20;
const Vec3 kCopyNailPosition{0, 0, -10};

PersistantObjectManager& Design() {
    return PersistantObjectManager::Instance();
}

eFtuxStepsType FtuxStep() {
    return PlumetteServices::Require<FtuxService>().CurrentFtuxStep();
}

/// The first step that a tap on the current nail should open, if any is left.
std::optional<eNailViewActivity> FirstOpenActivity() {
    using enum eNailViewActivity;
    // Free style has no requirements to check, so a tap leads to polish whatever the nail already
    // wears.
    if (!Design().IsClubDesign())
        return POLISH;
    const auto& hand = HandController::Current();
    // The order of this list decides: with polish done but patterns and stickers missing, the
    // answer is PATTERNS.
    for (const eNailViewActivity activity : {POLISH, PATTERNS, CHARACTER, STICKERS}) {
        if (!ChallengeManager::Instance().CheckActivityRequirementsMet(activity, hand.NailInstance(),
                                                                       hand.CurrentNailType()))
            return activity;
    }
    // All requirements are met, and ItemTapped then opens nothing.
    return std::nullopt;
}

} // namespace

void HandNailSelectionView::Describe(Fields<HandNailSelectionView>& fields) {
    using Self = HandNailSelectionView;
    fields.Inherit<HandView>().Add("m_NailItems", &Self::m_NailItems);
    fields.Add("m_BackgroundButton", &Self::m_BackgroundButton)
        .Add("m_SkinToneButton", &Self::m_SkinToneButton)
        .Add("m_NailShapeButton", &Self::m_NailShapeButton);
    fields.Add("m_HomeButtonPanel", &Self::m_HomeButtonPanel)
        .Add("m_HomeButton", &Self::m_HomeButton)
        .Add("m_SkinTonePanel", &Self::m_SkinTonePanel)
        .Add("m_MultiButtonPanel", &Self::m_MultiButtonPanel);
    fields.Add("m_GlowHintContainer", &Self::m_GlowHintContainer)
        .Add("m_NailHints", &Self::m_NailHints)
        .Add("m_FTUXTapHint", &Self::m_FTUXTapHint)
        .Add("m_NailPulseHintTimer", &Self::m_NailPulseHintTimer);
    fields.Add("m_PayoffSparklesSFX", &Self::m_PayoffSparklesSFX)
        .Add("m_PlumetteAnimation", &Self::m_PlumetteAnimation)
        .Add("m_GodRays", &Self::m_GodRays)
        .Add("m_PayoffParticleSystems", &Self::m_PayoffParticleSystems);
}

bool HandNailSelectionView::GoesStraightToPopup() const {
    // The presence of the key is enough; its value is not looked at.
    return m_Parameters.contains(FlowUtilities::LOAD_POPUP_PARAM);
}

void HandNailSelectionView::OnViewLoaded(const ValueTable& parameters) {
    HandView::OnViewLoaded(parameters);
    FlowUtilities::KeepInGame();
    if (FromViewKey() == kFreeStyleSelectionView) {
        // That screen has its home button in the same place, so it simply stays.
        std::erase(m_UIPanels, m_HomeButtonPanel);
        VOController::BuildFreestyleInstructions();
    } else {
        m_HomeButtonPanel->HideImmediate();
    }
    // Has to run before the lines below, which override m_ShowPanels and read the onboarding step
    // that it may have moved on.
    PrepareOnboarding();
    // Coming from the photo, the panels are held back until OnFocusGain finds that the popup was
    // the last active view.
    if (!Design().IsClubDesign() && FromViewKey() == kPhotoView)
        m_ShowPanels = false;

    m_SkinToneButton->ButtonFiredResponse.Add(this, &HandNailSelectionView::UpdateSkinTone);
    m_HomeButton->ButtonFiredResponse.Add(this, &HandNailSelectionView::OnHomeTapped);
    m_HomeButton->ConfirmButton().ButtonFiredResponse.Add(this, &HandNailSelectionView::OnLeaveConfirmed);
    m_HomeButton->WithdrawButton().ButtonFiredResponse.Add(this, &HandNailSelectionView::OnLeaveWithdrawn);
    m_NailShapeButton->ButtonFiredResponse.Add(this, &HandNailSelectionView::UpdateNailShape);
    m_BackgroundButton->ButtonFiredResponse.Add(this, &HandNailSelectionView::UpdateBackground);

    // The controllers come first, as LoadModel works on the current HandController; the window
    // follows before anything below asks for it.
    Design().LoadControllers();
    Design().LoadPreviewWindow();
    LoadModel();
    Design().LoadGameUI();
    LoadBackground();

    if (const auto window = Design().GetPreviewWindow()) {
        window->UpdatePreviewWindow();
        // At this step the skin tone is introduced next, once the preview window has shrunk out of
        // the way.
        if (FtuxStep() == eFtuxStepsType::FIRST_DAILY_MANI_FINGER)
            window->OnMinimizeCompleted.AddOnce(this, &HandNailSelectionView::SkinToneFtux);
    }
    if (Design().IsClubDesign()) {
        // A club design fixes both the shape and the background.
        std::erase(m_UIPanels, m_MultiButtonPanel);
        m_NailShapeButton->Object().SetActive(false);
        // A club design that arrives complete is about to be celebrated, and MatchThisPayoff plays
        // this animation, so it is made ready during the load.
        if (ChallengeManager::Instance().CheckAllNailRequirementsMet(HandController::Current().NailInstance(),
                                                                     eActivityId::MATCH_THIS))
            m_PlumetteAnimation->Initialize();
    }
    m_FinalizeButton->m_ActionKey = FlowUtilities::GO_TO_HAND_PAYOFF;
    FlowManager::Instance().SetOnBackButtonPressed({this, &HandNailSelectionView::QuitChallenge});
}

void HandNailSelectionView::OnStart() {
    HandView::OnStart();
    InGameAdTimer::ResumeTimer();
    StartRoutine(PrepareModel());
}

Routine HandNailSelectionView::PrepareModel() {
    // Made the first time, the templates of a hand and its nails take a good part of a frame. They are made
    // one a frame while the screen waits for its pictures, so that the frame that opens it only copies them;
    // their pictures go to the GPU meanwhile with the screen's own.
    for (const std::string& path :
         HandController::TemplatePaths(eExtremityVisualType::MODEL, Design().ExtrimityType())) {
        // Waits before the first template as well, so that none is made in the frame that starts
        // the view.
        co_await NextFrame{};
        if (const Ref<SceneObject> made = Templates::Find(path))
            Rendering::StagePictures(*made);
    }
}

// Makes sure that the current hand is the drawn model. A hand that already is one stays as it is,
// with its nails; it is loaded again only when there is none, or when the design or the hand's own
// data is set to another visual type, as after a photo.
void HandNailSelectionView::LoadModel() {
    constexpr auto kModel = eExtremityVisualType::MODEL;
    auto& hand = HandController::Current();
    if (!hand.HandInstance() || Design().ExtrimityVisualType() != kModel ||
        hand.GetHandData()->VisualType != kModel) {
        Design().SetExtrimityVisualType(kModel);
        hand.LoadHand(kModel, Design().ExtrimityType(), false);
        hand.ZoomOnHand(0);
        hand.ShowNails(true);
        const auto challenge = ChallengeManager::Instance().CurrentChallenge();
        // A challenge dictates the shape of the nails. Without one, the index held in the hand's
        // data is used, which UpdateNailShape saves.
        hand.SetShapeOnAllNails(challenge ? challenge->NailShapeIndex() : hand.GetHandData()->ShapeIndex);
        hand.SetSkinTone(SaveManager::Instance().SkinToneIndex());
    }
    hand.ShowHand(true);
}

void HandNailSelectionView::LoadBackground() {
    auto& saves = SaveManager::Instance();
    // A fresh free-style design starts on the background meant for its extremity; on any other way
    // in, the stored choice stays.
    if (!Design().IsClubDesign() && FromViewKey() == kFreeStyleSelectionView)
        saves.SetBackgroundMaterialIndex(
            ExtremityUtilities::FreeStyleBackgroundIndex(Design().ExtrimityType()));
    Design().SetBackground(Design().BackgroundIndex());
}

void HandNailSelectionView::OpenView(const ValueTable& parameters) {
    HandView::OpenView(parameters);
    OpenViewVOHandling();
    if (!Design().IsClubDesign() || FromViewKey() == kPhotoView)
        return;
    // Lets one piece of code serve both cases. If the window exists, the listeners go on this
    // local event, raised at the end of the method; if not, they go on the design's own event and
    // wait for the load, and raising the empty local one does nothing. Either way the window is
    // displayed before the introduction starts.
    FirstComeEvent<> whenLoaded;
    FirstComeEvent<>& ready = Design().GetPreviewWindow() ? whenLoaded : Design().OnPreviewWindowLoadComplete;
    ready.AddOnce(this, &HandNailSelectionView::DisplayPreviewWindow);
    if (FtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI_INTRO)
        ready.AddOnce(this, &HandNailSelectionView::StartFTUX);
    whenLoaded();
}

void HandNailSelectionView::DisplayPreviewWindow() {
    // Checked because OnFocusGain calls this for designs without a window too.
    if (const auto window = Design().GetPreviewWindow())
        window->Display();
}

void HandNailSelectionView::OnViewOpened() {
    HandView::OnViewOpened();
    if (std::ranges::count(kGameStartFromViews, FromViewKey()) > 0)
        LogDesignStart();
    // With the panels held back, the onboarding hands things out singly: finger hints from
    // FIRST_DAILY_MANI_FINGER on, and in a club design the skin tone panel from FIRST_DAILY_MANI
    // on.
    if (!m_ShowPanels) {
        if (FtuxStep() >= eFtuxStepsType::FIRST_DAILY_MANI_FINGER)
            PlayFingerHints();
        if (Design().IsClubDesign() && FtuxStep() >= eFtuxStepsType::FIRST_DAILY_MANI)
            m_SkinTonePanel->Show();
    }
    PlaceNailItems();
    // Leaves before the advertisement and the hub button, neither of which belongs on the way to
    // the popup.
    if (GoesStraightToPopup())
        return SkipToPopup();
    // On a hand of five this holds as soon as one nail has been modified, so an untouched one
    // brings no advertisement.
    if (std::ssize(HandController::Current().AllUnmodifiedNails()) <= 4) {
        AdvertisementHelper::PreloadAdvertisement(AdvertisementLocationName::ACTIVITY, false);
        AdvertisementHelper::ShowAdvertisement(AdvertisementLocationName::ACTIVITY, 0, "", false);
    }
    VeltoNetworkHubButtonManager::Instance().ShowHubButton("InGame", &GetTransform());
}

void HandNailSelectionView::LogDesignStart() {
    const auto& progression = PlumetteServices::Require<ProgressionService>();
    // Holds for a club design, where level 6 is reported as 7. Free style replaces it with the
    // count of its own designs, kept apart for hands and feet.
    int levelNumber = progression.CurrentLevel() + 1;
    if (!Design().IsClubDesign()) {
        levelNumber = CustomUserProperties::IncreaseFreestylePlayedCount(Design().IsManicure());
    } else {
        CustomUserProperties::IncreaseClubDesignPlayedCount(Design().IsManicure());
        // The first club design gets its own event and later ones a numbered event while
        // onboarding is active; after that only GameStarted reports the start.
        if (FtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI) {
            FtuxTelemetryEvent("FTUXStartClubDesign").LogEvent();
        } else if (progression.IsOnboardingActive()) {
            FtuxTelemetryEvent event("OnboardingStartClubDesign");
            event.AddParameter("club_design_num", std::to_string(levelNumber));
            event.LogEvent();
        }
    }
    HandController::Current().GameStarted(levelNumber);
}

void HandNailSelectionView::PlaceNailItems() {
    const auto& hand = HandController::Current();
    const bool isClubDesign = Design().IsClubDesign();
    // Free style always allows copying by drag; a club design only after the onboarding has passed
    // REWARD_PAYOFF.
    const bool canDrag = !isClubDesign || FtuxStep() > eFtuxStepsType::REWARD_PAYOFF;
    const bool isIntroduction = isClubDesign && FtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI_INTRO;
    for (int index = 0; const auto& item : m_NailItems) {
        Nail& nail = *hand.NailInstance().at(item->FingerType());
        item->OnItemDragStart.AddOnce(this, &HandNailSelectionView::OnItemDragStart);
        item->OnItemDropped.AddOnce(this, &HandNailSelectionView::ItemDropped);
        item->OnItemTapped.AddOnce(this, &HandNailSelectionView::ItemTapped);
        // The index is the handle's place in m_NailItems, and ItemTapped hands it to
        // SetCurrentNailIndex. The list must therefore keep the order that the hand uses for its
        // nails.
        item->Initialize(index++, nail, canDrag);

        const bool isDone = isClubDesign && ChallengeManager::Instance().CheckNailRequirementsMet(
                                                hand.NailInstance(), item->FingerType());
        // A nail that meets its club requirements loses its handle: it can no longer be tapped or
        // dragged, and DropTarget passes over it, so nothing is copied onto it.
        item->Object().SetActive(!isDone && !isIntroduction);
        Transform& transform = item->GetTransform();
        // The handle takes the place and the angle of its nail but keeps its own depth.
        transform.SetPosition({Vec2(nail.CenterPosition()), transform.Position().z});
        transform.SetAngle(nail.GetTransform().Angle());
    }
}

void HandNailSelectionView::ItemTapped(DraggableItem& item) {
    const auto* nailItem = dynamic_cast<DraggableNailItem*>(&item);
    if (!nailItem)
        return;
    auto& hand = HandController::Current();
    // Must come before FirstOpenActivity, which checks the requirements of the hand's current
    // nail.
    hand.SetCurrentNailIndex(nailItem->FingerIndex());
    if (const auto activity = FirstOpenActivity()) {
        hand.NailStarted(nailItem->FingerType());
        FlowManager::Instance().TriggerAction(NextModeButton::GetActivityActionKey(*activity));
    }
}

void HandNailSelectionView::OnItemDragStart(DraggableNailItem& item) {
    // The copy is made on the first drag of this handle and used again on later ones.
    if (!item.CopyNailInstance) {
        const std::string name =
            ExtremityUtilities::NailTemplateName(Design().ExtrimityType(), item.FingerType());
        const auto copy = Templates::Instantiate("Nails/Prefabs/" + name, &item.CopyNailAnchor().Object())
                              ->GetComponent<Nail>();
        copy->SetNailType(item.FingerType());
        copy->Initialize();
        copy->GetTransform().SetLocalPosition(kCopyNailPosition);
        item.CopyNailInstance = copy;
    }
    // Set on every drag, as the skin tone may have changed since the copy was made.
    item.CopyNailInstance->SetTone(SaveManager::Instance().SkinToneIndex());
    // Deferred because the anchor is still hidden at this moment: StartDragging switches it on
    // only after this listener returns, and by the end of the frame the copy is active.
    StartRoutine(CopyNailEndOfFrame(&item));
    ResetAllInactivityTimers();
}

Routine HandNailSelectionView::CopyNailEndOfFrame(Ref<DraggableNailItem> item) {
    co_await EndOfFrame{};
    // The handle is looked at again, since it may have gone during the wait. The null says that no
    // stored nail data goes with this copy, unlike in ItemDropped.
    if (item && item->CopyNailInstance)
        CopyNail(*item->CopyNailInstance, item->GetNail(), nullptr);
}

// Finds the active handle whose home is nearest to the drop point and whose collider touches the
// dropped one. The dropped handle takes part with its own home: let go 40 units from there and 60
// from a neighbour, it is its own target, and nothing is copied.
DraggableNailItem& HandNailSelectionView::DropTarget(DraggableNailItem& dropped) const {
    const Vec2 dropPoint = dropped.GetTransform().Position();
    DraggableNailItem* target = &dropped;
    float least = std::numeric_limits<float>::max();
    for (DraggableNailItem* item : m_NailItems) {
        // During the drop the handle still stands at the drop point, so its current position would
        // give a distance of 0 and it would win every time. Its initial position stands for its
        // home instead.
        const Vec2 home = item == &dropped ? dropped.InitialPosition() : item->GetTransform().Position();
        const float distance = glm::distance(dropPoint, home);
        if (distance < least && item->Object().IsActive() &&
            item->GetCollider().WorldBounds().Intersects(dropped.GetCollider().WorldBounds())) {
            least = distance;
            target = item;
        }
    }
    return *target;
}

void HandNailSelectionView::ItemDropped(DraggableItem& item) {
    auto* dropped = dynamic_cast<DraggableNailItem*>(&item);
    if (!dropped)
        return;
    const DraggableNailItem& target = DropTarget(*dropped);
    if (&target == dropped)
        return;
    // The first nail receives and the second gives. The data of the receiving finger goes along,
    // since this copy belongs to the design, while the one made for dragging does not.
    CopyNail(target.GetNail(), dropped->GetNail(),
             &HandController::Current().GetNailData(target.FingerType()));
    // The copied nail may have been the last one the design was waiting for.
    HandCompleteCheck();
}

void HandNailSelectionView::UpdateSkinTone() {
    auto& saves = SaveManager::Instance();
    // Goes round from 1 to 16 and leaves out 0: tone 15 gives 16 % 17 = 16, and tone 16 gives 17 %
    // 17 = 0, which max raises to 1.
    saves.SetSkinToneIndex(std::max(1, (saves.SkinToneIndex() + 1) % (kSkinToneCount + 1)));
    HandController::Current().SetSkinTone(saves.SkinToneIndex());
    // The preview is refreshed so that it follows the new skin tone.
    if (const auto window = Design().GetPreviewWindow())
        window->UpdatePreviewWindow();
    ResetAllInactivityTimers();
}

void HandNailSelectionView::UpdateNailShape() {
    auto& hand = HandController::Current();
    // The last shape is followed by the first: with six shapes, index 5 gives 6 % 6 = 0.
    hand.SetShapeOnAllNails((hand.GetHandData()->ShapeIndex + 1) %
                            ExtremityUtilities::NailShapeCount(Design().ExtrimityType()));
    hand.GetHandData()->Save();
    ResetAllInactivityTimers();
}

void HandNailSelectionView::UpdateBackground() {
    auto& saves = SaveManager::Instance();
    // Index 19 is followed by 0.
    saves.SetBackgroundMaterialIndex((saves.BackgroundMaterialIndex() + 1) % kBackgroundCount);
    Design().SetBackground(saves.BackgroundMaterialIndex());
    ResetAllInactivityTimers();
}

void HandNailSelectionView::QuitChallenge() {
    // One key must not throw a design away: it asks as the home button does, and the tick leaves.
    const bool asks = !m_HomeButton->IsAsking();
    // The large window of the club design would take the tap meant for the tick, and covers it on a narrow
    // screen: it shrinks as the question comes out.
    if (const auto window = Design().GetPreviewWindow(); asks && window && window->IsWindowMaximized())
        window->Minimize();
    if (asks)
        m_HomeButtonPanel->Show();
    m_HomeButton->AnswerBackKey();
    // True when this press brought the question out, false when it answered one already there.
    // OnLeaveConfirmed reads it to tell this way of leaving from the home button.
    m_IsAskedByBackKey = asks;
}

void HandNailSelectionView::OnLeaveConfirmed() {
    // Leaving the first club design by the back key starts the introduction again.
    if (m_IsAskedByBackKey && FtuxStep() <= eFtuxStepsType::REWARD_PAYOFF)
        PlumetteServices::Require<FtuxService>().SetCurrentFtuxStep(eFtuxStepsType::MAIN_MENU_INTRO);
}

void HandNailSelectionView::OnLeaveWithdrawn() {
    // The back key brings the question out even while the first design hides the home button, which goes
    // again with it.
    if (!m_ShowPanels)
        m_HomeButtonPanel->Hide();
}

void HandNailSelectionView::ShowPanels(bool show) {
    // Hiding goes through even while the panels are held back, because the back key may have
    // brought the home button out; showing it needs m_ShowPanels.
    if (m_ShowPanels || !show)
        m_HomeButtonPanel->Toggle(show);
    if (!m_ShowPanels)
        return;
    for (const auto& panel : m_UIPanels)
        panel->Toggle(show);
}

void HandNailSelectionView::OnFocusLost() {
    // The back key belongs to the popup now: it must not throw the finished design away.
    FlowManager::Instance().OnBackButtonPressed.Remove(this, &HandNailSelectionView::QuitChallenge);
    m_FinalizeButton->Hide();
    ShowPanels(false);
    HandView::OnFocusLost();
}

void HandNailSelectionView::OnFocusGain() {
    // OnFocusLost took this handler away, so it has to be set again each time the focus returns.
    FlowManager::Instance().SetOnBackButtonPressed({this, &HandNailSelectionView::QuitChallenge});
    DisplayPreviewWindow();
    // After the popup the full set of buttons is offered, even if the onboarding or the way in
    // from the photo had held it back.
    if (FlowManager::Instance().LastActiveViewKey() == kPhotoModelSelectionView)
        m_ShowPanels = true;
    ShowPanels(true);
    // OnFocusLost hid the button whatever the state of the design; it comes back only for a
    // finished one.
    if (m_RequirementsMet)
        m_FinalizeButton->Show();
    HandView::OnFocusGain();
}

void HandNailSelectionView::CloseView(const ValueTable& parameters) {
    // OnViewLoaded takes this panel out of the list on the way in from the free-style screen. It
    // goes back, once, before the base class closes the view.
    if (std::ranges::count(m_UIPanels, m_HomeButtonPanel) == 0)
        m_UIPanels.push_back(m_HomeButtonPanel);
    FlowManager::Instance().SetOnBackButtonPressed(nullptr);
    // Keeps a window that shrinks later from calling into a closed view.
    if (const auto window = Design().GetPreviewWindow())
        window->OnMinimizeCompleted.Remove(this, &HandNailSelectionView::SkinToneFtux);
    // Without this a celebration cut short would still activate the finalize button after the view
    // has gone.
    m_PayoffSequence.Kill();
    m_FinalizeButton->Hide();
    m_GlowHintContainer->SetActive(false);
    HandView::CloseView(parameters);
}

void HandNailSelectionView::OnViewClosed() {
    HandView::OnViewClosed();
    FlowUtilities::UnloadInGame();
    // The spotlight opens as the introduction moves its step on, so a step up to this one means
    // that the shade may still be on the screen.
    if (FtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI_FINGER)
        LiftSpotlight();
    // Undoes the listener of SecondPartFtux before the hint is ended.
    m_FTUXTapHint->OnAnimationStarted.Remove(this, &HandNailSelectionView::PlayFTUXInactivityVO);
    m_FTUXTapHint->EndHint();
}

} // namespace plumette
