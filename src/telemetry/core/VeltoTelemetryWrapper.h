#pragma once

#include "framework/startup/ModuleInitializer.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

class VeltoTelemetryWrapperSettings : public ModuleSettings {
public:
    /// The game ships without the telemetry console.
    bool IsTelemetryConsoleEnabled() const { return false; }
};

/// The start-up step of the telemetry facade. It comes before that of any service.
class VeltoTelemetryWrapperInitializer : public ModuleInitializer<VeltoTelemetryWrapperSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

/// Reports the versions of the configured modules as user properties, such as MODULE_AGEGATE.
class VeltoTelemetryWrapperPostInitializationAction : public ScriptableAction {
public:
    void Invoke() override;
};

/// Lets scene data reach the facade, through calls by name.
class VeltoTelemetryWrapper : public SingletonComponent<VeltoTelemetryWrapper> {
public:
    static void Describe(Fields<VeltoTelemetryWrapper>& fields);

    void LogEvent(std::string_view eventName) { VeltoTelemetry::LogEvent(eventName); }
    void LogDebug(std::string_view typeName) { VeltoTelemetry::LogDebug(typeName); }
    void StartTimedEvent(std::string_view eventName) { VeltoTelemetry::StartTimedEvent(eventName); }
    void EndTimedEvent(std::string_view eventName) { VeltoTelemetry::EndTimedEvent(eventName); }
    void StartContext(std::string name) {
        VeltoTelemetry::StartContext(std::make_shared<TelemetryContext>(name));
    }
    void EndContext() { VeltoTelemetry::EndContext(); }
    void ClearContext() { VeltoTelemetry::ClearContext(); }
    void UpdateUserProperties() { VeltoTelemetry::UpdateUserProperties(); }
};

} // namespace plumette
