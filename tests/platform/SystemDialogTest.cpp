/*
 * Shows system dialogs over a white scene and drives them with touches, the Back key and the Enter
 * keys. Input is fed in, frames are stepped so that the dialog can handle it, and the numbers of
 * the chosen buttons collect in a list. The helpers also check on each frame that the game below
 * receives none of that input, so a test must not use them while expecting the game to respond.
 */
#include "platform/desktop/SystemDialog.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Camera.h"
#include "platform/desktop/Browser.h"
#include "platform/plugins/WebViewPlugin.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"

#include <SDL2/SDL_events.h>

namespace plumette {
namespace {

class SystemDialogOnScreen : public PixelTest {
protected:
    SystemDialogOnScreen() { LoadTestScene("- {name: Game, components: {Camera: {background: '#FFFFFF'}}}"); }

    // "No" is button 0 and "Yes" is button 1. The time stepped comes before any button is looked
    // up or drawn.
    void Show(bool cancellable) {
        SystemDialogs::Show({"Title", "Message", {"No", "Yes"}, cancellable, [this](int button) {
                                 m_Answers.push_back(button);
                             }});
        StepSeconds(0.5f);
    }

    // Uses the last camera and not the scene's own, as the dialog lies on top. The button must
    // exist, so a dialog has to be showing.
    static Vec2 PixelOf(std::string_view button) {
        const SceneObject& object = *Scenes::FindObject(button);
        const auto camera = Camera::All().back();
        return camera->WorldToScreenPoint(object.GetTransform().Position());
    }

    /// Also checks that the game feels nothing of it.
    static void Swipe(Vec2 from, Vec2 to) {
        Input::Press(1, from);
        Input::Move(1, to);
        Input::Release(1);
        // Watches several frames, as input handed on late would be missed by a single look.
        for (int frame = 0; frame < 4; ++frame) {
            StepFrames();
            EXPECT_EQ(Input::TouchCount(), 0);
        }
    }

    static void PressBack() {
        Input::PressKey(Key::Back);
        Input::ReleaseKey(Key::Back);
        for (int frame = 0; frame < 3; ++frame) {
            StepFrames();
            EXPECT_FALSE(Input::KeyReleased(Key::Back));
        }
    }

    TestPlatform m_Platform;
    std::vector<int> m_Answers;
};

TEST_F(SystemDialogOnScreen, CoversTheGameAndTakesItsTouchesUntilAButtonIsTapped) {
    // Pressed before the dialog opens and not released, to see what becomes of a touch that the
    // game already holds.
    Input::Press(9, {5, 5});
    StepFrames();
    Show(false);
    EXPECT_LT(PixelAt(Shot(), {-500, 0}).g, 160);

    // Neither swipe is a tap: one begins outside the buttons and the other on a different button.
    // Back does nothing either, as this dialog cannot be cancelled.
    Swipe({5, 5}, PixelOf("Button1"));
    Swipe(PixelOf("Button0"), PixelOf("Button1"));
    PressBack();
    EXPECT_THAT(m_Answers, testing::IsEmpty());

    Swipe(PixelOf("Button1"), PixelOf("Button1"));
    EXPECT_THAT(m_Answers, testing::ElementsAre(1));
    EXPECT_THAT(PixelAt(Shot(), {-500, 0}), IsColor("#FFFFFF"));
    Input::Press(2, {5, 5});
    StepFrames();
    // Finger 9 is still down, so a count of 1 shows that the dialog ended its touch for the game.
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(SystemDialogOnScreen, TheBackKeyDismissesOneDialogAtATime) {
    Show(true);
    Show(true);
    PressBack();
    // Back gives the answer 0 for one dialog only; the other is still there to be tapped.
    EXPECT_THAT(m_Answers, testing::ElementsAre(0));
    Swipe(PixelOf("Button1"), PixelOf("Button1"));
    EXPECT_THAT(m_Answers, testing::ElementsAre(0, 1));
}

/// Return and the keypad's Enter, as the keyboard gives them, answer with the confirming button: the only
/// one of the browser's notices, the last of a question.
TEST_F(SystemDialogOnScreen, TheEnterKeysAnswerWithTheConfirmingButton) {
    InputDevices keyboard([](Vec2 p) { return p; });
    const auto press = [&](SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            keyboard.Handle({.key = {.type = type, .keysym = {.sym = key}}}, {1, 1});
            StepFrames();
        }
        StepFrames();
    };
    const std::function<void()> notices[] = {
        [] { Browser::ShowCannotOpen("https://example.com/"); },
        [] { WebViewPlugin::ShowWebView("packaged:pages/help.html"); },
    };
    for (const auto& show : notices) {
        show();
        StepSeconds(0.5f);
        ASSERT_NE(SystemDialogs::Current(), nullptr);
        // Copied now, because the dialog is gone by the time a failure would print its title.
        const std::string title = SystemDialogs::Current()->title;
        press(SDLK_RETURN);
        EXPECT_EQ(SystemDialogs::Current(), nullptr) << title;
    }

    Show(false);
    press(SDLK_KP_ENTER);
    EXPECT_THAT(m_Answers, testing::ElementsAre(1));
    EXPECT_EQ(SystemDialogs::Current(), nullptr);
}

} // namespace
} // namespace plumette
