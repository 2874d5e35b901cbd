#pragma once

#include "base/Math.h"

#include <functional>
#include <optional>

union SDL_Event;

namespace plumette {

/// Reports the touch screen, the mouse and the keyboard to `Input`.
///
/// While the mouse button is held, the wheel puts a second finger beside the pointer: turning the wheel
/// spreads or pinches the pair, and with Shift it turns the pair. Otherwise the wheel scrolls.
class InputDevices {
public:
    /// Maps a point of the window (0..1 from its top left) to screen pixels.
    using ToScreen = std::function<Vec2(Vec2)>;

    explicit InputDevices(ToScreen toScreen) : m_ToScreen(std::move(toScreen)) {}

    void Handle(const SDL_Event& event, Vec2 windowSize);
    /// Once per frame, after the frame's events.
    void Update(float deltaSeconds);
    /// For when the window loses the devices and no release will come.
    void CancelAll();

private:
    /// The second finger's place around the pointer: the logarithm of its distance, and its angle in
    /// radians. Equal steps of either feel equal.
    struct WheelFinger {
        Vec2 shown{};
        Vec2 goal{};
        float ageSeconds = 0;
        float idleSeconds = 0;
    };

    void HandleKey(int keyCode, bool down);
    void TurnWheel(float notches);
    void MovePointer(Vec2 position);
    void LiftWheelFinger();
    Vec2 WheelFingerPosition() const;

    ToScreen m_ToScreen;
    /// Set while the mouse button is held.
    std::optional<Vec2> m_Pointer;
    std::optional<WheelFinger> m_WheelFinger;
    bool m_IsShiftHeld = false;
};

} // namespace plumette
