#pragma once

#include "base/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace plumette {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Submit, Up, Down, Left, Right, Erase };

/// The mouse wheel turned while no button was held, with the pointer where it was.
struct WheelTurn {
    Vec2 position{};
    /// Notches: y away from the user, x to the right.
    Vec2 notches{};
};

/// The fingers and keys of the current frame. The mouse counts as a finger.
///
/// Reports from devices and tests are queued. A finger or key changes once per frame at most, so a
/// click shorter than a frame is still seen as a beginning and, a frame later, an end.
namespace Input {

/// In the order the fingers came down. A lifted finger is listed for one last frame.
std::span<const Touch> Touches();
int TouchCount();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
std::string_view TypedText();
/// The wheel's turns in this frame, where it was last turned; none when it did not turn.
std::optional<WheelTurn> Wheel();

/// While off, a finger that comes down beside another is ignored.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// While a system dialog is up, fingers and keys go to it alone. A change cancels the fingers that are down.
bool IsModal();
void SetModal(bool modal);
std::span<const Touch> ModalTouches();
bool ModalKeyReleased(Key key);

/// The reporter's own name for a finger, from its press to its release.
using Contact = std::int64_t;

void Press(Contact contact, Vec2 position);
void Move(Contact contact, Vec2 position);
void Release(Contact contact);
/// Cancels every finger and lets go of every key, without a release.
void CancelAll();
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string_view text);
void TurnWheel(Vec2 position, Vec2 notches);

bool HasQueuedReports();

/// Applies the queued reports. Runs at the start of each frame.
void BeginFrame(float deltaSeconds);

} // namespace Input
} // namespace plumette
