/*
 * Gives a service its storage prefix and carries its events through the time before it is ready.
 * Events queue up until LogInitEvents sends them, which also closes the queue for good.
 */
#include "telemetry/core/TelemetryService.h"

#include "data/saving/SaveManagerTelemetry.h"

namespace plumette {

void TelemetryService::Initialize(std::string_view saveManagerKey) {
    // The first call fixes the prefix: "VeltoTelemetryWrapper" and "Amplitude" give
    // "VeltoTelemetryWrapperAmplitude".
    if (m_SaveManagerKey.empty())
        m_SaveManagerKey = std::string(saveManagerKey) + Name();
    // Goes through the virtual setter, so that an override also hears the starting state.
    SetEnabled(m_IsEnabled);
}

void TelemetryService::QueueEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    if (m_QueuedEvents && m_QueuedEvents->size() <= QUEUE_LENGTH)
        m_QueuedEvents->push_back({std::string(eventName), parameters});
}

void TelemetryService::LogInitEvents() {
    LogPendingEventAndFlush();
    SaveManagerTelemetry::SendFirstLaunchEvent();
    SaveManagerTelemetry::LogNewInstall();
}

void TelemetryService::LogPendingEventAndFlush() {
    // Taking the queue out first means that an event arriving during the loop cannot alter the
    // list being walked, and that a second call finds nothing to send.
    const auto queued = std::exchange(m_QueuedEvents, std::nullopt);
    if (!queued)
        return;
    for (const auto& [name, parameters] : *queued) {
        if (IsEnabled() && CanLogEvent(name))
            LogEvent(name, parameters);
    }
}

} // namespace plumette
