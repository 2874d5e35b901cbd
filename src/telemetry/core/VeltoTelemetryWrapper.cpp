/*
 * Starts the telemetry facade and reports module versions through it as user properties. The
 * start-up step runs VeltoTelemetry::Initialize and then signals success. The post-initialization
 * action walks the module names in the configuration, looks them up in the project metadata and
 * sets one property for each module that has a version text. The component registers its methods
 * by name, so that scene data can call the facade.
 */
#include "telemetry/core/VeltoTelemetryWrapper.h"

#include "framework/metadata/ProjectMetadata.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"

namespace plumette {
namespace {

/// "2.1_1.4" for a module at 1.4 that wraps an SDK at 2.1.
std::string VersionText(const ModuleMetadata& module) {
    const bool hasSdk = module.SdkVersion && !module.SdkVersion->Value.empty();
    const SerializableVersion& own = module.Version;
    // A release version that is not empty takes the place of the module's own: with release 3.0
    // the example above becomes "2.1_3.0".
    return (hasSdk ? module.SdkVersion->Value + '_' : "") + (SerializableVersion::ReleaseVersion().empty()
                                                                 ? own.Value
                                                                 : SerializableVersion::ReleaseVersion());
}

} // namespace

void VeltoTelemetryWrapperInitializer::InitializeModule() {
    VeltoTelemetry::Initialize();
    OnSuccess();
}

void VeltoTelemetryWrapperPostInitializationAction::Invoke() {
    const auto project = ProjectMetadata::Instance();
    for (const std::string& name : VeltoTelemetry::Configuration().ModulesUserProperties) {
        // Missing project metadata, an empty name and a lookup that finds nothing all end in a
        // null module, which is passed over.
        const ModuleMetadata* module = project && !name.empty() ? project->GetModuleMetadata(name) : nullptr;
        if (module && !VersionText(*module).empty())
            VeltoTelemetry::SetUserProperty("MODULE_" + module->Name, VersionText(*module));
    }
}

void VeltoTelemetryWrapper::Describe(Fields<VeltoTelemetryWrapper>& fields) {
    fields.Inherit<SubjectObserver>()
        .Method("LogEvent", &VeltoTelemetryWrapper::LogEvent)
        .Method("LogDebug", &VeltoTelemetryWrapper::LogDebug)
        .Method("StartTimedEvent", &VeltoTelemetryWrapper::StartTimedEvent)
        .Method("EndTimedEvent", &VeltoTelemetryWrapper::EndTimedEvent)
        .Method("StartContext", &VeltoTelemetryWrapper::StartContext)
        .Method("EndContext", &VeltoTelemetryWrapper::EndContext)
        .Method("ClearContext", &VeltoTelemetryWrapper::ClearContext)
        .Method("UpdateUserProperties", &VeltoTelemetryWrapper::UpdateUserProperties);
}

} // namespace plumette
