#pragma once

// How start-up brings up the flow and launches it.

#include "framework/flow/FlowManager.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class FlowManagerSettings : public ModuleSettings {
public:
    static void Describe(Fields<FlowManagerSettings>& fields);

    std::string FlowResourcePath = FlowManager::DEFAULT_FLOW_RESOURCE_PATH;
    PlatformSpecificString InitialViewKey{"SPLASH"};
    Ref<LoadingScreen> LoadingScreenTemplate;
    /// Shown behind popups.
    Ref<SceneObject> OverlayTemplate;
};

/// Reads the graph. Nothing is displayed until start-up is over.
class FlowManagerInitializer : public ModuleInitializer<FlowManagerSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return !FlowManager::IsInstanceNull(); }
};

class FlowManagerPostInitializationAction : public ScriptableAction {
public:
    void Invoke() override;
};

} // namespace plumette
