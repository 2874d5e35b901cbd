#pragma once

#include "base/Event.h"

namespace plumette {

/// A countdown in seconds that its owner advances once per frame.
class Timer : public Tracked {
public:
    explicit Timer(float time = 0, bool useUnscaledTime = false)
        : m_StartTime(time), m_TimeLeft(time), m_UseUnscaledTime(useUnscaledTime) {}

    void Start();
    void Start(float time);
    void Restart() { Start(); }
    void Stop();
    void Pause() { m_IsPaused = true; }
    /// Starts a timer that is not counting.
    void Resume();
    void Reset();
    void Update();

    bool IsStarted() const { return m_IsStarted; }
    bool IsPaused() const { return m_IsPaused; }
    bool IsDone() const { return m_IsDone; }
    float TimeLeft() const { return m_TimeLeft; }
    float TimeSpent() const { return m_StartTime - m_TimeLeft; }
    /// From 0 at the start to 1 when done.
    float Ratio() const;
    /// By how much the last tick overshot zero.
    float DoneTimeOver() const { return m_DoneTimeOver; }
    virtual float DeltaTime() const;

    float StartTime() const { return m_StartTime; }
    /// Leaves the time left as it is.
    void SetStartTime(float time) { m_StartTime = time; }
    /// Whether it stands still while the game is paused.
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool handling) { m_IsHandlingPauseManager = handling; }

    Event<> m_OnDone;
    /// After m_OnDone.
    Event<Timer&> m_OnTimerDone;
    /// On each tick but the last.
    Event<> m_OnUpdate;

private:
    float m_StartTime;
    float m_TimeLeft;
    float m_DoneTimeOver = 0;
    bool m_UseUnscaledTime;
    bool m_IsStarted = false;
    bool m_IsPaused = false;
    bool m_IsDone = false;
    bool m_IsHandlingPauseManager = false;
};

} // namespace plumette
