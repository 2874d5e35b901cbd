/*
 * Adds 1 to a saved total each time its timer completes a period, driven by UpdateRunner's
 * callback instead of a scene object. StartTimer and StopTimer hook and unhook that callback
 * together with the timer.
 */
#include "ads/timers/PlayTimeTracker.h"

#include "data/saving/SaveManager.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {

PlayTimeTracker::PlayTimeTracker(float seconds) : m_Timer(seconds, true) {
    m_Timer.m_OnDone.Add(this, &PlayTimeTracker::OnPeriodDone);
}

PlayTimeTracker::~PlayTimeTracker() {
    StopTimer();
}

void PlayTimeTracker::StartTimer() {
    // A second start must not throw away the part of the period already run.
    if (m_Timer.IsStarted())
        return;
    UpdateRunner::CreateInstance();
    UpdateRunner::UpdateCallback.AddOnce(this, &PlayTimeTracker::OnUpdate);
    m_Timer.Start();
}

void PlayTimeTracker::StopTimer() {
    UpdateRunner::UpdateCallback.Remove(this, &PlayTimeTracker::OnUpdate);
    m_Timer.Stop();
}

// A frame longer than the period still counts once.
void PlayTimeTracker::OnPeriodDone() {
    StopTimer();
    SaveManager& save = SaveManager::Instance();
    save.Save(TOTAL_PLAY_TIME_KEY, save.Load(TOTAL_PLAY_TIME_KEY, 0) + 1);
    StartTimer();
}

} // namespace plumette
