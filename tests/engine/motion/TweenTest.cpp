/*
 * Checks the easing curves, then tweens and sequences that move a number, a transform or a
 * material over time. TweenTest drives them in two ways: Pass hands seconds straight to
 * Tweens::Update, while StepFrames goes through the world's frame loop and its time scale. Count
 * animates the fixture's own value and Note records callbacks, so the tests can compare both
 * progress and order.
 */
#include "engine/motion/Tweens.h"

#include "base/Enum.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
    for (const auto& [ease, name] : Enumerators<Ease>()) {
        // A step of 1/2000 may change the result by 0.04 at most. The limit leaves room for steep
        // but unbroken curves: the first step of OutCirc is already about 0.032.
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Eased(ease, i / 2000.0f), Eased(ease, (i + 1) / 2000.0f), 0.04)
                << name << " at " << i;
    }
}

TEST(Ease, HasTheUsualShapes) {
    // Values that can be worked out by hand, such as (1 - cos 60°) / 2 = 0.25 for InOutSine at a
    // third. InOutBack dips below 0 before it rises, and OutBounce first touches 1 at 1 / 2.75.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 1 / 3.0f, 0.25f}, {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutBack, 0.25f, -0.0997f}, {Ease::OutBounce, 1 / 2.75f, 1}};
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << EnumName(ease);
}

struct TweenTest : testing::Test {
    // The same seconds serve as scaled and unscaled time, so the time scale plays no part here.
    static void Pass(float seconds) { Tweens::Update(seconds, seconds); }
    // Linear easing keeps the expected values simple fractions of the way. The tween belongs to
    // object, which is also how Kill finds it.
    Tween Count(float to, float seconds) {
        return Tweens::To<float>(
                   *object, [this] { return value; }, [this](float v) { value = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    Callback<> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // The order of these members matters: each of the three is initialized from the one before it.
    Ref<Scene> scene = LoadTestScene("[{name: Thing}]");
    Ref<SceneObject> object = scene->Find("Thing");
    Transform& transform = object->GetTransform();
    float value = 0;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, PlaysInTheFrameLoopAndCompletesOnTime) {
    const Tween move = Tweens::Move(transform, {100, 0, 0}, 1).OnComplete(Note("done"));
    StepFrames(15);
    // Without SetEase the tween slows towards its end as OutQuad does, so half the time covers
    // three quarters of the way.
    EXPECT_NEAR(transform.Position().x, 75, 0.01);
    StepFrames(15);
    EXPECT_EQ(transform.Position().x, 100);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, OfNoLengthStillCompletesAndUnscaledIgnoresTheTimeScale) {
    Time::SetScale(0);
    Count(5, 0).OnComplete(Note("done"));
    Tweens::MoveX(transform, 10, 0.1f).SetUnscaledTime();
    Tweens::MoveY(transform, 10, 0.1f);
    // Four frames are 0.13 s, longer than both moves. With the scale at 0 only the unscaled one
    // gets anywhere, and the tween of no length completes although no time passes.
    StepFrames(4);
    EXPECT_EQ(value, 5);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(transform.Position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, SequenceMembersStartFromWhereTheOthersLeftOff) {
    Tweens::Sequence(object)
        .Append(Count(10, 1))
        .Join(Tweens::Scale(transform, 3, 2))
        .AppendCallback(Note("a"))
        .AppendInterval(1)
        .Append(Count(20, 1))
        .InsertCallback(0.5f, Note("early"))
        .OnComplete(Note("done"));
    // The plan is: count and scale from 0, the scale until 2, where "a" is called; a pause until
    // 3; the second count from 3 to 4. At 3.5 the value is 15 and not 10, because that count
    // starts from the 10 it finds when its turn comes.
    Pass(1.5f);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(notes, ElementsAre("early"));
    Pass(2);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(transform.LocalScale(), Vec3(3));
    Pass(9);
    EXPECT_THAT(notes, ElementsAre("early", "a", "done"));
}

TEST_F(TweenTest, EndlessSequenceWaitsItsDelayOnceAndRestartsWithIt) {
    Tween cycle =
        Tweens::Sequence(object).AppendCallback(Note("go")).Append(Count(10, 1)).SetDelay(2).SetLoops(-1);
    Pass(1.5f);
    EXPECT_THAT(notes, ElementsAre());
    // 4.25 s less the delay of 2 are two full rounds and a quarter of the third: "go" is heard
    // three times, and each round counts from 0 again.
    Pass(2.75f);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(value, 2.5f);

    // Restart also sets the paused tween going, and the delay applies once more: 2.5 s later it is
    // half a second into its count.
    cycle.Pause().Restart();
    Pass(1);
    EXPECT_EQ(value, 0);
    Pass(1.5f);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, YoyoComesBack) {
    Count(10, 1).SetLoops(2, LoopType::Yoyo);
    // A quarter of the way back from 10.
    Pass(1.25f);
    EXPECT_EQ(value, 7.5f);
    Pass(5);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, KillLeavesItStandingUnlessAskedToComplete) {
    const auto owner = SceneObject::Create("Owner");
    Count(10, 1).SetId(owner).OnComplete(Note("first"));
    Pass(0.5f);
    // Only the tween with this id is counted and stopped; the value stays at 5 and no completion
    // is reported.
    EXPECT_EQ(Tweens::Kill(owner), 1);
    Pass(1);
    EXPECT_EQ(value, 5);

    Tweens::Sequence(object).Append(Count(20, 1)).AppendCallback(Note("skipped")).OnComplete(Note("second"));
    // Completing jumps to the final value and calls the sequence's own OnComplete, but leaves out
    // callbacks placed inside it.
    Tweens::Kill(object, true);
    EXPECT_EQ(value, 20);
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
    Tween sequence;
    // The variable is declared first and captured by reference, so by the time the callback runs
    // it holds the finished sequence.
    sequence = Tweens::Sequence(object).AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("late"));
    Pass(1);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, EndsQuietlyWithItsTarget) {
    LogCapture log;
    auto material = std::make_shared<Material>();
    const auto owner = SceneObject::Create("Owner");
    Tweens::Fade(material, 0, 1).OnComplete(Note("material"));
    Tweens::Move(transform, Vec3(9), 1).OnComplete(Note("move"));
    Tweens::Sequence(owner).Append(Tweens::Scale(transform, 2, 1)).AppendCallback(Note("owner lives"));
    Pass(0.5f);
    EXPECT_FLOAT_EQ(material->GetColor().a, 0.25f);

    // The tween must not keep the material alive: dropping the last pointer here is what ends the
    // fade before its completion.
    material = nullptr;
    DestroyNow(object);
    Pass(1);
    // The sequence belongs to owner, not to the transform it scales, so it goes on to its callback
    // after the transform is gone.
    EXPECT_THAT(notes, ElementsAre("owner lives"));
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(TweenTest, PunchSwingsToBothSidesAndEndsWhereItBegan) {
    Tweens::PunchPosition(transform, {30, 0, 0}, 0.7f, 10, 0.3f);
    float least = 0, most = 0;
    for (int i = 0; i < 800; ++i) {
        Pass(0.001f);
        least = std::min(least, transform.Position().x);
        most = std::max(most, transform.Position().x);
    }
    EXPECT_NEAR(most, 30, 0.1);
    // The first swing reaches the full 30. The swing back gets 0.3 of that and has lost a seventh
    // of its strength, so the least value is about -7.7.
    EXPECT_NEAR(least, -30 * 0.3 * 6 / 7, 0.1);
    EXPECT_EQ(transform.Position().x, 0);
}

TEST_F(TweenTest, TurnsTheShortWayAndWalksAPathEvenly) {
    transform.SetLocalAngle(350);
    Tweens::LocalRotate(transform, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Tweens::Path(transform, {{10, 0, 0}, {100, 0, 0}}, 1).SetEase(Ease::Linear);
    // From 350 to 30 the short way is 40 degrees through 0, so halfway is 370, that is 10. The
    // path's stretches are 10 and 90 long; halfway by length is x = 50, not the point between
    // them.
    Pass(0.5f);
    EXPECT_NEAR(transform.LocalAngle(), 10, 1e-3);
    EXPECT_NEAR(transform.Position().x, 50, 2);
}

} // namespace
} // namespace plumette
