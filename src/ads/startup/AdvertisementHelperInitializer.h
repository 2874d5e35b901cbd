#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class AdvertisementHelperSettings : public ModuleSettings {};

/// Brings up advertising. The cross-promotion step starts it once the device is online, not the start-up
/// list.
class AdvertisementHelperInitializer : public ModuleInitializer<AdvertisementHelperSettings> {
protected:
    void InitializeModule() override;
    /// Only once the facade's document has had its server answer.
    bool IsModuleInitialized() const override;
};

} // namespace plumette
