// How the hand view guides the child: spoken lines, hints when idle, and the first club design.
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "framework/transitions/CircleTransitionManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/HandController.h"
#include "game/hands/payoff/FinalizeButton.h"
#include "game/hands/views/DraggableNailItem.h"
#include "game/hands/views/ExtremityButtons.h"
#include "game/hands/views/HandNailSelectionView.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/Nail.h"
#include "game/scene/buttons/HomeButton.h"
#include "game/scene/hints/ZQVHint.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

using enum eFtuxStepsType;

/// From the middle of the little finger's nail to the hint that points at it.
constexpr Vec2 kHintOffset{20, -50};
// StartFTUX shades the screen with radius 0; SecondPartFtux then opens the circle to this radius
// around the little finger.
constexpr float kSpotlightRadius = 75;
constexpr Color kSpotlightShade = Color::FromBytes(0x3A, 0x22, 0x47);
constexpr const char* kFreeStyleFinalizeJingle = "Audio/SFX/Plumette_Nails_Jingle_InGame_CameraFinal";

FtuxService& Ftux() {
    return PlumetteServices::Require<FtuxService>();
}

bool IsClubDesign() {
    return PersistantObjectManager::Instance().IsClubDesign();
}

Ref<PreviewWindow> Window() {
    return PersistantObjectManager::Instance().GetPreviewWindow();
}

// Compares counts: on a hand of five, five unmodified nails give true and four give false. An
// empty hand also counts as untouched.
bool AreAllNailsUntouched() {
    const auto& hand = HandController::Current();
    return hand.AllUnmodifiedNails().size() == hand.NailInstance().size();
}

// Only x and y change; the object keeps its depth.
void MoveOver(Transform& transform, Vec2 point) {
    transform.SetPosition({point, transform.Position().z});
}

} // namespace

void HandNailSelectionView::PrepareOnboarding() {
    // Comes before the checks below, because the flags must be worked out from the step just
    // reached.
    if (Ftux().CurrentFtuxStep() == MAIN_MENU_INTRO)
        Ftux().MoveToNextStep();
    if (IsClubDesign()) {
        // The panels stay away up to and including FIRST_DAILY_MANI. The idle lines are silent
        // only up to FIRST_DAILY_MANI_INTRO, while StartFTUX does the talking.
        m_ShowPanels = Ftux().CurrentFtuxStep() > FIRST_DAILY_MANI;
        m_PlayIdleVO = Ftux().CurrentFtuxStep() > FIRST_DAILY_MANI_INTRO;
    } else if (Ftux().CurrentFreestyleFtuxStep() == eFreestyleFtuxStepsType::FREESTYLE_HAND) {
        Ftux().MoveToNextFreestyleStep();
    }
}

// Chooses the opening line by progress: all nails modified, some of them, or none. A finished
// free-style design gets its closing line and jingle; a club design with all nails modified says
// nothing here.
void HandNailSelectionView::OpenViewVOHandling() {
    if (HandController::Current().AreAllNailsModified()) {
        if (IsClubDesign())
            return;
        const bool hasAlbum = PlumetteServices::Require<ProgressionService>().CanDisplayAlbum();
        VOController::Play(hasAlbum ? VoiceOverData::DesignFlow_FreeStyle_FinishOption
                                    : VoiceOverData::FTUX_FIRSTFREESTYLE_ManiComplete,
                           {}, {this, &InactivityView::ResetAllInactivityTimers});
        AudioManager::Instance().PlaySFX(kFreeStyleFinalizeJingle);
        return;
    }
    if (!AreAllNailsUntouched()) {
        if (!IsClubDesign())
            VOController::Play(VoiceOverData::DesignFlow_HandView_FingerPayoffAll_RANDOM);
        // Needed in a club design too, which has no line for a half-finished hand but still has to
        // start its idle count afresh.
        ResetAllInactivityTimers();
    } else if (m_PlayIdleVO) {
        PlayNailIdleVO();
    }
    // Both returns above skip this, so the timer for nail prompts runs only while a nail is still
    // unmodified.
    EnableInactivityTimer(InactivityTimerName::VO_NAIL, true);
}

// Picks the prompt for the kind of design and the state of the onboarding. The timers are reset
// through the callback of the line, or directly in the last branch, where there is nothing to say;
// either way the idle count goes on.
void HandNailSelectionView::PlayNailIdleVO() {
    const auto say = [this](std::string_view line) {
        VOController::Play(line, {}, {this, &InactivityView::ResetAllInactivityTimers});
    };
    if (!IsClubDesign())
        say(Ftux().IsFreestyleFtuxCompleted() ? VoiceOverData::DesignFlow_HandView_Freestyle_Idle
                                              : VoiceOverData::FTUX_FIRSTFREESTYLE_TapNail);
    else if (!Ftux().IsFtuxCompleted())
        say(VoiceOverData::FTUX_MATCHTHIS_CHOOSENAIL);
    else if (AreAllNailsUntouched())
        say(VoiceOverData::MatchThis_EnterDesign_01);
    else
        ResetAllInactivityTimers();
}

void HandNailSelectionView::InactivityBehaviour(InactivityTimerName timerName) {
    HandView::InactivityBehaviour(timerName);
    // A finished free-style hand no longer needs its nails pointed out: this silences the nail
    // hints and prompts and lets the finalize button hint instead.
    const bool isFreeStyleDone = !IsClubDesign() && HandController::Current().AreAllNailsModified();
    switch (timerName) {
    case InactivityTimerName::NAIL:
        // A club design waits for FIRST_DAILY_MANI_FINGER, since before that the introduction
        // points at the little finger itself.
        if (IsClubDesign() ? Ftux().CurrentFtuxStep() >= FIRST_DAILY_MANI_FINGER : !isFreeStyleDone) {
            // From the first hint on, this timer runs with the interval set for the hints.
            SetNewTime(timerName, m_NailPulseHintTimer);
            PlayFingerHints();
        }
        break;
    case InactivityTimerName::VO_NAIL:
        if (m_PlayIdleVO && !isFreeStyleDone)
            PlayNailIdleVO();
        break;
    case InactivityTimerName::PREVIEW_WINDOW_PROMPT_VO:
        if (IsClubDesign() && Ftux().IsFtuxCompleted())
            PlayPreviewWindowVO();
        break;
    case InactivityTimerName::FINALIZE_BUTTON:
        if (isFreeStyleDone)
            m_FinalizeButton->PlayHint();
        break;
    default: break;
    }
}

void HandNailSelectionView::PlayPreviewWindowVO() {
    if (!PersistantObjectManager::Instance().GetPreviewWindow() || GoesStraightToPopup())
        return;
    // The window is brought out before the prompt, so that it is there for OpenPreviewWindow to
    // enlarge when the callback comes.
    DisplayPreviewWindow();
    VOController::PlaySingleSessionVO(VoiceOverData::Challenge_PreviewImage_Prompt, {},
                                      {this, &HandNailSelectionView::OpenPreviewWindow});
}

void HandNailSelectionView::OpenPreviewWindow() {
    // It waits while the question of the home button is out, which it would cover and take the taps of.
    if (Window() && !Window()->IsWindowMaximized() && !m_HomeButton->IsAsking())
        Window()->StartMaximizeSequence();
}

void HandNailSelectionView::PlayFingerHints() {
    const auto& hand = HandController::Current();
    // In a club design a painted nail may still miss a requirement and so deserves a hint; in free
    // style any change is enough to be left alone.
    const auto nails = IsClubDesign() ? hand.AllIncompleteNails() : hand.AllUnmodifiedNails();
    // Hints and nails are paired by index up to the shorter list: with five hints and three nails
    // left, the first three hints play.
    for (std::size_t i = 0; i < std::min(nails.size(), m_NailHints.size()); ++i) {
        MoveOver(m_NailHints[i]->GetTransform(), nails[i]->CenterPosition());
        m_NailHints[i]->PlayDefaultAnimation();
    }
}

void HandNailSelectionView::StartFTUX() {
    constexpr std::string_view kIntroduction = VoiceOverData::FTUX_MATCHTHIS_01;
    const auto& littleFinger = HandController::Current().NailInstance().at(eFingerType::LITTLE_FINGER);
    // The hint moves first, because GetCircleHintParameters takes the centre of the circle from
    // where it stands.
    MoveOver(m_FTUXTapHint->GetTransform(), Vec2(littleFinger->CenterPosition()) + kHintOffset);
    // No fade and no radius: the whole screen is shaded at once, without an opening yet.
    CircleTransitionManager::Instance().HideScreen(GetCircleHintParameters(0, false, 0));

    const Callback<> next{this, &HandNailSelectionView::SecondPartFtux};
    auto sequence = Tweens::Sequence(this);
    sequence.AppendInterval(0.5f).AppendCallback([this] {
        // A child who leaves at once takes the window away with the design; one who has asked to leave sees
        // the question.
        if (const auto window = Window(); window && !m_HomeButton->IsAsking())
            window->Maximize();
    });
    // If the line cannot be played, a pause of 2 seconds takes its place, so the onboarding
    // reaches its second part either way.
    if (VOController::IsVOAvailable(kIntroduction))
        sequence.AppendCallback([next] { VOController::Play(kIntroduction, {}, next); });
    else
        sequence.AppendInterval(2).AppendCallback(next);
}

void HandNailSelectionView::SecondPartFtux() {
    // The line also ends when the child leaves in the middle of it.
    if (State() == eStateId::CLOSING || State() == eStateId::CLOSED)
        return;
    // Attached before StartAnimation is called at the end of the sequence, so that the first run
    // of the hint is heard as well. OnViewClosed detaches it.
    m_FTUXTapHint->OnAnimationStarted.AddOnce(this, &HandNailSelectionView::PlayFTUXInactivityVO);
    auto sequence = Tweens::Sequence(this);
    // A large window gets one second to shrink before the spotlight opens; a small one causes no
    // wait.
    if (Window()->IsWindowMaximized())
        sequence.AppendCallback([] { Window()->Minimize(); }).AppendInterval(1);
    sequence
        .AppendCallback([this] {
            // The step moves on only now. A child who leaves earlier is still at a step for which
            // OpenView starts the introduction.
            Ftux().MoveToNextStep();
            CircleTransitionManager::Instance().HideScreen(
                GetCircleHintParameters(0.25f, true, kSpotlightRadius),
                {this, &HandNailSelectionView::ActivateLittleFinger});
        })
        .AppendInterval(0.25f)
        .AppendCallback([this] { m_FTUXTapHint->StartAnimation(); });
}

// PlaceNailItems leaves all handles off during the introduction. Switching on this one alone makes
// the little finger the only nail that answers a tap.
void HandNailSelectionView::ActivateLittleFinger() {
    for (const auto& item : m_NailItems) {
        if (item->FingerType() == eFingerType::LITTLE_FINGER)
            item->Object().SetActive(true);
    }
}

void HandNailSelectionView::PlayFTUXInactivityVO() {
    VOController::Play(VoiceOverData::FTUX_MATCHTHIS_03);
}

void HandNailSelectionView::SkinToneFtux() {
    // Detached first, so that shrinking the window again later does not advance the onboarding a
    // second time.
    Window()->OnMinimizeCompleted.Remove(this, &HandNailSelectionView::SkinToneFtux);
    Ftux().MoveToNextStep();
    m_SkinTonePanel->Show();
    // The panel gets a quarter of a second to come out before its button starts to throb.
    Tweens::Delayed(this, 0.25f, {m_SkinToneButton, &SkinColorChangeButton::StartPulse});
}

void HandNailSelectionView::LiftSpotlight() {
    // Uses the same centre and radius as the opened spotlight, so the shade withdraws from around
    // the little finger.
    CircleTransitionManager::Instance().ShowScreen(GetCircleHintParameters(0.75f, false, kSpotlightRadius));
}

CircleTransitionParameters HandNailSelectionView::GetCircleHintParameters(float fadeTime, bool keepCurrent,
                                                                          float radius) const {
    CircleTransitionParameters parameters;
    // Takes back the offset that StartFTUX added. For a nail at (100, 200) the hint stands at
    // (120, 150), and the circle is centred on (100, 200) again.
    parameters.Origin = Vec2(m_FTUXTapHint->GetTransform().Position()) - kHintOffset;
    parameters.Radius = radius;
    parameters.Alpha = 0.5f;
    parameters.Color = kSpotlightShade;
    parameters.TotalFadeTime = fadeTime;
    parameters.KeepCurrent = keepCurrent;
    return parameters;
}

} // namespace plumette
