#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Camera.h"
#include "game/scene/cameras/CameraAspect.h"
#include "game/scene/cameras/SceneCameraSetup.h"

namespace plumette {

/// Makes the two cameras that live for the whole run, fits them to the screen, and finds cameras by name.
class CameraManager : public Component {
public:
    static constexpr const char* kMainCamera = "MainCamera";
    static constexpr const char* kGUICamera = "GUICamera";
    static constexpr std::string_view kMainCameraPath = "Prefabs/Cameras/MainCamera";
    static constexpr std::string_view kGUICameraPath = "Prefabs/Cameras/GUICamera";

    /// What a video view clears the screen to.
    static inline Color ClearColor = Color::Black();
    static inline Event<> OnOrthograpicCameraSizeChanged;

    /// Made on first use.
    static CameraManager& Instance();
    static bool IsInstanceNull() { return !m_Instance; }
    static void Init();

    Ref<Camera> MainCamera() const { return m_MainCamera; }
    Ref<Camera> GUICamera() const { return (*this)[kGUICamera]; }
    /// Empty, with an error logged, when no living camera has this name.
    Ref<Camera> operator[](const std::string& name) const;
    std::vector<std::string> RegisteredKeys() const;

    /// False, with an error logged, when the name is taken.
    bool RegisterCamera(const std::string& cameraName, Camera& camera, bool applyAspect);
    void UnregisterCamera(const std::string& cameraName);

    void ApplyAspect(Camera& camera) const { m_CameraResizer.ApplyAspect(camera); }
    void RecalculateAspect();
    /// For the main and the GUI camera.
    void ChangeOrthographicSize(float orthographicSize);
    void SetAllCamerasEnabled(bool isEnabled, const std::vector<std::string>& excludedKeys = {});

    /// Null when the asset is missing.
    const std::shared_ptr<SceneCameraSetup>& GetCameraSetup() const { return m_CameraSetup; }
    void SetCameraSetup(std::shared_ptr<SceneCameraSetup> setup) { m_CameraSetup = std::move(setup); }

protected:
    void OnCreate() override;

private:
    Ref<Camera> CreateCamera(const std::string& name, std::string_view templatePath);

    static inline Ref<CameraManager> m_Instance;

    OrderedMap<std::string, Ref<Camera>> m_Cameras;
    Ref<Camera> m_MainCamera;
    CameraSizeCalculator m_CameraResizer;
    std::shared_ptr<SceneCameraSetup> m_CameraSetup;
};

} // namespace plumette
