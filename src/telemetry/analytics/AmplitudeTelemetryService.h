#pragma once

#include "base/Value.h"
#include "framework/startup/ModuleInitializer.h"
#include "telemetry/core/TelemetryService.h"

namespace plumette {

class AmplitudeConfiguration;

/// Hands events and user properties to the analytics client. It is disabled until the client starts.
class AmplitudeTelemetryService : public TelemetryService {
public:
    std::string Name() const override { return "Amplitude"; }
    void Initialize(std::string_view saveManagerKey) override;

    bool CanLogEvent(std::string_view eventName) const override;
    void LogEvent(std::string_view eventName, const TelemetryParameters& parameters) override;
    void StartTimedEvent(std::string_view, const TelemetryParameters&) override {}
    void EndTimedEvent(std::string_view, const TelemetryParameters&) override {}

    void SetUserProperty(std::string_view key, std::string_view value) override;
    /// The client keeps a value that it already has.
    void RemoveUserProperty(std::string_view key) override { m_UserProperties.erase(key); }
    void AddUserProperty(std::string_view key, const TelemetryParameters& parameters) override;
    void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters) override;
    void UpdateUserProperties() override;

private:
    ValueTable m_UserProperties;
};

/// Starts the client, once: online at the server's first answer, offline with the local document.
namespace AmplitudeWrapper {

/// Makes the service and loads the configuration.
void Load();
AmplitudeConfiguration& Configuration();
bool Initialized();

} // namespace AmplitudeWrapper

class AmplitudeSettings : public ModuleSettings {};

class AmplitudeInitializer : public ModuleInitializer<AmplitudeSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return AmplitudeWrapper::Initialized(); }
};

} // namespace plumette
