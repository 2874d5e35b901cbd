#pragma once

#include "engine/render/gl/GpuObject.h"

#include "base/Math.h"

#include <span>

namespace plumette {

struct PixelBox;
class Texture;

/// Draws the kept screen into the window, as a textured quad with a small program of its own. The GL driver
/// keeps that program's code in its shader cache, where a framebuffer blit's would be generated anew at
/// every launch, which software GL takes tens of milliseconds over in the first frame shown.
///
/// It leaves the framebuffer it drew into bound, and the scissor test off; whatever else it sets is as it
/// found it.
class ScreenPresenter {
public:
    /// Whether it can draw; false if its program did not compile, which is logged once.
    bool IsAvailable();

    /// Draws all of `screen` over `place` of the window (its pixels, from the bottom left), with smooth
    /// filtering where the size differs. Where `within` is given, only those boxes of the window are drawn.
    void Draw(const Texture& screen, const PixelBox& place, std::span<const PixelBox> within = {});

private:
    void Compile();

    GpuObject m_Program, m_VertexArray, m_Sharp, m_Smooth;
    bool m_Failed = false;
};

} // namespace plumette
