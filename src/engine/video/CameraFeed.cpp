#include "engine/video/CameraFeed.h"

#include <utility>

namespace plumette {

CameraFeed::CameraFeed(const std::string& source) {
    // TODO(video): devices and video files. This reads a still picture only.
    if (std::filesystem::is_regular_file(source))
        m_Frame = Image::Load(source);
}

std::optional<Image> CameraFeed::TakeFrame() {
    return std::exchange(m_Frame, std::nullopt);
}

} // namespace plumette
