#pragma once

#include "engine/render/Texture.h"

namespace plumette {

/// A texture that cameras and `Graphics` draw into. It starts clear and keeps its content.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    static std::shared_ptr<RenderTexture> Create(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }

    /// Waits for the GPU and copies the content back. Setting those pixels again restores it exactly.
    Image ReadPixels() const;

    /// Reads back on every call: keep the image instead of asking pixel by pixel.
    const Image& Pixels() const override;
    Image CopyPixels() const override { return ReadPixels(); }
    void SetPixels(Image image) override;

    /// Frees the storage. If the texture is used again, it starts clear.
    void Release();
    /// Loses the content.
    void Resize(IVec2 size);

    /// Directs the GPU's drawing here.
    void BindAsTarget() const;
    /// Gives the bound target the buffer that masks are drawn into.
    void AttachStencil() const;

private:
    void Upload() const override;

    mutable GpuObject m_Framebuffer;
    mutable GpuObject m_Stencil;
};

/// The nearer of the two powers of two around `value`; the greater one when it lies midway.
int ClosestPowerOfTwo(int value);
int NextPowerOfTwo(int value);

} // namespace plumette
