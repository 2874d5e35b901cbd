#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>

namespace plumette {

/// The pictures of a camera, or of a file that stands for one. The camera is on for as long as this exists.
class CameraFeed {
public:
    /// A source that cannot be opened gives no frames.
    explicit CameraFeed(const std::string& source);

    /// The newest frame, unless it has been taken already. It never waits for one.
    std::optional<Image> TakeFrame();

private:
    std::optional<Image> m_Frame;
};

} // namespace plumette
