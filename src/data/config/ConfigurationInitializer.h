#pragma once

#include "data/config/ConfigurationManager.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// Holds only the switch that every module has.
class ConfigurationSettings : public ModuleSettings {};

/// The start-up step that loads the game's tuning values.
class ConfigurationInitializer : public ModuleInitializer<ConfigurationSettings> {
protected:
    // The manager also comes to exist when a value is read early, so its existence alone proves nothing.
    bool IsModuleInitialized() const override {
        return !ConfigurationManager::IsInstanceNull() &&
               ConfigurationManager::Instance().CurrentConfiguration();
    }

    void InitializeModule() override {
        ConfigurationManager::Instance().Initialize();
        OnSuccess();
    }
};

} // namespace plumette
