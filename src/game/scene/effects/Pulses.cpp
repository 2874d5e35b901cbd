/*
 * Throbs the scale of an object or the alpha of a material, both along the same cosine swell.
 * PulseObject keeps a whole run in m_Series, and OnFrame counts down its delay, then advances its
 * time until the phase passes the stop phase, where the run is reset and perhaps started over.
 * PulseAlpha leaves the timekeeping to its timer and reacts to its callbacks.
 */
#include "game/scene/effects/Pulses.h"

#include "engine/motion/ClipDriver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/pause/PauseManager.h"

#include <numbers>

namespace plumette {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Of a step: keeps a step's start that the summed frame times fall just short of from showing a frame late.
constexpr float kSlackSteps = 1e-3f;

/// From 0 up to 1 and back over one turn.
float Swell(float phase) {
    return (1 - std::cos(phase)) / 2;
}

} // namespace

void PulseObject::Describe(Fields<PulseObject>& fields) {
    using Self = PulseObject;
    fields.Add("m_Amplitude", &Self::m_Amplitude).Add("m_DelayBetweenPulses", &Self::m_DelayBetweenPulses);
    fields.Add("m_PulsesNumber", &Self::m_PulsesNumber).Add("m_PulseSpeed", &Self::m_PulseSpeed);
    fields.Add("m_IsRepeating", &Self::m_IsRepeating).Add("m_PulseOnAwake", &Self::m_PulseOnAwake);
    fields.Add("m_PulseOnAwakeDelayed", &Self::m_PulseOnAwakeDelayed).Add("m_RestStep", &Self::m_RestStep);
}

void PulseObject::Initialize(float amplitude, float delayBetweenPulses, int pulseNumber, float pulseSpeed,
                             bool isRepeating, bool startPulse, float initialDelay) {
    m_Amplitude = amplitude;
    m_DelayBetweenPulses = delayBetweenPulses;
    m_PulsesNumber = pulseNumber;
    m_PulseSpeed = pulseSpeed;
    m_IsRepeating = isRepeating;
    if (startPulse)
        StartPulse(initialDelay);
}

void PulseObject::StartPulse(float initialDelay) {
    // While a run is under way the current scale may be in the middle of a throb, so the rest
    // scale already stored is carried over instead of being read from the transform.
    m_Series = {.isPulsing = true,
                .delay = initialDelay,
                .stopPhase = m_PulsesNumber * kFullTurn,
                .restScale = IsPulsing() ? m_Series.restScale : GetTransform().LocalScale()};
}

void PulseObject::StopPulse(bool pulseBack) {
    if (pulseBack && m_Series.delay <= 0) {
        m_Series.pulseBack = true;
        // Rounds the phase up to the end of the current turn. At speed 10 after 1 second the phase
        // is 10, or 1.59 turns, so the run goes on to 2 turns, about 12.57.
        m_Series.stopPhase = std::ceil(m_PulseSpeed * m_Series.timer / kFullTurn) * kFullTurn;
        return;
    }
    m_Series = {.restScale = m_Series.restScale};
    if (m_Series.restScale)
        GetTransform().SetLocalScale(*m_Series.restScale);
}

void PulseObject::OnCreate() {
    // A run started before creation has stored its rest scale already.
    if (!IsPulsing())
        m_Series.restScale = GetTransform().LocalScale();
    if (m_PulseOnAwakeDelayed || m_PulseOnAwake)
        StartPulse(m_PulseOnAwakeDelayed ? m_DelayBetweenPulses : 0);
}

void PulseObject::OnFrame() {
    if (!IsPulsing() || PauseManager::Instance().IsPaused())
        return;
    if (m_Series.delay > 0) {
        m_Series.delay -= Time::Delta();
        return;
    }

    // Resting in steps, the scale shows the start of the step that the throb is in, and the frame loop is
    // woken for the next one.
    const float step = m_RestStep > 0 && ClipDriver::IsGameQuiet() ? m_RestStep : 0;
    // With steps of 0.1, a timer at 0.29995 gives 2.9995 steps; the slack lifts that over 3, so
    // 0.3 is shown and not 0.2.
    const float shown = step > 0 ? std::floor(m_Series.timer / step + kSlackSteps) * step : m_Series.timer;
    const float factor = Lerp(1.0f, m_Amplitude, Swell(shown * m_PulseSpeed));
    GetTransform().SetLocalScale(*m_Series.restScale * Vec3(factor, factor, 1));
    m_Series.timer += Time::Delta();
    if (step > 0)
        World::PaceIn(std::max(shown + step - m_Series.timer, 0.0f), true);
    if (m_Series.timer * m_PulseSpeed > m_Series.stopPhase) {
        // Read before StopPulse, which resets the whole series and with it the pulseBack flag.
        const bool repeats = m_IsRepeating && !m_Series.pulseBack;
        StopPulse(false);
        if (repeats)
            StartPulse(m_DelayBetweenPulses);
    }
}

void PulseAlpha::Describe(Fields<PulseAlpha>& fields) {
    using Self = PulseAlpha;
    fields.Add("m_Renderer", &Self::m_Renderer).Add("m_PulseNumber", &Self::m_PulseNumber);
    fields.Add("m_PulsePeriod", &Self::m_PulsePeriod);
    fields.Add("m_MinAlpha", &Self::m_MinAlpha).Add("m_MaxAlpha", &Self::m_MaxAlpha);
}

PulseAlpha::PulseAlpha() {
    m_Timer.SetIsHandlingPauseManager(true);
    m_Timer.m_OnUpdate.Add(this, &PulseAlpha::OnTimerUpdate);
    m_Timer.m_OnDone.Add(this, &PulseAlpha::OnTimerDone);
}

void PulseAlpha::OnTimerUpdate() {
    Material& material = *m_Renderer->GetMaterial();
    const float alpha = Lerp(Clamp01(m_MinAlpha), Clamp01(m_MaxAlpha), Swell(m_Timer.Ratio() * kFullTurn));
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

void PulseAlpha::OnTimerDone() {
    // The count is compared before it goes up: with m_PulseNumber at 2, the counts 0 and 1 restart
    // the timer and 2 ends the run, which makes three pulses. A negative number skips the
    // counting.
    if (m_PulseNumber >= 0 && m_CurrentPulseNumber++ >= m_PulseNumber)
        m_CurrentPulseNumber = 0;
    else
        m_Timer.Restart();
}

} // namespace plumette
