/*
 * Shows the target design in a small frame that can grow to the middle of the screen and shrink
 * back. Two states run side by side: the mode (whole hand or one digit) decides what is built and
 * where the small frame rests, and the window state decides what may move. Notifications from the
 * hand controller refresh the mode at once, while their feedback waits for the late frame, or
 * until the window is small again. Initialize supplies the controller that most of the other
 * methods use, so it has to come first.
 */
#include "game/hands/challenges/PreviewWindow.h"

#include "data/saving/SaveManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "framework/extensions/SceneExtensions.h"
#include "framework/pause/StoppableRoutine.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewDigit.h"
#include "game/hands/challenges/ProgressFeedbackIcon.h"
#include "game/hands/model/HandController.h"
#include "game/menu/progression/FtuxService.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/scene/layout/Frames.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

namespace plumette {

namespace {

const Vec3 HEART_STARTING_SCALE{0.6f, 0.6f, 1};
const Vec3 HEART_SMALLEST_SCALE{0.2f, 0.2f, 1};
const Vec3 HEART_FINAL_SCALE{0.3f, 0.3f, 1};
constexpr float HEART_ANIMATION_TO_SMALLEST_DURATION = 1;
constexpr float HEART_ANIMATION_TO_NORMAL_DURATION = 0.5f;
constexpr float MODE_TRANSITION_DURATION = 0.75f;
constexpr float TRANSITION_DURATION = 0.5f;
constexpr float kShortestAutoCloseSeconds = 3, kLongestAutoCloseSeconds = 5;
const Vec3 kLongNailDigitScale{0.85f, 0.85f, 1};

/// By the number of matched nails, from one.
constexpr std::array FTUX_MATCHTHIS_PAYOFFS{
    VoiceOverData::FTUX_MATCHTHIS_FIRSTPAYOFF, VoiceOverData::FTUX_MATCHTHIS_SECONDPAYOFF,
    VoiceOverData::FTUX_MATCHTHIS_THIRDPAYOFF, VoiceOverData::FTUX_MATCHTHIS_FOURTHPAYOFF,
    VoiceOverData::FTUX_MATCHTHIS_FIFTHPAYOFF};

eFtuxStepsType FtuxStep() {
    return PlumetteServices::Require<FtuxService>().CurrentFtuxStep();
}

void PlayParticlesOf(const VeltoSprite& heart) {
    heart.GetComponentInChildren<ParticleSystem>(Search::IncludeInactive)->Play();
}

void SetMirrored(Transform& transform, bool isMirrored) {
    const Vec3 scale = transform.LocalScale();
    // Taking the absolute value first makes repeated calls harmless: an x of -0.5 stays -0.5 when
    // mirrored again, and goes back to 0.5 when not mirrored.
    transform.SetLocalScale({isMirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

void PutOn(Transform& transform, Transform& anchor) {
    // Only the position is cleared. The local scale and rotation carry over to the new parent, so
    // an object keeps its size relative to the anchor.
    transform.SetParent(&anchor, Keep::LocalPose);
    transform.SetLocalPosition({});
}

} // namespace

void PreviewWindow::Describe(Fields<PreviewWindow>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_MaxMinButton", &PreviewWindow::m_MaxMinButton);
    fields.Add("m_FullScreenButton", &PreviewWindow::m_FullScreenButton);
    fields.Add("m_MaximizeAudio", &PreviewWindow::m_MaximizeAudio);
    fields.Add("m_MinimizeAudio", &PreviewWindow::m_MinimizeAudio);
    fields.Add("m_HeartPayoffSFX", &PreviewWindow::m_HeartPayoffSFX);
    fields.Add("m_ExtremitySprite", &PreviewWindow::m_ExtremitySprite);
    fields.Add("m_HandSpriteAnchor", &PreviewWindow::m_HandSpriteAnchor);
    fields.Add("m_FootSpriteAnchor", &PreviewWindow::m_FootSpriteAnchor);
    fields.Add("m_FrameAnchor", &PreviewWindow::m_FrameAnchor);
    fields.Add("m_CenterContentAnchor", &PreviewWindow::m_CenterContentAnchor);
    fields.Add("m_FrameScaler", &PreviewWindow::m_FrameScaler);
    fields.Add("m_FrameMaximizedAnchor", &PreviewWindow::m_FrameMaximizedAnchor);
    fields.Add("m_ContentMaximizedAnchor", &PreviewWindow::m_ContentMaximizedAnchor);
    fields.Add("m_FrameExtremityViewAnchor", &PreviewWindow::m_FrameExtremityViewAnchor);
    fields.Add("m_FrameDigitViewAnchor", &PreviewWindow::m_FrameDigitViewAnchor);
    fields.Add("m_HandNailAnchors", &PreviewWindow::m_HandNailAnchors);
    fields.Add("m_FootNailAnchors", &PreviewWindow::m_FootNailAnchors);
    fields.Add("m_ProgressSprites", &PreviewWindow::m_ProgressSprites);
    fields.Add("m_ProgressFeedbackIcon", &PreviewWindow::m_ProgressFeedbackIcon);
    fields.Add("m_PayoffParticleSystem", &PreviewWindow::m_PayoffParticleSystem);
    fields.Add("m_WorldSpaceMasks", &PreviewWindow::m_WorldSpaceMasks);
    fields.Add("m_WorldSpaceMaskAnchor", &PreviewWindow::m_WorldSpaceMaskAnchor);
    fields.Add("m_WorldSpaceMaskTexture", &PreviewWindow::m_WorldSpaceMaskTexture);
    fields.Add("m_Gradient", &PreviewWindow::m_Gradient);
    fields.Add("m_BottomAnchor", &PreviewWindow::m_BottomAnchor);
    fields.Add("m_TopAnchor", &PreviewWindow::m_TopAnchor);
    fields.Add("m_LeftAnchor", &PreviewWindow::m_LeftAnchor);
    fields.Add("m_RightAnchor", &PreviewWindow::m_RightAnchor);
    fields.Add("m_ExtremityViewParent", &PreviewWindow::m_ExtremityViewParent);
    fields.Add("m_DigitViewParent", &PreviewWindow::m_DigitViewParent);
}

void PreviewWindow::OnCreate() {
    m_AutoCloseTimer.SetIsHandlingPauseManager(true);
    m_AutoCloseTimer.m_OnDone.Add(this, &PreviewWindow::Minimize);
    // Both buttons share one handler, which tells growing from shrinking by the window's state and
    // not by the button.
    m_MaxMinButton->ButtonFiredResponse.Add(this, &PreviewWindow::OnButtonFired);
    m_FullScreenButton->ButtonFiredResponse.Add(this, &PreviewWindow::OnButtonFired);
}

void PreviewWindow::OnDestroy() {
    if (m_HandController)
        m_HandController->UnregisterObserver(this);
    SubjectObserver::OnDestroy();
}

void PreviewWindow::Initialize(HandController& handController) {
    Hide();
    // A second call may bring another controller. Leaving the old one first keeps the window from
    // hearing of two hands.
    if (m_HandController)
        m_HandController->UnregisterObserver(this);
    m_HandController = &handController;
    m_HandController->RegisterObserver(this);

    if (const auto& challenge = ChallengeManager::Instance().CurrentChallenge())
        ShowExtremityOf(*challenge);
    // Needs the controller set above, as without one only the skin tone would be refreshed.
    UpdatePreviewWindow();
    m_FullScreenButton->SetEnabled(false);
    m_ProgressFeedbackIcon->Initialize();
    m_FrameAnchor->SetLocalPosition(m_FrameExtremityViewAnchor->LocalPosition());
    for (const Ref<WorldSpaceMask>& mask : m_WorldSpaceMasks)
        mask->SetMask(m_WorldSpaceMaskAnchor, m_WorldSpaceMaskTexture);
}

const PreviewWindow::NailAnchors& PreviewWindow::AnchorsOf(const Challenge& challenge) const {
    return challenge.ExtrimityType() == eExtremityType::FOOT ? m_FootNailAnchors : m_HandNailAnchors;
}

void PreviewWindow::ShowExtremityOf(const Challenge& challenge) {
    const bool isFoot = challenge.ExtrimityType() == eExtremityType::FOOT;
    m_HandSpriteAnchor->Object().SetActive(!isFoot);
    m_FootSpriteAnchor->Object().SetActive(isFoot);
    m_ExtremitySprite->SwitchSprite("MatchThis" +
                                    ExtremityUtilities::ToFormatedString(challenge.ExtrimityType()));
    PutOn(m_ExtremitySprite->GetTransform(), isFoot ? *m_FootSpriteAnchor : *m_HandSpriteAnchor);

    // The anchors and the hearts are matched by position, so there must be at least as many hearts
    // as anchors; at() throws otherwise. Each heart starts switched off, and is switched on when
    // its finger is celebrated.
    for (size_t finger = 0; const Ref<MatchThisNailAnchor>& anchor : AnchorsOf(challenge)) {
        VeltoSprite& heart = *m_ProgressSprites.at(finger++);
        PutOn(heart.GetTransform(), *anchor->m_HeartAnchor);
        heart.Object().SetActive(false);
    }
}

void PreviewWindow::UpdatePreviewWindow() {
    if (m_HandController) {
        // This runs on every notification. It costs little while the view stays the same, because
        // SetMode returns early when the mode has not changed.
        const bool showsHand = m_HandController->ViewState() == HandController::eViewState::HAND_VIEW;
        showsHand ? ChangeToHandMode() : ChangeToFingerMode();
    }
    UpdateSkinTone();
}

void PreviewWindow::UpdateSkinTone() {
    ColorUtilities::SetExtremitiesRampColor(*m_ExtremitySprite, SaveManager::Instance().SkinToneIndex());
}

void PreviewWindow::SetMode(eWindowMode mode) {
    const auto& challenge = ChallengeManager::Instance().CurrentChallenge();
    // The design is tested first, so in free style the mode is not even recorded. A design chosen
    // later then still counts as a change, and its nails get built.
    if (!challenge || std::exchange(m_CurrentMode, mode) == mode)
        return;

    const bool showsHand = mode == eWindowMode::HAND;
    m_ProgressFeedbackIcon->Object().SetActive(!showsHand);
    m_ExtremityViewParent->SetActive(showsHand);
    m_DigitViewParent->SetActive(!showsHand);
    AllHeartsActivation(showsHand);
    // A digit shows one finger, so it goes at each change of mode, and the next finger view builds
    // one for the nail that is current by then. The nails of the hand view are kept and built just
    // once.
    if (const Ref<PreviewDigit> digit = std::exchange(m_Digit, nullptr))
        Destroy(&digit->Object());

    // The mode is already recorded here, so this heads for the resting place of the new one.
    SlideToRest();
    if (!showsHand)
        BuildDigit(*challenge);
    else if (m_HandNails.empty())
        BuildHandNails(*challenge);
}

void PreviewWindow::BuildHandNails(const Challenge& challenge) {
    // The picture is of a left hand. On a right one the nails are mirrored back, to keep their art as it is.
    const HandData* hand = m_HandController->GetHandData();
    // Without hand data the hand counts as a left one, and nothing is mirrored.
    const bool isRight = hand && !hand->IsLeft;
    SetMirrored(m_ExtremityViewParent->GetTransform(), isRight);

    for (int finger = 0; const Ref<MatchThisNailAnchor>& anchor : AnchorsOf(challenge)) {
        // The finger is counted before the null check, so a missing template leaves a gap and does
        // not shift the rest: if finger 1 has none, the next anchor still asks for finger 2.
        const Ref<Nail> nail = ExtremityUtilities::GetNailTemplate(challenge.ExtrimityType(),
                                                                   static_cast<eFingerType>(finger++));
        if (!nail)
            continue;
        PutOn(nail->GetTransform(), *anchor->m_NailAnchor);
        // Two mirrorings cancel out. With a parent x scale of -1 and a nail x scale of -1 the
        // product is 1, so the nail takes its mirrored place but its art reads the right way
        // round.
        SetMirrored(nail->GetTransform(), isRight);
        ShowTarget(challenge, *nail);
        m_HandNails.push_back(nail);
    }
}

void PreviewWindow::BuildDigit(const Challenge& challenge) {
    const eExtremityType extremity = challenge.ExtrimityType();
    // The template's name is put together from the extremity and the current nail. If there is
    // none, m_Digit stays null and ChangeNailMode has nothing to act on.
    const Ref<SceneObject> source =
        Templates::Find("PreviewWindow/Prefabs/Digits/" + ExtremityUtilities::ToDigitString(extremity) +
                        ExtremityUtilities::ToDigitString(m_HandController->CurrentNailType()));
    if (!source)
        return;
    m_Digit = Instantiate(*source->GetComponent<PreviewDigit>(), m_DigitViewParent);
    m_Digit->Initialize(*m_BottomAnchor, *m_TopAnchor);
    // A foot counts as short without a look at the nail shape. Long nails shrink the whole digit
    // to 0.85.
    const bool isShort =
        extremity == eExtremityType::FOOT ||
        ExtremityUtilities::IsSmallNail(extremity, m_HandController->GetHandData()->ShapeIndex);
    m_Digit->GetTransform().SetLocalScale(isShort ? Vec3(1) : kLongNailDigitScale);
    if (const Ref<Nail>& nail = m_Digit->GetNail())
        ShowTarget(challenge, *nail);
}

void PreviewWindow::ShowTarget(const Challenge& challenge, Nail& nail) {
    challenge.ApplyChallengeOnNail(nail, nullptr, nail.NailType(), false, true);
    // Comes after the design is applied, so that it also reaches whatever the design has put
    // beneath the nail.
    ChangeLayersRecursively(nail.Object(), "UI");
}

void PreviewWindow::ChangeNailMode(eNailViewActivity activity) {
    using enum eNailViewActivity;
    // The comparisons rely on the steps being declared in their working order. A step outside the
    // range from POLISH to STICKERS leaves the layers as they are.
    if (!m_Digit || !m_Digit->GetNail() || activity < POLISH || activity > STICKERS)
        return;
    const Nail& nail = *m_Digit->GetNail();
    nail.NailGlitterLayer()->SetEnabled(true);
    // Each layer is set either way, so going back a step hides the later ones again. At PATTERNS
    // the glitter and pattern layers are on, and the figures and stickers are off.
    nail.NailPatternLayer()->SetEnabled(activity >= PATTERNS);
    nail.NailCharacterLayer()->SetEnabled(activity >= CHARACTER);
    nail.GetNailStickersLayer()->SetEnabled(activity >= STICKERS);
}

void PreviewWindow::OnNotify(ISubject& /*subject*/, const Value& args) {
    if (m_HandController)
        UpdatePreviewWindow();
    if (const auto* feedback = args.TryGet<FeedbackData>()) {
        // A later change overwrites an earlier one, so several within one frame lead to a single
        // reaction, to the last of them.
        m_FeedbackArgs = *feedback;
        m_FeedbackPending = true;
    }
}

void PreviewWindow::OnLateFrame() {
    Material& gradient = *m_Gradient->GetMaterial();
    gradient.SetFloat("_PositionBottom", m_BottomAnchor->Position().y);
    gradient.SetFloat("_PositionTop", m_TopAnchor->Position().y);
    gradient.SetFloat("_PositionLeft", m_LeftAnchor->Position().x);
    gradient.SetFloat("_PositionRight", m_RightAnchor->Position().x);

    // Reading the flag also clears it, so one notification is handled in one frame only.
    if (!std::exchange(m_FeedbackPending, false))
        return;
    // While the window is large the puppet is hidden. One that comes while it shrinks shows at once.
    if (IsWindowMaximized())
        m_UpdateFeedbackIconOnMinimize = true;
    else
        DeliverFeedback();
}

void PreviewWindow::DeliverFeedback() {
    // Taking the feedback out of the member means it can be delivered once; a second call finds it
    // empty and does nothing. It also gives UpdateFeedbackIcon a copy that outlives the reset at
    // its end.
    if (const auto feedback = std::exchange(m_FeedbackArgs, std::nullopt))
        UpdateFeedbackIcon(*feedback, true);
}

void PreviewWindow::ResetProgressIconState(eNailViewActivity activity) {
    m_ProgressFeedbackIcon->ResetState(activity, *m_HandController);
}

void PreviewWindow::UpdateFeedbackIcon(const FeedbackData& feedback, bool playVOs) {
    HandController& hand = *m_HandController;
    m_ProgressFeedbackIcon->UpdateFeedbackIcon(feedback, hand.CurrentNailType(), hand, playVOs);
    // In free style this is answered with false, so there are no particles without a design.
    if (ChallengeManager::Instance().CheckActivityRequirementsMet(feedback.NailActivity, hand.NailInstance(),
                                                                  hand.CurrentNailType()))
        m_PayoffParticleSystem->Play();
    OnFeedbackIconUpdated();
    // A direct call from outside also drops a waiting notification, so older feedback does not
    // replace what has just been shown.
    m_FeedbackArgs.reset();
}

void PreviewWindow::OnButtonFired() {
    // Taps during a move are ignored, so below this point the window is at rest, either small or
    // large.
    if (IsInTransition())
        return;
    if (FtuxStep() <= eFtuxStepsType::FIRST_DAILY_MANI_INTRO)
        VoiceoverManager::Instance().StopCurrent();
    AudioManager::Instance().StopSFX(m_HeartPayoffSFX);
    // Minimize answers false for a small window, and that is the cue to grow.
    if (!Minimize())
        Maximize();
}

void PreviewWindow::StartMaximizeSequence() {
    // The timer starts only if this call made the window grow. One that was already large is not
    // given a closing time.
    if (Maximize())
        m_AutoCloseTimer.Start(Random::Range(kShortestAutoCloseSeconds, kLongestAutoCloseSeconds));
}

bool PreviewWindow::Maximize() {
    m_ProgressFeedbackIcon->Object().SetActive(false);
    if (IsWindowMaximized())
        return false;
    // While it is still shrinking, its pose is not the one to return to.
    if (m_CurrentState == eWindowState::IDLE_MIN) {
        // The resting place is stored instead of the frame's present position, because the frame
        // may be in the middle of a slide between modes, which also happens in IDLE_MIN.
        m_Minimized = {RestingPosition(), m_FrameScaler->CurrentScale().x,
                       m_CenterContentAnchor->LocalPosition(), m_CenterContentAnchor->LocalScale()};
    }
    // Has to precede MoveTo, which reads the state to decide whether the full screen button takes
    // taps.
    m_CurrentState = eWindowState::TRANSITION_TOMAX;
    // The frame's parent keeps to the screen's edge, and the large window to its middle.
    MoveTo({m_FrameAnchor->Parent()->InverseTransformPoint(m_FrameMaximizedAnchor->Position()),
            m_FrameMaximizedAnchor->LocalScale().x, m_ContentMaximizedAnchor->LocalPosition(),
            m_ContentMaximizedAnchor->LocalScale()},
           m_MaximizeAudio, [this] { m_CurrentState = eWindowState::IDLE_MAX; });
    return true;
}

bool PreviewWindow::Minimize() {
    // Closing the window cuts a running heart animation short: the heart jumps to its final look
    // and its particles play now. Clearing the flag also tells AnimateHeart to stop if it is still
    // waiting for the window to grow. This happens even when the window is small and the answer is
    // false.
    if (std::exchange(m_IsAnimatingHeart, false)) {
        VeltoSprite& heart = CurrentHeart();
        Tweens::Kill(heart);
        heart.SetAlpha(1);
        heart.GetTransform().SetLocalScale(HEART_FINAL_SCALE);
        PlayParticlesOf(heart);
    }
    if (!IsWindowMaximized())
        return false;
    // Otherwise a window closed by a tap, and then opened again, could be shut by the old timer.
    m_AutoCloseTimer.Stop();
    m_CurrentState = eWindowState::TRANSITION_TOMIN;
    // The mode may have changed while the window was large, so the place is worked out again. The
    // scales and the content's position are still those stored by Maximize.
    m_Minimized.framePosition = RestingPosition();
    MoveTo(m_Minimized, m_MinimizeAudio, [this] { MinimizeCompleted(); });
    return true;
}

void PreviewWindow::MoveTo(const Layout& layout, const AudioClipPtr& sound, Callback<> onComplete) {
    constexpr Ease kEase = Ease::InOutQuad;
    Transform& content = *m_CenterContentAnchor;
    m_FullScreenButton->SetEnabled(IsWindowMaximized());
    // The running move goes first, so that two tweens never pull at the same frame.
    m_TransitionSequence.Kill();
    m_TransitionSequence =
        Tweens::Sequence(this)
            .Append(
                Tweens::LocalMove(*m_FrameAnchor, layout.framePosition, TRANSITION_DURATION).SetEase(kEase))
            .Join(Tweens::LocalMove(content, layout.contentPosition, TRANSITION_DURATION).SetEase(kEase))
            .Join(Tweens::Scale(content, layout.contentScale, TRANSITION_DURATION).SetEase(kEase))
            .AppendCallback(std::move(onComplete));
    // The frame's scale is not part of the sequence. It is given the same duration and easing, so
    // that both arrive together.
    m_FrameScaler->ScaleTo(layout.frameScale, TRANSITION_DURATION, kEase);
    AudioManager::Instance().PlaySFX(sound);
}

Vec3 PreviewWindow::RestingPosition() const {
    // Any mode but FINGER, including NONE before the first change, rests at the place for the
    // whole hand.
    return (m_CurrentMode == eWindowMode::FINGER ? m_FrameDigitViewAnchor : m_FrameExtremityViewAnchor)
        ->LocalPosition();
}

void PreviewWindow::SlideToRest() {
    // A large or moving window is left alone. MinimizeCompleted calls this again, so a change of
    // mode in the meantime is made up for then.
    if (m_CurrentState != eWindowState::IDLE_MIN)
        return;
    m_TransitionSequence.Kill();
    m_TransitionSequence = Tweens::LocalMove(*m_FrameAnchor, RestingPosition(), MODE_TRANSITION_DURATION)
                               .SetEase(Ease::InOutQuad);
}

void PreviewWindow::MinimizeCompleted() {
    // Set before SlideToRest, which would otherwise return without moving.
    m_CurrentState = eWindowState::IDLE_MIN;
    SlideToRest();
    m_ProgressFeedbackIcon->Object().SetActive(m_CurrentMode == eWindowMode::FINGER);
    // Skipped when a notification that came during the shrinking has shown already.
    if (std::exchange(m_UpdateFeedbackIconOnMinimize, false))
        DeliverFeedback();
    // Comes last, so listeners find the window at rest and the waiting feedback already handled.
    OnMinimizeCompleted();
}

void PreviewWindow::AllHeartsActivation(bool active) {
    for (const Ref<VeltoSprite>& heart : m_ProgressSprites)
        heart->Object().Parent()->SetActive(active);
}

void PreviewWindow::PlayPayoff() {
    m_MaxMinButton->SetEnabled(false);
    for (const Ref<VeltoSprite>& heart : m_ProgressSprites) {
        // Each heart is switched on whether or not it was given before, and ahead of its
        // particles, which are its children.
        heart->Object().SetActive(true);
        PlayParticlesOf(*heart);
    }
}

VeltoSprite& PreviewWindow::CurrentHeart() const {
    // The finger's number is the index, so the hearts must be in the order of eFingerType; at()
    // throws for a number past the end.
    return *m_ProgressSprites.at(static_cast<size_t>(m_HandController->CurrentNailType()));
}

void PreviewWindow::AnimateMaximizeAndHearts() {
    StartStoppableRoutine(*this, AnimateHeart());
}

Routine PreviewWindow::AnimateHeart() {
    // As long as the slide between modes takes, so the frame has reached its place beside the hand
    // before it grows. From the call to the start of shrinking it takes 0.75 + 0.5 + 1 + 0.5 =
    // 2.75 seconds.
    co_await Seconds{MODE_TRANSITION_DURATION};
    AllHeartsActivation(true);
    VeltoSprite& heart = CurrentHeart();
    Transform& transform = heart.GetTransform();
    if (ChallengeManager::Instance().CheckNailRequirementsMet(m_HandController->NailInstance(),
                                                              m_HandController->CurrentNailType())) {
        // Made transparent before it is switched on, so it does not flash up at full strength
        // while the window grows. For a nail that does not match, the heart is left as it is, but
        // the rest of the sequence still runs.
        heart.SetAlpha(0);
        transform.SetLocalScale(HEART_STARTING_SCALE);
        heart.Object().SetActive(true);
    }
    m_IsAnimatingHeart = true;
    Maximize();
    co_await Seconds{TRANSITION_DURATION};
    // Minimize was called during the wait and has already finished the heart, so neither the voice
    // nor the sound should follow.
    if (!m_IsAnimatingHeart)
        co_return;

    PlayHeartVO();
    AudioManager::Instance().PlaySFX(m_HeartPayoffSFX);
    // The sequence belongs to the heart, which is how Minimize finds it to kill it.
    Tweens::Sequence(heart)
        .Append(Tweens::Scale(transform, HEART_SMALLEST_SCALE, HEART_ANIMATION_TO_SMALLEST_DURATION))
        .Join(Tweens::Fade(heart, 1, HEART_ANIMATION_TO_SMALLEST_DURATION))
        .AppendCallback([&heart] { PlayParticlesOf(heart); })
        .Append(Tweens::Scale(transform, HEART_FINAL_SCALE, HEART_ANIMATION_TO_NORMAL_DURATION))
        .OnComplete({this, [this] {
                         // Cleared before Minimize, which would otherwise treat the finished
                         // animation as interrupted and play the particles a second time.
                         m_IsAnimatingHeart = false;
                         Minimize();
                     }});
}

void PreviewWindow::PlayHeartVO() const {
    const auto& challenge = ChallengeManager::Instance().CurrentChallenge();
    if (!challenge)
        return;
    const auto& nails = m_HandController->NailInstance();
    const int matched = challenge->NumberMatchThisRequirementsMet(nails);
    // During the first steps of the tutorial the praise counts the matched nails: 1 takes entry 0
    // and 5 takes entry 4. With none matched the index would be -1, so that case falls through to
    // the general lines below.
    if (FtuxStep() <= eFtuxStepsType::REWARD_PAYOFF && matched > 0)
        VOController::Play(FTUX_MATCHTHIS_PAYOFFS.at(matched - 1));
    else if (challenge->AllMatchThisRequirementsMet(nails))
        VOController::Play(VoiceOverData::DesignFlow_ClubDesign_Payoff);
    else
        VOController::Play(VoiceOverData::DesignFlow_HandView_FingerPayoffAll_RANDOM);
}

} // namespace plumette
