/*
 * Counts idle time on a design screen and holds back its opening and closing until the panels have
 * slid. The configured list says which timers exist and run, while a map built from it at start
 * holds the running timers. Each frame advances the enabled ones, and a timer that runs out calls
 * InactivityBehaviour with its name. Opening and closing share one path, which counts finished
 * panels and then hands over to the base view.
 */
#include "game/hands/views/InactivityView.h"

#include "base/TypeName.h"
#include "engine/scene/Fields.h"
#include "framework/core/Veltolog.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/PauseManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

/// A screen whose timer could not start over goes on without its hint, and the failure is reported.
void Restart(Timer& timer) {
    // Catching here also lets ResetAllInactivityTimers go on to the remaining timers after one
    // fails.
    try {
        timer.Restart();
    } catch (const std::exception& failure) {
        VeltoTelemetry::LogDebug("ResetInactivityTimer_ZQV-33",
                                 {{"ExceptionType", TypeName(typeid(failure))},
                                  {"ExceptionMessage", failure.what()},
                                  {"ExceptionStackTrace", Veltolog::CallStack()}});
    }
}

} // namespace

void InactivityView::InactivityTimerData::Describe(Fields<InactivityTimerData>& fields) {
    fields.Add("m_Name", &InactivityTimerData::Name)
        .Add("m_Time", &InactivityTimerData::Time)
        .Add("m_IsEnabled", &InactivityTimerData::IsEnabled);
}

void InactivityView::Describe(Fields<InactivityView>& fields) {
    fields.Inherit<View>()
        .Add("m_InactivityTimerData", &InactivityView::m_InactivityTimerData)
        .Add("m_UIPanels", &InactivityView::m_UIPanels)
        .Add("m_ShowPanels", &InactivityView::m_ShowPanels);
}

void InactivityView::OnCreate() {
    View::OnCreate();
    // Here rather than at the start, which may come after the first slide has begun.
    for (const auto& panel : m_UIPanels)
        panel->m_AnimationDuration = kUIPanelAnimationDuration;
}

void InactivityView::OnStart() {
    View::OnStart();
    for (const InactivityTimerData& data : m_InactivityTimerData) {
        // If a name is listed twice, the first entry's time wins: NAIL at 6 and then NAIL at 12
        // gives one timer of 6 seconds.
        const auto [entry, isNew] = m_InactivityTimers.try_emplace(data.Name, data.Time);
        if (!isNew)
            continue;
        entry->second.m_OnDone.Add(this, [this, name = data.Name] { InactivityBehaviour(name); });
        // Disabled timers are started too. They merely get no updates, so enabling one later needs
        // no further start.
        entry->second.Start();
    }
}

void InactivityView::OnFrame() {
    // Idle time stands still while the game is paused or another view is in front.
    if (PauseManager::Instance().IsPaused() || FlowManager::Instance().CurrentView() != this)
        return;
    for (const InactivityTimerData& data : m_InactivityTimerData) {
        // The lookup cannot fail once OnStart has run, since it made a timer for every name in the
        // list. A name added to the list later would throw here.
        if (data.IsEnabled)
            m_InactivityTimers.at(data.Name).Update();
    }
}

void InactivityView::EnableInactivityTimer(InactivityTimerName timerName, bool isEnabled) {
    for (InactivityTimerData& data : m_InactivityTimerData) {
        if (data.Name == timerName)
            data.IsEnabled = isEnabled;
    }
}

void InactivityView::ResetInactivityTimer(InactivityTimerName timerName) {
    if (const auto found = m_InactivityTimers.find(timerName); found != m_InactivityTimers.end())
        Restart(found->second);
}

void InactivityView::ResetAllInactivityTimers() {
    for (auto& [name, timer] : m_InactivityTimers)
        Restart(timer);
}

void InactivityView::SetNewTime(InactivityTimerName timerName, float seconds) {
    if (const auto found = m_InactivityTimers.find(timerName); found != m_InactivityTimers.end())
        found->second.SetStartTime(seconds);
}

void InactivityView::SlidePanels(bool hide) {
    if (!m_ShowPanels || m_UIPanels.empty()) {
        // With no panels to move, no slide would ever report its end, so the sequence goes on at
        // once. The calls name View explicitly because the virtual versions would lead straight
        // back here.
        hide ? View::StartClosingSequence() : View::StartOpeningSequence();
        return;
    }
    // Setting the count afresh drops whatever an interrupted slide still owed. With two panels it
    // goes from 2 to 1 to 0, and the last one continues the sequence.
    m_PanelsMoving = static_cast<int>(m_UIPanels.size());
    for (const auto& panel : m_UIPanels) {
        // A slide that this one cuts short reports its end too, so listen only once the new one runs.
        panel->PanelAnimationComplete.Clear();
        panel->Toggle(!hide);
        panel->PanelAnimationComplete.Add(this, [this, hide, panel] {
            // Each panel is counted once per slide, so a later toggle of the same panel cannot
            // lower the count again.
            panel->PanelAnimationComplete.RemoveAll(this);
            OnShowUIPanelComplete(hide);
        });
    }
}

void InactivityView::OnShowUIPanelComplete(bool isHidden) {
    if (--m_PanelsMoving == 0)
        OnAllPanelTransitionsComplete(isHidden);
}

void InactivityView::OnAllPanelTransitionsComplete(bool hidden) {
    // An override has to call this, or the view never finishes opening or closing.
    hidden ? View::StartClosingSequence() : View::StartOpeningSequence();
}

} // namespace plumette
