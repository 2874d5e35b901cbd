/*
 * Keeps running totals for named events, adds to them on each UpdateRunner callback and raises
 * OnEventEnded when one is reported. The usual path is StartTimedEvent, Update, EndTimedEvent,
 * then FlushTimedEvent, which restarts or erases the timer and saves the map. Saves are JSON text
 * with a salted MD5 under a second key, and LoadTimers rejects text that does not match it. An
 * event name has at most one timer, so starting a name again first ends the one before.
 */
#include "telemetry/timed/TimedEventsManager.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/Time.h"
#include "framework/core/Veltolog.h"
#include "framework/pause/PauseManager.h"
#include "platform/AppInfo.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"
#include "toolkit/timing/UpdateRunner.h"

#include <fmt/format.h>

namespace plumette {
namespace {

constexpr std::string_view kTag = "TimedEventsManager";

std::string UpperMd5(std::string_view text) {
    return ToUpper(ToHex(Md5(text)));
}

std::string Quote(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string FormatSeconds(float seconds) {
    return fmt::format("{:.6f}", seconds);
}

// Without a PauseManager the game counts as not paused.
bool GloballyPaused() {
    return !PauseManager::IsInstanceNull() && PauseManager::Instance().IsPaused();
}

} // namespace

// The order matters. The logger must be subscribed before the flush at the end, or timers from the
// last run would miss the CSV file; other subscribers can only be added after construction, so
// they do not see that flush. m_IsInitialized must be set before it too, since FlushSavedTimers
// returns early without it.
TimedEventsManager::TimedEventsManager(std::string saveManagerKey)
    : m_SaveManagerKey(std::move(saveManagerKey)),
      m_Logger(std::make_unique<TimedEventsLogger>(m_SaveManagerKey)) {
    UpdateRunner::UpdateCallback.Add(this, &TimedEventsManager::Update);
    OnEventEnded.Add(m_Logger.get(), &TimedEventsLogger::LogEvent);
    m_InitializationTime = Clock::Now();
    // The start time is hashed with the device id, so that two runs on one device get different
    // session ids.
    m_SessionId = UpperMd5(DeviceInfo::Facts().uniqueId + std::to_string(m_InitializationTime.Ticks()));
    m_IsInitialized = true;
    if (m_ShouldFlushOnInitialization)
        FlushSavedTimers();
}

// Takes both subscriptions back before the members go, so that no callback reaches a destroyed
// object. Nothing is saved here: time added since the last save is not kept.
TimedEventsManager::~TimedEventsManager() {
    UpdateRunner::UpdateCallback.RemoveAll(this);
    OnEventEnded.RemoveAll(m_Logger.get());
}

std::string TimedEventsManager::TimerValidationHashSalt() {
    return std::string(AppInfo::kIdentifier);
}

void TimedEventsManager::SetLoggingEnabled(bool enabled) {
    m_IsLoggingEnabled = enabled;
    m_Logger->SetEnabled(enabled);
}

bool TimedEventsManager::CheckInitialized(std::string_view eventName) const {
    if (!m_IsInitialized)
        Veltolog::LogWarningFormat(kTag, "A TimedEventsManager is uninitialized for event {0}.", eventName);
    return m_IsInitialized;
}

void TimedEventsManager::Debug(std::string_view line) const {
    if (m_IsDebugEnabled)
        Veltolog::Log(kTag, "[" + m_SaveManagerKey + "] " + std::string(line));
}

// Ids count up from 0 within a session, so the first one ends in "_0".
std::string TimedEventsManager::NextEventId() {
    return m_SessionId + "_" + std::to_string(m_EventCount++);
}

// A named rvalue reference is an lvalue, so this calls the other overload and not itself. The id
// written into the temporary is lost to the caller.
void TimedEventsManager::StartTimedEvent(const std::string& eventName, TelemetryParameters&& parameters) {
    StartTimedEvent(eventName, parameters);
}

void TimedEventsManager::StartTimedEvent(const std::string& eventName, TelemetryParameters& parameters) {
    if (!CheckInitialized(eventName) || eventName.empty())
        return;
    // After this a timer is normally still present only if it stopped below the flush threshold.
    // With a threshold of 2, one stopped at 1.5 is found again and goes on from 1.5. It keeps its
    // old id and parameters, and the caller's `parameters` are left untouched.
    EndTimedEvent(eventName);
    if (TelemetryTimer* kept = m_EventTimers.Find(eventName)) {
        Debug("Resuming " + Quote(eventName) + " at " + FormatSeconds(kept->AccumulatedTime()));
        kept->Start(false);
        return;
    }
    const std::string eventId = NextEventId();
    // Must come before the JSON is built, so that the stored parameters carry the id as well.
    parameters[std::string(TelemetryTimer::EVENT_ID)] = eventId;
    if (m_IsDebugEnabled) {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : parameters)
            pairs.push_back(key + ": " + value.value_or(""));
        Debug("Starting " + Quote(eventName) + " (" + Join(pairs, ", ") + ")");
    }
    ValueTable stored;
    for (const auto& [key, value] : parameters)
        stored[key] = value; // none is written as null
    TelemetryTimer timer(eventName, VeltoJson::toJson(stored));
    timer.SetEventId(eventId);
    timer.Start(true);
    m_EventTimers.insert_or_assign(eventName, std::move(timer));
}

void TimedEventsManager::EndTimedEvent(const std::string& eventName, const TelemetryParameters&) {
    if (!CheckInitialized(eventName) || eventName.empty())
        return;
    TelemetryTimer* timer = m_EventTimers.Find(eventName);
    if (!timer)
        return;
    // Stopping comes first because FlushTimedEvent erases a stopped timer but restarts a running
    // one.
    timer->Stop();
    const float time = timer->AccumulatedTime();
    const int cutoff = VeltoTelemetry::Configuration().TimerCutoff;
    // A timer over the cutoff is dropped without raising OnEventEnded; one exactly at the cutoff
    // still counts. The time was copied above, since the erase ends the life of `timer`.
    if (time > static_cast<float>(cutoff)) {
        m_EventTimers.erase(eventName);
        Veltolog::LogError("Removed timed event " + eventName + " (over cutoff: " + FormatFloat(time) +
                           " / " + std::to_string(cutoff) + ").");
    } else if (time < m_FlushThreshold) {
        // The timer stays in the map for a later start to resume. With the default threshold of 0,
        // a time of 0 or more never comes here.
        Debug("Ending " + Quote(eventName) + " without flush at " + FormatSeconds(time));
    } else {
        Debug("Ending " + Quote(eventName) + " with flush at " + FormatSeconds(time));
        FlushTimedEvent(eventName);
    }
}

void TimedEventsManager::FlushTimedEvent(const std::string& eventName) {
    if (!CheckInitialized(eventName))
        return;
    TelemetryTimer* timer = m_EventTimers.Find(eventName);
    if (!timer)
        return;
    Debug("Flushing " + Quote(eventName) + " at " + FormatSeconds(timer->AccumulatedTime()));
    // Subscribers get a copy, so their reference holds even if they remove or restart the timer.
    // For the same reason `timer` must not be used after the event, and the name is looked up
    // again.
    const TelemetryTimer ended = *timer;
    OnEventEnded(ended);
    // A subscriber may have changed the timers.
    if (TelemetryTimer* still = m_EventTimers.Find(eventName)) {
        if (still->IsStarted())
            still->Start(true);
        else
            m_EventTimers.erase(eventName);
    }
    // Saved at once, so that a timer already reported and erased is not loaded and reported a
    // second time.
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

void TimedEventsManager::RemoveTimedEvent(const std::string& eventName) {
    if (CheckInitialized(eventName))
        m_EventTimers.erase(eventName);
}

// A timer in memory wins over a saved one of the same name. Since the timers are merged before
// flushing, both kinds take the same path through FlushTimedEvent.
void TimedEventsManager::FlushSavedTimers() {
    if (!CheckInitialized(""))
        return;
    for (auto& [name, timer] : LoadTimers(m_SaveManagerKey, &OnLoadValidationFailed))
        if (!m_EventTimers.contains(name))
            m_EventTimers.insert_or_assign(name, std::move(timer));
    Debug(fmt::format("Flushing {} timers", m_EventTimers.size()));
    // Goes by name because each flush may erase entries; a name that has gone meanwhile is skipped
    // there.
    for (const std::string& name : m_EventTimers.Keys())
        FlushTimedEvent(name);
    // Also needed when there was nothing to flush: after a failed validation it replaces the
    // rejected text and its hash with a matching pair.
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

void TimedEventsManager::ClearTimers() {
    m_EventTimers.clear();
    // Without this save, the cleared timers would come back with the next FlushSavedTimers.
    SaveTimers(m_SaveManagerKey, m_EventTimers);
}

void TimedEventsManager::SaveTimers(const std::string& key,
                                    const OrderedMap<std::string, TelemetryTimer>& timers) {
    ValueTable table;
    for (const auto& [name, timer] : timers)
        table[name] = timer.ToHashtable();
    const std::string json = VeltoJson::toJson(table);
    SaveManager& store = SaveManager::Instance();
    store.Save(key, json);
    // The hash covers the salt followed by the exact JSON text. LoadTimers repeats the same
    // formula, so a change to either side makes existing saves fail.
    store.Save(key + "Validation", UpperMd5(TimerValidationHashSalt() + json));
}

OrderedMap<std::string, TelemetryTimer> TimedEventsManager::LoadTimers(const std::string& key,
                                                                       const Event<>* failed) {
    SaveManager& store = SaveManager::Instance();
    store.Load();
    const std::string json = store.Load(key, "");
    const auto hash = store.Load(key + "Validation", std::nullopt);
    OrderedMap<std::string, TelemetryTimer> timers;
    // Empty text means nothing was saved and is no failure, but text without a hash is. The hash
    // is compared without regard to case.
    if (!json.empty() && (!hash || ToUpper(*hash) != UpperMd5(TimerValidationHashSalt() + json))) {
        Veltolog::Log(kTag, "[" + key + "] Failed to load timed events.");
        VeltoTelemetry::LogDebug("Failed to load timed events. Invalid hash.");
        if (failed)
            (*failed)();
        return timers;
    }
    for (const auto& [name, value] : VeltoJson::hashtableFromJson(json)) {
        TelemetryTimer timer(name, "");
        // An entry that is not a table still gives a timer with its name, no time and empty
        // parameters.
        if (const auto* fields = value.TryGet<ValueTable>())
            timer.FromHashtable(*fields);
        timers.insert_or_assign(name, std::move(timer));
    }
    return timers;
}

void TimedEventsManager::Update() {
    // Saving comes before the pause check, so it goes on while the timers are held. Both intervals
    // count Time::Delta, whereas the timers add unscaled time.
    m_AutoSaveTimer += Time::Delta();
    if (m_AutoSaveTimer >= m_AutoSaveInterval) {
        m_AutoSaveTimer = 0;
        SaveTimers(m_SaveManagerKey, m_EventTimers);
    }
    if (!m_IsInitialized || m_IsPaused || (m_IsHandlingPauseManager && GloballyPaused()))
        return;
    // An interval of 0, the default, turns automatic flushing off.
    if (std::abs(m_AutoFlushInterval) > 1e-6f) {
        m_AutoFlushTimer += Time::Delta();
        if (m_AutoFlushTimer >= m_AutoFlushInterval) {
            m_AutoFlushTimer = 0;
            FlushSavedTimers();
        }
    }
    // Names are gathered first and flushed after the loop, because FlushTimedEvent and its
    // subscribers may change the map being walked. With a threshold of 10, a running timer that
    // reaches 10.02 is reported here and starts over; one at exactly 10 waits for more time.
    m_ThresholdedTimers.clear();
    for (auto& [name, timer] : m_EventTimers) {
        timer.Update();
        if (m_FlushThreshold > 0 && timer.AccumulatedTime() > m_FlushThreshold)
            m_ThresholdedTimers.push_back(name);
    }
    for (const std::string& name : m_ThresholdedTimers)
        FlushTimedEvent(name);
    m_ThresholdedTimers.clear();
}

} // namespace plumette
