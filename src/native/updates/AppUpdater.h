#pragma once

#include "base/DateTime.h"
#include "data/config/FilterableConfiguration.h"
#include "framework/core/Singleton.h"
#include "framework/startup/ModuleInitializer.h"
#include "native/updates/Updaters.h"

namespace plumette {

/// The studio's word that a newer version is out.
class UpdatesConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "Updates"; }

    bool IsEnabled = false;
    bool IsForced = false;
    /// What the newer version needs.
    Version MinOperatingSystemVersion;
    /// By the device's local clock.
    DateTime StartDate;

protected:
    void LoadFromJsonFile(const JSONFile& configuration) override;
};

/// Knows whether this device should update, as of the last document applied.
class AppUpdater : public SingletonComponent<AppUpdater> {
public:
    /// For the store that this build is for.
    static std::unique_ptr<IUpdater> CreateUpdater() { return std::make_unique<GoogleUpdater>(); }
    static bool GetIsUpdateAvailable(const UpdatesConfiguration& configuration, const IUpdater& updater);

    bool IsUpdateAvailable() const { return m_IsUpdateAvailable; }
    bool IsUpdateRequired() const { return m_Configuration->IsForced; }
    void RequestUpdate() { m_Updater->RequestUpdate(); }
    UpdatesConfiguration& Configuration() const { return *m_Configuration; }

protected:
    void Initialize() override;

private:
    void OnConfigurationUpdated();

    std::shared_ptr<UpdatesConfiguration> m_Configuration;
    std::unique_ptr<IUpdater> m_Updater;
    bool m_IsUpdateAvailable = false;
};

class UpdatesSettings : public ModuleSettings {};

class UpdatesInitializer : public ModuleInitializer<UpdatesSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return !AppUpdater::IsInstanceNull(); }
};

} // namespace plumette
