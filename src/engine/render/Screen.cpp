/*
 * Keeps one render texture as the player's screen, announces changes of its size and reads its
 * pixels back for captures.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace plumette::Screen {

RenderTexture& Target() {
    static RenderTexture target(1024, 768);
    return target;
}

IVec2 Size() {
    return Target().Size();
}

void SetSize(IVec2 size) {
    // Compared before Resize, because Size reads the target that Resize changes.
    const bool changes = size != Size();
    Target().Resize(size);
    if (changes)
        Resized()();
}

Event<>& Resized() {
    static Event<> resized;
    return resized;
}

Image Capture() {
    if (!Rendering::DrawsScreen())
        Rendering::RenderScreen();
    Image image = Target().ReadPixels();
    image.MakeOpaque();
    return image;
}

} // namespace plumette::Screen
