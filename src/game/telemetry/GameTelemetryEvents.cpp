/*
 * Fills in the last parameters of the game's telemetry events and sends them. Timed events add up
 * frame time through a callback on UpdateRunner while their clock runs, and read the sum when they
 * are logged. Parameters stay on an event after sending unless its LogEvent clears them, so an
 * event that is logged again carries the earlier ones along.
 */
#include "game/telemetry/GameTelemetryEvents.h"

#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/Time.h"
#include "framework/core/Services.h"
#include "game/menu/progression/FtuxService.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/timing/UpdateRunner.h"

#include <cmath>

namespace plumette {

void DurationTelemetryEvent::SetStartTime(bool resetTime) {
    if (resetTime)
        m_CurrentTime = 0;
    UpdateRunner::UpdateCallback.AddOnce(this, &DurationTelemetryEvent::UpdateTimer);
}

// The time is set first, and false then keeps the other overload from zeroing it. The argument's
// type picks the overload: a bool resets or resumes, a float sets the time, and a plain int is
// ambiguous and does not compile.
void DurationTelemetryEvent::SetStartTime(float startTime) {
    m_CurrentTime = startTime;
    SetStartTime(false);
}

void DurationTelemetryEvent::SetStopTime() {
    UpdateRunner::UpdateCallback.Remove(this, &DurationTelemetryEvent::UpdateTimer);
}

void DurationTelemetryEvent::UpdateTimer() {
    m_CurrentTime += Time::Delta();
}

std::string DurationTelemetryEvent::GetDurationSecondsString() const {
    // With the default rounding mode, 2.5 gives "2" and 3.5 gives "4".
    return std::to_string(std::llrint(m_CurrentTime));
}

void ActivityCompleteEvent::LogEvent(std::string_view eventName) {
    AddParameter(DURATION, GetDurationSecondsString());
    AddParameter("nb_back_button_pressed", NbBackButtonPressed);
    VeltoTelemetry::LogEvent(eventName, GetParameters());
}

void ExitMainMenuEvent::LogEvent(std::string_view exitReason, const TelemetryValue& detail) {
    AddParameter(DURATION, GetDurationSecondsString());
    AddParameter("exit_reason", exitReason);
    AddParameter("exit_reason_detail", detail);
    VeltoTelemetry::LogEvent(*this);
    // The next exit starts without this one's reason. The clock is not touched.
    ClearParameters();
}

void InGameTelemetryEvent::LogEvent(std::string_view eventName, bool addDuration, bool clearParams) {
    if (addDuration)
        AddParameter(DURATION, GetDurationSecondsString());
    VeltoTelemetry::LogEvent(eventName.empty() ? EventName() : eventName, GetParameters());
    if (clearParams)
        ClearParameters();
}

void NailTelemetryEvent::LogEvent(bool addNailAttempts, std::string_view eventName, bool addDuration,
                                  bool clearParams) {
    // An earlier call may have left the attempts on the event when it did not clear the
    // parameters, so they are taken off explicitly and not just left unset.
    if (addNailAttempts)
        AddParameter(NAIL_ATTEMPTS, NailAttempts);
    else
        RemoveParameter(NAIL_ATTEMPTS);
    InGameTelemetryEvent::LogEvent(eventName, addDuration, clearParams);
}

void NailStepTelemetryEvent::CopyParameters(const TelemetryParameters& copyFrom) {
    // Nothing is cleared first, so parameters under other keys stay on the event.
    for (const auto& [key, value] : copyFrom)
        AddParameter(key, value);
}

void FtuxTelemetryEvent::LogEvent() {
    AddParameter(TOTAL_NB_SESSIONS, SaveManager::Instance().TotalSessionCount());
    // Without the service the event is still sent, only with no duration added here.
    if (const auto ftux = PlumetteServices::Get<FtuxService>())
        AddParameter(DURATION, ftux->FtuxDurationString());
    VeltoTelemetry::LogEvent(*this);
}

void ItemUnlockedTelemetryEvent::LogEvent(const std::vector<std::string>& itemsUnlocked,
                                          std::string_view unlockedFrom) {
    // All the items share one event: "a" and "b" are sent as "a, b".
    AddParameter("item_name", Join(itemsUnlocked, ", "));
    AddParameter("unlock_method", unlockedFrom);
    VeltoTelemetry::LogEvent(*this);
}

} // namespace plumette
