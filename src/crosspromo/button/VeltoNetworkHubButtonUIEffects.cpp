/*
 * Drives the button's entrance and its icon swap with clip routines, scale tweens or per-frame
 * material changes. A transition begins in StartEffect and calls ChangeIcon, which asks the
 * effect's own CanSwitchIcon and then sets SWITCH_ICON on the button found in OnCreate. The
 * balloon and the wave time the swap by waiting, while the other effects test their current scale
 * or lerp value. Waits, tweens and frame steps share one choice of clock, read from the manager.
 */
#include "crosspromo/button/VeltoNetworkHubButtonUIEffects.h"

#include "crosspromo/button/VeltoNetworkHubButton.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/core/Veltolog.h"

namespace plumette {

namespace {

using eStatus = VeltoNetworkHubButtonService::eVeltoNetworkHubButtonStatus;

// The clamp matters to the frame loops below, whose last step usually overshoots: from 0 to 2 with
// t at 1.1 gives 2, not 2.2.
float ClampedLerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

// The base.

void VeltoNetworkHubButtonUIEffect::OnCreate() {
    // The button has to sit on the same object. Without it the error is logged and the reference
    // stays empty, which ChangeIcon checks for.
    m_VeltoNetworkHubButton = GetComponent<VeltoNetworkHubButton>();
    if (!m_VeltoNetworkHubButton)
        Veltolog::LogException("Cannot find component");
}

void VeltoNetworkHubButtonUIEffect::OnDestroy() {
    // Completion callbacks of the tweens capture this, so a tween must not outlive its effect.
    m_CurrentTween.Kill();
    m_CurrentTween = {};
}

void VeltoNetworkHubButtonUIEffect::StopEffect(bool stopAnimation) {
    if (stopAnimation) {
        m_CurrentTween.Kill();
        m_CurrentTween = {};
    }
}

void VeltoNetworkHubButtonUIEffect::ChangeIcon() {
    if (CanSwitchIcon() && m_VeltoNetworkHubButton)
        m_VeltoNetworkHubButton->SetCurrentStatus(eStatus::SWITCH_ICON);
}

bool VeltoNetworkHubButtonUIEffect::UseUnscaledTime() const {
    // Instance() makes the manager on first use, so the null test comes first: asking for the
    // clock must not create one. With no manager, scaled time is used.
    return !VeltoNetworkHubButtonManager::IsInstanceNull() &&
           VeltoNetworkHubButtonManager::Instance().UseUnscaledTime();
}

Wait VeltoNetworkHubButtonUIEffect::WaitFor(float seconds) const {
    return UseUnscaledTime() ? Wait(UnscaledSeconds{seconds}) : Wait(Seconds{seconds});
}

float VeltoNetworkHubButtonUIEffect::FrameSeconds() const {
    return UseUnscaledTime() ? Time::UnscaledDelta() : Time::Delta();
}

// The balloon.

void VeltoNetworkHubButtonUIBlurbBalloon::Describe(Fields<VeltoNetworkHubButtonUIBlurbBalloon>& fields) {
    fields.Add("m_Animation", &VeltoNetworkHubButtonUIBlurbBalloon::m_Animation);
}

float VeltoNetworkHubButtonUIBlurbBalloon::Length(std::string_view clip) const {
    return m_Animation->ClipLength(clip);
}

void VeltoNetworkHubButtonUIBlurbBalloon::PlaySlideEffect() {
    StartRoutine(SlideIn());
}

Routine VeltoNetworkHubButtonUIBlurbBalloon::SlideIn() {
    m_Animation->Play("In");
    // The two waits add up: with an "In" clip of 1 s, "Idle_01" starts at 1.75 s.
    co_await WaitFor(0.75f);
    co_await WaitFor(Length("In"));
    m_Animation->Play("Idle_01");
    co_await WaitFor(Length("Idle_01"));
    m_Animation->Play("Idle_02");
}

void VeltoNetworkHubButtonUIBlurbBalloon::StartEffect() {
    // Also ends a SlideIn still under way, whose later Play calls would otherwise cut into the
    // transition.
    StopAllRoutines();
    StartRoutine(Transition());
}

Routine VeltoNetworkHubButtonUIBlurbBalloon::Transition() {
    co_await WaitFor(2);
    ChangeIcon();
    m_Animation->Play("Idle_01");
    co_await WaitFor(Length("Idle_01"));
    m_Animation->Play("Idle_02");
    co_await WaitFor(Length("Idle_02"));
}

void VeltoNetworkHubButtonUIBlurbBalloon::StopEffect(bool stopAnimation) {
    // False lets the balloon leave with its "Out" clip; true kills the tween and halts the clip at
    // once.
    if (!stopAnimation) {
        m_Animation->Play("Out");
        return;
    }
    VeltoNetworkHubButtonUIEffect::StopEffect(true);
    m_Animation->Stop();
}

// The wave.

void VeltoNetworkHubButtonUIBlurbWave::Describe(Fields<VeltoNetworkHubButtonUIBlurbWave>& fields) {
    fields.Add("m_Animation", &VeltoNetworkHubButtonUIBlurbWave::m_Animation)
        .Add("m_IntroSparkles", &VeltoNetworkHubButtonUIBlurbWave::m_IntroSparkles);
}

float VeltoNetworkHubButtonUIBlurbWave::Length(std::string_view clip) const {
    return m_Animation->ClipLength(clip);
}

void VeltoNetworkHubButtonUIBlurbWave::PlaySlideEffect() {
    StartRoutine(SlideIn());
}

Routine VeltoNetworkHubButtonUIBlurbWave::SlideIn() {
    m_Animation->Play("In");
    co_await WaitFor(0.75f);
    if (m_IntroSparkles)
        m_IntroSparkles->Stop();
    co_await WaitFor(Length("In"));
    m_Animation->Play("Still");
    co_await WaitFor(1.5f);
    m_Animation->Play("Idle_02");
}

void VeltoNetworkHubButtonUIBlurbWave::StartEffect() {
    // Restarts the transition alone, through its handle; unlike in the balloon, a running SlideIn
    // is not cancelled.
    m_Transition.Stop();
    m_Transition = StartRoutine(Transition());
}

Routine VeltoNetworkHubButtonUIBlurbWave::Transition() {
    constexpr float kSwitchSeconds = 0.5f;
    m_Animation->Play("ChangeIcons");
    co_await WaitFor(kSwitchSeconds);
    ChangeIcon();
    // Waits out the rest of the clip, so "ChangeIcons" must last at least 0.5 s. A clip of 1.25 s
    // swaps the icon at 0.5 s, goes to "Still" at 1.25 s and to "Idle_02" at 2.75 s.
    co_await WaitFor(Length("ChangeIcons") - kSwitchSeconds);
    m_Animation->Play("Still");
    co_await WaitFor(1.5f);
    m_Animation->Play("Idle_02");
}

void VeltoNetworkHubButtonUIBlurbWave::StopEffect(bool stopAnimation) {
    if (!stopAnimation) {
        m_Animation->Play("Out");
        return;
    }
    VeltoNetworkHubButtonUIEffect::StopEffect(true);
    m_Animation->Stop();
    if (m_IntroSparkles)
        m_IntroSparkles->Stop();
}

// The spinner and the punch.

void VeltoNetworkHubButtonUISpinner::Describe(Fields<VeltoNetworkHubButtonUISpinner>& fields) {
    fields.Add("m_SpinScaleThreshold", &VeltoNetworkHubButtonUISpinner::m_SpinScaleThreshold)
        .Add("m_Duration", &VeltoNetworkHubButtonUISpinner::m_Duration);
}

void VeltoNetworkHubButtonUISpinner::OnCreate() {
    VeltoNetworkHubButtonUIEffect::OnCreate();
    // The scale at creation counts as the rest size, so a button laid out at another scale than 1
    // still returns to its own.
    m_RestScale = GetTransform().LocalScale();
    m_TragetScale = m_RestScale;
}

void VeltoNetworkHubButtonUISpinner::ScaleTo(Vec3 scale, Callback<> onComplete) {
    m_TragetScale = scale;
    // Holds the newest leg of the chain, which is the one OnDestroy kills. An empty onComplete
    // ends the chain.
    m_CurrentTween = Tweens::Scale(GetTransform(), scale, m_Duration).SetUnscaledTime(UseUnscaledTime());
    if (onComplete)
        m_CurrentTween.OnComplete(std::move(onComplete));
}

void VeltoNetworkHubButtonUISpinner::StartEffect() {
    // Only x shrinks, which gives the edge-on look. With the default fields and a rest scale of 1,
    // x goes from 1 to 0.15 in 0.1 s, the icon swaps, and x returns to 1 in another 0.1 s.
    ScaleTo({m_SpinScaleThreshold, m_RestScale.y, m_RestScale.z}, {this, [this] {
                                                                       ChangeIcon();
                                                                       ScaleTo(m_RestScale, {});
                                                                   }});
    m_IsSpinning = true;
}

// A pass uses up the spin: the flag drops, so each StartEffect yields at most one swap, and only
// while x is at or below the threshold.
bool VeltoNetworkHubButtonUISpinner::CanSwitchIcon() {
    if (!m_IsSpinning || GetTransform().LocalScale().x > m_SpinScaleThreshold)
        return false;
    m_IsSpinning = false;
    return true;
}

void VeltoNetworkHubButtonUISpinner::StopEffect(bool /*stopAnimation*/) {
    GetTransform().SetLocalScale(m_RestScale);
    m_IsSpinning = false;
}

void VeltoNetworkHubButtonUIPunchScale::Describe(Fields<VeltoNetworkHubButtonUIPunchScale>& fields) {
    // Brings in the threshold and duration, which the punch uses as well.
    fields.Inherit<VeltoNetworkHubButtonUISpinner>();
    fields.Add("m_MaxScaleUp", &VeltoNetworkHubButtonUIPunchScale::m_MaxScaleUp);
}

void VeltoNetworkHubButtonUIPunchScale::StartEffect() {
    // Scales all three axes in three legs: with the defaults and a rest scale of 1, down to 0.15,
    // up to 1.3, then back to 1, each taking 0.1 s.
    ScaleTo(Vec3(m_SpinScaleThreshold),
            {this, [this] {
                 ScaleTo(m_RestScale + Vec3(m_MaxScaleUp), {this, [this] { ScaleTo(m_RestScale, {}); }});
                 ChangeIcon();
             }});
    m_IsSpinning = true;
}

// The shine.

void VeltoNetworkHubButtonUIShine::Describe(Fields<VeltoNetworkHubButtonUIShine>& fields) {
    fields.Add("m_Renderer", &VeltoNetworkHubButtonUIShine::m_Renderer)
        .Add("m_ShiningTime", &VeltoNetworkHubButtonUIShine::m_ShiningTime);
}

void VeltoNetworkHubButtonUIShine::StartEffect() {
    // A sweep in progress is left to finish; Shine lowers the flag at its end, which lets the next
    // one start.
    if (m_IsShinning)
        return;
    m_IsShinning = true;
    StopAllRoutines();
    StartRoutine(Shine());
}

Routine VeltoNetworkHubButtonUIShine::Shine() {
    float t = 0;
    const float speed = 1 / m_ShiningTime;
    // Clears the 2 left by the last sweep. Otherwise a long first frame would take that as its
    // previous value, and CanSwitchIcon would miss the step over its window.
    m_ShineLerp = 0;
    m_PreviousShineLerp = 0;
    // With no renderer the loop is skipped, so the flag drops at once and no swap is asked for.
    while (m_Renderer && t <= m_ShiningTime) {
        t += FrameSeconds();
        m_PreviousShineLerp = m_ShineLerp;
        m_ShineLerp = ClampedLerp(0, 2, t * speed);
        m_Renderer->GetMaterial()->SetFloat("_ShineLocation", m_ShineLerp);
        ChangeIcon();
        co_await NextFrame{};
    }
    m_IsShinning = false;
}

// The sweep runs from 0 to 2, so at the default 0.5 s the window lies between 0.275 s and 0.3 s.
// Frames of 0.125 s give 0.5, 1.0 and 1.5: none falls inside, but the step from 1.0 to 1.5 crosses
// the window and passes.
bool VeltoNetworkHubButtonUIShine::CanSwitchIcon() {
    constexpr float kFrom = 1.1f;
    constexpr float kTo = 1.2f;
    const bool inWindow = m_ShineLerp >= kFrom && m_ShineLerp <= kTo;
    // A long frame may step over the whole window; the switch must not be lost with it.
    const bool steppedOver = m_PreviousShineLerp < kFrom && m_ShineLerp > kTo;
    return inWindow || steppedOver;
}

// The sparkle.

void VeltoNetworkHubButtonUISparkle::Describe(Fields<VeltoNetworkHubButtonUISparkle>& fields) {
    fields.Add("m_Renderer", &VeltoNetworkHubButtonUISparkle::m_Renderer)
        .Add("m_ShiningTime", &VeltoNetworkHubButtonUISparkle::m_ShiningTime)
        .Add("m_Sparkles", &VeltoNetworkHubButtonUISparkle::m_Sparkles);
}

void VeltoNetworkHubButtonUISparkle::StartEffect() {
    StopAllRoutines();
    StartRoutine(Flash());
}

Routine VeltoNetworkHubButtonUISparkle::Flash() {
    float t = 0;
    const float speed = 1 / m_ShiningTime;
    // The time is tested before the step, so the last pass goes beyond m_ShiningTime and reaches
    // full brightness. Without a renderer the loop still runs and the icon still changes.
    while (t <= m_ShiningTime) {
        t += FrameSeconds();
        m_ShineLerp = ClampedLerp(0, 0.7f, t * speed);
        if (m_Renderer)
            m_Renderer->GetMaterial()->SetFloat("_FlashAmount", m_ShineLerp);
        ChangeIcon();
        if (m_Sparkles)
            m_Sparkles->Play();
        co_await NextFrame{};
    }
    // Here t is past m_ShiningTime, so the clamp yields 0: the flash drops in one step, and
    // CanSwitchIcon fails until the next flash.
    m_ShineLerp = ClampedLerp(0.7f, 0, t * speed);
    if (m_Renderer)
        m_Renderer->GetMaterial()->SetFloat("_FlashAmount", m_ShineLerp);
}

bool VeltoNetworkHubButtonUISparkle::CanSwitchIcon() {
    // The top of the range is also where the clamp holds the value, so a long frame cannot jump
    // past it. At the default 0.5 s the window opens at about 0.43 s.
    return m_ShineLerp >= 0.6f && m_ShineLerp <= 0.7f;
}

} // namespace plumette
