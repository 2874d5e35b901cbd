#include "game/hands/photo/CameraPreview.h"

#include "engine/scene/SceneObject.h"

namespace plumette {

void CameraPreview::Play() {
    // TODO(video): open the camera source and show its frames.
    Object().SetActive(true);
}

std::shared_ptr<Texture> CameraPreview::Capture(bool /*upsideDown*/) {
    return nullptr;
}

} // namespace plumette
