#pragma once

#include "telemetry/core/TelemetryEvent.h"

#include <optional>

namespace plumette {

/// One destination of analytics. It queues a few events until it is ready, and then never again.
class TelemetryService {
public:
    /// The queue still takes an event while it holds this many, so it ends up one longer.
    static constexpr std::size_t QUEUE_LENGTH = 20;

    virtual ~TelemetryService() = default;

    virtual std::string Name() const = 0;
    virtual void Initialize(std::string_view saveManagerKey);

    bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    bool CanQueueEvents() const { return m_QueuedEvents.has_value(); }
    /// Drops the event when the queue is full or gone.
    virtual void QueueEvent(std::string_view eventName, const TelemetryParameters& parameters);
    /// Sends what is queued, ends the queueing, and has the first launch and the install logged.
    virtual void LogInitEvents();

    virtual bool CanLogEvent(std::string_view eventName) const = 0;
    virtual void LogEvent(std::string_view eventName, const TelemetryParameters& parameters) = 0;
    virtual void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) = 0;
    virtual void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) = 0;

    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void RemoveUserProperty(std::string_view key) = 0;
    virtual void AddUserProperty(std::string_view key, const TelemetryParameters& parameters) = 0;
    virtual void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters) = 0;
    /// Hands the properties received so far to the client.
    virtual void UpdateUserProperties() = 0;

protected:
    bool m_IsEnabled = true;
    /// The prefix for whatever the service stores.
    std::string m_SaveManagerKey;

private:
    void LogPendingEventAndFlush();

    std::optional<std::vector<sQueuedEvent>> m_QueuedEvents{std::in_place};
};

} // namespace plumette
