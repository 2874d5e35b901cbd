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
    /// Whether a picture of the video has arrived: until then it is clear.
    bool HasPicture() const;
    /// The picture, until it is on the GPU, which then keeps it alone: a large video would otherwise be in
    /// memory twice. Clear until the first picture has arrived.
    const Image& Pixels() const override;

private:
    void Upload() const override;
    /// Takes the picture that is due, if a newer one has come.
    void Refresh() const;

    std::filesystem::path m_File;
    double m_FrameRate;
    double m_Seconds = 0;
    mutable std::unique_ptr<FrameStream> m_Frames;
    mutable bool m_IsCurrent = false;
    mutable bool m_HasPicture = false;
};

} // namespace plumette
