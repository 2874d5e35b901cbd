#pragma once

#include "base/Enum.h"
#include "framework/flow/View.h"
#include "toolkit/timing/Timer.h"

#include <map>
#include <vector>

namespace plumette {

class UIPanel;

/// Scenes name their timers by these spellings.
BOOST_DEFINE_ENUM_CLASS(InactivityTimerName, NEXT_BUTTON, FINALIZE_BUTTON, NAIL, VO_NAIL, NAIL_ACTIVITY,
                        COLOR_WHEEL_PULSE, PATTERN_COLOR_WHEEL_TICKER, SCALE_SLIDER_PULSE,
                        PREVIEW_WINDOW_PROMPT_VO, PHOTO_TAKE_PICTURE_BUTTON_PULSE,
                        PHOTO_ACEEPT_PICTURE_BUTTON_PULSE)

/// Base of the design screens. It calls the screen back when the child has been idle, and counts as opened or
/// closed only once its panels have slid in or out.
///
///     m_InactivityTimerData: [{m_Name: NAIL, m_Time: 6}, {m_Name: VO_NAIL, m_Time: 12, m_IsEnabled: false}]
///     m_UIPanels: [./HomePanel, ./Tray]
class InactivityView : public View {
public:
    struct InactivityTimerData {
        static void Describe(Fields<InactivityTimerData>& fields);

        InactivityTimerName Name{};
        /// In seconds.
        float Time = 0;
        bool IsEnabled = true;
    };

    static constexpr float kUIPanelAnimationDuration = 0.25f;

    static void Describe(Fields<InactivityView>& fields);

    // A name that the screen has no timer for is ignored.
    /// A disabled timer keeps the time that it has left.
    void EnableInactivityTimer(InactivityTimerName timerName, bool isEnabled);
    void ResetInactivityTimer(InactivityTimerName timerName);
    void ResetAllInactivityTimers();
    /// Holds from the timer's next restart.
    void SetNewTime(InactivityTimerName timerName, float seconds);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StartOpeningSequence() override { ShowUIPanels(); }
    void StartClosingSequence() override { HideUIPanels(); }

    /// A timer has run out. The base starts it again, so overrides call it first.
    virtual void InactivityBehaviour(InactivityTimerName timerName) { ResetInactivityTimer(timerName); }
    /// Goes on with the closing when `hidden`, else with the opening.
    virtual void OnAllPanelTransitionsComplete(bool hidden);
    void ShowUIPanels() { SlidePanels(false); }
    virtual void HideUIPanels() { SlidePanels(true); }

    std::vector<Ref<UIPanel>> m_UIPanels;
    /// While false, the opening and the closing leave the panels where they are.
    bool m_ShowPanels = true;

private:
    void SlidePanels(bool hide);
    void OnShowUIPanelComplete(bool isHidden);

    std::vector<InactivityTimerData> m_InactivityTimerData;
    std::map<InactivityTimerName, Timer> m_InactivityTimers;
    /// The panels that the opening or the closing still waits for.
    int m_PanelsMoving = 0;
};

} // namespace plumette
