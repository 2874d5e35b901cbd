/*
 * Counts a span down by one frame's delta per Update, raising m_OnUpdate on the way and both done
 * events at the end.
 */
#include "toolkit/timing/Timer.h"

#include "base/Math.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/pause/PauseManager.h"

namespace plumette {

void Timer::Start() {
    Reset();
    m_IsStarted = true;
}

void Timer::Start(float time) {
    m_StartTime = time;
    Start();
}

void Timer::Stop() {
    m_IsStarted = false;
    m_IsDone = false;
    m_TimeLeft = m_StartTime;
}

void Timer::Resume() {
    m_IsPaused = false;
    if (!m_IsStarted)
        Start();
}

void Timer::Reset() {
    Stop();
    m_IsPaused = false;
    m_DoneTimeOver = 0;
}

void Timer::Update() {
    if (!m_IsStarted || m_IsPaused || (m_IsHandlingPauseManager && PauseManager::Instance().IsPaused()))
        return;
    m_TimeLeft -= DeltaTime();
    if (m_TimeLeft > 0) {
        World::WakeIn(m_TimeLeft, !m_UseUnscaledTime);
        m_OnUpdate();
        return;
    }
    // With 0.2 left, a tick of 0.5 gives -0.3, so the overshoot is kept as 0.3 and the time left
    // becomes 0. All state is settled before the events, so that a listener can start the timer
    // again.
    m_DoneTimeOver = -std::exchange(m_TimeLeft, 0.0f);
    m_IsStarted = false;
    m_IsDone = true;

    // A listener may discard the timer.
    const Ref<Timer> self = this;
    m_OnDone();
    if (self)
        m_OnTimerDone(*this);
}

float Timer::Ratio() const {
    // A zero length counts as done and is never divided by.
    return m_StartTime == 0 ? 1 : Clamp01(1 - m_TimeLeft / m_StartTime);
}

float Timer::DeltaTime() const {
    return m_UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

} // namespace plumette
