/*
 * Gathers a context's events and logs them in the order they were added.
 */
#include "telemetry/core/TelemetryContext.h"

#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

void TelemetryContext::AddEvent(const TelemetryEvent& event) {
    if (event.IsUniqueEvent())
        ClearEvents();
    m_ContextEvents.push_back(event);
}

void TelemetryContext::LogEvents() const {
    // Walks a copy, since logging reaches listeners that may add to or clear this context.
    for (const TelemetryEvent& event : std::vector(m_ContextEvents))
        VeltoTelemetry::LogEvent(event);
}

} // namespace plumette
