/*
 * Prepares the main menu when it loads and leads the player out of it by the daily design, free
 * style or settings. Loading cleans up after the previous round, picks the card that pulses and
 * connects the buttons. Each way out stores the choices for the next screen in shared managers and
 * then triggers a flow action. CloseView reads that last action back to log why the player left,
 * using the exit event created when the view opened.
 */
#include "game/menu/hub/MainMenuView.h"

#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/scene/effects/Pulses.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "parents/gate/AgeGateBuilder.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

namespace {

// Relies on the steps of eFtuxStepsType being declared in the order in which they are reached.
bool IsBeforeFreeStyleIntro() {
    return menu::Ftux().CurrentFtuxStep() < eFtuxStepsType::FREESTYLE_INTRO;
}

/// A child who has come back from far enough into the guided free style needs no more guiding.
void FinishFreeStyleGuide() {
    FtuxService& ftux = menu::Ftux();
    // Two cases are left alone: a guide that has not got as far as PATTERNS_HIGHLIGHTED, which can
    // still go on, and one that is already complete, which would otherwise be logged again on each
    // return.
    if (ftux.CurrentFreestyleFtuxStep() < eFreestyleFtuxStepsType::PATTERNS_HIGHLIGHTED ||
        ftux.IsFreestyleFtuxCompleted())
        return;
    menu::LogFtuxEvent("FTUXReturnToFreestyleMainMenu");
    ftux.SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
    ftux.FreestyleFtuxCompleted();
}

} // namespace

MainMenuView::MainMenuView() = default;
MainMenuView::~MainMenuView() = default;

void MainMenuView::Describe(Fields<MainMenuView>& fields) {
    using Self = MainMenuView;
    fields.Inherit<View>();
    fields.Add("m_DailyManiButton", &Self::m_DailyManiButton)
        .Add("m_DailyManiPulse", &Self::m_DailyManiPulse);
    fields.Add("m_FreeStyleButton", &Self::m_FreeStyleButton)
        .Add("m_FreeStylePulse", &Self::m_FreeStylePulse);
    fields.Add("m_DailyManiCard", &Self::m_DailyManiCard).Add("m_SettingsButton", &Self::m_SettingsButton);
}

void MainMenuView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    FlowManager::Instance().SetOnBackButtonPressed(nullptr);
    AudioManager::Instance().StopMusic(false);
    AudioManager::Instance().PlayMenuMusic();

    ProgressionService& progression = menu::Progression();
    progression.FlushNewRewards();
    // Registers with a service outside this view, so CloseView has to take it off again.
    progression.DailyResetAction.AddOnce(this, &MainMenuView::DailyResetAction);
    FlowUtilities::UnloadInGame();
    PersistantObjectManager::Instance().UnloadHandPicture();
    m_DailyManiCard->Initialize(progression.CurrentChallengeId());

    // Only one card invites the child.
    (progression.AreChallengesLeft() ? m_FreeStylePulse : m_DailyManiPulse)->SetEnabled(false);
    // With challenges left the free style pulse has just been switched off, otherwise the daily
    // one. DailyResetAction turns this round when new challenges arrive during the visit.
    m_DailyManiButton->ButtonFiredResponse.AddOnce(this, &MainMenuView::GoToMatchThis);
    m_FreeStyleButton->ButtonFiredResponse.AddOnce(this, &MainMenuView::GoToFreeStyle);
    m_SettingsButton->ButtonFiredResponse.AddOnce(this, &MainMenuView::SettingsButtonFired);
    FinishFreeStyleGuide();
}

// The timed event starts here and not in OnViewLoaded, so loading is not counted as part of the
// visit.
void MainMenuView::OnViewOpened() {
    m_ExitEvent = std::make_unique<ExitMainMenuEvent>("ExitMainMenu");
    m_ExitEvent->SetStartTime(true);
    View::OnViewOpened();
}

void MainMenuView::CloseView(const ValueTable& parameters) {
    View::CloseView(parameters);
    // Without this a daily reset after closing would still call into this view and its pulses.
    menu::Progression().DailyResetAction.RemoveAll(this);
    // There is no event if the view closes without ever having opened.
    if (m_ExitEvent) {
        LogExit();
        m_ExitEvent->SetStopTime();
    }
}

// Works out the reason from the last flow action, so the key must still be the one that led out of
// this view. Any action not listed here logs nothing.
void MainMenuView::LogExit() {
    const auto log = [this](std::string_view reason, const TelemetryValue& detail = "no_details") {
        m_ExitEvent->AddParameter("player_state",
                                  menu::Ftux().IsFtuxCompleted() ? "regular" : "club_design_ftux");
        m_ExitEvent->LogEvent(reason, detail);
    };
    const std::string& action = FlowManager::Instance().LastUsedActionKey();
    if (action == FlowUtilities::GO_TO_HAND_NAIL_SELECTION) {
        const std::string& design = menu::Progression().CurrentChallengeId();
        // An empty id is sent as no value at all, which differs from the no_details text used by
        // exits that have nothing to add.
        log("tap_club_design", design.empty() ? std::nullopt : TelemetryValue(design));
    } else if (action == FlowUtilities::GO_TO_FREE_STYLE_SELECTION) {
        // Counts the round about to begin: after 4 completed ones this logs 5.
        log("tap_freestyle", std::to_string(menu::Progression().TotalFreestyleCompleted() + 1));
    } else if (action == FlowUtilities::GO_TO_GALLERY) {
        log("tap_album");
    } else if (action == FlowUtilities::GO_TO_SETTINGS) {
        log("tap_settings");
    }
}

void MainMenuView::OnDestroy() {
    View::OnDestroy();
    // Nothing to remove when no button was ever asked for.
    if (!VeltoNetworkHubButtonManager::IsInstanceNull())
        VeltoNetworkHubButtonManager::Instance().RemoveVeltoNetworkHubButton(true);
}

void MainMenuView::GoToMatchThis() {
    ProgressionService& progression = menu::Progression();
    // At the maximum level the player may go on even with no challenges left. Below it, an empty
    // list only plays a voice line, chosen by whether the recharge comes on the next day, and the
    // view stays open.
    if (!progression.IsMaxLevel() && !progression.AreChallengesLeft()) {
        VOController::Play(progression.WillRechargeOnNextDay() ? VoiceOverData::MainMenu_NoTimer_NoChallenges
                                                               : VoiceOverData::MainMenu_Timer_InProgress);
        return;
    }
    if (IsBeforeFreeStyleIntro())
        menu::LogFtuxEvent("FTUXMatchThisStarted");

    auto& design = PersistantObjectManager::Instance();
    auto& challenges = ChallengeManager::Instance();
    design.SetExtrimityVisualType(eExtremityVisualType::MODEL);
    // SetCurrentChallenge does two jobs: it selects the challenge and returns the extremity type
    // to show. It has to come before CurrentChallenge is read below, or the background would be
    // taken from the previous selection.
    design.SetExtrimityType(challenges.SetCurrentChallenge(progression.CurrentChallengeId()));
    if (const auto challenge = challenges.CurrentChallenge())
        design.SetBackground(challenge->BackgroundIndex());
    progression.RefreshRewardList();
    // Comes last, so that the design, background and rewards are already set when the flow moves
    // on.
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION);
}

void MainMenuView::GoToFreeStyle() {
    FtuxService& ftux = menu::Ftux();
    // Both guides must agree: the main one has reached the free style intro and the free style one
    // is still at its first step. Moving that step on keeps the start from being logged again next
    // time.
    if (!IsBeforeFreeStyleIntro() &&
        ftux.CurrentFreestyleFtuxStep() == eFreestyleFtuxStepsType::FREESTYLE_INTRO) {
        menu::LogFtuxEvent("FTUXFreestyleStarted");
        ftux.MoveToNextFreestyleStep();
    }
    // Clears a challenge chosen earlier, so that free style does not start with it still selected.
    ChallengeManager::Instance().ResetCurrentChallenge();
    PersistantObjectManager::Instance().SetExtrimityVisualType(eExtremityVisualType::MODEL);
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_FREE_STYLE_SELECTION);
}

// Settings lie behind the age gate, and GoToSettings runs only when the gate reports success. The
// handler is added before the gate is shown so that no result can be missed.
void MainMenuView::SettingsButtonFired() {
    TouchManager::Instance().CancelAllTouches();
    AgeGateBuilder gate;
    gate.ShowLeavingAgeGate = true;
    gate.Succeeded.Add(this, &MainMenuView::GoToSettings);
    gate.ShowAgeGate();
}

void MainMenuView::GoToSettings() {
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_SETTINGS);
}

void MainMenuView::DailyResetAction() {
    m_FreeStylePulse->StopPulse(true);
    // OnViewLoaded may have disabled this pulse because no challenges were left, so it must be
    // enabled before it is started.
    m_DailyManiPulse->SetEnabled(true);
    m_DailyManiPulse->StartPulse();
}

} // namespace plumette
