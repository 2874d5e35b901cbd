#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace plumette {

class FrameStream;

/// The pictures of a camera, or of a file that stands for one. The camera is on for as long as this exists.
class CameraFeed {
public:
    /// `source` is a V4L2 device, a picture, or a video, which loops. One that cannot be opened gives no
    /// frames.
    explicit CameraFeed(const std::string& source);
    ~CameraFeed();

    /// The newest frame, unless it has been taken already. It never waits for a device.
    std::optional<Image> TakeFrame();

private:
    void OpenVideo(const std::string& file);
    void Capture(const std::string& device, std::stop_token stop);

    std::unique_ptr<FrameStream> m_Video;
    double m_VideoSeconds = 0;
    double m_OpenedAt = 0;

    std::mutex m_Mutex;
    std::optional<Image> m_Frame;
    std::jthread m_Capturing;
};

} // namespace plumette
