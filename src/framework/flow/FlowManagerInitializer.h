#pragma once

// How start-up brings up the flow and launches it.

#include "engine/scene/TemplateRef.h"
#include "framework/flow/FlowManager.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class FlowManagerSettings : public ModuleSettings {
public:
    static void Describe(Fields<FlowManagerSettings>& fields);

    std::string FlowResourcePath = FlowManager::DEFAULT_FLOW_RESOURCE_PATH;
    PlatformSpecificString InitialViewKey{"SPLASH"};
    // Built as the flow starts: the start-up screen, which comes first, needs neither.
    TemplateRef<LoadingScreen> LoadingScreenTemplate;
    /// Shown behind popups.
    TemplateRef<SceneObject> OverlayTemplate;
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
