/*
 * Decides whether to offer an update by checking a loaded configuration against the device's
 * system version and clock. The answer is worked out when the configuration reports a change and
 * then kept, so a start date that passes later counts only from the next report.
 */
#include "native/updates/AppUpdater.h"

#include "platform/device/Clock.h"

namespace plumette {

void UpdatesConfiguration::LoadFromJsonFile(const JSONFile& configuration) {
    IsEnabled = configuration.GetBoolValue("IsEnabled");
    IsForced = configuration.GetBoolValue("IsForced");
    // A missing key reads as "0.0", a minimum that no system falls below.
    MinOperatingSystemVersion = VersionUtility::TryParseVersion(
        configuration.GetStringValue("MinOperatingSystemVersion", "0.0").value_or(""));
    // Compared with the device's local clock: a time given with its zone is brought into the device's.
    bool zoned = false;
    // A missing or unreadable date becomes the earliest one, so the start date then holds nothing
    // back.
    const auto start = DateTime::Parse(configuration.GetStringValue("StartDate").value_or(""), &zoned);
    StartDate = !start ? DateTime::Min() : zoned ? Clock::ToLocal(*start) : *start;
}

void AppUpdater::Initialize() {
    SingletonComponent::Initialize();
    m_Updater = CreateUpdater();
    m_Configuration = DynamicConfiguration::Create<UpdatesConfiguration>();
    // Subscribed before Load, and after m_Updater is set, because the handler uses both objects.
    m_Configuration->Updated.Add(this, &AppUpdater::OnConfigurationUpdated);
    m_Configuration->Load();
}

void AppUpdater::OnConfigurationUpdated() {
    m_IsUpdateAvailable = GetIsUpdateAvailable(*m_Configuration, *m_Updater);
}

bool AppUpdater::GetIsUpdateAvailable(const UpdatesConfiguration& configuration, const IUpdater& updater) {
    return configuration.IsEnabled &&
           updater.GetOperatingSystemVersion() >= configuration.MinOperatingSystemVersion &&
           Clock::Now() > configuration.StartDate;
}

void UpdatesInitializer::InitializeModule() {
    AppUpdater::PrewarmInstance();
    OnSuccess();
}

} // namespace plumette
