/*
 * Plays animation clips from a text asset on a small puppet and checks its pose, the events heard
 * and how long the loop may rest. ClipTest::Load writes the clips, builds the scene around the
 * player under test and adds a Listener, whose methods the clips' events call by name. The tests
 * then step the world at 30 frames a second and compare the arm with values worked out from the
 * clip's keys. Most expected positions add the clip's moveX to the arm's resting x of 10.
 */
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Curve, BlendsEachKeyInItsOwnWay) {
    // The word after a key's time governs the stretch that leads up to that key. From 1.1 to 2 the
    // curve is a straight line, so 1.55, halfway, gives (100 + 10) / 2 = 55; Hold keeps 10 until
    // time 3 is reached.
    const auto curve = ReadAs<Curve>(DataNode::Parse("{0: 0, 1: 10, 1.1: 100, 2 Linear: 10, 3 Hold: 5}"));
    // The slow rise before the key at 1 meets a very steep one after it, where a careless smooth
    // curve would swing below its keys.
    for (float t = 0; t < 1.09f; t += 0.01f)
        ASSERT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << "a smooth rise must not dip, at " << t;
    EXPECT_NEAR(curve.Evaluate(1.55f), 55, 1e-3);
    EXPECT_EQ(curve.Evaluate(2.9f), 10);
    EXPECT_EQ(curve.Evaluate(9), 5);
    // A plain list is spread evenly over 0 to 1, so the 8 stands at 0.5 and 0.75 is halfway down
    // to 0. In the gradient the color without alpha digits counts as opaque, hence an alpha of 0.5
    // in the middle.
    EXPECT_EQ(ReadAs<Curve>(DataNode::Parse("[0, 8, 0]")).Evaluate(0.75f), 4);
    EXPECT_EQ(ReadAs<Gradient>(DataNode::Parse("['#000000', '#FF000000']")).Evaluate(0.5f),
              (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_THROW(ReadAs<Curve>(DataNode::Parse("{0 Wobbly: 1}")), DataError);
}

struct Listener : Component {
    // These registered names are what the clips' events refer to. The first two are called at a
    // clip's start and end without being listed in the clip.
    static void Describe(Fields<Listener>& fields) {
        fields.Method("OnAnimationClipStart", &Listener::Start).Method("OnAnimationClipEnd", &Listener::End);
        fields.Method("Say", &Listener::Say).Method("Vanish", &Listener::Vanish);
    }
    void Start() { Say("start"); }
    void End() { Say("end"); }
    void Say(std::string text) { heard.push_back(text); }
    // Destroys the object at once, while the player is still in the middle of sending the event.
    void Vanish() { DestroyNow(&Object()); }

    std::vector<std::string> heard;
};

struct ClipTest : testing::Test {
    template <class Player>
    Player& Load(std::string_view component) {
        AddTestAsset("animations/Puppet.yaml", R"(
Reach:
  blend: Linear
  Arm:
    moveX: {0: 0, 1: 100}
    turn: {0: 0, 1: -40}
    alpha: {0: 1, 1: 0}
    material._Color: {0: "#000000", 1: "#FF0000"}
  Hat: {active: {0: false, 0.5: true}}
  events: {0.5: [Say, half]}
Rise: {length: 1, Arm: {y: 60}}
Spin: {loop: true, length: 0.2, events: {0.1: [Say, tick]}}
Poof: {length: 0.1, events: {0.1: Vanish}}
Breathe: {loop: true, blend: Linear, Arm: {moveX: {0: 0, 2: 100}}, events: {0.5: [Say, half]}}
SteppedBreathe: {loop: true, restStep: 0.2, blend: Linear, Arm: {moveX: {0: 0, 2: 100}}, events: {0.5: [Say, half]}}
)");
        // This text goes through fmt, so literal braces are doubled; the innermost pair takes the
        // player's component. The clips above are not formatted and keep single braces.
        LoadTestScene(fmt::format(R"(
- name: Puppet
  components: {{{}}}
  children:
    - {{name: Arm, position: [10, 20], components: {{SpriteRenderer: {{}}}}}}
    - {{name: Hat, active: false}}
)",
                                  component));
        // Added before the first frame, so that the start event of a clip played next is heard
        // too.
        listener = ObjectAt("Puppet").AddComponent<Listener>();
        arm = &ObjectAt("Puppet/Arm").GetTransform();
        return ComponentAt<Player>("Puppet");
    }
    Animator& LoadAnimator() { return Load<Animator>("Animator: {m_Controller: Puppet}"); }

    Ref<Listener> listener;
    Ref<Transform> arm;
};

TEST_F(ClipTest, DrivesTransformsFieldsMaterialsAndSwitches) {
    LoadAnimator().SetTrigger("Reach");
    // 18 frames are 0.6 s of a one second clip: x is 10 + 60, the turn is -24 and so 336, and
    // alpha is down to 0.4. y has no curve and keeps the scene's 20. The hat has been on since
    // 0.5.
    StepFrames(18);
    EXPECT_NEAR(arm->LocalPosition().x, 70, 0.01);
    EXPECT_EQ(arm->LocalPosition().y, 20);
    EXPECT_NEAR(arm->LocalAngle(), 336, 0.01);
    EXPECT_NEAR(arm->GetComponent<SpriteRenderer>()->Alpha(), 0.4, 1e-4);
    EXPECT_NEAR(arm->GetComponent<SpriteRenderer>()->SharedMaterial()->GetColor().r, 0.6, 1e-4);
    EXPECT_TRUE(ObjectAt("Puppet/Hat").IsActive());

    StepFrames(12);
    EXPECT_THAT(listener->heard, ElementsAre("start", "half", "end"));
    // Another second adds no event, as Reach does not loop.
    StepFrames(30);
    EXPECT_EQ(listener->heard.size(), 3u);
}

TEST_F(ClipTest, CrossFadeBlendsAndReturnsWhatTheNextClipLeavesOut) {
    Animator& animator = LoadAnimator();
    animator.Play("Reach");
    StepSeconds(1);
    animator.CrossFade("Rise", 0.4f);
    // Six frames are 0.2 s, half of the fade. Reach ended at x = 110, y = 20 and angle 320; Rise
    // sets only y = 60, so x and the angle head for their resting values 10 and 360, and the
    // halfway pose is 60, 40 and 340.
    StepFrames(6);
    EXPECT_NEAR(arm->LocalPosition().x, 60, 0.01);
    EXPECT_NEAR(arm->LocalPosition().y, 40, 0.01);
    EXPECT_NEAR(arm->LocalAngle(), 340, 0.01);

    StepFrames(24);
    EXPECT_EQ(arm->LocalPosition(), Vec3(10, 60, 0));
    EXPECT_FALSE(ObjectAt("Puppet/Hat").IsActive());
    EXPECT_THAT(listener->heard, ElementsAre("start", "half", "end", "start", "end"));
}

TEST_F(ClipTest, ANegativeSpeedGoesBackThroughTheEvents) {
    Animator& animator = LoadAnimator();
    animator.Play("Reach");
    StepSeconds(1.2f);
    // One second at -2 is more than enough to run back to the clip's beginning. On the way back
    // the end is not announced again, and start is heard when time 0 is reached.
    animator.SetSpeed(-2);
    StepSeconds(1);
    EXPECT_EQ(arm->LocalPosition().x, 10);
    EXPECT_THAT(listener->heard, ElementsAre("start", "half", "end", "half", "start"));
}

TEST_F(ClipTest, ALongFrameLosesNoEventOfALoop) {
    LoadAnimator().Play("Spin");
    // One step of 0.32 s covers a whole round of 0.2 s and 0.12 s of the next, so tick at 0.1 is
    // due twice with the round's end and start between them.
    World::Step(0.32f);
    EXPECT_THAT(listener->heard, ElementsAre("start", "tick", "end", "start", "tick"));
}

TEST_F(ClipTest, ASlowIdleWithARestStepIsPosedInStepsOnlyWhileTheGameIsQuiet) {
    // How often the arm moves in a second's frames.
    const auto movesInASecond = [this] {
        int moves = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const float before = arm->LocalPosition().x;
            StepFrames();
            moves += arm->LocalPosition().x != before;
        }
        return moves;
    };
    // Both clips move the arm evenly by 50 a second, so it moves in every frame unless the pose is
    // held. With a restStep of 0.2 only 5 poses a second remain.
    for (const auto& [clip, quietMoves] : {std::pair{"Breathe", 30}, std::pair{"SteppedBreathe", 5}}) {
        SCOPED_TRACE(clip);
        Animator& animator = LoadAnimator();
        // The touch comes before Play, so that the first second counts as a busy one.
        Input::Press(1, {0, 0});
        StepFrames();
        animator.Play(clip);
        EXPECT_EQ(movesInASecond(), 30) << "too soon after a touch";
        Input::Release(1);
        StepSeconds(ClipDriver::kQuietSeconds + 0.1f);
        // Half comes once in each round of 2 s, at 0.5, 2.5, 4.5 and 6.5 s of play; the count of 4
        // below holds only if the time spent in held poses counts in full.
        EXPECT_EQ(movesInASecond(), quietMoves);
        // The clip's time has gone on in between, and its events come on time.
        EXPECT_EQ(std::ranges::count(listener->heard, "half"), 4);

        Input::Press(2, {0, 0});
        StepFrames();
        // The arm must stand at the clip's exact time, not at the last step's pose.
        EXPECT_NEAR(arm->LocalPosition().x, 10 + 100 * std::fmod(animator.ClipTime(), 2.0f) / 2, 0.01)
            << "a touch brings the whole rate back at once";
        EXPECT_EQ(movesInASecond(), 30);
        Input::Release(2);
        StepFrames();
    }
}

TEST_F(ClipTest, ASteppedIdleOutOfSightLetsTheLoopRestLongerThanItsSteps) {
    LoadAnimator().Play("SteppedBreathe");
    StepSeconds(ClipDriver::kQuietSeconds + 0.1f);
    // Frames as a window's loop runs them, none of which changes the screen, beside a motion out of sight
    // that asks for every frame; `timer` also asks for one every 0.2 s at a time of its own.
    const auto restsOutOfSight = [](bool timer) {
        // Called for the state it leaves, since the result is dropped: true says that the screen
        // changed, so both runs start from a fresh change.
        World::SecondsToRest(true);
        std::vector<double> rests;
        double rest = kTestFrameSeconds;
        for (int frame = 0; frame < 40; ++frame) {
            // Steps by the rest that the world itself granted, but by no less than one frame.
            World::Step(static_cast<float>(std::max<double>(rest, kTestFrameSeconds)));
            World::WakeIn(0);
            if (timer)
                World::WakeIn(0.2);
            rests.push_back(rest = World::SecondsToRest(false));
        }
        return rests;
    };
    // Only the last five of the 40 rests are judged, which gives the rest time to grow to its full
    // 0.3 s, longer than the clip's own step of 0.2 s.
    const std::vector<double> stepped = restsOutOfSight(false);
    EXPECT_THAT(std::vector(stepped.end() - 5, stepped.end()), testing::Each(testing::DoubleNear(0.3, 1e-9)))
        << "unseen, its steps are woken for as seldom as what asks for every frame";
    for (const double rest : restsOutOfSight(true))
        EXPECT_LE(rest, 0.2 + 1e-9) << "what is due at a time of its own is still woken for on time";
}

TEST_F(ClipTest, ASteppedIdleAloneLetsTheLoopRestUntilItsNextStepAfterEachThatShowed) {
    for (const auto& [clip, rests] : {std::pair{"Breathe", false}, std::pair{"SteppedBreathe", true}}) {
        SCOPED_TRACE(clip);
        LoadAnimator().Play(clip);
        StepSeconds(ClipDriver::kQuietSeconds + 0.1f);
        // Each frame changes the screen, so fast that the calm allows no rest; a loop wakes a little late.
        double rest = 0;
        for (int frame = 0; frame < 10; ++frame) {
            // Waking 0.01 s late leaves 0.19 s until the next step, provided steps are due at
            // fixed times and not counted from the late frame.
            World::Step(static_cast<float>(rest) + 0.01f);
            rest = World::SecondsToRest(true, 0);
        }
        EXPECT_NEAR(rest, rests ? 0.2 - 0.01 : 0, 0.02);
    }
}

TEST_F(ClipTest, AnOverrideReplacesAStatesClip) {
    Animator& animator = LoadAnimator();
    animator.OverrideClip("Reach", Resources::Load<AnimationClip>("Puppet/Rise"));
    animator.SetTrigger("Reach");
    // One frame is enough because Rise holds y at 60 for its whole length. x stays at rest, which
    // shows that nothing of Reach was played.
    StepFrames();
    EXPECT_EQ(arm->LocalPosition(), Vec3(10, 60, 0));
}

TEST_F(ClipTest, AnEventMayDestroyThePuppet) {
    LogCapture log;
    LoadAnimator().Play("Poof");
    // The event lies at 0.1, the very end of the clip, so the player still has its end to deal
    // with when its object is gone.
    StepSeconds(0.3f);
    EXPECT_FALSE(arm);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(ClipTest, DisablingAPlayerFreezesItAndDeactivatingStopsIt) {
    auto& player = Load<ClipPlayer>("ClipPlayer: {m_Clips: Puppet, m_Speeds: {Reach: 2}}");
    EXPECT_FALSE(player.Play("Nothing"));
    player.Play("Reach");
    // Three frames at double speed bring the clip to 0.2 s. The 30 frames while disabled add
    // nothing, and three more give 0.4 s, so x is 10 + 40.
    StepFrames(3);
    player.SetEnabled(false);
    StepFrames(30);
    player.SetEnabled(true);
    StepFrames(3);
    EXPECT_NEAR(arm->LocalPosition().x, 50, 0.01);
    EXPECT_TRUE(player.IsPlaying("Reach"));

    player.Object().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipTest, ATimelinePlaysForItsDuration) {
    auto& timeline = Load<TimelinePlayer>("TimelinePlayer: {m_Timeline: Puppet/Reach}");
    timeline.Play();
    StepSeconds(timeline.Duration());
    // The last pose stays on the arm after playing has stopped.
    EXPECT_EQ(arm->LocalPosition().x, 110);
    EXPECT_FALSE(timeline.IsPlaying());
}

TEST_F(ClipTest, AMistakeIsReportedByFileAndLineWhileTheRestPlays) {
    AddTestAsset("animations/Faulty.yaml", "Wave:\n  Arm: {x: 5}\n  Leg: {x: 5}\n");
    auto& animator = Load<Animator>("Animator: {m_Controller: Faulty}");
    EXPECT_THROW(animator.CheckClips(), DataError);

    LogCapture log;
    animator.Play("Wave");
    StepFrames(3);
    // Three frames log the mistake once, not once a frame.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Faulty.yaml:3: there is no object 'Leg'")));
    EXPECT_EQ(arm->LocalPosition().x, 5);
}

} // namespace
} // namespace plumette
