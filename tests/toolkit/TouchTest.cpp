/*
 * Checks how fingers and the mouse wheel are offered to touch components, by queueing input,
 * stepping frames and comparing a log of callbacks. Probes are squares stacked at the middle of
 * the screen, so priority, depth and what each accepts decide who is told. A probe writes its name
 * and the callback into one shared string, and reading that string plays out the queued input and
 * empties it. Expected strings therefore hold what happened since the last reading, which makes
 * the order of the checks inside a test significant.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "support/TestScene.h"
#include "toolkit/touch/TouchComponents.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {
namespace {

using Priority = TouchHandler::Priority;

// Shared by all probes so that the order between them shows; Calls empties it.
std::string s_Calls;

/// An owner for every kind of touch component, which notes what it is told.
struct Probe : Component, IButton, ITouchable, ITappable, IWheelScrollable {
    // Writes "name.call", can switch touch handling off in the middle of a callback, and returns
    // whether the probe accepts.
    bool Note(std::string_view call) {
        s_Calls += fmt::format("{}{}.{}", s_Calls.empty() ? "" : " ", Object().Name(), call);
        if (call == switchOffAt)
            TouchManager::Instance().SetIsHandlingTouches(false);
        return accepts;
    }

    bool OnButtonDown() override { return Note("down"); }
    void OnButtonUp() override { Note("up"); }
    void OnButtonFire() override { Note("fire"); }
    void OnButtonCancel() override { Note("cancel"); }
    bool OnTouchBegan(const TouchEvent&) override { return Note("began"); }
    void OnTouchMoved(const TouchEvent&) override { Note("moved"); }
    void OnTouchEnded(const TouchEvent&) override { Note("ended"); }
    bool OnTapped(const TouchEvent&) override { return Note("tapped"); }
    bool IsPressable() const override { return pressable; }
    // A probe that does not scroll declines without leaving a note.
    bool OnWheelTurned(float) override { return scrolls && Note("wheel"); }

    TouchHandler& Handler() { return touch->getTouchHandler(); }

    std::unique_ptr<BaseTouchComponent> touch;
    bool accepts = true;
    bool pressable = true;
    bool scrolls = false;
    std::string switchOffAt;
};

class Touches : public testing::Test {
protected:
    // The camera looks from z -100, so a probe with a smaller z is nearer to it. It must be handed
    // to the manager before fingers can hit anything.
    Touches() {
        LoadTestScene("- {name: Camera, position: [0, 0, -100], components: {Camera: {}}}");
        TouchManager::Instance().AddCamera(&ComponentAt<Camera>("Camera"));
    }

    /// 100 units square, in the middle of the screen.
    template <class Kind, class... Args>
    static Probe& Add(std::string name, Priority priority, float z, Args... args) {
        Probe& probe = *Spawn<Probe>(std::move(name));
        // The collider reaches 50 units to either side of the centre, so At(80) misses it and
        // At(10) hits.
        probe.Object().AddComponent<BoxCollider>()->Size = {100, 100, 1};
        probe.GetTransform().SetPosition({0, 0, z});
        probe.touch = std::make_unique<Kind>(probe, args...);
        probe.touch->RegisterTouchComponent(priority);
        return probe;
    }

    // The screen is 1024 by 768 and x is an offset from its centre, one pixel to a unit with the
    // default camera.
    static Vec2 At(float x) { return {512 + x, 384}; }

    /// What the probes were told while the queued input played out.
    static std::string Calls() {
        // Steps at least once, so that changes made without any input are also noticed.
        do
            StepFrames();
        while (Input::HasQueuedReports());
        return std::exchange(s_Calls, {});
    }

    // Needs at least one point. Each point gets a frame of its own, so no move is lost between two
    // others.
    static std::string Swipe(std::initializer_list<float> path) {
        Input::Press(0, At(*path.begin()));
        for (const float x : path) {
            Input::Move(0, At(x));
            StepFrames();
        }
        Input::Release(0);
        return Calls();
    }
    static std::string Tap() { return Swipe({0}); }
};

TEST_F(Touches, AButtonFiresOnlyWhenReleasedOverItself) {
    Probe& button = Add<ButtonComponent>("b", Priority::Lowest, 0);
    Input::Press(0, At(0));
    Input::Release(0);
    EXPECT_EQ(Calls(), "b.down b.fire");
    // Leaving the button lifts it at once, but the cancel waits for the release outside. Coming
    // back presses it again, while a finger that began outside never does.
    EXPECT_EQ(Swipe({0, 80}), "b.down b.up b.cancel");
    EXPECT_EQ(Swipe({0, 80, 10}), "b.down b.up b.down b.fire");
    EXPECT_EQ(Swipe({80, 0}), "");

    // Reaching exactly 20 pixels already cancels, and returning to the start does not press the
    // button again.
    static_cast<ButtonComponent&>(*button.touch).m_CancelThreshold = 20;
    EXPECT_EQ(Swipe({0, 20, 0}), "b.down b.cancel b.up");
}

TEST_F(Touches, GoByPriorityThenDistanceUntilOneIsSwallowed) {
    Add<TouchableComponent>("hidden", Priority::Lowest, -50, true);
    Add<TouchableComponent>("far", Priority::High, 10, true);
    Add<TouchableComponent>("near", Priority::High, 0, false);
    Add<TouchableComponent>("refusing", Priority::Critical, 90, true).accepts = false;
    Add<TouchableComponent>("disabled", Priority::Critical, 0, true).Handler().m_IsEnabled = false;
    // The refusing probe is asked first and declines, and the disabled one is not asked. The near
    // one accepts without swallowing, so the far one is told too and swallows, which keeps the
    // finger from the hidden one although it is nearest. Endings come in reverse order.
    EXPECT_EQ(Tap(), "refusing.began near.began far.began far.ended near.ended");

    // Once a handler is on the allowed list, the others are no longer offered the finger.
    TouchManager::Instance().AddToAllowableTouches(ComponentAt<Probe>("hidden").Handler());
    EXPECT_EQ(Tap(), "hidden.began hidden.ended");
}

TEST_F(Touches, TheWheelPassesWhatAFingerWouldPassAndStopsWhereAFingerWouldBeKept) {
    Add<TouchableComponent>("list", Priority::Lowest, 0, false).scrolls = true;
    Probe& cover = Add<ButtonComponent>("cover", Priority::Interface1, -10);
    const auto turn = [] {
        Input::TurnWheel(At(0), {0, -1});
        return Calls();
    };
    // The cover does not scroll, yet it stops the wheel because it would have kept a finger.
    EXPECT_EQ(turn(), "");
    // A disabled button refuses every finger.
    cover.pressable = false;
    EXPECT_EQ(turn(), "list.wheel");
    cover.Handler().m_swallowsTouches = false;
    cover.pressable = true;
    EXPECT_EQ(turn(), "list.wheel");
}

TEST_F(Touches, ASorterOrdersTheOfferAndSeesTheLastHitsAtEveryEventOfAFinger) {
    struct Reverser : Tracked, ITouchManagerSorter {
        void SortTouchHitsToBeProcessed(std::vector<sTouchHit>& hits) override {
            std::ranges::reverse(hits);
            s_Calls += fmt::format("{}sorted{}", s_Calls.empty() ? "" : " ", hits.size());
        }
    } sorter;
    EXPECT_EQ(Tap(), "") << "nothing to sort without hits";
    TouchManager::Instance().TouchManagerSorter = &sorter;
    // The sorter is set but has no hits to order, so it is not called.
    EXPECT_EQ(Tap(), "");
    Add<TouchableComponent>("near", Priority::Lowest, 0, true);
    Add<TouchableComponent>("far", Priority::Lowest, 10, true);
    Input::Press(0, At(0));
    StepFrames();
    Input::Move(0, At(5));
    StepFrames();
    // A frame in which the finger rests still sorts the hits, which accounts for the "sorted2"
    // without a callback after it.
    StepFrames();
    Input::Release(0);
    EXPECT_EQ(Calls(), "sorted2 far.began sorted2 far.moved sorted2 sorted2 far.ended");
}

TEST_F(Touches, ABlockerStopsLaterPrioritiesOnly) {
    LoadTestScene("- {name: Blocker, components: {BoxCollider2D: {size: [2000, 2000]}, TouchBlocker: {}}}");
    StepFrames();
    Add<TappableComponent>("front", Priority::High, -10);
    EXPECT_EQ(Tap(), "");
    // It lies behind the blocker in depth but comes before it in priority, so it is reached; the
    // one in front has the later priority and is not.
    Add<ButtonComponent>("behind", Priority::Interface1, 10);
    EXPECT_EQ(Tap(), "behind.down behind.fire");
}

TEST_F(Touches, SwitchingOffEndsADragAndTheFingerStaysIgnored) {
    Add<TouchableComponent>("t", Priority::Lowest, 0, true);
    Input::Press(0, At(0));
    EXPECT_EQ(Calls(), "t.began");
    // Switching off ends the touch for its handler. The finger is still down when handling
    // returns, and must not be taken up again halfway.
    TouchManager::Instance().SetIsHandlingTouches(false);
    EXPECT_EQ(Calls(), "t.ended");
    TouchManager::Instance().SetIsHandlingTouches(true);
    Input::Move(0, At(5));
    Input::Release(0);
    EXPECT_EQ(Calls(), "");
}

TEST_F(Touches, AnOwnerMaySwitchOffFromInsideItsCallbacks) {
    Probe& button = Add<ButtonComponent>("b", Priority::Lowest, 0);
    button.switchOffAt = "fire";
    // Switching off inside the fire callback still sends the button a cancel afterwards.
    EXPECT_EQ(Tap(), "b.down b.fire b.cancel");

    TouchManager::Instance().SetIsHandlingTouches(true);
    Add<TappableComponent>("t", Priority::High, 0).switchOffAt = "tapped";
    EXPECT_EQ(Tap(), "t.tapped");
    // The probe switches handling off at every tap, so it has to be turned on again before the
    // next one.
    TouchManager::Instance().SetIsHandlingTouches(true);
    EXPECT_EQ(Tap(), "t.tapped") << "the finger that lifted unseen must not be held for ever";
}

TEST_F(Touches, AHandlerRemovedWithAFingerForgetsIt) {
    Probe& probe = Add<TouchableComponent>("t", Priority::Lowest, 0, true);
    Input::Press(0, At(0));
    EXPECT_EQ(Calls(), "t.began");
    // A handler taken out while held gets no ending, and must not still count the finger when it
    // is registered again.
    probe.touch->UnregisterTouchComponent();
    StepFrames();
    Input::Release(0);
    EXPECT_EQ(Calls(), "");
    probe.touch->RegisterTouchComponent();
    EXPECT_EQ(Tap(), "t.began t.ended");

    Input::Press(0, At(0));
    EXPECT_EQ(Calls(), "t.began");
    DestroyNow(&probe.Object());
    Input::Release(0);
    EXPECT_EQ(Calls(), "");
}

TEST_F(Touches, ASecondFingerNeedsAMultiTouchHandlerUnlessItReplacesTheFirst) {
    Probe& button = Add<ButtonComponent>("b", Priority::Lowest, 0);
    // This finger misses the button but is still the first one down, so the finger that does hit
    // it is refused as a second.
    Input::Press(0, At(200));
    Input::Press(1, At(0));
    Input::Release(1);
    EXPECT_EQ(Calls(), "");
    Input::Release(0);
    Input::Press(2, At(0));
    EXPECT_EQ(Calls(), "b.down");

    button.Handler().m_HandleMultipleTouch = true;
    // Every accepted finger gives its own down, but lifting one of them neither fires nor cancels
    // while another holds on.
    Input::Press(3, At(10));
    StepFrames();
    Input::Release(2);
    EXPECT_EQ(Calls(), "b.down") << "the other finger still holds it";

    // The new finger now takes over: the held press is cancelled, a new one begins, and only the
    // release of finger 4 fires.
    button.Handler().m_CancelPreviousTouches = true;
    Input::Press(4, At(20));
    StepFrames();
    Input::Release(3);
    Input::Release(4);
    EXPECT_EQ(Calls(), "b.cancel b.down b.fire");
}

TEST_F(Touches, FingersBeyondTheLimitOrOutsideTheCamerasAreNotOffered) {
    Add<TappableComponent>("t", Priority::Lowest, 0).Handler().m_HandleMultipleTouch = true;
    TouchManager::Instance().MaxTouchesCount = 2;
    // The viewport covers pixels 502 to 522 of 1024. A finger at 542 would lie over the probe but
    // is outside the camera, while 512 is inside.
    ComponentAt<Camera>("Camera").Viewport = {0.49f, 0, 0.02f, 1};
    EXPECT_EQ(Swipe({30}), "");
    for (int finger = 0; finger < 3; ++finger)
        Input::Press(finger, At(0));
    EXPECT_EQ(Calls(), "t.tapped t.tapped");
}

TEST_F(Touches, ACameraWithATargetTextureIsTouchedAsIfItFilledTheScreen) {
    Add<TappableComponent>("t", Priority::Lowest, 0);
    Camera& camera = ComponentAt<Camera>("Camera");
    camera.TargetTexture = RenderTexture::Create(2048, 2048);
    // 384 units over 768 pixels make two pixels a unit, so the edge at 50 units is 100 pixels out:
    // 95 hits and 105 misses. With the square shape of the texture the edge would be near 133 and
    // both would hit.
    camera.OrthographicSize = 192;
    EXPECT_EQ(Swipe({95}), "t.tapped");
    EXPECT_EQ(Swipe({105}), "");
}

TEST_F(Touches, ADraggableKeepsItsGrabPointAndItsOtherAxes) {
    Probe& probe = Add<DraggableComponent>("d", Priority::Lowest, 7, &ComponentAt<Camera>("Camera"));
    static_cast<DraggableComponent&>(*probe.touch).Axis = DraggableComponent::eDragAxis::X_AXIS;
    Input::Press(0, At(30));
    // Grabbed 30 right of the centre and moved to 230, the probe ends at 200. The 90 upwards is
    // dropped by the axis, and the depth of 7 stays.
    Input::Move(0, At(230) + Vec2(0, 90));
    EXPECT_EQ(Calls(), "d.began d.moved");
    EXPECT_LT(glm::distance(probe.GetTransform().Position(), Vec3(200, 0, 7)), 0.01f);
}

} // namespace
} // namespace plumette
