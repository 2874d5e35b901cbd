/*
 * Plays the main menu's scripted introductions: the first visit, the return that presents the
 * timer and free style, and the arrival of the album card. Each Initialize decides from the
 * child's progress whether its script applies and starts loading the effects; OnBegin then calls
 * Introduce or ends the state at once. From there the script is a chain of callbacks from
 * animations, voice lines and tween sequences. The overlay and the rays may arrive late, so the
 * shared helpers wait for them or do without. What a script takes from shared services, such as
 * the touch list or the held window, has to be given back.
 */
#include "game/menu/states/IntroStates.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/transitions/Overlay.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/clubcard/DailyManiGifts.h"
#include "game/menu/hub/ZQDeskAnimation.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/scene/motion/Turning.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

namespace {

constexpr Vec3 HINT_OFFSET{50, -50, 0};
constexpr Vec3 REFLECTION_SCALE{1.165f, 1, 1};
constexpr Vec3 BADGE_GOD_RAYS_OFFSET{-20, 100, 0.1f};

// What is presented comes this much nearer, and so lies in front of the dimming.
constexpr float kCardLift = 50, kHintLift = 65, kDimmingDepth = -60;
constexpr float kDimmedAlpha = 0.5f, kEffectSeconds = 0.25f;
/// The pause that stands in for a line that is missing.
constexpr float kSilenceSeconds = 2;

// The lift is relative: z 10 lifted by 50 becomes -40, and a second call would lift again.
void BringNearer(Transform& transform, float distance) {
    transform.SetLocalPosition(transform.LocalPosition() - Vec3(0, 0, distance));
}

} // namespace

void MainMenuIntroState::Describe(Fields<MainMenuIntroState>& fields) {
    fields.Inherit<MainMenuState>().Add("m_ShineSFX", &MainMenuIntroState::m_ShineSFX);
}

void MainMenuIntroState::OnBegin() {
    MainMenuState::OnBegin();
    // Initialize must have settled m_Applies by now.
    if (m_Applies)
        Introduce();
    else
        SetIsDone(true);
}

// If the overlay is still loading, this subscribes itself once and does the whole set-up when it
// arrives.
void MainMenuIntroState::SetUpOverlay() {
    Overlay* overlay = Menu().GetOverlay();
    if (!overlay)
        return Menu().OnOverlayReady.AddOnce(this, &MainMenuIntroState::SetUpOverlay);
    overlay->GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
    // Invisible at once, so that the later fade to kDimmedAlpha starts from a clear screen.
    overlay->FadeTo(0, 0);
}

// A fade asked for before the overlay exists is dropped, not queued; the script goes on undimmed.
void MainMenuIntroState::FadeOverlay(float alpha) {
    if (Overlay* overlay = Menu().GetOverlay())
        overlay->FadeTo(alpha, kEffectSeconds, kDimmingDepth);
}

// `withRays` runs only once the rays are in place, at once or after loading. What must not happen
// without them belongs in it.
void MainMenuIntroState::ShowRays(Transform& anchor, Vec3 offset, float scale, Callback<> withRays) {
    ObjectRotator* rays = Menu().GodRays();
    if (!rays) {
        // The anchor is kept as a Ref because it may be destroyed before the rays arrive; then
        // nothing is shown and `withRays` is not called.
        Menu().OnGodRaysReady.Add(
            this, [this, anchor = Ref(&anchor), offset, scale, withRays = std::move(withRays)]() mutable {
                if (anchor)
                    ShowRays(*anchor, offset, scale, std::move(withRays));
            });
        return;
    }
    rays->Object().Child(0).SetActive(true);
    rays->GetTransform().SetParent(&anchor, Keep::LocalPose);
    rays->GetTransform().SetLocalPosition(offset);
    rays->GetTransform().SetLocalScale(Vec3(scale));
    if (withRays)
        withRays();
}

// The rays are looked up when the sequence gets here, not when it is built, so they may finish
// loading in between. The interval matches the tween's length and is appended regardless, which
// keeps the timing of later steps the same without rays.
void MainMenuIntroState::AppendRaysScale(TweenSequence& sequence, float scale) {
    sequence.AppendCallback(
        {this, [this, scale] {
             if (ObjectRotator* rays = Menu().GodRays())
                 Tweens::Scale(rays->GetTransform(), scale, kEffectSeconds).SetEase(Ease::InOutQuad);
         }});
    sequence.AppendInterval(kEffectSeconds);
}

void MainMenuIntroState::PlayShine() {
    AudioManager::Instance().PlaySFX(m_ShineSFX);
}

void MainMenuFtuxIntroState::Describe(Fields<MainMenuFtuxIntroState>& fields) {
    using Self = MainMenuFtuxIntroState;
    fields.Inherit<MainMenuIntroState>();
    fields.Add("m_ZQAnimation", &Self::m_ZQAnimation).Add("m_GiftsManager", &Self::m_GiftsManager);
    fields.Add("m_Hint", &Self::m_Hint).Add("m_ButtonsParent", &Self::m_ButtonsParent);
    fields.Add("m_SettingsButton", &Self::m_SettingsButton);
}

void MainMenuFtuxIntroState::Initialize(const ValueTable&) {
    m_Applies = menu::Ftux().CurrentFtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI;
    if (!m_Applies)
        return;
    BringNearer(*m_ButtonsParent, kCardLift);
    BringNearer(m_Hint->GetTransform(), kHintLift);
    // RestrictTouches reads m_CardButton, so it has to be set first.
    m_CardButton = Menu().GetDailyManiCard().GetUIButton();
    RestrictTouches(true);
    Menu().LoadOverlay();
    Menu().LoadGodRays();
}

// Adds the card's and the settings button's handlers to the allowable touches, or takes them out
// again. It does nothing for a script that does not apply, as that one never added them.
void MainMenuFtuxIntroState::RestrictTouches(bool restricted) {
    if (!m_Applies || TouchManager::IsInstanceNull())
        return;
    // A button that is unset or already gone is skipped, which matters when this runs from
    // OnDestroy.
    for (const Ref<UIButton>& button : {m_CardButton, m_SettingsButton}) {
        const Ref<TouchHandler> handler = button ? button->GetTouchHandler() : nullptr;
        if (handler && restricted)
            TouchManager::Instance().AddToAllowableTouches(*handler);
        else if (handler)
            TouchManager::Instance().RemoveFromAllowableTouches(*handler);
    }
}

void MainMenuFtuxIntroState::Introduce() {
    // The first gift anchors both the rays and the hint, so there must be at least one.
    Transform& gift = m_GiftsManager->Gifts().at(0)->GetTransform();
    SetUpOverlay();
    ShowRays(gift, {0, 0, -3});
    m_ZQAnimation->Deactivate();

    Transform& hint = m_Hint->GetTransform();
    // Takes x and y from the gift but keeps the hint's own depth, which Initialize has lifted. A
    // gift at (100, 200) and a hint at depth -65 give (150, 150, -65).
    hint.SetPosition(Vec3(Vec2(gift.Position()), hint.Position().z) + HINT_OFFSET);
    m_Hint->OnAnimationStarted.AddOnce(this, &MainMenuFtuxIntroState::PlayInactivityVO);

    // Hidden by its scale until DisplayPanel restores REFLECTION_SCALE.
    Menu().GetDailyManiCard().Reflection().GetTransform().SetLocalScale(Vec3(0));
    m_GiftsManager->SetEnable(false);
    menu::LogFtuxEvent("FTUXStart");
}

void MainMenuFtuxIntroState::OnOpeningScreenShown() {
    VOController::Play(VoiceOverData::FTUX_INTRO_01);
}

// The desk animation drives the rest: the card and the second line hang on its first callback, the
// gifts and the invitation to tap on its second.
void MainMenuFtuxIntroState::OnOpeningScrollComplete() {
    m_ZQAnimation->PlayDeskInSequence(0, {this, &MainMenuFtuxIntroState::DisplayPanel},
                                      {this, &MainMenuFtuxIntroState::OnWaveCompleted});
}

void MainMenuFtuxIntroState::DisplayPanel() {
    VOController::Play(VoiceOverData::FTUX_INTRO_02);
    DailyManiCard& card = Menu().GetDailyManiCard();
    card.Reflection().GetTransform().SetLocalScale(REFLECTION_SCALE);
    card.BloopIn();
}

// Counted from here, dimming and the shrinking of the rays begin together at 2 s and last 0.25 s;
// after another 0.75 s, at 3 s, the child is invited to tap.
void MainMenuFtuxIntroState::OnWaveCompleted() {
    m_GiftsManager->BloopIn();
    TweenSequence sequence = Tweens::Sequence(this);
    sequence.AppendInterval(2).AppendCallback([this] { FadeOverlay(kDimmedAlpha); });
    AppendRaysScale(sequence, 0);
    sequence.AppendInterval(0.75f).AppendCallback({this, &MainMenuFtuxIntroState::InviteToTap});
}

void MainMenuFtuxIntroState::InviteToTap() {
    m_Hint->StartAnimation();
    Menu().ShowSettings();
}

void MainMenuFtuxIntroState::PlayInactivityVO() {
    // Plays the stored line and leaves FTUX_INTRO_04 in its place for any further call.
    VOController::Play(std::exchange(m_CurrentInactivityVO, VoiceOverData::FTUX_INTRO_04));
}

void MainMenuFtuxIntroState::LoseFocus(const ValueTable&) {
    VoiceoverManager::Instance().StopCurrent();
    // A popup's own buttons must work.
    RestrictTouches(false);
}

void MainMenuFtuxIntroState::OnEnd() {
    MainMenuIntroState::OnEnd();
    // If the state ends before the hint has started, the one-time handler is still waiting there.
    m_Hint->OnAnimationStarted.RemoveAll(this);
}

void MainMenuFtuxIntroState::OnDestroy() {
    MainMenuIntroState::OnDestroy();
    // LoseFocus may not have come first, and the list belongs to the TouchManager, so the entries
    // would stay behind.
    RestrictTouches(false);
    // The manager may already be gone at shutdown, hence the null test before Instance().
    if (!VoiceoverManager::IsInstanceNull() && VoiceoverManager::Instance().IsPlaying())
        VoiceoverManager::Instance().Stop();
}

void MainMenuFreeStyleIntroState::Describe(Fields<MainMenuFreeStyleIntroState>& fields) {
    using Self = MainMenuFreeStyleIntroState;
    fields.Inherit<MainMenuIntroState>();
    fields.Add("m_FreestyleHint", &Self::m_FreestyleHint).Add("m_BadgeAnchor", &Self::m_BadgeAnchor);
}

void MainMenuFreeStyleIntroState::Initialize(const ValueTable&) {
    m_Applies = menu::Ftux().CurrentFtuxStep() <= eFtuxStepsType::FREESTYLE_INTRO;
    if (!m_Applies)
        return;
    // The next club design would open the hub to the child before the way back to it, the timer and free
    // style are shown: it waits until they are.
    menu::Progression().HoldWindowEnd(true);
    Menu().LoadOverlay();
    Menu().LoadGodRays();
}

// The rays start at scale 0 and grow in HighlightTimer. The rest of the script follows from the
// end of the card's transition.
void MainMenuFreeStyleIntroState::Introduce() {
    SetUpOverlay();
    // The card comes forward with its rays: without them it stays where it is.
    ShowRays(*m_BadgeAnchor, BADGE_GOD_RAYS_OFFSET, 0,
             {this, [this] { BringNearer(Menu().FreeStyleCard().GetTransform(), kCardLift); }});
    menu::LogFtuxEvent("FTUXMainMenuReturn");
    // The script plays without input; CompleteIntro turns touches on again.
    TouchManager::Instance().SetIsHandlingTouches(false);
    Menu().ShowSettings();

    DailyManiCard& card = Menu().GetDailyManiCard();
    card.CanPlayTimerSFX = true;
    card.Transition({this, &MainMenuFreeStyleIntroState::AnnounceTimer});
    // m_Applies was decided in Initialize, so moving the step on now does not cut this run short.
    menu::Ftux().MoveToNextStep();
}

// The next step hangs on the end of the line. When the line is missing, a delay of 2 s calls it
// instead, so that the script cannot stall with touches switched off.
void MainMenuFreeStyleIntroState::AnnounceTimer() {
    constexpr std::string_view kLine = VoiceOverData::FTUX_TIMERAPPEARS_01;
    if (VOController::IsVOAvailable(kLine))
        VOController::Play(kLine, nullptr, {this, &MainMenuFreeStyleIntroState::HighlightTimer});
    else
        Tweens::Delayed(this, kSilenceSeconds, {this, &MainMenuFreeStyleIntroState::HighlightTimer});
}

// The line starts at once, beside the growing rays, and its end leads on. Without it the sequence
// does: 0.25 s of growth, 0.25 s to the shine and 2 s of silence, so 2.5 s in all.
void MainMenuFreeStyleIntroState::HighlightTimer() {
    constexpr std::string_view kLine = VoiceOverData::FTUX_TIMERAPPEARS_02_ALT;
    TweenSequence sequence = Tweens::Sequence(this);
    AppendRaysScale(sequence, 1);
    sequence.AppendInterval(kEffectSeconds).AppendCallback([this] { PlayShine(); });
    if (VOController::IsVOAvailable(kLine))
        VOController::Play(kLine, nullptr, {this, &MainMenuFreeStyleIntroState::RevealFreeStyle});
    else
        sequence.AppendInterval(kSilenceSeconds).AppendCallback([this] { RevealFreeStyle(); });
}

// The second line waits for the first, but the sequence waits for neither, so a missing line holds
// nothing up. The card appears at 0.5 s, dimming starts at 2.5 s, the rays are gone at 2.75 s and
// CompleteIntro runs at 4.75 s.
void MainMenuFreeStyleIntroState::RevealFreeStyle() {
    VOController::Play(VoiceOverData::FTUX_FREESTYLEAPPEARS_00, nullptr,
                       {this, [] { VOController::Play(VoiceOverData::FTUX_FREESTYLEAPPEARS_01); }});
    TweenSequence sequence = Tweens::Sequence(this);
    AppendRaysScale(sequence, 0);
    sequence.AppendInterval(kEffectSeconds).AppendCallback([this] {
        PlayShine();
        ShowRays(Menu().FreeStyleCard().GetTransform());
        Menu().FreeStyleCard().BloopIn();
    });
    sequence.AppendInterval(2).AppendCallback([this] { FadeOverlay(kDimmedAlpha); });
    AppendRaysScale(sequence, 0);
    sequence.AppendInterval(2).AppendCallback([this] {
        FadeOverlay(0);
        CompleteIntro();
    });
}

void MainMenuFreeStyleIntroState::CompleteIntro() {
    MainMenuCard& card = Menu().FreeStyleCard();
    // The offset is local to the card, so the parent has to be set before the position.
    m_FreestyleHint->GetTransform().SetParent(&card.GetTransform());
    m_FreestyleHint->GetTransform().SetLocalPosition(MainMenuContext::FREESTYLE_HINT_OFFSET);
    // Subscribed before the first start so that this one speaks too. The handler stays, so a
    // restart from GainFocus repeats the line.
    m_FreestyleHint->OnAnimationStarted.Add(
        this, [] { VOController::Play(VoiceOverData::FTUX_FREESTYLE_IDLE_01); });
    m_FreestyleHint->StartAnimation();
    // From now on GainFocus may restart the hint; earlier it would show up in the middle of the
    // script.
    m_IsCardPresented = true;
    card.Activate(true);
    TouchManager::Instance().SetIsHandlingTouches(true);
    menu::Progression().HoldWindowEnd(false);
}

// Lets go of the window if the state is destroyed before CompleteIntro; otherwise the service
// would go on holding it. Only a state that applied has taken the hold, and the service itself may
// be gone by now.
void MainMenuFreeStyleIntroState::OnDestroy() {
    MainMenuIntroState::OnDestroy();
    if (const auto progression = PlumetteServices::Get<ProgressionService>(); progression && m_Applies)
        progression->HoldWindowEnd(false);
}

void MainMenuFreeStyleIntroState::LoseFocus(const ValueTable&) {
    if (m_FreestyleHint->IsPlaying())
        m_FreestyleHint->EndHint();
}

void MainMenuFreeStyleIntroState::GainFocus(const ValueTable&) {
    // A hint that is still playing is left alone instead of being started twice.
    if (m_IsCardPresented && !m_FreestyleHint->IsPlaying())
        m_FreestyleHint->StartAnimation();
}

// Applies only on coming from HAND_PAYOFF with the album not yet displayable, the first steps
// completed and enough free styles done: with 2 required, one is too few and the second qualifies.
void MainMenuAlbumIntroState::Initialize(const ValueTable&) {
    const ProgressionService& progression = menu::Progression();
    m_Applies =
        !progression.CanDisplayAlbum() && menu::Ftux().IsFtuxCompleted() &&
        progression.TotalFreestyleCompleted() >= ProgressionService::FREESTYLES_REQUIRED_ALBUM_DISPLAY &&
        FlowManager::Instance().LastActiveViewKey() == "HAND_PAYOFF";
    if (m_Applies)
        Menu().LoadGodRays();
}

void MainMenuAlbumIntroState::Introduce() {
    // The shine and the card's coming forward go with the rays, when they arrive.
    ShowRays(Menu().AlbumCard().GetTransform(), {}, 1, {this, [this] {
                                                            PlayShine();
                                                            BringNearer(Menu().AlbumCard().GetTransform(),
                                                                        kCardLift);
                                                        }});
    // Recorded at the start, not in CompleteIntro, so it does not depend on the animation running
    // to its end.
    menu::Progression().SetAlbumState(true);
    VOController::Play(VoiceOverData::ONB_ALBUMINTRO);
    // Keeps the card in place during its entrance; CompleteIntro must switch scrolling on again.
    Menu().ScrollController().ScrollingDisabled = true;

    // The card bloops in at 0.5 s, the rays shrink from 2.5 s to 2.75 s, and CompleteIntro follows
    // at 3.25 s.
    TweenSequence sequence = Tweens::Sequence(this);
    sequence.AppendInterval(0.5f).AppendCallback([this] { Menu().AlbumCard().BloopIn(); }).AppendInterval(2);
    AppendRaysScale(sequence, 0);
    sequence.AppendInterval(0.5f).AppendCallback({this, &MainMenuAlbumIntroState::CompleteIntro});
}

void MainMenuAlbumIntroState::CompleteIntro() {
    Menu().AlbumCard().Activate(true);
    Menu().ScrollController().ScrollingDisabled = false;
    // Reported last, when the card is active and the menu scrolls again.
    SetIsDone(true);
}

} // namespace plumette
