/*
 * Derives insets and sizes from the safe area that Application reports, reading it anew on each
 * call so that nothing here goes stale.
 */
#include "native/device/ScreenSafeArea.h"

#include "engine/Application.h"
#include "engine/render/Screen.h"

namespace plumette::ScreenSafeArea {

Rect GetSafeArea() {
    return Application::SafeArea();
}

IVec2 Insets() {
    return GetSafeArea().Min();
}

IVec2 Size() {
    return GetSafeArea().Size();
}

Vec2 NormalizedInsets() {
    return Vec2(Insets()) / Vec2(Screen::Size());
}

Vec2 NormalizedSize() {
    return GetSafeArea().Size() / Vec2(Screen::Size());
}

IVec2 SymmetricInsets() {
    const Rect area = GetSafeArea();
    // The second term is the inset on the far side. On a width of 1000 with an area 940 wide
    // starting at 40, the insets are 40 and 20, so 40 is used.
    return glm::max(area.Min(), Vec2(Screen::Size()) - area.Size() - area.Min());
}

Vec2 NormalizedSymmetricInsets() {
    return Vec2(SymmetricInsets()) / Vec2(Screen::Size());
}

Vec2 NormalizedSymmetricSize() {
    return 1.0f - 2.0f * NormalizedSymmetricInsets();
}

} // namespace plumette::ScreenSafeArea
