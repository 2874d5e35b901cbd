/*
 * Plays a finger on buttons, a slider, toggles and a directional pad, and checks what they report
 * and how they look; the panel tests call their widget directly. A test loads its scene through
 * the fixture, which can hook a listener to one widget, then moves the finger along the x axis and
 * compares the words the listener gathered. Touch leaves the finger down and Swipe lifts it, so a
 * Swipe after a Touch carries on the same press.
 */
#include "game/scene/cameras/CameraManager.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIDirectionalButton.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggleButton.h"

namespace plumette {
namespace {

// Keeps what it hears as words parted by spaces. A button state loses the six letters of its
// "Button" prefix, so ButtonIdle reads "Idle"; other values, such as a slider's number, are
// written as they are.
struct Listener : Tracked, IObserver {
    void OnNotify(ISubject&, const Value& args) override {
        const auto* state = args.TryGet<ButtonState>();
        heard += (heard.empty() ? "" : " ") + (state ? EnumName(*state).substr(6) : args.ToString());
    }
    // Empties the record too, so that the next check sees just what came after this one.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

class TouchWidgets : public testing::Test {
protected:
    // The listener is registered last, after the widgets have had frames to start in, so what they
    // report while starting is not heard. With no `observed`, nothing is.
    void Load(std::string_view yaml, std::string_view observed = {}) {
        LoadTestScene("[]");
        CameraManager::Init();
        StepFrames();
        LoadTestScene(yaml);
        StepFrames();
        if (!observed.empty())
            ComponentAt<Subject>(observed).RegisterObserver(&m_Listener);
    }

    /// Positions are along the world's x axis. The finger stays down.
    static void Touch(std::initializer_list<float> path) {
        // The world's origin is at 512, 384 on the screen. The path must hold at least one
        // position, since the first is read here.
        Input::Press(0, {512 + *path.begin(), 384});
        for (const float x : path) {
            Input::Move(0, {512 + x, 384});
            StepFrames();
        }
    }
    static void Swipe(std::initializer_list<float> path) {
        Touch(path);
        Input::Release(0);
        StepFrames(2);
    }

    TestPlatform m_Platform;
    Listener m_Listener;
};

TEST_F(TouchWidgets, AButtonReportsEachEventAndShowsItsLooks) {
    Load(R"(
- name: Button
  components:
    BoxCollider: {size: [100, 100]}
    UIButton:
      {m_ButtonUpSpriteName: IconHome, m_ButtonDownSpriteName: IconTick, m_ButtonDisableSpriteName: IconLock,
       m_IconObject: ./Icon, m_IconObjectDownOffset: [0, -4]}
  children:
    - {name: Icon, position: [0, 10], components: {VeltoSprite: {sprite: Ui/IconTick}}}
)",
         "Button");
    UIButton& button = ComponentAt<UIButton>("Button");
    const VeltoSprite& icon = ComponentAt<VeltoSprite>("Button/Icon");
    const auto look = [&] {
        return fmt::format("{} {}", icon.CurrentSprite(), icon.GetTransform().Position().y);
    };
    // The icon was loaded with IconTick, so IconHome shows that the button has already put its own
    // sprite on it.
    EXPECT_EQ(look(), "IconHome 10");

    // The box ends at 50, so 80 is outside: leaving gives Up, coming back gives Down again, and
    // lifting inside fires.
    Swipe({0, 80, 0});
    EXPECT_EQ(m_Listener.Take(), "Down Up Down Fire");
    // Lifted outside, the press ends in Cancel instead of Fire.
    Swipe({0, 80});
    EXPECT_EQ(m_Listener.Take(), "Down Up Cancel");
    EXPECT_EQ(button.State(), ButtonState::ButtonIdle);

    Touch({0});
    // The icon drops by its offset while pressed: 10 - 4 = 6.
    EXPECT_EQ(look(), "IconTick 6");
    button.CancelButton();
    // The finger is still down from the Touch. After the cancel, neither holding nor lifting it
    // may bring another Down or a Fire.
    Swipe({0});
    EXPECT_EQ(m_Listener.Take(), "Down Cancel");

    button.SetEnabled(false);
    Swipe({0});
    EXPECT_EQ(m_Listener.Take(), "");
    EXPECT_EQ(look(), "IconLock 10");
}

TEST_F(TouchWidgets, EffectsChangeAPressedButtonAndLeaveAnUnpressedOneAlone) {
    // All four take the scale from 2 to 1. The third gives the final scale itself, while the
    // others give a factor: 2 * 0.5 = 1.
    const std::string_view effects[] = {"UIButtonScaleEffect: {m_DownScale: [0.5, 0.5]}",
                                        "UIButtonScaleSmoothEffect: {m_DownScale: [0.5, 0.5]}",
                                        "'effects::UIButtonScaleEffect': {m_DownScale: [1, 1]}",
                                        "'effects::UIButtonScaleAndOffsetEffect': {m_UseScaleByFactor: true, "
                                        "m_ScaleByFactor: 0.5, m_Offset: [0, -5]}"};
    for (const std::string_view effect : effects) {
        SCOPED_TRACE(effect);
        Load(fmt::format(
            "- {{name: B, scale: 2, components: {{BoxCollider: {{size: [99, 99]}}, UIButton: {{}}, {}}}}}",
            effect));
        Transform& transform = ObjectAt("B").GetTransform();
        // Cancelling a button that was never pressed must not start the way back from a pressed
        // scale.
        ComponentAt<UIButton>("B").CancelButton();
        StepSeconds(0.3f);
        EXPECT_EQ(transform.LocalScale().x, 2);
        Touch({0});
        StepSeconds(0.3f);
        EXPECT_EQ(transform.LocalScale().x, 1);
        EXPECT_EQ(transform.Position().y, effect.find("Offset") == effect.npos ? 0 : -5);
        Swipe({0});
        StepSeconds(0.3f);
        EXPECT_EQ(transform.LocalScale().x, 2);
        EXPECT_EQ(transform.Position().y, 0);
        // The next round loads another B, which must be the one its path finds.
        DestroyNow(&transform.Object());
    }
}

TEST_F(TouchWidgets, ADirectionalButtonPressesTheButtonOfItsHalf) {
    Load(R"(
- {name: Left, components: {UIButton: {}}}
- {name: Right, components: {UIButton: {}}}
- {name: Pad, components: {BoxCollider: {size: [200, 50]}, UIDirectionalButton: {m_ButtonLeft: /Left, m_ButtonRight: /Right}}}
)",
         "Right");
    Touch({-50, -40, 50});
    EXPECT_EQ(ComponentAt<UIDirectionalButton>("Pad").Direction(), UIDirectionalButton::eDirection::RIGHT);
    Swipe({50});
    // The finger spends two frames on the left half, yet Right hears a single Cancel before its
    // Down. Lifting cancels Right and does not fire it.
    EXPECT_EQ(m_Listener.Take(), "Cancel Down Cancel");
}

TEST_F(TouchWidgets, ASliderFollowsTheFingerBetweenItsBoundsAndStepsByItsButtons) {
    Load(R"(
- name: Slider
  scale: 2
  components:
    BoxCollider: {size: [100, 20]}
    UISlider: {m_Slider: ./Knob, m_MinBound: ./Min, m_MaxBound: ./Max, m_MinButton: ./Min, m_MaxButton: ./Max,
               m_MinValue: 10, m_MaxValue: 20, m_ValueVelocity: 3}
  children:
    - {name: Knob}
    - {name: Min, position: [-50, 0], components: {UIButton: {}, BoxCollider: {size: [9, 9], center: [-50, 0]}}}
    - {name: Max, position: [50, 0], components: {UIButton: {}}}
)",
         "Slider");
    const UISlider& slider = ComponentAt<UISlider>("Slider");
    // The knob starts halfway between the bounds, so the value is halfway from 10 to 20.
    EXPECT_EQ(slider.CurrentValue(), 15);
    // At scale 2 the bounds are at -100 and 100. So -50 is a quarter of the way, 10 + 0.25 * 10 =
    // 12.5, and 400 is held at the upper bound.
    Swipe({-50, 400});
    EXPECT_EQ(m_Listener.Take(), "12.5 20");
    EXPECT_EQ(ObjectAt("Slider/Knob").GetTransform().Position().x, 100);
    // The Min button's box is shifted to around -200, clear of the slider's own, which ends at
    // -100. Two frames at velocity 3 take 2 * 3 / 30 = 0.2 off the ratio, which stood at 1.
    Swipe({-200, -201});
    EXPECT_NEAR(slider.Ratio(), 0.8f, 1e-5f);
}

TEST_F(TouchWidgets, AGroupKeepsExactlyTheTappedToggleOn) {
    Load(R"(
- name: A
  components:
    BoxCollider: {size: [50, 50]}
    VeltoSprite: {sprite: Ui/IconHome}
    UIToggleButton: {m_UIButtonID: 1, m_ButtonOn: false, m_ButtonOnSpriteName: IconTick, m_ButtonOffSpriteName: IconLock}
- {name: B, components: {UIToggleButton: {m_UIButtonID: 2}}}
- {name: Group, components: {ToggleButtonGroup: {m_ToggleBtnList: [/A, /B]}}}
)",
         "Group");
    const VeltoSprite& sprite = ComponentAt<VeltoSprite>("A");
    Touch({0});
    EXPECT_EQ(sprite.CurrentSprite(), "IconTick");
    // The box ends at 25, so the finger leaves it and lifts outside: the pressed look goes and
    // nothing is reported.
    Swipe({90});
    EXPECT_EQ(sprite.CurrentSprite(), "IconLock");

    Swipe({0});
    Swipe({0});
    // The second tap is reported like the first but does not turn A off, so one toggle of the
    // group stays on.
    EXPECT_EQ(m_Listener.Take(), "1 1");
    EXPECT_TRUE(ComponentAt<UIToggleButton>("A").IsButtonOn());
    EXPECT_FALSE(ComponentAt<UIToggleButton>("B").IsButtonOn());
}

TEST_F(TouchWidgets, APanelSlidesAndReportsEachSlideThatEndsOrIsCutShort) {
    Load("- {name: Bar, position: [0, 20], components: {UIPanel: {m_HiddenPositionDiff: [0, -100], "
         "m_HideOnStart: true}}}");
    UIPanel& panel = ComponentAt<UIPanel>("Bar");
    std::string reports;
    panel.PanelAnimationComplete.Add([&](bool hidden) { reports += hidden ? "hidden " : "shown "; });
    // Hidden is the scene's place plus the difference: 20 - 100 = -80.
    EXPECT_EQ(panel.GetTransform().Position().y, -80);

    panel.Show();
    StepSeconds(0.2f);
    EXPECT_THAT(panel.GetTransform().Position().y, testing::AllOf(testing::Gt(-70), testing::Lt(19)));
    StepSeconds(0.2f);
    EXPECT_EQ(panel.GetTransform().Position().y, 20);
    panel.Show();
    // This cuts the second Show short. That slide is reported when the panel is already on its way
    // out, so it reads "hidden", as does the end of the Hide itself.
    panel.Hide();
    StepSeconds(0.4f);
    EXPECT_EQ(reports, "shown hidden hidden ");
}

TEST_F(TouchWidgets, APanelHiddenBeforeItsStartKnowsItsPlace) {
    // Loaded without the fixture's Load, which would step frames and start the panel before it is
    // hidden.
    LoadTestScene(
        "- {name: Bar, position: [0, 20], components: {UIPanel: {m_HiddenPositionDiff: [0, -100]}}}");
    UIPanel& panel = ComponentAt<UIPanel>("Bar");
    panel.HideImmediate();
    StepFrames();
    EXPECT_EQ(panel.GetTransform().Position().y, -80);
    panel.Show();
    StepSeconds(0.4f);
    // Had the panel taken its place after being hidden, it would come back to -80.
    EXPECT_EQ(panel.GetTransform().Position().y, 20);
}

} // namespace
} // namespace plumette
