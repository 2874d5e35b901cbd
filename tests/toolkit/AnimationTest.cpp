/*
 * Drives clip playback, interpolations and tweens through simulated frames and checks positions,
 * notifications and callbacks after chosen steps. The animator tests share a fixture that loads a
 * doll with clips A, B and C, registers itself as observer and writes what it hears into one list,
 * so the order of events can be compared. The interpolation tests first check the pure ratio and
 * angle functions, then run moves on real objects. Frame counts assume 30 frames a second, so 15
 * frames are half a second. Tests that pause the game resume it before they end, because the pause
 * manager is a shared instance.
 */
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "support/TestScene.h"
#include "toolkit/animation/InterpolationAnimation.h"
#include "toolkit/animation/TweenHelpers.h"
#include "toolkit/animation/VeltoAnimator.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

// The fixture is its own observer. Tests must call Load() first, since the animator reference is
// empty until then.
struct AnimatorTest : testing::Test, Tracked, IObserver {
    // The argument replaces the default fields entirely, so a test that passes its own also drops
    // the switch that turns automatic play off. Clip A moves Root from x = 0 to 30 in one second,
    // which makes x a direct reading of the clip time: 15 means half way.
    void Load(std::string_view fields = "m_PlayAutomatically: false") {
        AddTestAsset("animations/Doll.yaml", R"(
slots: 2
A: {blend: Linear, Root: {x: {0: 0, 1: 30}}}
B: {length: 1}
C: {length: 1}
)");
        // Doubled braces come out of fmt as single ones, and the lone {} inside them takes the
        // fields of the VeltoAnimator.
        LoadTestScene(fmt::format("[{{name: Doll, components: {{Animator: {{m_Controller: Doll}}, "
                                  "VeltoAnimator: {{{}}}}}, children: [{{name: Root}}]}}]",
                                  fields));
        animator = &ComponentAt<VeltoAnimator>("Doll");
        // Registration follows the loading of the scene, so the list holds what is notified from
        // here on.
        animator->RegisterObserver(this);
    }

    // Keeps the key and the second argument, the animation's name, as one string. The payload is
    // dereferenced without a check, so this observer must be registered only with subjects that
    // send an sNotification.
    void OnNotify(ISubject&, const Value& args) override {
        const auto& notification = *args.TryGet<sNotification>();
        heard.push_back(notification.Key + " " + notification.args->at(1).ToString());
    }

    static float X() { return ObjectAt("Doll/Root").GetTransform().LocalPosition().x; }

    Ref<VeltoAnimator> animator;
    std::vector<std::string> heard;
    // Writes to the same list as OnNotify, which lets a test check whether the callback comes
    // before or after the notification.
    Callback<const std::string&> noteEnd = [this](const std::string& name) {
        heard.push_back("callback " + name);
    };
};

// C waits in the queue when B cuts A short after 5 frames. Three seconds would be enough for B and
// C together, so the absence of C from the list shows that a direct Play empties the queue. A's
// callback runs before its ended notification, also when the clip is interrupted.
TEST_F(AnimatorTest, PlayingOverAClipEndsItAndClearsTheQueue) {
    Load();
    animator->Play("A", {.clipEndedCallback = noteEnd});
    animator->Play("C", {.queue = true});
    StepFrames(5);
    animator->Play("B");
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("ON_PLAY_ANIMATION A", "callback A", "ON_ANIMATION_ENDED A",
                                   "ON_PLAY_ANIMATION B", "ON_ANIMATION_ENDED B"));
    EXPECT_FALSE(animator->IsPlaying());
}

// 75 frames are 2.5 cycles of the one-second clip, hence x = 15. B is queued there and has to wait
// for the end of the third cycle at frame 90: after 14 more frames the list still has its single
// entry, and the next frame ends A and starts B. The finished cycles before that add no entry.
TEST_F(AnimatorTest, ALoopRepeatsSilentlyAndGivesWayAtTheEndOfItsCycle) {
    Load();
    animator->Play("A", {.wrapMode = WrapMode::Loop, .clipEndedCallback = noteEnd});
    StepFrames(75);
    EXPECT_NEAR(X(), 15, 0.01);
    animator->Play("B", {.queue = true});
    StepFrames(14);
    EXPECT_EQ(heard.size(), 1u);
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("ON_PLAY_ANIMATION A", "callback A", "ON_ANIMATION_ENDED A",
                                   "ON_PLAY_ANIMATION B"));
}

// At speed 2, 20 frames cover 1.33 seconds of the clip: once up to 30 and a third of the way back,
// so x = 20. At frame 35 the clip has covered 2.33 and is rising again through 10. At frame 50 it
// has covered 3.33 and is running backwards, so the speed reads -2. Playing B must restore the
// positive speed, or B would start in reverse.
TEST_F(AnimatorTest, APingPongTurnsAtBothEndsAndLeavesNoNegativeSpeed) {
    Load();
    animator->Play("A", {.speed = 2, .wrapMode = WrapMode::PingPong});
    StepFrames(20);
    EXPECT_NEAR(X(), 20, 0.01);
    StepFrames(15);
    EXPECT_NEAR(X(), 10, 0.01);
    StepFrames(15);
    EXPECT_EQ(animator->GetSpeed(), -2);
    animator->Play("B");
    EXPECT_EQ(animator->GetSpeed(), 2);
}

// Each default clip lasts one second, so every pass of the loop finds the next one, and after B
// the turn goes back to A. With ClampForever, C sends its ended notification but still counts as
// playing two seconds later, which keeps the defaults from taking over.
TEST_F(AnimatorTest, DefaultAnimationsTakeTurnsAndClampForeverHoldsThemOff) {
    Load("m_DefaultAnimations: [A, B]");
    for (const char* expected : {"A", "B", "A"}) {
        EXPECT_EQ(animator->CurrentAnimation(), expected);
        StepSeconds(1);
    }
    animator->Play("C", {.wrapMode = WrapMode::ClampForever});
    StepSeconds(3);
    EXPECT_TRUE(animator->IsPlaying("C"));
    EXPECT_EQ(heard.back(), "ON_ANIMATION_ENDED C");
}

// The controller has two slots, so X and Y fill them and the third clip is refused with a logged
// error. Removing X frees the first slot, and Z then plays under that slot's name, Custom000, not
// under its own. Y keeps its place and is still found by the name it was added with.
TEST_F(AnimatorTest, AnAddedClipTakesTheLowestFreeSlot) {
    Load();
    const auto clip = [](std::string name) {
        return std::make_shared<AnimationClip>(AnimationClip{name, 0.5f});
    };
    LogCapture log;
    for (const char* name : {"X", "Y", "TooMany"})
        animator->AddAnimationClip(clip(name));
    EXPECT_TRUE(log.Contains("slots are full (>= 2)"));

    animator->RemoveAnimationClip("X");
    animator->PlayAnimationClip(clip("Z"));
    // Exactly the length of the clip, so its end falls within this step.
    StepSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("ON_PLAY_ANIMATION Custom000", "ON_ANIMATION_ENDED Custom000"));
    EXPECT_TRUE(animator->HasAnimation("Y"));
}

// Destroying the object in mid-clip still reports the end of A, as the last entry. The fixture
// outlives the animator, so its list can be read after the destruction.
TEST_F(AnimatorTest, ObserversHearTheEndOfWhatPlayedWhenItIsDestroyedButNothingAfter) {
    Load();
    animator->Play("A");
    DestroyNow(&animator->Object());
    EXPECT_EQ(heard.back(), "ON_ANIMATION_ENDED A");
    EXPECT_THAT(heard, testing::Not(testing::Contains("ON_ANIMATION_DESTROYED A")));
}

using EaseType = InterpolationAnimation::EaseInOutType;

// The value 3 lies a quarter of the way from 2 to 6, and each curve reshapes that 0.25. Quad is a
// half cosine, (1 - cos 45°) / 2 = 0.14645. Expo squares it to 0.0625, Cubique cubes it to
// 0.015625, and QuadEaseOut gives 1 - 0.75² = 0.4375.
TEST(Interpolation, HasItsOwnFiveCurves) {
    const std::pair<EaseType, float> cases[] = {{EaseType::Linear, 0.25f},
                                                {EaseType::Quad, 0.14645f},
                                                {EaseType::Expo, 0.0625f},
                                                {EaseType::Cubique, 0.015625f},
                                                {EaseType::QuadEaseOut, 0.4375f}};
    for (const auto& [type, expected] : cases)
        EXPECT_NEAR(InterpolationAnimation::GetInterpolationRatio(2, 6, 3, type), expected, 1e-4);
}

// Ratios below 0 or above 1 give the start or the end, so -1 yields 2 and 2 yields 6. The vector's
// components run 2 to 6, 0 to 4 and -2 to -6, so one expected number serves for all three.
TEST(Interpolation, HoldsTheRatioOfAStraightInterpolationToItsRange) {
    const std::pair<float, float> cases[] = {{-1, 2}, {0.25f, 3}, {2, 6}};
    for (const auto& [ratio, expected] : cases) {
        EXPECT_FLOAT_EQ(InterpolationAnimation::GetInterpolationFloat(2, 6, ratio), expected) << ratio;
        EXPECT_EQ(InterpolationAnimation::GetInterpolationVector3({2, 0, -2}, {6, 4, -6}, ratio),
                  Vec3(expected, expected - 2, -expected))
            << ratio;
    }
}

// A single turn is added or taken away, so -400 becomes -40 and is still negative. Exactly 360
// counts as within the range and stays, which is why 720 ends at 360 and not at 0.
TEST(Interpolation, BringsAnAngleIntoOneTurnByOneStep) {
    const std::pair<float, float> cases[] = {{-10, 350},  {370, 10},  {720, 360},
                                             {-400, -40}, {360, 360}, {0, 0}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(angle), expected) << angle;
        EXPECT_EQ(InterpolationAnimation::GetUniversalAngles(Vec3(angle, 0, angle)),
                  Vec3(expected, 0, expected));
    }
    // The short way from the wrapped angle: 350 toward 10 starts from -10.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(-10, 10), -10);
    // 370 wraps to 10, but from there 350 is nearer by going down through 0, so the start is
    // lifted to 370.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(370, 350), 10 + 360);
}

// The turn from 350 to 30 goes through 0, a way of 40 degrees and not 320, so half way is at 10
// degrees. The nine paused frames must not add to it. After the last quarter second the object is
// at its target while the callback has not run yet; that takes one frame more.
TEST(Interpolation, TurnsTheShortWayPausesAndCompletesAFrameAfterItArrives) {
    const auto object = SceneObject::Create("Panel");
    Transform& transform = object->GetTransform();
    transform.SetLocalAngle(350);
    int calls = 0;
    const auto move = InterpolationAnimation::InterpolateObject(*object, {40, 0, 0}, {0, 0, 30}, Vec3(1), 1,
                                                                EaseType::Linear, [&] { ++calls; });
    move->StartAnimation();
    World::Step(0.25f);
    World::Step(0.25f);
    PauseManager::Instance().Pause();
    StepFrames(9);
    EXPECT_NEAR(transform.LocalAngle(), 10, 1e-3);

    PauseManager::Instance().Resume();
    World::Step(0.25f);
    World::Step(0.25f);
    EXPECT_EQ(transform.LocalPosition().x, 40);
    EXPECT_EQ(calls, 0);
    StepFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object->ChildCount(), 0);
}

// Stopping after half a second leaves the size at 284, and 30 further frames do not change it.
// StopAnimation(true) runs the callback, but a second stop must not run it again. The scale is
// checked because an interpolation of the camera takes no scale and must leave it alone.
TEST(Interpolation, AStoppedCameraStaysWhereItIsAndReportsOnce) {
    const auto camera = Spawn<Camera>();
    int calls = 0;
    const auto zoom = InterpolationAnimation::InterpolateCamera(*camera, {}, {}, 184, 1, EaseType::Linear,
                                                                [&] { ++calls; });
    zoom->StartAnimation();
    StepFrames(15);
    zoom->StopAnimation(true);
    zoom->StopAnimation(true);
    StepFrames(30);
    EXPECT_NEAR(camera->OrthographicSize, 284, 0.01);
    EXPECT_EQ(camera->GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(calls, 1);
}

TEST(Interpolation, AnObjectHoldsAtOnceInAPauseWhereACameraTakesAStepMoreAndWaitsAFrameAfterIt) {
    // How far the move goes in each frame: two before the pause, the frame in which it begins, one inside
    // it, and two after it.
    const struct {
        bool isCamera;
        std::array<float, 6> steps;
    } cases[] = {{false, {10, 10, 0, 0, 10, 10}}, {true, {10, 10, 10, 0, 0, 10}}};
    for (const auto& [isCamera, steps] : cases) {
        const auto camera = Spawn<Camera>();
        camera->OrthographicSize = 0;
        const auto move =
            isCamera ? InterpolationAnimation::InterpolateCamera(*camera, {}, {}, 100, 1, EaseType::Linear)
                     : InterpolationAnimation::InterpolateObject(camera->Object(), {100, 0, 0}, {}, Vec3(1),
                                                                 1, EaseType::Linear);
        // Reads the one value that the case moves: the size for a camera, x for an object. Both
        // travel 100 in a second, so a step of 0.1 seconds is worth 10.
        const auto reach = [&] {
            return isCamera ? camera->OrthographicSize : camera->GetTransform().LocalPosition().x;
        };
        // The first step after the start is left out of the measurement, and the loop compares the
        // six frames after it.
        move->StartAnimation();
        World::Step(0.1f);
        for (int frame = 0; frame < 6; ++frame) {
            if (frame == 2)
                PauseManager::Instance().Pause();
            if (frame == 4)
                PauseManager::Instance().Resume();
            const float before = reach();
            World::Step(0.1f);
            EXPECT_NEAR(reach() - before, steps[frame], 1e-3) << isCamera << " frame " << frame;
        }
        // Each case spawns its own camera, so this one is removed before the next begins.
        DestroyNow(&camera->Object());
    }
}

// The path point is local to an object of scale 2, so 30 becomes 60 in world space. 10 frames
// before the pause and 5 after it make half of the one-second tween, hence y = 30. Without the
// hold, the 30 paused frames would carry it to the end at 60.
TEST(TweenHelpers, TheGlobalPauseHoldsTweens) {
    LoadTestScene("[{name: P, position: [10, 0], scale: 2, components: {TweenPath: {m_IsLocal: true, "
                  "m_PathPoints: [[0, 30]]}}}]");
    TweenPauseHandler::Initialize();
    Transform& transform = ObjectAt("P").GetTransform();
    Tweens::Path(transform, ComponentAt<TweenPath>("P").GetWorldSpaceNodes(), 1).SetEase(Ease::Linear);
    StepFrames(10);
    PauseManager::Instance().Pause();
    StepFrames(30);
    PauseManager::Instance().Resume();
    StepFrames(5);
    EXPECT_NEAR(transform.Position().y, 30, 0.01);
}

} // namespace
} // namespace plumette
