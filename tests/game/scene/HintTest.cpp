/*
 * Runs hints loaded from templates and measures, in simulated time, when their puppet shows,
 * changes clip, moves and hides. Load builds the scene and starts the hint. The tests then step
 * frames until a condition holds and compare the seconds that took, so a wait starts where the one
 * before it ended. A logged error fails the test at its teardown.
 */
#include "framework/pause/PauseManager.h"
#include "game/scene/hints/MovingHints.h"
#include "support/TestScene.h"
#include "toolkit/animation/VeltoAnimator.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

struct HintTest : testing::Test {
    void Load(std::string_view name, std::string_view components = "") {
        LoadTestScene(
            fmt::format("[{{name: Hint, template: Hints/{}, components: {{{}}}}}]", name, components));
        hint = &ComponentAt<ZQVHint>("Hint");
        // The puppet stays inactive until the hint first shows, so a search among active objects
        // would miss it.
        puppet = hint->GetComponentInChildren<VeltoAnimator>(Search::IncludeInactive);
        hint->StartAnimation();
    }
    void TearDown() override { EXPECT_THAT(log.errors, ElementsAre()); }

    bool IsShown() const { return puppet->Object().IsActive(); }
    Vec2 Place() const { return puppet->GetTransform().Position(); }
    // Returns 0 if the condition already holds, and gives up after 600 frames, 20 seconds at
    // thirty frames a second, without failing. A caller has to tell a timeout by the size of the
    // result.
    float SecondsUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 600; ++frames)
            StepFrames();
        return frames * kTestFrameSeconds;
    }
    float SecondsUntilClip(std::string clip) {
        return SecondsUntil([&] { return puppet->IsPlaying(clip); });
    }

    LogCapture log;
    Ref<ZQVHint> hint;
    Ref<VeltoAnimator> puppet;
};

TEST_F(HintTest, PlaysItsThreeClipsHidesReturnsAndStaysAwayOnceEnded) {
    Load("Tap");
    int showings = 0;
    hint->OnAnimationStarted.Add([&] { ++showings; });
    EXPECT_FALSE(IsShown());
    EXPECT_NEAR(SecondsUntilClip("Appear"), 0.1, 0.04);
    EXPECT_NEAR(SecondsUntilClip("Tap"), 0.35, 0.04);
    EXPECT_NEAR(SecondsUntilClip("Vanish"), 2, 0.04);
    EXPECT_NEAR(SecondsUntil([&] { return !IsShown(); }), 0.3, 0.04);
    EXPECT_NEAR(SecondsUntilClip("Appear"), 5, 0.04);

    hint->EndHint();
    // The wait returns 0 if the puppet is still shown, so EndHint has to hide it within the call.
    // More than 15 means that the wait ran to its limit.
    EXPECT_GT(SecondsUntil([&] { return IsShown(); }), 15);
    EXPECT_EQ(showings, 2);
}

TEST_F(HintTest, ALoopThatOutlastsTheDurationIsCutOffWithoutTheEndClip) {
    Load("Tap", "ZQVHint: {m_LoopSectionRepeatCount: 9, m_IsLooping: false}");
    SecondsUntilClip("Tap");
    // The puppet hides after 2 seconds and not 2.3, as the 0.3 seconds of the end clip are left
    // out.
    EXPECT_NEAR(SecondsUntil([&] { return !IsShown(); }), 2, 0.04);
    EXPECT_FALSE(hint->IsPlaying());
}

TEST_F(HintTest, WaitsOutThePauseAndComesBackAfterAStop) {
    Load("Tap");
    PauseManager::Instance().Pause();
    StepSeconds(3);
    EXPECT_FALSE(IsShown());
    PauseManager::Instance().Resume();
    SecondsUntilClip("Tap");
    hint->StopAnimation();
    EXPECT_NEAR(SecondsUntil([&] { return IsShown(); }), 7, 0.1);
}

TEST_F(HintTest, ADragSharesItsTimeByDistanceAndGoesBack) {
    Load("Drag", "ZQVDragHint: {m_Positions: [[40, 0], [40, 60]], m_HintDuration: 1}");
    SecondsUntil([&] { return IsShown(); });
    // The path from the start is 40 + 60 = 100 units long, so a duration of 1 second gives its
    // legs 0.4 and 0.6 seconds. The 0.7 passes before the puppet moves.
    EXPECT_NEAR(SecondsUntil([&] { return Place().x == 40; }), 0.7 + 0.4, 0.04);
    EXPECT_NEAR(SecondsUntil([&] { return Place().y == 60; }), 0.6, 0.04);
    EXPECT_LT(SecondsUntilClip("Release"), 1);
    SecondsUntil([&] { return !IsShown(); });
    EXPECT_EQ(Place(), Vec2(0));
}

TEST_F(HintTest, ADragOfNoLengthStaysInPlace) {
    Load("Drag", "ZQVDragHint: {m_Positions: [[0, 0], [0, 0]]}");
    StepSeconds(1.5f);
    // The distance to share the time by is 0 here. A NaN that came of it would fail this
    // comparison, as NaN equals nothing.
    EXPECT_EQ(Place(), Vec2(0));
}

TEST_F(HintTest, ACircleRunsClockwise) {
    Load("Circle");
    Transform& item = ObjectAt("Hint/Item").GetTransform();
    const float depth = item.Position().z;
    StepFrames();
    item.SetPosition({Vec2(item.Position()), depth + 3});
    StepSeconds(0.3f);
    EXPECT_NEAR(glm::length(Place()), 60, 0.01);
    EXPECT_LT(Place().y, 0);
    // It circles at the depth that the item had when the hint was made.
    EXPECT_EQ(item.Position().z, depth);
}

TEST_F(HintTest, AFigureEightDrawsBothLoopsWithoutAJump) {
    Load("FigureEight");
    SecondsUntil([&] { return IsShown(); });
    float left = 0, right = 0;
    for (int frame = 0; frame < 80; ++frame) {
        const Vec2 before = Place();
        StepFrames();
        // A leap between the loops would show as one long step, while the extremes collected below
        // prove that both loops were drawn.
        ASSERT_LT(glm::distance(before, Place()), 12);
        left = std::min(left, Place().x);
        right = std::max(right, Place().x);
    }
    EXPECT_NEAR(left, -120, 1);
    EXPECT_NEAR(right, 40, 1);
}

} // namespace
} // namespace plumette
