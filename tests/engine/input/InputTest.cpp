/*
 * Feeds presses, moves, keys and wheel turns to Input, either directly or as SDL events through
 * InputDevices, then runs frames and compares what each reports. Input is static and queues what
 * it is given, so a frame's result depends on the calls made before it, and calls made between two
 * frames may take several frames to come out.
 */
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"

#include <SDL2/SDL_events.h>

namespace plumette {
namespace {

using testing::ElementsAre;

/// Runs a frame and describes its touches.
std::string Frame() {
    // The names stand in the order of the phase enumerators, because the phase's number is the
    // index; a number past the end makes at() throw.
    static constexpr std::array kPhases{"began", "moved", "still", "ended", "canceled"};
    Input::BeginFrame(1 / 30.0f);
    std::string text;
    for (const Touch& touch : Input::Touches()) {
        text += fmt::format("{}{} {} {:.0f}", text.empty() ? "" : ", ", touch.fingerId,
                            kPhases.at(static_cast<int>(touch.phase)), touch.position.x);
    }
    return text;
}

std::vector<std::string> Frames(int count) {
    std::vector<std::string> frames(count);
    std::ranges::generate(frames, Frame);
    return frames;
}

TEST(Input, GesturesShorterThanAFrameAreSpreadOverSeveral) {
    // The queue gives a finger one phase a frame. The two moves become one, so position 2 is not
    // reported, and the second press waits until the first touch has ended.
    Input::Press(7, {1, 0});
    Input::Move(7, {2, 0});
    Input::Move(7, {3, 0});
    Input::Release(7);
    Input::Press(7, {9, 0});
    Input::Release(7);
    EXPECT_THAT(Frames(6), ElementsAre("0 began 1", "0 moved 3", "0 ended 3", "0 began 9", "0 ended 9", ""));
}

TEST(Input, FingerIdsAreSmallAndReused) {
    Input::Press(100, {1, 0});
    Input::Press(200, {2, 0});
    EXPECT_EQ(Frame(), "0 began 1, 1 began 2");
    Input::Release(100);
    EXPECT_EQ(Frame(), "0 ended 1, 1 still 2");
    // Id 0 is free again after the frame that reported its end. The new touch takes it but is
    // listed behind the older touch 1, so the order is by age and not by id.
    Input::Press(300, {3, 0});
    EXPECT_EQ(Frame(), "1 still 2, 0 began 3");
    Input::CancelAll();
    EXPECT_THAT(Frames(2), ElementsAre("1 canceled 2, 0 canceled 3", ""));
}

TEST(Input, WithoutMultiTouchTheSecondFingerIsNeverSeen) {
    Input::SetMultiTouchEnabled(false);
    Input::Press(1, {1, 0});
    Input::Press(2, {2, 0});
    // Lifting the first finger does not promote the second: its later move and release stay unseen
    // as well.
    Input::Release(1);
    Input::Move(2, {5, 0});
    Input::Release(2);
    EXPECT_THAT(Frames(3), ElementsAre("0 began 1", "0 ended 1", ""));
}

class Devices : public testing::Test {
protected:
    void Send(const SDL_Event& event) { m_Devices.Handle(event, {100, 100}); }
    void Button(Uint32 type, Uint32 which = 0) {
        Send({.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = 50, .y = 10}});
    }
    void Keyboard(Uint32 type, SDL_Keycode code, Uint16 modifiers = 0) {
        Send({.key = {.type = type, .keysym = {.sym = code, .mod = modifiers}}});
    }
    void Wheel(int notches) { Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}}); }
    void Run(int frames) {
        // The devices are updated before BeginFrame runs inside Frame, so that what they pass on
        // belongs to the same frame.
        while (frames-- > 0) {
            m_Devices.Update(1 / 30.0f);
            Frame();
        }
    }
    // Indexes two touches without a check, so callers first assert that there are two.
    static Vec2 Spread() { return Input::Touches()[1].position - Input::Touches()[0].position; }

    // Maps a place in the window, as fractions with y down, to a 200 by 200 screen with y up. The
    // mouse at pixel (50, 10) of 100 counts from the pixel's middle: (0.505, 0.105) becomes (101,
    // 179).
    InputDevices m_Devices{[](Vec2 p) { return Vec2(p.x, 1 - p.y) * 200.0f; }};
};

TEST_F(Devices, ATouchIsNotCountedAgainAsAMouseClick) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 4, .x = 0.25f, .y = 0.5f}});
    Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(Frame(), "0 began 50");
}

TEST_F(Devices, AShortEscapeIsPressedAndThenReleased) {
    Keyboard(SDL_KEYDOWN, SDLK_ESCAPE);
    Keyboard(SDL_KEYUP, SDLK_ESCAPE);
    Run(1);
    EXPECT_TRUE(Input::KeyPressed(Key::Back) && !Input::KeyReleased(Key::Back));
    Run(1);
    EXPECT_TRUE(Input::KeyReleased(Key::Back) && !Input::KeyHeld(Key::Back));
}

TEST_F(Devices, TheWheelPinchesAndTurnsWhileTheButtonIsHeld) {
    // Turned before the button is down, this notch adds no second finger.
    Wheel(1);
    Button(SDL_MOUSEBUTTONDOWN);
    Run(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(101, 179));

    Wheel(7);
    Run(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Taken before the spread has grown, as both later ratios refer to it.
    const Vec2 start = Spread();
    Run(12);
    EXPECT_NEAR(Spread().x / start.x, 2, 0.05);

    Keyboard(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT);
    // With shift held, nine notches make a quarter turn: the spread leaves x and stands along y,
    // still at twice its first length.
    Wheel(9);
    Run(12);
    EXPECT_NEAR(Spread().x, 0, 1);
    EXPECT_NEAR(Spread().y / start.x, 2, 0.05);

    Run(30);
    EXPECT_EQ(Input::TouchCount(), 1) << "an idle wheel lifts its finger";
}

TEST_F(Devices, WithoutTheButtonTheWheelTurnsWhereThePointerIsAndAFlippedOneTheOtherWay) {
    // Both events fall into one frame and are added up: 2 upwards, and 1 sideways that the flipped
    // direction makes -1.
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 2, .mouseX = 50, .mouseY = 10}});
    Send({.wheel = {.type = SDL_MOUSEWHEEL,
                    .x = 1,
                    .direction = SDL_MOUSEWHEEL_FLIPPED,
                    .mouseX = 50,
                    .mouseY = 10}});
    Run(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    ASSERT_TRUE(Input::Wheel());
    EXPECT_EQ(Input::Wheel()->position, Vec2(101, 179));
    EXPECT_EQ(Input::Wheel()->notches, Vec2(-1, 2));
    Run(1);
    EXPECT_FALSE(Input::Wheel());
}

} // namespace
} // namespace plumette
