/*
 * Turns queued reports into the touches, keys, text and wheel turns of one frame. The reporting
 * functions append to the queue of the game's state or the modal one, whichever is current at that
 * moment. BeginFrame clears what lasted a single frame, then applies reports from the front until
 * one has to wait. A waiting report holds back all behind it, so reports keep their order. The
 * getters read what the last BeginFrame left, and their spans and views last until the next one.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace plumette::Input {
namespace {

constexpr float kRepeatTapSeconds = 0.3f;
constexpr float kRepeatTapPixels = 40;

struct Pressed {
    Contact contact;
    Vec2 position;
};
struct Moved {
    Contact contact;
    Vec2 position;
};
struct Released {
    Contact contact;
};
struct AllCanceled {};
struct KeyChanged {
    Key key;
    bool down;
};
struct Typed {
    std::string text;
};
using Report = std::variant<Pressed, Moved, Released, AllCanceled, KeyChanged, Typed, WheelTurn>;

using Keys = std::bitset<static_cast<std::size_t>(Key::Erase) + 1>;

struct State {
    void BeginFrame(float deltaSeconds) {
        // Touches that ended last frame have been seen and go now. Counting down keeps the
        // remaining indices right while erasing, and both vectors must lose the same entry.
        for (std::size_t i = touches.size(); i-- > 0;) {
            if (touches[i].IsOver()) {
                touches.erase(touches.begin() + i);
                contacts.erase(contacts.begin() + i);
            }
        }
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
        // Only the edges are cleared; heldKeys carries over between frames.
        pressedKeys.reset();
        releasedKeys.reset();
        typed.clear();
        wheel.reset();
        secondsSinceLift += deltaSeconds;

        const auto apply = [this](const auto& report) { return Apply(report); };
        // A press, a move and a release queued together take three frames: the move waits while
        // the touch is Began, and the release waits while it is Moved.
        while (!queue.empty() && std::visit(apply, queue.front()))
            queue.pop_front();
        // Runs after the reports so that a finger that has just come down gets its delta too.
        for (Touch& touch : touches)
            touch.deltaTime = deltaSeconds;
        // A finger that stays down may become a hold, and a report that waited is taken next frame.
        if (!touches.empty() || !queue.empty())
            World::WakeIn(0);
    }

    // The pointer is good only until a touch is added or erased.
    Touch* Find(Contact contact) {
        const auto found = std::ranges::find(contacts, contact);
        return found == contacts.end() ? nullptr : &touches[found - contacts.begin()];
    }

    // Each Apply answers false when its report has to wait for the next frame.

    bool Apply(const Pressed& report) {
        // A lifted finger is still listed in this frame. Without multi-touch it holds up any
        // press, otherwise only one whose contact is still listed. Without the wait, the check
        // below would drop the press for good.
        if (std::ranges::any_of(touches, &Touch::IsOver) && (!multiTouch || Find(report.contact)))
            return false;
        // The report is consumed without effect. Later moves and releases of a contact that is not
        // listed are ignored as well.
        if (Find(report.contact) || (!multiTouch && !touches.empty()))
            return true;

        Touch touch{.position = report.position};
        // With fingers 0 and 2 down, the next one becomes 1.
        while (std::ranges::find(touches, touch.fingerId, &Touch::fingerId) != touches.end())
            ++touch.fingerId;
        // Compares with where and when the last finger lifted, so a third quick tap nearby counts
        // 3. Canceled touches do not change lastLifted.
        if (secondsSinceLift < kRepeatTapSeconds &&
            glm::distance(touch.position, lastLifted.position) < kRepeatTapPixels)
            touch.tapCount = lastLifted.tapCount + 1;
        touches.push_back(touch);
        contacts.push_back(report.contact);
        return true;
    }

    bool Apply(const Moved& report) {
        Touch* touch = Find(report.contact);
        // A move to the same place is consumed at once, so it neither costs a frame nor marks the
        // touch as moved.
        if (!touch || touch->IsOver() || touch->position == report.position)
            return true;
        // The beginning is shown for a frame at the place where the finger came down.
        if (touch->phase == TouchPhase::Began)
            return false;
        // Moves within a frame add up: from 10 to 15 and on to 18 gives a delta of 8.
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
        touch->phase = TouchPhase::Moved;
        return true;
    }

    bool Apply(const Released& report) {
        Touch* touch = Find(report.contact);
        if (!touch || touch->IsOver())
            return true;
        // Listeners judge a release by the last move they saw, so that move gets a frame of its own.
        if (touch->phase != TouchPhase::Stationary)
            return false;
        touch->phase = TouchPhase::Ended;
        lastLifted = *touch;
        secondsSinceLift = 0;
        return true;
    }

    // Never waits, even for a touch that has just begun. Held keys are cleared without setting
    // releasedKeys, so KeyReleased stays false for them.
    bool Apply(const AllCanceled&) {
        for (Touch& touch : touches) {
            if (!touch.IsOver())
                touch.phase = TouchPhase::Canceled;
        }
        heldKeys.reset();
        return true;
    }

    bool Apply(const KeyChanged& report) {
        const auto key = static_cast<std::size_t>(report.key);
        // Swallows the repeated key-down reports of a key that is already held.
        if (heldKeys[key] == report.down)
            return true;
        // The key has already changed in this frame, and a second change would show it as both
        // pressed and released.
        if (pressedKeys[key] || releasedKeys[key])
            return false;
        heldKeys[key] = report.down;
        (report.down ? pressedKeys : releasedKeys).set(key);
        return true;
    }

    bool Apply(const Typed& report) {
        typed += report.text;
        return true;
    }

    bool Apply(const WheelTurn& report) {
        // Turns within a frame add up, while the position is that of the latest.
        const Vec2 notches = wheel ? wheel->notches : Vec2();
        wheel = WheelTurn{report.position, notches + report.notches};
        return true;
    }

    std::deque<Report> queue;
    std::vector<Touch> touches;
    /// Parallel to `touches`.
    std::vector<Contact> contacts;
    Touch lastLifted;
    // Starts at the limit so that the very first press is not taken for a repeated tap.
    float secondsSinceLift = kRepeatTapSeconds;
    bool multiTouch = true;
    Keys heldKeys, pressedKeys, releasedKeys;
    std::string typed;
    std::optional<WheelTurn> wheel;
};

State& TheInput() {
    static State state;
    return state;
}

/// What a modal layer receives in the game's place.
State& TheModalInput() {
    static State state;
    return state;
}

bool s_IsModal = false;

// The queue is chosen when the report is made, not when it is applied.
std::deque<Report>& Reports() {
    return (s_IsModal ? TheModalInput() : TheInput()).queue;
}

} // namespace

std::span<const Touch> Touches() {
    return TheInput().touches;
}

int TouchCount() {
    return static_cast<int>(TheInput().touches.size());
}

bool KeyPressed(Key key) {
    return TheInput().pressedKeys[static_cast<std::size_t>(key)];
}

bool KeyHeld(Key key) {
    return TheInput().heldKeys[static_cast<std::size_t>(key)];
}

bool KeyReleased(Key key) {
    return TheInput().releasedKeys[static_cast<std::size_t>(key)];
}

std::string_view TypedText() {
    return TheInput().typed;
}

std::optional<WheelTurn> Wheel() {
    return TheInput().wheel;
}

bool IsMultiTouchEnabled() {
    return TheInput().multiTouch;
}

// Takes effect at once, ahead of reports already queued. Fingers that are down stay down.
void SetMultiTouchEnabled(bool enabled) {
    TheInput().multiTouch = enabled;
}

bool IsModal() {
    return s_IsModal;
}

void SetModal(bool modal) {
    // The cancel must be queued before the flag changes, so that it reaches the side that is
    // losing the input. The release of such a finger then goes to the other side, which does not
    // know the contact and ignores it.
    if (modal != s_IsModal)
        CancelAll();
    s_IsModal = modal;
}

std::span<const Touch> ModalTouches() {
    return TheModalInput().touches;
}

bool ModalKeyReleased(Key key) {
    return TheModalInput().releasedKeys[static_cast<std::size_t>(key)];
}

void Press(Contact contact, Vec2 position) {
    Reports().emplace_back(Pressed{contact, position});
}

void Move(Contact contact, Vec2 position) {
    Reports().emplace_back(Moved{contact, position});
}

void Release(Contact contact) {
    Reports().emplace_back(Released{contact});
}

void CancelAll() {
    Reports().emplace_back(AllCanceled{});
}

void PressKey(Key key) {
    Reports().emplace_back(KeyChanged{key, true});
}

void ReleaseKey(Key key) {
    Reports().emplace_back(KeyChanged{key, false});
}

void Type(std::string_view text) {
    Reports().emplace_back(Typed{std::string(text)});
}

void TurnWheel(Vec2 position, Vec2 notches) {
    Reports().emplace_back(WheelTurn{position, notches});
}

bool HasQueuedReports() {
    return !TheInput().queue.empty() || !TheModalInput().queue.empty();
}

void BeginFrame(float deltaSeconds) {
    // Both states advance every frame, whichever is current, so the side that lost the input still
    // gets its cancel.
    TheInput().BeginFrame(deltaSeconds);
    TheModalInput().BeginFrame(deltaSeconds);
}

} // namespace plumette::Input
