#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// The save store's settings.
class SaveManagerSettings : public ModuleSettings {
public:
    static void Describe(Fields<SaveManagerSettings>& fields);

    bool AllowPushCloudValues() const { return m_AllowPushCloudValues; }

private:
    bool m_AllowPushCloudValues = true;
};

/// The start-up step that brings up the save store.
class SaveManagerInitializer : public ModuleInitializer<SaveManagerSettings> {
protected:
    bool IsModuleInitialized() const override;
    void InitializeModule() override;
};

} // namespace plumette
