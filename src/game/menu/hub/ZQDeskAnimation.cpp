/*
 * Runs the desk and photo greetings as chains of animation clips, where the end of one clip starts
 * the next. PlaySequence stores the callbacks and the rest time and plays the first clip; from
 * then on the animator's notifications drive OnClipEnded. Each chain goes through a wave, where
 * the loop callback fires, and back to idle. There it either reports completion or waits and
 * starts again, depending on the rest time.
 */
#include "game/menu/hub/ZQDeskAnimation.h"

#include "engine/scene/Random.h"
#include "framework/extensions/SceneExtensions.h"
#include "media/audio/AudioManager.h"
#include "toolkit/timing/DelayCall.h"
#include "ui/widgets/UIButton.h"

#include <array>

namespace plumette {

namespace {

constexpr const char* ZQ_PHOTO_WAVE_ANIM = "PhotostepWaveIdle";
constexpr const char* ZQ_PHOTO_END_ANIM = "PhotostepWaveToBasic";
constexpr const char* ZQ_IDLE_ANIM = "DeskBasicIdle";
constexpr const char* ZQ_DESK_IN_ANIM = "DeskIn";
constexpr const char* ZQ_DESK_START_ANIM = "DeskBasicToWave";
constexpr const char* ZQ_DESK_WAVE_ANIM = "DeskWaveIdle";
constexpr const char* ZQ_DESK_END_ANIM = "DeskWaveToBasic";
constexpr const char* ZQ_DESK_TAP_ANIM = "Tap";
// Picked from when waving starts from idle: the first leads into the full wave, the second is a
// single gesture that goes straight back to idle.
constexpr std::array RANDOM_TAP_ANIMATIONS{ZQ_DESK_START_ANIM, ZQ_DESK_TAP_ANIM};

constexpr const char* ZQ_APPEAR_SFX = "ZQVS_MM_ZQUp";
constexpr const char* ZQ_WAVE_SFX = "Plumette_Wave";
constexpr float DESK_IN_SFX_DELAY = 0.35f;

void PlayGreeting() {
    AudioManager::Instance().PlaySFX(ZQ_WAVE_SFX);
}

} // namespace

void ZQDeskAnimation::Describe(Fields<ZQDeskAnimation>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_DeskWaveButton", &ZQDeskAnimation::m_DeskWaveButton);
    fields.Add("m_ZQAnimator", &ZQDeskAnimation::m_ZQAnimator);
}

void ZQDeskAnimation::Initialize(std::string_view layer) {
    Activate();
    // Without this no clip end would be reported and every chain would stop after its first clip.
    m_ZQAnimator->RegisterObserver(this);
    if (layer != DEFAULT_LAYER)
        ChangeLayersRecursively(m_ZQAnimator->Object(), layer);
    if (m_DeskWaveButton)
        m_DeskWaveButton->ButtonFiredResponse.AddOnce(this, &ZQDeskAnimation::StartDeskZQWave);
}

void ZQDeskAnimation::Play(std::string clip, AnimationParameters parameters) {
    if (m_ZQAnimator)
        m_ZQAnimator->Play(std::move(clip), std::move(parameters));
}

void ZQDeskAnimation::PlayIdle() {
    Activate();
    // Looped, so that idle lasts until another clip is played.
    Play(ZQ_IDLE_ANIM, {.wrapMode = WrapMode::Loop});
}

void ZQDeskAnimation::PlayDeskInSequence(float restSeconds, Callback<> onLoopCompleted,
                                         Callback<> onSequenceCompleted) {
    AudioManager::Instance().PlaySFX(ZQ_APPEAR_SFX);
    PlaySequence(ZQ_DESK_IN_ANIM, restSeconds, std::move(onLoopCompleted), std::move(onSequenceCompleted));
}

void ZQDeskAnimation::PlaySequence(std::string firstClip, float restSeconds, Callback<> onLoopCompleted,
                                   Callback<> onSequenceCompleted) {
    Activate();
    // The time and both callbacks are set before the clip starts, because the handlers of later
    // clip ends read them.
    m_InBetweenSequenceTime = restSeconds;
    m_OnLoopCompleted = std::move(onLoopCompleted);
    m_OnSequenceCompleted = std::move(onSequenceCompleted);
    Play(std::move(firstClip));
}

void ZQDeskAnimation::StartDeskZQWave() {
    // Serves both the button and the rest timer. A tap or a timer that comes in the middle of
    // another clip is ignored, so a running chain is not broken off.
    if (m_ZQAnimator->CurrentAnimation() == ZQ_IDLE_ANIM)
        Play(Random::Pick(RANDOM_TAP_ANIMATIONS));
}

void ZQDeskAnimation::OnNotify(ISubject& subject, const Value& args) {
    const auto notification = args.TryGet<sNotification>();
    // Other subjects and other notifications are passed over. The clip's name is read from the
    // last of the notification's arguments.
    if (&subject == m_ZQAnimator.Get() && notification &&
        notification->Key == VeltoAnimator::kOnAnimationEnded)
        OnClipEnded(notification->args->back().ToString());
}

// The desk chain runs DeskIn, DeskBasicToWave, DeskWaveIdle, DeskWaveToBasic and then idle; the
// photo chain has the same shape after its start clip. A clip with no branch here ends without a
// successor.
void ZQDeskAnimation::OnClipEnded(std::string_view clip) {
    if (clip == ZQ_DESK_IN_ANIM) {
        // The greeting sounds 0.35 seconds into the clip that follows. It is tied to DeskIn, so a
        // wave started from idle has no greeting sound.
        DelayCall::BySeconds(DESK_IN_SFX_DELAY, {this, &PlayGreeting});
        Play(ZQ_DESK_START_ANIM);
    } else if (clip == ZQ_DESK_START_ANIM) {
        Play(ZQ_DESK_WAVE_ANIM);
    } else if (clip == ZQ_DESK_WAVE_ANIM) {
        EndLoop(ZQ_DESK_END_ANIM);
    } else if (clip == ZQ_DESK_END_ANIM) {
        EndSequence({this, &ZQDeskAnimation::StartDeskZQWave});
    } else if (clip == ZQ_PHOTO_START_ANIM) {
        PlayGreeting();
        Play(ZQ_PHOTO_WAVE_ANIM);
    } else if (clip == ZQ_PHOTO_WAVE_ANIM) {
        EndLoop(ZQ_PHOTO_END_ANIM);
    } else if (clip == ZQ_PHOTO_END_ANIM) {
        EndSequence({this, &ZQDeskAnimation::StartPhotoZQWave});
    } else if (clip == ZQ_DESK_TAP_ANIM) {
        PlayIdle();
    }
}

void ZQDeskAnimation::EndLoop(std::string endClip) {
    Play(std::move(endClip));
    // The callback is taken out before it is called, so it runs once and may itself set a new one.
    // The end clip is already playing by then.
    std::exchange(m_OnLoopCompleted, nullptr)();
}

// With a rest time of 0 the completion callback runs at once. With 5, idle plays for five seconds
// and then repeat runs, and the completion callback is not called.
void ZQDeskAnimation::EndSequence(Callback<> repeat) {
    // Idle has to be the current clip before the timer runs out, since StartDeskZQWave does
    // nothing otherwise.
    PlayIdle();
    if (m_InBetweenSequenceTime <= 0)
        return std::exchange(m_OnSequenceCompleted, nullptr)();
    // Handlers would pile up without this, and the second rest would call repeat twice.
    m_ZQIdleTimer.m_OnDone.Clear();
    m_ZQIdleTimer.m_OnDone.Add(std::move(repeat));
    m_ZQIdleTimer.Start(m_InBetweenSequenceTime);
}

} // namespace plumette
