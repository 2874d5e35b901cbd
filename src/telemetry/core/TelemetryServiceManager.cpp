/*
 * Holds the run's telemetry services by class name, the subset that is active, and the shared user
 * properties. A service that is added gets initialised, matched against the wanted name endings,
 * given the current properties and then announced. Changes to stored properties are pushed to all
 * registered services, while events go to those that ListOfServices returns.
 */
#include "telemetry/core/TelemetryServiceManager.h"

#include "base/Text.h"
#include "platform/PerRun.h"

namespace plumette::TelemetryServiceManager {
namespace {

constexpr std::string_view kServiceSuffix = "TelemetryService";
constexpr std::string_view kSaveKeyPrefix = "VeltoTelemetryWrapper";

/// The run's: the next run in the process registers its own services and sets its own properties.
struct Registry {
    // This fills the tables without evaluating a dynamic property.
    Registry() { properties.LoadDefaults(); }

    OrderedMap<std::string, ServicePtr> services;
    // Shares ownership, so a service erased from the map lives on here until the list is cleared.
    std::vector<ServicePtr> active;
    /// The endings of the class names to activate. The empty one fits every class.
    std::vector<std::string> activeNames{""};
    UserProperties properties;
};

Registry& TheRegistry() {
    return PerRun<Registry>();
}

void ActivateIfNamed(std::string_view name, std::string_view typeName, const ServicePtr& service) {
    // Two endings can fit one class, as "AmplitudeTelemetryService" and "TelemetryService" do.
    // Without the search such a service would be listed twice and get each event twice.
    auto& active = TheRegistry().active;
    if (typeName.ends_with(name) && std::ranges::find(active, service) == active.end())
        active.push_back(service);
}

void SetServiceUserProperties(TelemetryService& service) {
    for (const auto& [key, value] : GetUserProperties())
        service.SetUserProperty(key, value);
}

} // namespace

ServicePtr FindService(std::string_view typeName) {
    const ServicePtr* service = TheRegistry().services.Find(typeName);
    return service ? *service : nullptr;
}

void AddService(const std::string& typeName, const ServicePtr& service) {
    // The order matters. The service has its storage prefix before others can find it, and it is
    // active and knows the user properties before ServiceAdded is raised, because a listener may
    // send it held events at once.
    service->Initialize(kSaveKeyPrefix);
    TheRegistry().services[typeName] = service;
    for (const std::string& name : TheRegistry().activeNames)
        ActivateIfNamed(name, typeName, service);
    SetServiceUserProperties(*service);
    ServiceAdded().Raise(*service);
}

void RemoveService(std::string_view typeName) {
    TheRegistry().services.erase(typeName);
}

Event<TelemetryService&>& ServiceAdded() {
    // Who listens keeps listening until it goes.
    static auto* added = new Event<TelemetryService&>;
    return *added;
}

std::vector<ServicePtr> ListOfServices() {
    // The copy lets callers loop safely while a service they call changes the active list, and it
    // keeps the listed services alive meanwhile.
    return TheRegistry().active;
}

void UpdateActiveServices(const std::vector<std::string>& activeServices, bool useAllServices) {
    Registry& registry = TheRegistry();
    registry.active.clear();
    // The names are kept, so that services added later are matched by the same choice. An empty
    // list without useAllServices leaves no service active.
    registry.activeNames = useAllServices ? std::vector<std::string>{""} : activeServices;
    for (std::string& name : registry.activeNames) {
        // The suffix is added to the stored name itself, since AddService compares with it later.
        // The empty ending for all services must stay bare, or it would miss classes that end
        // differently.
        if (!useAllServices && !name.ends_with(kServiceSuffix))
            name += kServiceSuffix;
        for (const auto& [typeName, service] : registry.services)
            ActivateIfNamed(name, typeName, service);
    }
}

void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    for (const auto& [typeName, service] : TheRegistry().services)
        service->StartTimedEvent(eventName, parameters);
}

void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    for (const auto& [typeName, service] : TheRegistry().services)
        service->EndTimedEvent(eventName, parameters);
}

void SetUserProperty(std::string_view key, std::string_view value) {
    // Keys are stored in upper case, so "language" and "LANGUAGE" are one property, and a text set
    // here hides the default function of that name.
    TheRegistry().properties.Set(ToUpper(key), value);
    UpdateUserProperties();
}

void SetUserProperty(std::string_view key, UserProperties::ValueFunction value) {
    TheRegistry().properties.Set(ToUpper(key), std::move(value));
    UpdateUserProperties();
}

void SetUserProperties(const ValueTable& properties) {
    for (const auto& [key, value] : properties) {
        // A null leaves the earlier value in place. The services are updated once, after the loop,
        // and not for each entry.
        if (!value.IsNull())
            TheRegistry().properties.Set(ToUpper(key), value.ToString());
    }
    UpdateUserProperties();
}

void RemoveUserProperty(std::string_view key) {
    TheRegistry().properties.Remove(ToUpper(key));
    // Services have to be told of a removal, because an update only sends the keys that still
    // exist.
    for (const auto& [typeName, service] : TheRegistry().services)
        service->RemoveUserProperty(ToUpper(key));
}

void UpdateUserProperties() {
    for (const auto& [typeName, service] : TheRegistry().services) {
        // Gathers the values anew for each service, so the dynamic functions run once per service
        // and should be cheap.
        SetServiceUserProperties(*service);
        service->UpdateUserProperties();
    }
}

void AddUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    for (const ServicePtr& service : ListOfServices())
        service->AddUserProperty(key, parameters);
}

void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    for (const ServicePtr& service : ListOfServices())
        service->AppendUserProperty(key, parameters);
}

std::optional<std::string> GetUserProperty(std::string_view key) {
    return TheRegistry().properties.Get(ToUpper(key));
}

UserPropertyValues GetUserProperties() {
    return TheRegistry().properties.GetUserProperties();
}

} // namespace plumette::TelemetryServiceManager
