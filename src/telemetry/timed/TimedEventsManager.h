#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "telemetry/timed/TelemetryTimer.h"
#include "telemetry/timed/TimedEventsLogger.h"

#include <memory>

namespace plumette {

/// Named timers of real time that survive the end of the app: they are saved in the save store with a hash
/// every few seconds, and those still open when the app ended are reported when a manager of the same key is
/// made again. Every finished timer goes to `OnEventEnded`, by default to a CSV log named after the key.
class TimedEventsManager : public Tracked {
public:
    static constexpr std::string_view DEFAULT_SAVE_KEY = "TimedTelemetryEvents";
    static constexpr float DEFAULT_AUTO_SAVE_INTERVAL = 5;

    explicit TimedEventsManager(std::string saveManagerKey = std::string(DEFAULT_SAVE_KEY));
    TimedEventsManager(const TimedEventsManager&) = delete;
    TimedEventsManager& operator=(const TimedEventsManager&) = delete;
    ~TimedEventsManager() override;

    /// Ends a timer of that name first. A timer left stopped below the flush threshold goes on from its time.
    /// A new timer's id is written into the caller's `parameters` as "EVENT_ID".
    void StartTimedEvent(const std::string& eventName, TelemetryParameters& parameters);
    void StartTimedEvent(const std::string& eventName, TelemetryParameters&& parameters = {});
    /// Reports the timer, unless it stays stopped below the flush threshold or ran past the cutoff.
    void EndTimedEvent(const std::string& eventName, const TelemetryParameters& parameters = {});
    /// Reports the timer; a running one starts again from 0, a stopped one is removed.
    void FlushTimedEvent(const std::string& eventName);
    void RemoveTimedEvent(const std::string& eventName);
    /// Reports the saved timers and every timer present.
    void FlushSavedTimers();
    void ClearTimers();

    static void SaveTimers(const std::string& key, const OrderedMap<std::string, TelemetryTimer>& timers);
    /// Empty, with `failed` raised, when the saved timers do not match their hash.
    static OrderedMap<std::string, TelemetryTimer> LoadTimers(const std::string& key,
                                                              const Event<>* failed = nullptr);

    Event<const TelemetryTimer&> OnEventEnded;
    Event<> OnLoadValidationFailed;

    TimedEventsLogger& Logger() { return *m_Logger; }
    const OrderedMap<std::string, TelemetryTimer>& Timers() const { return m_EventTimers; }
    const std::string& SessionId() const { return m_SessionId; }

    bool IsDebugEnabled() const { return m_IsDebugEnabled; }
    void SetDebugEnabled(bool enabled) { m_IsDebugEnabled = enabled; }
    bool IsLoggingEnabled() const { return m_IsLoggingEnabled; }
    void SetLoggingEnabled(bool enabled);
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetHandlingPauseManager(bool handling) { m_IsHandlingPauseManager = handling; }
    bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool paused) { m_IsPaused = paused; }
    float AutoFlushInterval() const { return m_AutoFlushInterval; }
    void SetAutoFlushInterval(float seconds) { m_AutoFlushInterval = seconds; }
    float AutoSaveInterval() const { return m_AutoSaveInterval; }
    void SetAutoSaveInterval(float seconds) { m_AutoSaveInterval = seconds; }
    float FlushThreshold() const { return m_FlushThreshold; }
    void SetFlushThreshold(float seconds) { m_FlushThreshold = seconds; }
    std::string TimerValidationHashKey() const { return m_SaveManagerKey + "Validation"; }
    static std::string TimerValidationHashSalt();

private:
    void Update();
    bool CheckInitialized(std::string_view eventName) const;
    std::string NextEventId();
    void Debug(std::string_view line) const;

    std::string m_SaveManagerKey;
    OrderedMap<std::string, TelemetryTimer> m_EventTimers;
    std::vector<std::string> m_ThresholdedTimers;
    std::unique_ptr<TimedEventsLogger> m_Logger;
    DateTime m_InitializationTime;
    std::string m_SessionId;
    int m_EventCount = 0;
    bool m_IsInitialized = false;
    bool m_IsDebugEnabled = false;
    bool m_IsLoggingEnabled = true;
    bool m_IsHandlingPauseManager = false;
    bool m_IsPaused = false;
    bool m_ShouldFlushOnInitialization = true;
    float m_AutoSaveInterval = DEFAULT_AUTO_SAVE_INTERVAL;
    float m_AutoSaveTimer = 0;
    float m_AutoFlushInterval = 0;
    float m_AutoFlushTimer = 0;
    float m_FlushThreshold = 0;
};

} // namespace plumette
