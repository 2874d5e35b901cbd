#pragma once

#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class Renderer;

/// Throbs a few times, rests, and repeats, to draw the eye.
class PulseObject : public Component {
public:
    static void Describe(Fields<PulseObject>& fields);

    void Initialize(float amplitude, float delayBetweenPulses, int pulseNumber, float pulseSpeed,
                    bool isRepeating, bool startPulse = true, float initialDelay = 0);
    void StartPulse(float initialDelay = 0);
    void StartPulse(std::same_as<bool> auto isRepeating, float initialDelay = 0) {
        m_IsRepeating = isRepeating;
        StartPulse(initialDelay);
    }
    /// With `pulseBack`, a throb that is under way finishes first.
    void StopPulse(bool pulseBack = true);
    bool IsPulsing() const { return m_Series.isPulsing; }

    /// Makes a copy of this object throb in step with it.
    void Clone(PulseObject& newPulseObject) const { newPulseObject.m_Series = m_Series; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Series {
        bool isPulsing = false, pulseBack = false;
        float delay = 0, timer = 0, stopPhase = 0;
        std::optional<Vec3> restScale;
    };

    float m_Amplitude = 1.2f, m_DelayBetweenPulses = 5;
    int m_PulsesNumber = 3;
    /// Radians per second; a throb is one turn.
    float m_PulseSpeed = 10;
    /// Once the game is quiet (`ClipDriver::IsGameQuiet`), the scale moves on only in steps this long, for
    /// a throb that stays as smooth to the eye at that rate; 0 moves it in every frame.
    float m_RestStep = 0;
    bool m_IsRepeating = true, m_PulseOnAwake = false, m_PulseOnAwakeDelayed = false;
    Series m_Series;
};

/// Makes the alpha of a renderer's material breathe.
class PulseAlpha : public Component {
public:
    static void Describe(Fields<PulseAlpha>& fields);

    PulseAlpha();

    void StartPulse() { m_Timer.Start(m_PulsePeriod); }

protected:
    void OnFrame() override { m_Timer.Update(); }

private:
    void OnTimerUpdate();
    void OnTimerDone();

    Ref<Renderer> m_Renderer;
    /// The pulses after the first; negative for ever.
    int m_PulseNumber = 0;
    float m_PulsePeriod = 0, m_MinAlpha = 0, m_MaxAlpha = 0;

    Timer m_Timer;
    int m_CurrentPulseNumber = 0;
};

} // namespace plumette
