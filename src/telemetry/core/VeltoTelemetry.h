#pragma once

#include "base/Event.h"
#include "base/Value.h"
#include "telemetry/core/TelemetryContext.h"

#include <filesystem>

namespace plumette {

class VeltoTelemetryWrapperConfiguration;

/// Where everything reports its analytics. It works before Initialize too.
namespace VeltoTelemetry {

/// Must run before the analytics service is made, or the events held for it are never replayed.
void Initialize();
VeltoTelemetryWrapperConfiguration& Configuration();

void LogEvent(const TelemetryEvent& event);
void LogEvent(std::string_view eventName, const TelemetryParameters& parameters = {});
/// Logs "DEBUG" with the type among its parameters, unless they name one already. The type is added to the
/// caller's own parameters.
void LogDebug(std::string_view typeName, TelemetryParameters& parameters);
void LogDebug(std::string_view typeName, TelemetryParameters&& parameters = {});
void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters = {});
void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters = {});
/// Raised for each LogEvent, whatever the services make of it.
Event<const sQueuedEvent&>& EventLogged();

void StartContext(std::shared_ptr<TelemetryContext> context);
/// Logs the events that the innermost context has gathered, and drops it.
void EndContext();
void ClearContext();
bool HasContext();
/// Null, with a logged error, when there is none.
std::shared_ptr<TelemetryContext> GetCurrentContext();
/// "Outer.Inner."
std::string GetFullContext();

// Keys are stored in upper case. Each change pushes all properties to the services.
void SetUserProperty(std::string_view key, std::string_view value);
/// The function is asked at every push.
void SetUserProperty(std::string_view key, std::function<std::string()> value);
/// Passes over the null values.
void SetUserProperties(const ValueTable& properties);
void AddUserProperty(std::string_view key, const TelemetryParameters& parameters);
void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters);
void UpdateUserProperties();

/// The file that lists every event name seen while the configuration had them collected.
std::filesystem::path GetTelemetryEventsFilePath();
int GetTotalEventCounts();

} // namespace VeltoTelemetry
} // namespace plumette
