#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class SceneObject;

/// Names the objects that lie over every screen for the whole run.
class CameraManagerSettings : public ModuleSettings {
public:
    static void Describe(Fields<CameraManagerSettings>& fields);

    bool IsOverlayEnabled = true;
    std::vector<Ref<SceneObject>> OverlayTemplates;
};

/// The start-up step that makes the cameras and the overlays.
class CameraManagerInitializer : public ModuleInitializer<CameraManagerSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace plumette
