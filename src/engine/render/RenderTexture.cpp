/*
 * Keeps a picture that can be drawn into, either as GPU storage or, before upload, as pixels in
 * main memory. Storage is made on first use: Upload fills it from waiting pixels or clears it, and
 * BindAsTarget wraps it in a framebuffer. Release drops all of these together, so setting pixels
 * and resizing both go through it first.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Rendering.h"

#include <GLES3/gl3.h>

#include <bit>

namespace plumette {
namespace {

// Clear pixels would divide by zero, and opaque ones are already right.
void Unpremultiply(Image& image) {
    for (Color32& pixel : image.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap holds channels brighter than their alpha.
        const auto restore = [&](int channel) {
            return std::min((channel * 255 + pixel.a / 2) / pixel.a, 255);
        };
        pixel.r = restore(pixel.r);
        pixel.g = restore(pixel.g);
        pixel.b = restore(pixel.b);
    }
}

} // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(glm::max(IVec2(width, height), 1)) {}

Image RenderTexture::ReadPixels() const {
    // A camera left out of recent frames draws now, or the content read would be old.
    Rendering::BringUpToDate(this);
    if (!m_Gpu)
        return m_Image.IsEmpty() ? Image(Width(), Height()) : m_Image;
    Image image(Width(), Height());
    BindAsTarget();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    Unpremultiply(image);
    return image;
}

const Image& RenderTexture::Pixels() const {
    // The reference shows the new content after the next call, as both share m_Image.
    return m_Image = ReadPixels();
}

void RenderTexture::SetPixels(Image image) {
    Release();
    Texture::SetPixels(std::move(image));
}

void RenderTexture::Release() {
    m_Framebuffer = {};
    m_Stencil = {};
    m_Gpu = {};
    m_Image = {};
    MarkChanged();
}

void RenderTexture::Resize(IVec2 size) {
    Release();
    m_Size = glm::max(size, 1);
}

void RenderTexture::Upload() const {
    if (!m_Image.IsEmpty()) {
        UploadImage(std::exchange(m_Image, {}));
        return;
    }
    if (Format != TextureFormat::Rgba32) {
        // A blank picture needs no premultiplying, which would cost a pass over every pixel of it.
        UploadImage(Image(Width(), Height()), true);
        return;
    }
    // Cleared where it lies rather than copied in from main memory, which software GL does on the game's
    // thread. Whatever is being drawn into meanwhile stays the target.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    // A scissor would confine glClear to its box and leave the rest of the new storage undefined.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    BindAsTarget();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void RenderTexture::BindAsTarget() const {
    if (m_Framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Id());
        return;
    }
    // Binding comes first because m_Gpu must hold the texture before it is attached below.
    Bind();
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    m_Framebuffer = GpuObject(id, [](GLuint old) { glDeleteFramebuffers(1, &old); });
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Gpu.Id(), 0);
}

// Attaches to whichever framebuffer is bound, so call BindAsTarget first.
void RenderTexture::AttachStencil() const {
    if (m_Stencil)
        return;
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    m_Stencil = GpuObject(id, [](GLuint old) { glDeleteRenderbuffers(1, &old); });
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, id);
}

int NextPowerOfTwo(int value) {
    return value <= 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

int ClosestPowerOfTwo(int value) {
    // For 5, 4 is nearer than 8; 6 lies midway and gives 8; 8 stays 8.
    const int above = NextPowerOfTwo(value), below = above / 2;
    return value - below < above - value ? below : above;
}

} // namespace plumette
