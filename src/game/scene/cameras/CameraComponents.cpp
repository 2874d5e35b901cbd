/*
 * Ties cameras to the managers that use them. ManagedCamera registers its camera by name on
 * creation, and CameraSetup adds its own for touches on start; both undo this on destruction. The
 * background camera is a single shared reference, and colour changes before it exists do nothing.
 */
#include "game/scene/cameras/CameraComponents.h"

#include "engine/scene/SceneObject.h"
#include "game/scene/cameras/CameraManager.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

void ManagedCamera::Describe(Fields<ManagedCamera>& fields) {
    fields.Add("m_CameraName", &ManagedCamera::m_CameraName);
}

void ManagedCamera::OnCreate() {
    m_IsRegistered = CameraManager::Instance().RegisterCamera(m_CameraName, *GetComponent<Camera>(), true);
}

void ManagedCamera::OnDestroy() {
    // Without the flag, a camera whose name was already taken would remove the other one's entry.
    // The null test keeps Instance() from making a new manager during shutdown.
    if (m_IsRegistered && !CameraManager::IsInstanceNull())
        CameraManager::Instance().UnregisterCamera(m_CameraName);
}

void CameraSetup::Describe(Fields<CameraSetup>& fields) {
    fields.Add("m_AddToTouchManager", &CameraSetup::m_AddToTouchManager);
}

void CameraSetup::OnStart() {
    if (const Ref<Camera> camera = GetComponent<Camera>();
        m_AddToTouchManager && !TouchManager::Instance().HasCamera(camera))
        TouchManager::Instance().AddCamera(camera);
}

void CameraSetup::OnDestroy() {
    if (m_AddToTouchManager && !TouchManager::IsInstanceNull())
        TouchManager::Instance().RemoveCamera(GetComponent<Camera>());
}

void BackgroundColorCameraManager::InitializeBackgroundCamera(const SceneObject* cameraTemplate,
                                                              Color color) {
    if (!cameraTemplate)
        return;
    m_BackgroundColorCamera = Instantiate(*cameraTemplate)->GetComponent<Camera>();
    ChangeCameraColor(color);
}

void BackgroundColorCameraManager::ChangeCameraColor(Color color) {
    if (m_BackgroundColorCamera)
        m_BackgroundColorCamera->BackgroundColor = color;
}

} // namespace plumette
