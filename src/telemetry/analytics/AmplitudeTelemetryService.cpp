/*
 * Connects the game's telemetry to the analytics client. AmplitudeWrapper::Load creates the
 * service and its configuration once per run, and the configuration's two events decide when
 * InitializeSDK starts the client. Until then events are not passed on, and user properties set
 * through SetUserProperty wait in the service.
 */
#include "telemetry/analytics/AmplitudeTelemetryService.h"

#include "native/device/Device.h"
#include "native/device/HardwareManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/PerRun.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/device/Clock.h"
#include "telemetry/analytics/AmplitudeConfiguration.h"
#include "telemetry/core/TelemetryServiceManager.h"

namespace plumette {
namespace {

/// The run's, as the client that it starts is.
struct Wrapper {
    std::shared_ptr<AmplitudeConfiguration> configuration;
    std::shared_ptr<AmplitudeTelemetryService> service;
    bool isInitialized = false;
};

Wrapper& TheWrapper() {
    return PerRun<Wrapper>();
}

ValueTable ToObjValue(const TelemetryParameters& parameters) {
    ValueTable table;
    for (const auto& [key, value] : parameters)
        table[key] = value;
    return table;
}

void InitializeSDK() {
    Wrapper& wrapper = TheWrapper();
    const AmplitudeConfiguration& configuration = *wrapper.configuration;
    // The flag is set only once the configuration allows the client, so a disabled configuration
    // can still be followed by an enabled one. After that, further calls do nothing.
    if (!configuration.Enabled || std::exchange(wrapper.isInitialized, true))
        return;
    wrapper.service->SetEnabled(configuration.TelemetryEnabled);

    AnalyticsClient& client = AnalyticsClient::Instance();
    client.TrackingOptions = configuration.TrackingOptions;
    client.ChildDirectedControls = true;
    client.TrackSessionEvents = configuration.TrackSessionEvents;
    // Internal devices report under a key of their own. With UseID on, a device without a UUID
    // passes an empty text rather than no value.
    client.Initialize(Device::IsInternal() ? configuration.InternalDevApiKey : configuration.ApiKey,
                      configuration.UseID ? std::optional(HardwareManager::Instance().UUID().value_or(""))
                                          : std::nullopt);
    client.ServerUrl = configuration.ServerUrlOverride;
    client.Logging = configuration.DebugLogging;
    client.SetOnceUserProperty("INSTALL_DATE", Clock::UtcNow().ToString("dd/MM/yyyy"));
    client.AddUserProperty("TOTAL_NB_SESSIONS", 1);
    // Sends what was collected before the start; this works here because the flag is already set.
    wrapper.service->UpdateUserProperties();
}

// Online, the start is left to the server's response, so that its settings can count. Offline, the
// client starts with the settings at hand.
void ConfigUpdated() {
    if (!VeltoInternetReachability::Instance().IsInternetReachable())
        InitializeSDK();
}

void OnServerResponseReceived() {
    InitializeSDK();
    TheWrapper().service->LogInitEvents();
}

} // namespace

void AmplitudeTelemetryService::Initialize(std::string_view saveManagerKey) {
    // The service stays off until InitializeSDK applies TelemetryEnabled.
    m_IsEnabled = false;
    TelemetryService::Initialize(saveManagerKey);
}

bool AmplitudeTelemetryService::CanLogEvent(std::string_view eventName) const {
    const AmplitudeConfiguration& lists = AmplitudeWrapper::Configuration();
    const auto isIn = [eventName](const auto& list) {
        return std::ranges::find(list, eventName) != list.end();
    };
    // Names must match exactly, and the blacklist wins: with A and B on the whitelist and B on the
    // blacklist, only A passes.
    return (lists.TelemetryWhitelist.empty() || isIn(lists.TelemetryWhitelist)) &&
           !isIn(lists.TelemetryBlacklist);
}

void AmplitudeTelemetryService::LogEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    // Properties go first, so that the client has the current ones when the event arrives.
    UpdateUserProperties();
    if (AmplitudeWrapper::Initialized())
        AnalyticsClient::Instance().LogEvent(eventName, ToObjValue(parameters));
}

void AmplitudeTelemetryService::SetUserProperty(std::string_view key, std::string_view value) {
    // Only stored here; the next UpdateUserProperties after the start hands the whole table to the
    // client.
    if (!key.empty())
        m_UserProperties[key] = value;
}

void AmplitudeTelemetryService::AddUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    // Goes straight to the client, without passing through m_UserProperties.
    AnalyticsClient::Instance().AddUserProperty(key, ToObjValue(parameters));
}

void AmplitudeTelemetryService::AppendUserProperty(std::string_view key,
                                                   const TelemetryParameters& parameters) {
    AnalyticsClient::Instance().AppendUserProperty(key, ToObjValue(parameters));
}

void AmplitudeTelemetryService::UpdateUserProperties() {
    if (AmplitudeWrapper::Initialized())
        AnalyticsClient::Instance().SetUserProperties(m_UserProperties);
}

void AmplitudeWrapper::Load() {
    Wrapper& wrapper = TheWrapper();
    if (wrapper.configuration)
        return;
    // The service comes before the configuration because both handlers use it. They are added
    // before the configuration loads, so that they hear events raised while it does.
    wrapper.service = TelemetryServiceManager::CreateService<AmplitudeTelemetryService>();
    wrapper.configuration = DynamicConfiguration::Create<AmplitudeConfiguration>();
    wrapper.configuration->Updated.Add(&ConfigUpdated);
    wrapper.configuration->ServerResponseReceived.Add(&OnServerResponseReceived);
    wrapper.configuration->Load();
}

AmplitudeConfiguration& AmplitudeWrapper::Configuration() {
    // Loads on first use, so callers need not wait for AmplitudeInitializer.
    Load();
    return *TheWrapper().configuration;
}

bool AmplitudeWrapper::Initialized() {
    return TheWrapper().isInitialized;
}

void AmplitudeInitializer::InitializeModule() {
    AmplitudeWrapper::Load();
    // Success means that the configuration was asked to load; the client itself may start later
    // or, when disabled, not at all.
    OnSuccess();
}

} // namespace plumette
