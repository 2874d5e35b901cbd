#pragma once

#include "telemetry/core/TelemetryEvent.h"

namespace plumette {

/// A named scope, as a rule one screen. It can gather events, which are logged when it ends.
class TelemetryContext {
public:
    explicit TelemetryContext(std::string contextName, bool trackTelemetry = true)
        : m_ContextName(std::move(contextName)), m_TrackTelemetry(trackTelemetry) {}

    const std::string& ContextName() const { return m_ContextName; }
    /// Whether its owner starts it and times it.
    bool TrackTelemetry() const { return m_TrackTelemetry; }

    void AddEvent(const TelemetryEvent& event);
    void ClearEvents() { m_ContextEvents.clear(); }
    /// Keeps them.
    void LogEvents() const;

private:
    std::string m_ContextName;
    bool m_TrackTelemetry;
    std::vector<TelemetryEvent> m_ContextEvents;
};

} // namespace plumette
