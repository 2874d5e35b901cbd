/*
 * Keeps a map of cameras by name and fits them to the screen. The first Init or Instance call
 * makes the component, whose OnCreate builds the main and GUI cameras from templates; other
 * cameras enter through RegisterCamera. A screen resize runs RecalculateAspect over the map, where
 * a destroyed camera stays as an empty reference until it is unregistered.
 */
#include "game/scene/cameras/CameraManager.h"

#include "base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"

namespace plumette {

CameraManager& CameraManager::Instance() {
    Init();
    return *m_Instance;
}

void CameraManager::Init() {
    if (m_Instance)
        return;
    const Ref<SceneObject> object = SceneObject::Create("CameraManager");
    object->KeepAcrossLoads();
    object->AddComponent<CameraManager>();
}

void CameraManager::OnCreate() {
    if (m_Instance) {
        Log::Warning("CameraManager has already been initialized.");
        return;
    }
    // Set before the templates are instantiated, so that code run by them that asks for Instance()
    // gets this manager instead of starting another.
    m_Instance = this;
    m_CameraSetup = SceneCameraSetup::GetCameraSetup();
    m_CameraResizer.CalculateAspect();
    m_MainCamera = CreateCamera(kMainCamera, kMainCameraPath);
    CreateCamera(kGUICamera, kGUICameraPath);
    RecalculateAspect();
    // What keeps to the edges of the view follows the cameras by itself.
    Screen::Resized().Add(this, &CameraManager::RecalculateAspect);
}

Ref<Camera> CameraManager::CreateCamera(const std::string& name, std::string_view templatePath) {
    const Ref<SceneObject> object = Templates::Instantiate(templatePath);
    object->KeepAcrossLoads();
    return m_Cameras[name] = object->GetComponent<Camera>();
}

Ref<Camera> CameraManager::operator[](const std::string& name) const {
    if (const Ref<Camera>* camera = m_Cameras.Find(name); camera && *camera)
        return *camera;
    Log::Error("Camera is not registered");
    return nullptr;
}

std::vector<std::string> CameraManager::RegisteredKeys() const {
    std::vector<std::string> names;
    for (const auto& [name, camera] : m_Cameras)
        names.push_back(name);
    return names;
}

bool CameraManager::RegisterCamera(const std::string& cameraName, Camera& camera, bool applyAspect) {
    // An entry whose camera is gone still holds its name until UnregisterCamera is called.
    if (m_Cameras.contains(cameraName)) {
        Log::Error("Camera with this name already exists!");
        return false;
    }
    // The flag counts only here: a later RecalculateAspect fits each living camera in the map.
    if (applyAspect)
        ApplyAspect(camera);
    m_Cameras[cameraName] = &camera;
    return true;
}

void CameraManager::UnregisterCamera(const std::string& cameraName) {
    if (!m_Cameras.erase(cameraName))
        Log::Warning("Camera already removed!");
}

void CameraManager::RecalculateAspect() {
    m_CameraResizer.CalculateAspect();
    for (const auto& [name, camera] : m_Cameras)
        if (camera)
            ApplyAspect(*camera);
}

void CameraManager::ChangeOrthographicSize(float orthographicSize) {
    m_MainCamera->OrthographicSize = orthographicSize;
    GUICamera()->OrthographicSize = orthographicSize;
    // Raised after both sizes are set, so listeners read the new ones. A later RecalculateAspect
    // may replace them with the size worked out for the screen.
    OnOrthograpicCameraSizeChanged();
}

void CameraManager::SetAllCamerasEnabled(bool isEnabled, const std::vector<std::string>& excludedKeys) {
    for (const auto& [name, camera] : m_Cameras)
        if (camera && std::ranges::find(excludedKeys, name) == excludedKeys.end())
            camera->SetEnabled(isEnabled);
}

} // namespace plumette
