/*
 * Runs the start-up step for cameras: it makes the CameraManager, then the overlay objects if the
 * settings ask for them, and reports success last. The step counts as initialized as soon as the
 * manager exists, whether or not overlays were made.
 */
#include "game/scene/cameras/CameraManagerInitializer.h"

#include "engine/scene/SceneObject.h"
#include "framework/startup/AppInitializer.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void CameraManagerSettings::Describe(Fields<CameraManagerSettings>& fields) {
    fields.Inherit<ModuleSettings>();
    fields.Add("m_IsOverlayEnabled", &CameraManagerSettings::IsOverlayEnabled);
    fields.Add("m_OverlayTemplates", &CameraManagerSettings::OverlayTemplates);
}

void CameraManagerInitializer::InitializeModule() {
    CameraManager::Init();
    if (m_Settings->IsOverlayEnabled)
        InitializerUtility::DontDestroyOnLoad(InitializerUtility::Instantiate(m_Settings->OverlayTemplates));
    OnSuccess();
}

bool CameraManagerInitializer::IsModuleInitialized() const {
    return !CameraManager::IsInstanceNull();
}

} // namespace plumette
