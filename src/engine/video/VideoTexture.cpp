#include "engine/video/VideoTexture.h"

#include "engine/video/FrameStream.h"
#include "engine/video/VideoClip.h"

#include <GLES3/gl3.h>

namespace plumette {

VideoTexture::VideoTexture(const VideoClip& clip)
    : Texture(clip.size), m_File(clip.file), m_FrameRate(clip.frameRate) {
    Name = clip.name;
    m_Image = Image(1, 1);
}

VideoTexture::~VideoTexture() = default;

void VideoTexture::ShowTime(double seconds) {
    if (std::exchange(m_Seconds, seconds) != seconds)
        m_IsCurrent = false;
    // Until it is first drawn or read, the video is not decoded at all.
    if (!m_IsCurrent && m_Frames)
        Refresh();
}

bool VideoTexture::HasPicture() const {
    if (!m_Frames)
        Refresh();
    return m_HasPicture;
}

const Image& VideoTexture::Pixels() const {
    if (!m_Frames)
        Refresh();
    return m_Image;
}

void VideoTexture::Refresh() const {
    if (!m_Frames)
        m_Frames = std::make_unique<FrameStream>(m_File, m_FrameRate);
    if (std::optional<Image> picture = m_Frames->Take(m_Seconds)) {
        m_Image = std::move(*picture);
        m_HasPicture = true;
        // The GPU's copy is out of date: the next draw uploads this one.
        m_Gpu = {};
        MarkChanged();
    }
    m_IsCurrent = m_Frames->IsUpToDate();
}

// The pictures are opaque, so they are spared the copy that premultiplying takes.
void VideoTexture::Upload() const {
    // Only a picture that has not been uploaded yet is still here.
    static const Image kClear(1, 1);
    const Image& image = Pixels().IsEmpty() ? kClear : Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    if (m_HasPicture)
        m_Image = Image();
}

} // namespace plumette
