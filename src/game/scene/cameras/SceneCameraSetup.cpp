/*
 * Picks the orthographic camera size for the view on top, using values kept in a settings asset.
 * RefreshCamerasForScene first asks whether the size may change at all, then hands CameraManager
 * either the special size, for a key in the list, or the default one.
 */
#include "game/scene/cameras/SceneCameraSetup.h"

#include "engine/render/Screen.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void SceneCameraSetup::Describe(Fields<SceneCameraSetup>& fields) {
    fields.Add("m_RespectSafeAreas", &SceneCameraSetup::m_RespectSafeAreas);
    fields.Add("m_DefaultCameraOrthographicSize", &SceneCameraSetup::m_DefaultCameraOrthographicSize);
    fields.Add("m_MinSupportAspectRatio", &SceneCameraSetup::m_MinSupportAspectRatio);
    fields.Add("m_OrthographicSize", &SceneCameraSetup::m_OrthographicSize);
    fields.Add("m_SceneKeys", &SceneCameraSetup::m_SceneKeys);
}

std::shared_ptr<SceneCameraSetup> SceneCameraSetup::GetCameraSetup() {
    return Resources::Load<SceneCameraSetup>(kPath);
}

void SceneCameraSetup::RefreshCamerasForScene(std::string_view sceneKey) const {
    if (!ShouldApplyCameraChanges())
        return;
    if (ContainsKeyForScene(sceneKey))
        CameraManager::Instance().ChangeOrthographicSize(m_OrthographicSize);
    else
        ReloadDefaults();
}

// With safe areas off, or on a screen of exactly the configured ratio, RefreshCamerasForScene
// returns early and the camera keeps the size it has, even for a listed key.
bool SceneCameraSetup::ShouldApplyCameraChanges() const {
    return m_RespectSafeAreas && Screen::Aspect() != m_MinSupportAspectRatio;
}

bool SceneCameraSetup::ContainsKeyForScene(std::string_view sceneKey) const {
    return std::ranges::find(m_SceneKeys, sceneKey) != m_SceneKeys.end();
}

void SceneCameraSetup::ReloadDefaults() const {
    CameraManager::Instance().ChangeOrthographicSize(m_DefaultCameraOrthographicSize);
}

} // namespace plumette
