/*
 * Drives the club-design card: it works out which situation the progress calls for, remembers the
 * one shown last and lets the matching look dress the card. Initialize prepares the timer, the
 * extremity visuals and the looks, then draws the card. Later changes go through Transition, which
 * compares the new situation and design with those shown and either refreshes the card quietly or
 * swaps the look during a bloop. The looks call back into the card's Update methods, and those
 * pass the work on to the timer, gifts, particles and button.
 */
#include "game/menu/clubcard/DailyManiCard.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/clubcard/DailyManiGifts.h"
#include "game/menu/clubcard/DailyManiState.h"
#include "game/menu/clubcard/DailyManiTimer.h"
#include "game/menu/clubcard/MainMenuDailyManiPanel.h"
#include "game/scene/motion/Bloop.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "platform/PerRun.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

namespace {

using enum DailyManiCard::eStates;

constexpr float BUTTON_COLORS = 3;

/// What the card showed last in this run: the next game in the process starts from nothing shown.
struct Shown {
    // NONE makes Initialize work out the situation even when CanUpdateState is false.
    DailyManiCard::eStates state = NONE;
};

/// A popup may be over the menu when the timer runs out.
void SpeakOnMenu(std::string_view line) {
    if (FlowManager::Instance().CurrentViewKey() == "MAIN_MENU")
        VOController::Play(line);
}

void AnnounceRefresh() {
    // This is the situation on show, not a fresh reading. DailyResetBloop hands this function to
    // Transition as the completion callback, so that the line fits the new look. MAX_LEVEL gets no
    // line.
    const DailyManiCard::eStates state = DailyManiCard::CurrentState();
    if (menu::Ftux().IsFtuxCompleted() && (state == ONBOARDING || state == NO_CHALLENGES))
        SpeakOnMenu(VoiceOverData::MainMenu_CDPanel_TimerState);
    else if (state == CHALLENGE_AVAILABLE || state == FTUX)
        SpeakOnMenu(VoiceOverData::MainMenu_CDPanel_Refresh);
}

} // namespace

DailyManiCard::eStates& DailyManiCard::ShownState() {
    return PerRun<Shown>().state;
}

void DailyManiCard::Describe(Fields<DailyManiCard>& fields) {
    using Self = DailyManiCard;
    fields.Inherit<MainMenuCard>();
    fields.Add("m_NailDesignText", &Self::m_NailDesignText).Add("m_ButtonSprite", &Self::m_ButtonSprite);
    fields.Add("m_ExtremityVisuals", &Self::m_ExtremityVisuals)
        .Add("m_ClubAssetsRoot", &Self::m_ClubAssetsRoot);
    fields.Add("m_Timer", &Self::m_Timer).Add("m_GiftsManager", &Self::m_GiftsManager);
    fields.Add("m_GiftsParticleSystem", &Self::m_GiftsParticleSystem)
        .Add("m_GiftsAnchor", &Self::m_GiftsAnchor);
    fields.Add("m_States", &Self::m_States);
}

// The order of the tests decides, and NONE is never returned. A payoff comes first, so the card
// still offers a challenge, or the FTUX look, even if no challenges are left. ONBOARDING is tested
// before MAX_LEVEL, and MAX_LEVEL hides challenges that remain.
DailyManiCard::eStates DailyManiCard::GetCurrentState() {
    const ProgressionService& progression = menu::Progression();
    const FtuxService& ftux = menu::Ftux();
    if (progression.IsInPayoff())
        return ftux.IsFtuxCompleted() ? CHALLENGE_AVAILABLE : FTUX;
    if (ftux.CurrentFtuxStep() < eFtuxStepsType::FREESTYLE_INTRO)
        return FTUX;
    if (!ftux.IsFtuxCompleted() && !progression.AreChallengesLeft())
        return ONBOARDING;
    if (progression.IsMaxLevel())
        return MAX_LEVEL;
    return progression.AreChallengesLeft() ? CHALLENGE_AVAILABLE : NO_CHALLENGES;
}

void DailyManiCard::Initialize(std::string challengeId) {
    m_CurrentChallenge = std::move(challengeId);
    m_IsInitialized = true;
    // With CanUpdateState off, the old situation stays on show, and a later Transition can find
    // the difference and pop.
    if (CanUpdateState || ShownState() == NONE)
        ShownState() = GetCurrentState();
    m_Timer->Initialize();
    m_ExtremityVisuals->Initialize();
    // Each look needs its card before the first drawing below, because UpdateState works through
    // that pointer.
    for (const auto& look : m_States)
        look->Initialize(*this);
    UpdateDailyManiPanelVisuals(true);
    menu::Progression().DailyResetAction.AddOnce(this, &DailyManiCard::DailyResetBloop);
}

void DailyManiCard::OnFrame() {
    // Frames may come before Initialize, when the timer has not been set up.
    if (!m_IsInitialized)
        return;
    menu::Progression().SetTimeNow();
    m_Timer->Refresh();
}

void DailyManiCard::UpdateDailyManiPanelState(bool updateExtremity) {
    ShownState() = GetCurrentState();
    UpdateDailyManiPanelVisuals(updateExtremity);
}

void DailyManiCard::UpdateDailyManiPanelVisuals(bool updateExtremity) {
    for (const auto& look : m_States) {
        // If no look has the shown ID, the card keeps its dress and only the gifts are made again.
        if (look->ID() == ShownState())
            look->UpdateState(updateExtremity);
    }
    m_GiftsManager->UpdateGifts();
}

void DailyManiCard::Transition(Callback<> onBloopCompleted) {
    // Stored before the branch, because the unchanged path calls CompletedBloopTransition straight
    // away.
    m_OnBloopCompleted.Add(std::move(onBloopCompleted));
    const eStates state = GetCurrentState();
    const std::string& offered = menu::Progression().CurrentChallengeId();
    // A change of design counts even when the situation stays the same: showing A while B is
    // offered makes the card pop. An empty m_CurrentChallenge means there is nothing to compare,
    // so it does not count.
    const bool isNewDesign =
        state == CHALLENGE_AVAILABLE && !m_CurrentChallenge.empty() && offered != m_CurrentChallenge;
    if (state == ShownState() && !isNewDesign) {
        // False leaves the extremity visuals as they are, while the rest of the look and the gifts
        // are still refreshed.
        UpdateDailyManiPanelState(false);
        CompletedBloopTransition();
        return;
    }
    m_CurrentChallenge = offered;
    m_UIButton->SetEnabled(false);
    // The look is swapped inside the first callback, so ShownState keeps the old situation until
    // that runs.
    m_ButtonBloop->StartTransition({this, [this] { UpdateDailyManiPanelState(true); }},
                                   {this, &DailyManiCard::CompletedBloopTransition});
    if (m_ReflectionBloop)
        m_ReflectionBloop->StartTransition({});
}

void DailyManiCard::DailyResetBloop() {
    // Only a change of situation matters here; a new design within the same situation does not
    // start a pop.
    if (GetCurrentState() == ShownState())
        return;
    if (menu::Progression().TotalFreestyleCompleted() > 1)
        return Transition(&AnnounceRefresh);
    // With at most one freestyle completed, the first line is spoken as the pop starts and the
    // second is left to its completion callback.
    SpeakOnMenu(VoiceOverData::FTUX_FIRSTTIMERREFRESH_01);
    Transition([] { SpeakOnMenu(VoiceOverData::FTUX_FIRSTTIMERREFRESH_02); });
}

void DailyManiCard::SetVisibleState(bool visible) {
    Object().SetActive(visible);
    // The reflection does not follow the argument: it depends only on whether the first challenge
    // is completed.
    Reflection().SetActive(!menu::Ftux().IsFirstChallengeCompleted());
}

std::string DailyManiCard::LastOpenedGiftColor() const {
    return m_GiftsManager->GetLastOpenedGiftColor();
}

void DailyManiCard::UpdateExtremityVisuals(eExtremetyRendererType type) {
    m_ExtremityVisuals->UpdateVisuals(type);
}

void DailyManiCard::UpdateButtonColor(float colorIndex) {
    // The ramp shader reads green as the place on its ramp: here the middle of a band.
    Color color = m_ButtonSprite->GetColor();
    // Indices 0, 1 and 2 give about 0.17, 0.5 and 0.83. The other channels keep their values.
    color.g = (colorIndex + 0.5f) / BUTTON_COLORS;
    m_ButtonSprite->SetColor(color);
}

void DailyManiCard::UpdateClubState(bool rootActive, bool nailDesignTextActive) {
    if (m_ClubAssetsRoot)
        m_ClubAssetsRoot->SetActive(rootActive);
    if (m_NailDesignText)
        m_NailDesignText->SetActive(nailDesignTextActive);
}

void DailyManiCard::UpdateGiftAnchor(Transform* anchor) {
    // A null anchor leaves the gifts where they are. Keeping the local pose gives them the same
    // offset under the new parent.
    if (anchor && m_GiftsAnchor && m_GiftsAnchor->Parent() != anchor)
        m_GiftsAnchor->SetParent(anchor, Keep::LocalPose);
}

void DailyManiCard::UpdateTimerState(bool activeState) {
    // The exchange reads the flag and clears it at once, so one permission serves one update, even
    // one that turns the timer off.
    m_Timer->UpdateState(activeState, std::exchange(CanPlayTimerSFX, false), ShownState() == ONBOARDING);
}

void DailyManiCard::UpdateParticleSystem(bool play) {
    play ? m_GiftsParticleSystem->Play() : m_GiftsParticleSystem->Stop();
}

void DailyManiCard::UpdateGiftManagerState(bool activeState) {
    m_GiftsManager->SetEnable(activeState);
}

} // namespace plumette
