#pragma once

// The game's own events. Screens add their parameters with AddParameter and then call LogEvent.

#include "telemetry/core/TelemetryEvent.h"

namespace plumette {

/// An event with a clock of frame time. It runs through the game's pause, and stops with the event.
class DurationTelemetryEvent : public TelemetryEvent {
public:
    static constexpr std::string_view DURATION = "duration";
    using TelemetryEvent::TelemetryEvent;

    /// Starts the clock: from zero, or from where it stopped.
    void SetStartTime(bool resetTime);
    void SetStartTime(float startTime);
    void SetStopTime();
    float CurrentTime() const { return static_cast<float>(m_CurrentTime); }
    /// Whole seconds; a half goes to the even neighbour.
    std::string GetDurationSecondsString() const;

private:
    void UpdateTimer();

    double m_CurrentTime = 0;
};

/// A finished design.
class ActivityCompleteEvent : public DurationTelemetryEvent {
public:
    using DurationTelemetryEvent::DurationTelemetryEvent;

    void LogEvent(std::string_view eventName);

    int NbBackButtonPressed = 0;
};

class ExitMainMenuEvent : public DurationTelemetryEvent {
public:
    using DurationTelemetryEvent::DurationTelemetryEvent;

    /// Clears the parameters afterwards.
    void LogEvent(std::string_view exitReason, const TelemetryValue& detail);
};

/// Something that happens during a design.
class InGameTelemetryEvent : public DurationTelemetryEvent {
public:
    static constexpr std::string_view IS_MANI = "is_mani";
    static constexpr std::string_view GAME_MODE = "game_mode";
    using DurationTelemetryEvent::DurationTelemetryEvent;

    /// An empty name stands for the event's own.
    void LogEvent(std::string_view eventName, bool addDuration, bool clearParams);
};

class InGameButtonTelemetryEvent : public InGameTelemetryEvent {
public:
    static constexpr std::string_view LOCATION = "location";
    using InGameTelemetryEvent::InGameTelemetryEvent;
};

/// The work on one nail.
class NailTelemetryEvent : public InGameTelemetryEvent {
public:
    static constexpr std::string_view NAIL_NUMBER = "nail_count";
    static constexpr std::string_view NAIL_SELECTED = "nail_selected";
    static constexpr std::string_view NAIL_ATTEMPTS = "nb_nail_attempts";
    using InGameTelemetryEvent::InGameTelemetryEvent;

    void LogEvent(bool addNailAttempts, std::string_view eventName, bool addDuration, bool clearParams);

    int NailAttempts = 0;
};

/// One design step of one nail.
class NailStepTelemetryEvent : public NailTelemetryEvent {
public:
    static constexpr std::string_view STEP_NAME = "step_name";
    static constexpr std::string_view OPTIONS = "options";
    using NailTelemetryEvent::NailTelemetryEvent;

    void CopyParameters(const TelemetryParameters& copyFrom);
};

/// A step of the first-time guidance, with the sessions and the time that it took to get there.
class FtuxTelemetryEvent : public TelemetryEvent {
public:
    static constexpr std::string_view DURATION = "duration";
    static constexpr std::string_view TOTAL_NB_SESSIONS = "total_nb_sessions";
    using TelemetryEvent::TelemetryEvent;

    void LogEvent();
};

class ItemUnlockedTelemetryEvent : public TelemetryEvent {
public:
    using TelemetryEvent::TelemetryEvent;

    void LogEvent(const std::vector<std::string>& itemsUnlocked, std::string_view unlockedFrom);
};

} // namespace plumette
