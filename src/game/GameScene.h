#pragma once

#include "game/scene/cameras/CameraManager.h"

namespace plumette {

/// Keeps the main camera off for as long as it exists, for a scene that brings its own.
class GameScene : public Component {
protected:
    void OnCreate() override { SetMainCameraEnabled(false); }
    void OnDestroy() override { SetMainCameraEnabled(true); }

private:
    static void SetMainCameraEnabled(bool enabled) {
        if (!CameraManager::IsInstanceNull() && CameraManager::Instance().MainCamera())
            CameraManager::Instance().MainCamera()->SetEnabled(enabled);
    }
};

} // namespace plumette
