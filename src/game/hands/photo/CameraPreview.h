#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace plumette {

class Texture;

/// Shows what the device's camera sees on its object's quad, cropped to fill it.
class CameraPreview : public Component {
public:
    /// Appears, and follows the camera.
    void Play();
    /// Freezes the picture and returns the part that is shown; null when the camera has given none.
    std::shared_ptr<Texture> Capture(bool upsideDown);
};

} // namespace plumette
