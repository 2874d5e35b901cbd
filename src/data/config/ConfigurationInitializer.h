#pragma once

#include "data/config/ConfigurationManager.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// Holds only the switch that every module has.
class ConfigurationSettings : public ModuleSettings {};

/// The start-up step that loads the game's tuning values.
class ConfigurationInitializer : public ModuleInitializer<ConfigurationSettings> {
protected:
    // An early read makes the manager too, but the step counts as done only once it has run itself.
    bool IsModuleInitialized() const override { return !ConfigurationManager::IsInstanceNull(); }

    void InitializeModule() override {
        ConfigurationManager::Instance().Initialize();
        OnSuccess();
    }
};

} // namespace plumette
