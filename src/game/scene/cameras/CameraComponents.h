#pragma once

// Small companions of a camera.

#include "engine/render/Camera.h"

namespace plumette {

/// Lists its object's camera with the CameraManager, fitted to the screen, for as long as it exists.
class ManagedCamera : public Component {
public:
    static void Describe(Fields<ManagedCamera>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string m_CameraName;
    bool m_IsRegistered = false;
};

/// Lets touches reach what its object's camera sees.
class CameraSetup : public Component {
public:
    static void Describe(Fields<CameraSetup>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_AddToTouchManager = false;
};

/// An optional camera that only paints the background.
class BackgroundColorCameraManager {
public:
    static void InitializeBackgroundCamera(const SceneObject* cameraTemplate, Color color);
    static void ChangeCameraColor(Color color);

private:
    static inline Ref<Camera> m_BackgroundColorCamera;
};

} // namespace plumette
