#pragma once

#include "framework/core/Observer.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

/// Fades the material of its renderer in, notifies its observers at full opacity, fades out and
/// deactivates its object. The owner activates the object before `Restart`.
class PayoffFlash : public SubjectObserver {
public:
    static void Describe(Fields<PayoffFlash>& fields);

    PayoffFlash();

    void Restart();
    void Stop();
    float PreFadeTime() const { return m_PreFadeTime; }

protected:
    void OnFrame() override { m_Timer.Update(); }

private:
    void ShowAlpha();
    void OnTimerDone();

    float m_PreFadeTime = 0, m_PostFadeTime = 0;
    Timer m_Timer;
    bool m_PreFlashState = false;
};

} // namespace plumette
