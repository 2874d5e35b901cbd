#pragma once

#include "base/Value.h"
#include "telemetry/core/TelemetryEvent.h"

namespace plumette {

/// A named activity whose real (unscaled) time is added up frame by frame while it runs.
class TelemetryTimer {
public:
    static constexpr std::string_view EVENT_NAME = "EVENT_NAME";
    static constexpr std::string_view ACCUMULATED_TIME = "ACCUMULATED_TIME";
    static constexpr std::string_view PARAMETERS_JSON = "PARAMETERS_JSON";
    static constexpr std::string_view EVENT_ID = "EVENT_ID";
    static constexpr std::string_view PARAMETER_SEPARATOR = "; ";

    TelemetryTimer(std::string eventName, std::string parametersJson);

    /// Each the empty text where a saved timer held none.
    std::string EventName() const { return m_EventName.value_or(""); }
    std::string EventId() const { return m_EventId.value_or(""); }
    std::string ParametersJson() const { return m_ParametersJson.value_or(""); }
    float AccumulatedTime() const { return m_AccumulatedTime; }
    bool IsStarted() const { return m_IsStarted; }
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetHandlingPauseManager(bool handling) { m_IsHandlingPauseManager = handling; }
    void SetEventId(std::string eventId) { m_EventId = std::move(eventId); }

    void Start(bool reset);
    void Stop() { m_IsStarted = false; }
    void Reset();
    /// Adds this frame's unscaled time. A frame of more than a second is not counted: the app was away.
    void Update();

    ValueTable ToHashtable() const;
    /// Missing keys leave their field as it is, and one that holds no text reads as none, which is written
    /// back as null.
    void FromHashtable(const ValueTable& table);

    /// The start parameters; empty when they are not a JSON object.
    TelemetryParameters ParametersDictionary() const;
    /// "key: value; key: value", sorted by key, without the event id.
    std::string ParametersString() const;
    static TelemetryParameters HashtableToDictionary(const ValueTable& table);

private:
    std::optional<std::string> m_EventName;
    std::optional<std::string> m_EventId;
    std::optional<std::string> m_ParametersJson;
    float m_AccumulatedTime = 0;
    bool m_IsStarted = false;
    bool m_IsHandlingPauseManager = false;
};

} // namespace plumette
