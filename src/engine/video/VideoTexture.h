#pragma once

#include "engine/render/Texture.h"

namespace plumette {

class FrameStream;
struct VideoClip;

/// One moment of a video. Nothing is decoded until it is drawn or read, so an unseen video costs nothing.
class VideoTexture : public Texture {
public:
    explicit VideoTexture(const VideoClip& clip);
    ~VideoTexture() override;

    void ShowTime(double seconds);
    /// Clear until the first picture has arrived.
    const Image& Pixels() const override;

private:
    void Upload() const override;

    std::filesystem::path m_File;
    double m_Seconds = 0;
    mutable std::unique_ptr<FrameStream> m_Frames;
    mutable bool m_IsCurrent = false;
};

} // namespace plumette
