/*
 * Carries the rewards of an opened gift to their shelves, then brings the carousel back to the
 * hub. The first state is a chain of callbacks: reveal, scroll, flight, ripple, then the next
 * reward or the way home. The second state takes one of two routes, a closed iris or a spoken
 * lesson in dragging, and both end in OnReachedHub. The two states share the progression's payoff
 * flag and the tutorial step, which they read when they start and change when they finish.
 */
#include "game/menu/states/PayoffStates.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/transitions/CircleTransitionManager.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/collection/CollectionHubHint.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/menu/payoff/RewardPayoff.h"
#include "game/scene/effects/SceneBlur.h"
#include "game/scene/hints/MovingHints.h"
#include "game/scene/motion/Hover.h"
#include "game/scene/motion/PathCurve.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/touch/TouchManager.h"

#include <fmt/format.h>

#include <utility>

namespace plumette {

namespace {

constexpr float SCROLL_TIME = 0.25f;
constexpr float REWARD_TO_COLLECTION_TIME = 0.5f;
constexpr const char* RAINBOW_RIPPLE_ANIMATION = "RainbowRipplesIdle";
constexpr const char* REWARDS_IN_PLACE_SFX = "ZQVS_PO_RewardInPlace_";

constexpr float kRippleDelay = 0.35f;
constexpr float kJumpSeconds = 0.1f;
constexpr float kDragHintSeconds = 3, kDragHintRestSeconds = 6;

// Asks for the step afresh at each call, so the answer turns false once CompletePayoff has moved
// the step on.
bool IsFirstGift() {
    return menu::Ftux().CurrentFtuxStep() == eFtuxStepsType::REWARD_PAYOFF;
}

// Closing and opening the spotlight both use these values, so the circle keeps one size and
// strength. The hint's position is read at each call.
CircleTransitionParameters SpotlightOn(const MainMenuCollectionHubHint& hint) {
    return {.Origin = hint.HintPosition(), .Radius = 75, .Alpha = 0.5f};
}

} // namespace

void MainMenuPayoffState::Describe(Fields<MainMenuPayoffState>& fields) {
    using Self = MainMenuPayoffState;
    fields.Inherit<MainMenuState>();
    fields.Add("m_RewardPayoff", &Self::m_RewardPayoff).Add("m_BlurCamera", &Self::m_BlurCamera);
    fields.Add("m_SceneBlurRenderer", &Self::m_SceneBlurRenderer);
    fields.Add("m_RewardAnimationCurve", &Self::m_RewardAnimationCurve);
    fields.Add("m_RainbowRipplesAnchor", &Self::m_RainbowRipplesAnchor);
    fields.Add("m_RainbowRipplesAnimation", &Self::m_RainbowRipplesAnimation);
}

void MainMenuPayoffState::Initialize(const ValueTable&) {
    m_SceneBlur = GetComponentInChildren<SceneBlur>();
    // Kept for the whole visit, because CompletePayoff clears the progression's own flag while
    // this state may still be asked.
    m_IsInPayoff = menu::Progression().IsInPayoff();
    if (m_IsInPayoff)
        m_RewardPayoff->Initialize();
}

void MainMenuPayoffState::OnBegin() {
    MainMenuState::OnBegin();
    if (!m_IsInPayoff) {
        // A first gift that was interrupted is not played again.
        if (IsFirstGift())
            menu::Ftux().MoveToNextStep();
        return SetIsDone(true);
    }
    Menu().GetDailyManiCard().Deactivate(true);
    Menu().FreeStyleCard().Deactivate(menu::Ftux().IsFtuxCompleted());
    // The state now waits for OnOpeningScreenShown to start the gift. The scrolling lock and the
    // anticipation set here last until CompletePayoff undoes them.
    Menu().ScrollController().ScrollingDisabled = true;
    Menu().ScrollController().UseAutoScrollAnticipation = true;
}

void MainMenuPayoffState::OnOpeningScreenShown() {
    if (m_IsInPayoff) {
        m_RewardPayoff->StartRewardPayoff({this, &MainMenuPayoffState::OnRewardsRevealed},
                                          Menu().GetDailyManiCard().LastOpenedGiftColor());
    }
}

void MainMenuPayoffState::OnRewardsRevealed(const std::vector<Ref<Hover>>& hovers) {
    // A gift without rewards goes straight home, since CurrentHover needs at least one entry.
    if (hovers.empty())
        return ReturnToHub();
    m_RewardHovers = hovers;
    m_BlurCamera->SetEnabled(true);
    m_SceneBlur->Activate(*m_SceneBlurRenderer);
    for (const Ref<Hover>& hover : m_RewardHovers)
        hover->StartHovering();
    m_CurrentScrollIndex = 0;
    ScrollToNextReward();
}

void MainMenuPayoffState::ScrollToNextReward() {
    const Hover& hover = CurrentHover();
    // A reward whose shelf is already in view flies at once, without scroll or blur.
    MainMenuScroller& scroller = Menu().ScrollController();
    if (scroller.IsRewardOnScreen(hover.Id))
        return FlyToShelf();
    // The shelf item comes to rest left of the middle and left of the reward, which then has a way to fly.
    const float offset = std::max(100 - hover.GetTransform().Position().x, 200.0f);
    m_SceneBlur->DoBlur(SCROLL_TIME, Ease::InOutQuad);
    // The offset is never below 200: a reward at x = -300 gives 400, while one at x = 50 gives 50,
    // which is raised to 200. The flight starts from the scroll's callback because it aims at the
    // item's position, which the scroll changes.
    scroller.ScrollTo(hover.Id, SCROLL_TIME, {this, &MainMenuPayoffState::FlyToShelf}, offset);
}

void MainMenuPayoffState::FlyToShelf() {
    if (m_CurrentScrollIndex == 0 && IsFirstGift())
        VOController::Play(VoiceOverData::FTUX_COLLECTION_04);
    const Ref<Hover> hover = &CurrentHover();
    hover->StopHovering();
    const Ref<MainMenuCollectionItemBase> item = Menu().ScrollController().GetReward(hover->Id);
    if (!item) {
        // A reward without a shelf item is hidden and counted as done, so that the chain goes on
        // to the next one.
        hover->Object().SetActive(false);
        return OnRewardDone();
    }

    Transform& visual = hover->GetTransform();
    // The target takes x and y from the item but keeps the reward's own depth, so the reward does
    // not change layers in flight.
    const Vec3 shelf(Vec2(item->GetTransform().Position()), visual.Position().z);
    // The path, the scale and the turn share one duration, so the reward arrives with the item's
    // size and angle. Landing does not advance the chain; the end of the ripple does.
    PathCurve().StartPath(visual, visual.Position(), shelf, 100, m_RewardAnimationCurve,
                          REWARD_TO_COLLECTION_TIME, {this, [this, hover, item] { Land(*hover, *item); }});
    Tweens::Scale(visual, item->GetPayoffVisualFinalScale(visual), REWARD_TO_COLLECTION_TIME);
    Tweens::Rotate(visual, item->GetTransform().EulerAngles(), REWARD_TO_COLLECTION_TIME);
    Tweens::Delayed(this, kRippleDelay, [this, item] { Ripple(*item); }).SetUnscaledTime();
    // The clamp keeps the number in the sound's name from 1 to 4. Rewards at index 0 and 1 both
    // play the one ending in 1, and index 4 and beyond the one ending in 4.
    AudioManager::Instance().PlaySFX(
        fmt::format("{}{}", REWARDS_IN_PLACE_SFX, std::clamp(m_CurrentScrollIndex, 1, 4)));
}

// The item is brought to the rewards' depth and shown as earned in the same call that hides the
// flying reward, so one takes the other's place at the same spot.
void MainMenuPayoffState::Land(Hover& hover, MainMenuCollectionItemBase& item) {
    Transform& transform = item.GetTransform();
    transform.SetPosition({Vec2(transform.Position()), m_RewardPayoff->ZDepthForRewards()});
    item.ToggleEarned(true, true);
    hover.Object().SetActive(false);
    Tweens::PunchScale(transform, {-0.2f, -0.2f, 1}, 0.35f);
}

// One anchor and one animation serve all the rewards, which works because the next reward waits
// for OnRewardDone, the callback at the clip's end.
void MainMenuPayoffState::Ripple(MainMenuCollectionItemBase& item) {
    m_RainbowRipplesAnimation->ToggleRoot(true);
    m_RainbowRipplesAnchor->SetPosition(
        {Vec2(item.GetTransform().Position()), m_RewardPayoff->ZDepthForRewards()});
    m_RainbowRipplesAnimation->Play(RAINBOW_RIPPLE_ANIMATION,
                                    {.clipEndedCallback = {this, &MainMenuPayoffState::OnRewardDone}});
}

void MainMenuPayoffState::OnRewardDone() {
    m_RainbowRipplesAnimation->ToggleRoot(false);
    // The index moves before the test. With three rewards it becomes 1 and 2, which continue, then
    // 3, which ends the round; from then on CurrentHover would be out of range and must not be
    // called.
    if (++m_CurrentScrollIndex < std::ssize(m_RewardHovers))
        ScrollToNextReward();
    else if (IsFirstGift())
        menu::SpeakThen(VoiceOverData::FTUX_COLLECTION_05, {this, &MainMenuPayoffState::ReturnToHub});
    else
        ReturnToHub();
}

void MainMenuPayoffState::ReturnToHub() {
    m_RewardPayoff->FadeoutOverlay();
    Menu().GetDailyManiCard().CanPlayTimerSFX = true;
    Menu().ScrollController().ScrollTo(eMainMenuCollectionSectionId::HUB, kJumpSeconds,
                                       {this, &MainMenuPayoffState::CompletePayoff});
}

// Undoes what OnBegin and OnRewardsRevealed set up. The step of a first gift moves on only here,
// so one that was cut short leaves the step at REWARD_PAYOFF, where OnBegin finds it on a visit
// without a payoff.
void MainMenuPayoffState::CompletePayoff() {
    m_SceneBlur->Cleanup();
    m_BlurCamera->SetEnabled(false);
    m_RewardPayoff->CleanupRewards();
    Menu().ScrollController().ScrollingDisabled = false;
    Menu().ScrollController().UseAutoScrollAnticipation = false;
    SetIsDone(true);
    menu::Progression().SetIsInPayoff(false);
    if (IsFirstGift())
        menu::Ftux().MoveToNextStep();
}

void MainMenuCertificatePayoffState::Describe(Fields<MainMenuCertificatePayoffState>& fields) {
    using Self = MainMenuCertificatePayoffState;
    fields.Inherit<MainMenuState>().Add("m_DragHint", &Self::m_DragHint).Add("m_HubHint", &Self::m_HubHint);
}

void MainMenuCertificatePayoffState::Initialize(const ValueTable&) {
    m_HubHint->IsInPayoff = menu::Progression().IsInPayoff();
    // Decided once, so that OnReachedHub moving the step cannot switch the route halfway:
    // CloseView still has to know whether this state used the iris.
    m_IsFtux = menu::Ftux().CurrentMainFtuxStep() <= eFtuxStepsType::REWARD_PAYOFF;
    if (m_IsFtux && m_HubHint->IsInPayoff)
        CircleTransitionManager::PrewarmInstance();
}

void MainMenuCertificatePayoffState::OnBegin() {
    MainMenuState::OnBegin();
    if (!m_IsFtux) {
        // The carousel moves only after the iris has closed, so the quick jump is not seen.
        // OnReachedHub opens the iris again.
        SceneTransitionManager::Instance().HideScreenCutout({}, {this, [this] { ScrollToHub(kJumpSeconds); }},
                                                            1, SceneTransitionManager::eColor::White);
        return;
    }
    // The listener is added after this call, so OnHintShown answers only to showings that come
    // later.
    m_HubHint->TryShow();
    m_HubHint->OnHintShown.AddOnce(this, &MainMenuCertificatePayoffState::OnHintShown);
    // The child cannot drag during the spoken line. InviteToDrag, its callback, gives touches
    // back, so a path that skips it must do the same.
    TouchManager::Instance().SetIsHandlingTouches(false);
    menu::SpeakThen(VoiceOverData::FTUX_COLLECTION_ZQAPPEARS_01,
                    {this, &MainMenuCertificatePayoffState::InviteToDrag});
}

void MainMenuCertificatePayoffState::InviteToDrag() {
    // Cleared first, so that the countdown has a single listener even if the invitation runs
    // again.
    m_Timer.m_OnDone.Clear();
    m_Timer.m_OnDone.Add({this, &MainMenuCertificatePayoffState::OnDragHintCountdown});
    ShowDragHint();
    m_HubHint->OnHintHidden.AddOnce(this, &MainMenuCertificatePayoffState::OnHintHidden);
    TouchManager::Instance().SetIsHandlingTouches(true);
    VOController::Play(VoiceOverData::FTUX_COLLECTION_ZQAPPEARS_02);
    RemoveSpotlight();
}

void MainMenuCertificatePayoffState::ShowDragHint() {
    m_IsDragHintShown = true;
    m_Timer.Start(kDragHintSeconds);
    if (m_DragHint)
        m_DragHint->StartAnimation();
}

// Nothing else on the screen answers until the child drags, and the hint's first showing passes with
// Plumette's line: a child who missed it is shown it again after a rest, for as long as the state waits.
void MainMenuCertificatePayoffState::OnDragHintCountdown() {
    // The flag tells which period has just ended. The hint shows for 3 seconds and rests for 6, so
    // it appears at 0, goes at 3 and returns at 9. If the hub hint is visible when a rest ends,
    // the timer is not started again and the cycle stops.
    if (!std::exchange(m_IsDragHintShown, false)) {
        if (m_HubHint->IsHidden())
            ShowDragHint();
        return;
    }
    StopDragHint();
    m_Timer.Start(kDragHintRestSeconds);
}

void MainMenuCertificatePayoffState::StopDragHint() {
    if (m_DragHint)
        m_DragHint->EndHint();
}

void MainMenuCertificatePayoffState::OnHintShown() {
    // The child has dragged the counter away, and the spotlight now shows the way back.
    m_Timer.Stop();
    StopDragHint();
    CircleTransitionManager::Instance().HideScreen(SpotlightOn(*m_HubHint));
}

void MainMenuCertificatePayoffState::RemoveSpotlight() {
    CircleTransitionManager::Instance().ShowScreen(SpotlightOn(*m_HubHint));
}

void MainMenuCertificatePayoffState::OnHintHidden(bool buttonClicked) {
    // Both listeners go first, so that a later showing cannot close the spotlight again while the
    // carousel travels to the hub.
    m_HubHint->OnHintHidden.RemoveAll(this);
    m_HubHint->OnHintShown.RemoveAll(this);
    // The countdown runs only while this state does, which may end before it.
    m_Timer.Stop();
    StopDragHint();
    RemoveSpotlight();
    // The hint's button sends the carousel on its way itself.
    if (buttonClicked)
        Menu().ScrollController().OnAutoScrollComplete.AddOnce(this,
                                                               &MainMenuCertificatePayoffState::OnReachedHub);
    else
        ScrollToHub(1);
}

// Callers pass 0.1 seconds behind the closed iris and 1 second when the child watches the move.
void MainMenuCertificatePayoffState::ScrollToHub(float seconds) {
    Menu().ScrollController().ScrollTo(eMainMenuCollectionSectionId::HUB, seconds,
                                       {this, &MainMenuCertificatePayoffState::OnReachedHub});
}

void MainMenuCertificatePayoffState::OnReachedHub() {
    // At a launch this state's iris replaces the opening one, and with it the pan that would have done this.
    Menu().ScrollController().ScrollingDisabled = false;
    // The first time the iris was never closed by this state, so only the other route has to open
    // it.
    if (m_IsFtux)
        menu::Ftux().MoveToNextStep();
    else
        SceneTransitionManager::Instance().ShowScreenCutout({});
    SetIsDone(true);
}

void MainMenuCertificatePayoffState::CloseView(const ValueTable&) {
    // A finger that was on a card before the iris began to close can still leave, and nobody would open it.
    if (!m_IsFtux)
        SceneTransitionManager::Instance().ShowScreenImmediate();
}

// Clears the payoff from the hint, the overlay and the progression at the state's end instead of
// in OnReachedHub, so it does not depend on the carousel having arrived.
void MainMenuCertificatePayoffState::OnEnd() {
    MainMenuState::OnEnd();
    m_HubHint->OnHintShown.RemoveAll(this);
    m_HubHint->IsInPayoff = false;
    Menu().RewardPayoffEnded();
    menu::Progression().SetIsInPayoff(false);
}

} // namespace plumette
