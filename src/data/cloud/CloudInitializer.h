#pragma once

#include "data/cloud/CloudSaving.h"
#include "framework/core/Services.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// Holds only the switch that every module has.
class CloudSettings : public ModuleSettings {};

/// The start-up step of cloud saving. It never counts as done, so no other step may depend on it.
class CloudInitializer : public ModuleInitializer<CloudSettings> {
protected:
    bool IsModuleInitialized() const override { return false; }

    void InitializeModule() override {
        const auto service = std::make_shared<CloudSaving>();
        if (!service->Initialize())
            return OnFailure();
        CoreServices::Set<ICloudSaving>(service);
        OnSuccess();
    }
};

} // namespace plumette
