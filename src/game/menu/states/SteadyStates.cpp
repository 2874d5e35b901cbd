/*
 * Runs the menu's advertising phase and the idle phase, in which it waits for the child. The
 * marketing state picks an ad location from how the menu was reached, may give way to the rating
 * popup, and is done when the ad has ended or none is being attempted. The idle state activates
 * the cards and keeps a countdown that speaks a line when it runs out. Scrolling restarts that
 * countdown, as does the end of most lines, and losing focus pauses it.
 */
#include "game/menu/states/SteadyStates.h"

#include "ads/core/AdvertisementHelper.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "game/FlowUtilities.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "native/rating/RateThisAppManager.h"
#include "platform/PerRun.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace {

/// The designs that had been finished at the last visit of the menu in this run.
struct LastVisit {
    std::optional<int> completedGameLoops;
};

} // namespace

void MainMenuMarketingState::Initialize(const ValueTable& parameters) {
    // Without this parameter nothing is preloaded and the ad location keeps its initial value.
    if (const Value* from = parameters.Find("FROM")) {
        if (FlowUtilities::IsFromLaunch())
            m_AdLocation = eLocation::Launch;
        else
            m_AdLocation =
                from->ToString() == "HAND_NAIL_SELECTION" ? eLocation::HomeButton : eLocation::MainMenu;
        AdvertisementHelper::PreloadAdvertisement(EnumName(m_AdLocation), false);
    }
    const ProgressionService& progression = menu::Progression();
    const int total = progression.TotalChallengesCompleted() + progression.TotalFreestyleCompleted();
    std::optional<int>& completed = PerRun<LastVisit>().completedGameLoops;
    // Must be compared before the new total is stored. The first visit of a run has nothing stored
    // and compares the total with itself, giving false; a stored 5 against a total of 6 gives
    // true.
    m_DidCompleteAGameLoop = completed.value_or(total) < total;
    completed = total;
}

void MainMenuMarketingState::OnBegin() {
    MainMenuState::OnBegin();
    // The popup is tried last, so it is requested only on a return to the menu after a finished
    // design. If it appears, it takes the ad's place.
    if (m_AdLocation == eLocation::MainMenu && m_DidCompleteAGameLoop &&
        RateThisAppManager::Instance().TriggerPopup())
        m_AdLocation = eLocation::NONE;
    if (m_AdLocation != eLocation::NONE)
        AdvertisementHelper::ShowAdvertisement(EnumName(m_AdLocation), 0, "", false);
    // A refused request has already ended inside the call.
    if (AdvertisementHelper::IsAttemptingToShowAd())
        AdvertisementHelper::OnAdResult.AddOnce(this, &MainMenuMarketingState::OnAdResult);
    else
        SetIsDone(true);
}

void MainMenuMarketingState::OnAdResult() {
    // Removed by hand, so that the result of a later ad does not reach this state.
    AdvertisementHelper::OnAdResult.Remove(this, &MainMenuMarketingState::OnAdResult);
    SetIsDone(true);
}

void MainMenuIdleState::OnBegin() {
    MainMenuState::OnBegin();
    ShowHubButton();
    Menu().ShowSettings();
    Menu().ScrollController().MainMenuReachedIdleState();
    Menu().GetDailyManiCard().Transition();
    Menu().GetDailyManiCard().Activate();
    Menu().FreeStyleCard().Activate();

    m_InactivityTimer.m_OnDone.Add(this, [this] { IdleInactivityVO(false); });
    // The runner holds a pointer to a member of this state, so OnDestroy must take it out before
    // the timer goes.
    UpdateRunner::UpdateCallback.AddOnce(&m_InactivityTimer, &Timer::Update);
    Menu().ScrollController().ScrolledEvent.AddOnce(this, &MainMenuIdleState::RestartCountdown);
    PlayOpeningLine();
}

void MainMenuIdleState::OnDestroy() {
    UpdateRunner::UpdateCallback.Remove(&m_InactivityTimer, &Timer::Update);
    MainMenuState::OnDestroy();
}

void MainMenuIdleState::ShowHubButton() {
    VeltoNetworkHubButtonManager::Instance().ShowHubButton("MainMenu", &GetTransform());
}

void MainMenuIdleState::PlayOpeningLine() {
    const ProgressionService& progression = menu::Progression();
    const bool isGuided = !menu::Ftux().IsFtuxCompleted();
    const VoiceoverCallback restart{this, &MainMenuIdleState::RestartCountdown};

    // The order of the cases matters. With the tutorial complete, no challenges left and one free
    // style finished, this line plays even at a launch; after two free styles, a launch gets the
    // intro line instead.
    if (!progression.AreChallengesLeft() && !isGuided && progression.TotalFreestyleCompleted() <= 1)
        VOController::Play(VoiceOverData::FTUX_FREESTYLECOMPLETE_TIMERWAIT_RANDOM, restart);
    else if (FlowUtilities::IsFromLaunch())
        VOController::Play(VoiceOverData::FTUX_INTRO_01, nullptr, restart);
    else if (isGuided || progression.ChallengesLeft() != 0 ||
             DailyManiCard::CurrentState() != DailyManiCard::eStates::CHALLENGE_AVAILABLE)
        IdleInactivityVO(true);
    else
        VOController::Play(VoiceOverData::MainMenu_CDPanel_TimerState);
}

void MainMenuIdleState::IdleInactivityVO(bool isOpening) {
    const VoiceoverCallback restart{this, &MainMenuIdleState::RestartCountdown};
    // A line that is already playing is not interrupted; the countdown simply starts over. With no
    // challenges left the opening call stays silent, and only the timer's call plays the other
    // line.
    if (VoiceoverManager::Instance().IsPlaying())
        RestartCountdown();
    else if (menu::Progression().AreChallengesLeft())
        VOController::Play(VoiceOverData::MainMenu_ClubDesign_Available_Idle, nullptr, restart);
    else if (!isOpening)
        VOController::Play(VoiceOverData::MainMenu_VIP_Idle, nullptr, restart);
}

void MainMenuIdleState::LoseFocus(const ValueTable&) {
    // In this order, because the end of a line restarts the countdown.
    VoiceoverManager::Instance().StopCurrent();
    m_InactivityTimer.Pause();
}

void MainMenuIdleState::GainFocus(const ValueTable&) {
    ShowHubButton();
    // Continues the countdown that LoseFocus paused.
    m_InactivityTimer.Resume();
}

} // namespace plumette
