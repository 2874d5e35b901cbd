#pragma once

#include "engine/assets/SettingsAsset.h"

namespace plumette {

/// Lets the listed views zoom in on screens that are not 4:3.
class SceneCameraSetup : public SettingsAsset {
public:
    static constexpr std::string_view kPath = "Prefabs/Cameras/SceneCameraSetup";

    static void Describe(Fields<SceneCameraSetup>& fields);
    /// Null when the asset is missing.
    static std::shared_ptr<SceneCameraSetup> GetCameraSetup();

    /// Called with the key of the top view after each change of view.
    void RefreshCamerasForScene(std::string_view sceneKey) const;
    bool ShouldApplyCameraChanges() const;
    bool ContainsKeyForScene(std::string_view sceneKey) const;
    void ReloadDefaults() const;

private:
    bool m_RespectSafeAreas = true;
    float m_DefaultCameraOrthographicSize = 384;
    float m_MinSupportAspectRatio = 4.0f / 3.0f;
    float m_OrthographicSize = 320;
    std::vector<std::string> m_SceneKeys;
};

} // namespace plumette
