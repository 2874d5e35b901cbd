#pragma once

#include "base/Event.h"
#include "base/Math.h"

namespace plumette {

class Image;
class RenderTexture;

/// The surface that the player sees, in pixels from the bottom left. It takes the size of the window.
namespace Screen {

IVec2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
inline float Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

/// Called by the window; a test without one may call it before it loads anything. 1024x768 by default.
void SetSize(IVec2 size);
/// Raised after `SetSize` has changed the size, for what lays itself out once.
Event<>& Resized();

/// What the screen shows now. If the last frame skipped the screen, this draws it first.
Image Capture();

RenderTexture& Target();

} // namespace Screen
} // namespace plumette
