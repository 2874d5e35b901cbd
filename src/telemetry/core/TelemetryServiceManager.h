#pragma once

#include "base/Event.h"
#include "base/TypeName.h"
#include "base/Value.h"
#include "telemetry/core/TelemetryService.h"
#include "telemetry/core/UserProperties.h"

/// Keeps the telemetry services, one of each class, and the user properties that they are all told of.
namespace plumette::TelemetryServiceManager {

using ServicePtr = std::shared_ptr<TelemetryService>;

ServicePtr FindService(std::string_view typeName);
void AddService(const std::string& typeName, const ServicePtr& service);
void RemoveService(std::string_view typeName);

/// Null when there is none.
template <class T>
std::shared_ptr<T> GetService() {
    return std::static_pointer_cast<T>(FindService(TypeName<T>()));
}

/// Makes and registers it on the first call.
template <class T>
std::shared_ptr<T> CreateService() {
    if (!GetService<T>())
        AddService(TypeName<T>(), std::make_shared<T>());
    return GetService<T>();
}

/// It goes on receiving events until the active list is rebuilt.
template <class T>
void DestroyService() {
    RemoveService(TypeName<T>());
}

Event<TelemetryService&>& ServiceAdded();

/// The active services, which are those that receive events.
std::vector<ServicePtr> ListOfServices();
/// A name such as "Amplitude" activates the classes whose names end in "AmplitudeTelemetryService".
void UpdateActiveServices(const std::vector<std::string>& activeServices, bool useAllServices);

// These go to every service, active or not.
void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters);
void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters);
void SetUserProperty(std::string_view key, std::string_view value);
void SetUserProperty(std::string_view key, UserProperties::ValueFunction value);
void SetUserProperties(const ValueTable& properties);
void RemoveUserProperty(std::string_view key);
void UpdateUserProperties();

// These go to the active services, and nothing is stored.
void AddUserProperty(std::string_view key, const TelemetryParameters& parameters);
void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters);

std::optional<std::string> GetUserProperty(std::string_view key);
UserPropertyValues GetUserProperties();

} // namespace plumette::TelemetryServiceManager
