#pragma once

// Fingers and keys for tests of canvases that have no camera, where a unit is a pixel.

#include "engine/canvas/AnchoredRect.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/TestScene.h"

namespace plumette {

inline Rect AreaOf(std::string_view path) {
    return ComponentAt<canvas::AnchoredRect>(path).WorldArea();
}

inline void FingerDown(Vec2 worldPoint) {
    Input::Press(0, worldPoint + Vec2(Screen::Size()) / 2.0f);
    StepFrames();
}

inline void FingerTo(Vec2 worldPoint) {
    Input::Move(0, worldPoint + Vec2(Screen::Size()) / 2.0f);
    StepFrames();
}

inline void FingerUp() {
    Input::Release(0);
    StepFrames();
}

inline void TapOn(std::string_view path) {
    FingerDown(AreaOf(path).Center());
    FingerUp();
}

inline void HitKey(Key key) {
    Input::PressKey(key);
    Input::ReleaseKey(key);
    StepFrames(2);
}

} // namespace plumette
