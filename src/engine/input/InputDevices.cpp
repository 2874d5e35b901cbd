/*
 * Translates SDL events into reports to Input. Handle converts positions and drops the duplicates
 * that SDL makes between mouse and touch. While the mouse button is held, TurnWheel sets a goal
 * for a simulated second finger, Update glides the finger there and lifts it when idle, and
 * MovePointer carries it along. The wheel finger exists only while m_Pointer is set, and
 * WheelFingerPosition relies on that.
 */
#include "engine/input/InputDevices.h"

#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>

namespace plumette {
namespace {

// Touch screens number their fingers from 0.
constexpr Input::Contact kMouse = -1;
constexpr Input::Contact kWheel = -2;

constexpr float kWheelStartPixels = 80;
constexpr float kSpreadPerNotch = 0.1f;
constexpr float kMostSpread = 2;
constexpr float kRadiansPerNotch = glm::radians(10.0f);
constexpr float kGlidePerSecond = 20;
// A gesture measures the pair when the second finger lands, so the finger rests before it glides.
constexpr float kWheelRestSeconds = 0.08f;
constexpr float kWheelLiftSeconds = 0.6f;

// Keys that are not listed give nothing, and HandleKey then reports nothing.
std::optional<Key> KeyFor(int keyCode) {
    switch (keyCode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return Key::Submit;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_BACKSPACE:
    case SDLK_DELETE: return Key::Erase;
    default: return std::nullopt;
    }
}

} // namespace

void InputDevices::Handle(const SDL_Event& event, Vec2 windowSize) {
    // Mouse positions are whole pixels, so half a pixel is added to reach the center: x 0 in a
    // window 100 wide becomes 0.005. Touches already arrive as fractions of the window.
    const auto pixel = [&](int x, int y) { return m_ToScreen((Vec2(x, y) + 0.5f) / windowSize); };
    const auto finger = [&] { return m_ToScreen({event.tfinger.x, event.tfinger.y}); };
    // SDL repeats each touch as a mouse event, and can repeat the mouse as a touch.
    const auto isRealButton = [&] {
        return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (isRealButton()) {
            m_Pointer = pixel(event.button.x, event.button.y);
            Input::Press(kMouse, *m_Pointer);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            MovePointer(pixel(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (isRealButton()) {
            // The last position is reported first, so the release happens there. The wheel finger
            // has to go before m_Pointer is reset, because its place is measured from the pointer.
            MovePointer(pixel(event.button.x, event.button.y));
            LiftWheelFinger();
            Input::Release(kMouse);
            m_Pointer.reset();
        }
        break;
    case SDL_MOUSEWHEEL:
        if (m_Pointer) {
            // Some desktops turn Shift+wheel into a sideways scroll.
            TurnWheel(static_cast<float>(event.wheel.y != 0 ? event.wheel.y : -event.wheel.x));
        } else {
            // Otherwise it scrolls what is under the pointer.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            // Flipped scrolling arrives with its signs reversed, and the factor turns them back to
            // the wheel's physical direction.
            Input::TurnWheel(pixel(event.wheel.mouseX, event.wheel.mouseY),
                             direction * Vec2(event.wheel.x, event.wheel.y));
        }
        break;
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            Input::Press(event.tfinger.fingerId, finger());
        break;
    case SDL_FINGERMOTION: Input::Move(event.tfinger.fingerId, finger()); break;
    case SDL_FINGERUP:
        // The lift can carry a new position. Input ignores the move when nothing changed.
        Input::Move(event.tfinger.fingerId, finger());
        Input::Release(event.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Remembered for the wheel, whose events do not carry the modifier keys.
        m_IsShiftHeld = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    default: break;
    }
}

void InputDevices::Update(float deltaSeconds) {
    if (!m_WheelFinger)
        return;
    WheelFinger& finger = *m_WheelFinger;
    if (finger.ageSeconds >= kWheelRestSeconds) {
        // Closes a share of the remaining gap: a frame of 0.01 seconds covers 20 percent of it, so
        // the finger slows down as it arrives.
        finger.shown = Lerp(finger.shown, finger.goal, kGlidePerSecond * deltaSeconds);
        Input::Move(kWheel, WheelFingerPosition());
        // Idle time does not run while the finger rests, so resting never uses up the time it has
        // to glide.
        finger.idleSeconds += deltaSeconds;
    }
    finger.ageSeconds += deltaSeconds;
    if (finger.idleSeconds >= kWheelLiftSeconds)
        LiftWheelFinger();
}

void InputDevices::CancelAll() {
    m_Pointer.reset();
    // Dropped without a release, since Input::CancelAll cancels the finger and a release would end
    // it normally.
    m_WheelFinger.reset();
    m_IsShiftHeld = false;
    Input::CancelAll();
}

void InputDevices::HandleKey(int keyCode, bool down) {
    if (const auto key = KeyFor(keyCode))
        down ? Input::PressKey(*key) : Input::ReleaseKey(*key);
}

void InputDevices::TurnWheel(float notches) {
    if (!m_Pointer)
        return;
    if (!m_WheelFinger) {
        m_WheelFinger = WheelFinger{};
        // Pressed before the goal changes, so the finger lands at its starting place, 80 pixels to
        // the right of the pointer.
        Input::Press(kWheel, WheelFingerPosition());
    }
    // The spread is clamped but the angle is not, so the pair can be turned round and round.
    Vec2& goal = m_WheelFinger->goal;
    if (m_IsShiftHeld)
        goal.y += notches * kRadiansPerNotch;
    else
        goal.x = std::clamp(goal.x + notches * kSpreadPerNotch, -kMostSpread, kMostSpread);
    m_WheelFinger->idleSeconds = 0;
}

// Movement without the button is not reported.
void InputDevices::MovePointer(Vec2 position) {
    if (!m_Pointer)
        return;
    m_Pointer = position;
    Input::Move(kMouse, position);
    // The second finger follows by the same amount, so a drag neither spreads nor turns the pair.
    if (m_WheelFinger)
        Input::Move(kWheel, WheelFingerPosition());
}

void InputDevices::LiftWheelFinger() {
    // The exchange clears the finger and tells whether there was one, so each press gets at most
    // one release.
    if (std::exchange(m_WheelFinger, std::nullopt))
        Input::Release(kWheel);
}

Vec2 InputDevices::WheelFingerPosition() const {
    const Vec2 shown = m_WheelFinger->shown;
    // The spread is an exponent: one notch takes 80 pixels to about 88, and the limits of -2 and 2
    // give about 11 and 591.
    return *m_Pointer + kWheelStartPixels * std::exp(shown.x) * Vec2(std::cos(shown.y), std::sin(shown.y));
}

} // namespace plumette
