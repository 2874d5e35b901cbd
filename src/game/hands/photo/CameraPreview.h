#pragma once

#include "engine/scene/Component.h"
#include "engine/video/CameraFeed.h"

#include <memory>
#include <optional>

namespace plumette {

class Renderer;
class Texture;

/// Shows what the device's camera sees on a quad, cropped to fill it. The camera is on only between Play and
/// Capture.
class CameraPreview : public Component {
public:
    static void Describe(Fields<CameraPreview>& fields);

    void Play();
    /// Freezes the picture and returns what is shown; null when the camera has given nothing yet.
    std::shared_ptr<Texture> Capture();

protected:
    void OnFrame() override;

private:
    Image CropToQuad(const Image& frame) const;

    Ref<Renderer> m_Renderer;
    std::optional<CameraFeed> m_Feed;
    Image m_Shown;
    std::shared_ptr<Texture> m_Texture;
};

} // namespace plumette
