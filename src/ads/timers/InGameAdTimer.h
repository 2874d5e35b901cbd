#pragma once

#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

#include <array>

namespace plumette {

/// Shows an ad at "InGame" once "InGameAdSeconds" of the game's configuration have passed on the design
/// views, and holds the game paused while it is on screen. Off, and gone, when that value is not above 0.
class InGameAdTimer : public Component {
public:
    static constexpr std::string_view LOCATION = "InGame";
    static constexpr std::string_view OBJECT_NAME = "InGameAdTimer";
    static constexpr std::string_view SECONDS_KEY = "InGameAdSeconds";
    /// The views on which the ad may come.
    static constexpr std::array<std::string_view, 5> VIEW_NAMES = {
        "HandNailSelection", "NailPolishMode", "NailPatternMode", "NailCharacterMode", "NailStickerMode"};

    /// Made on first use; null once it has found itself off.
    static Ref<InGameAdTimer> Instance();
    /// Each time the hand view starts: counts on, or from the full time.
    static void ResumeTimer();

    float Seconds() const { return m_Seconds; }
    bool IsAttempting() const { return m_IsAttempting; }
    const Timer& GetTimer() const { return m_Timer; }

protected:
    void OnCreate() override;
    void OnFrame() override { m_Timer.Update(); }
    void OnDestroy() override;

private:
    void OnTimerDone();
    Routine WatchForAd();
    void OnAdResult();

    static inline Ref<InGameAdTimer> s_Instance;

    float m_Seconds = -1;
    Timer m_Timer;
    bool m_IsAttempting = false;
};

} // namespace plumette
