#pragma once

#include "toolkit/timing/Timer.h"

namespace plumette {

/// Counts the periods that the app has run, whatever the game's pause, under "TotalPlayTime".
/// The ad rules read that count as whole minutes before the first ad.
class PlayTimeTracker : public Tracked {
public:
    static constexpr std::string_view TOTAL_PLAY_TIME_KEY = "TotalPlayTime";

    explicit PlayTimeTracker(float seconds);
    PlayTimeTracker(const PlayTimeTracker&) = delete;
    ~PlayTimeTracker();

    void StartTimer();
    void StopTimer();
    bool IsRunning() const { return m_Timer.IsStarted(); }

private:
    void OnUpdate() { m_Timer.Update(); }
    void OnPeriodDone();

    Timer m_Timer;
};

} // namespace plumette
