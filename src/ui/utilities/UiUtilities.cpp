/*
 * Measures the GUI camera's view, tests points against it, inverts colours and wraps textures as
 * sprites. The screen functions all draw on Size, so they agree with each other.
 */
#include "ui/utilities/UiUtilities.h"

#include "engine/render/Camera.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {
namespace ScreenUtility {
namespace {

Vec2 Size() {
    // Evaluated on the first call only, so the camera manager and its GUI camera must exist by
    // then.
    static const Vec2 size = CameraManager::Instance().GUICamera()->ViewSize();
    return size;
}

} // namespace

float ScreenWidth() {
    return Size().x;
}

float ScreenHeight() {
    return Size().y;
}

float HalfScreenWidth() {
    return ScreenWidth() / 2;
}

float HalfScreenHeight() {
    return ScreenHeight() / 2;
}

bool IsPointOnScreen(Vec2 point, float edgeBuffer) {
    // The origin is the centre of the view. With a width of 10 and a buffer of 1, x = -6 passes
    // and 6.1 does not.
    return std::abs(point.x) <= HalfScreenWidth() + edgeBuffer &&
           std::abs(point.y) <= HalfScreenHeight() + edgeBuffer;
}

} // namespace ScreenUtility

Color Invert(Color color, bool includeAlpha) {
    // The subtraction covers alpha as well, so an opaque colour would turn transparent unless its
    // alpha is put back.
    const Color inverse = Color::White() - color;
    return includeAlpha ? inverse : inverse.WithAlpha(color.a);
}

std::shared_ptr<Sprite> ToSprite(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return nullptr;
    auto sprite = Sprite::Create(texture);
    sprite->name = texture->Name;
    return sprite;
}

} // namespace plumette
