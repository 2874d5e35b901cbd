#pragma once

#include "base/Event.h"
#include "toolkit/timing/Timer.h"

#include <memory>

namespace plumette {

class AdStatusListener;

/// Keeps an ad ready for "TimedAd": after each ad that closes it waits the configured interval, then
/// preloads, again every interval, until a preload succeeds. Nothing shows that ad.
namespace TimedAdService {

inline constexpr std::string_view LOCATION = "TimedAd";

/// One pending preload.
class TimedAd : public Tracked {
public:
    TimedAd(std::string location, float seconds);
    ~TimedAd();

    const std::string& Location() const { return m_Location; }
    float TimeLeft() const { return m_Timer.TimeLeft(); }

private:
    void OnUpdate() { m_Timer.Update(); }
    void OnTimerDone();

    std::string m_Location;
    Timer m_Timer;
};

/// Run whenever every listed service has become ready; a second call changes nothing.
void Init();
/// Null while no timed ad is pending.
const TimedAd* PendingTimedAd();

/// With the location; nothing in the game listens.
Event<const std::string&>& TimedAdReady();

} // namespace TimedAdService
} // namespace plumette
