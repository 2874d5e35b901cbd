/*
 * Checks delayed calls and the Timer by stepping the world by hand and comparing a string to which
 * callbacks append. Letters in that string show both which calls ran and in what order. Delayed
 * calls are run by the stepped world, whereas a Timer moves on when its Update is called, so the
 * Timer tests step and update together.
 */
#include "framework/core/Veltolog.h"
#include "framework/pause/PauseManager.h"
#include "support/TestScene.h"
#include "toolkit/timing/DelayCall.h"
#include "toolkit/timing/Timer.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

class Delays : public testing::Test {
protected:
    // The callback captures the fixture, so it must run or be dropped before the test ends.
    Callback<> Note(char letter) {
        return [this, letter] { m_Calls += letter; };
    }

    std::string m_Calls;
};

TEST_F(Delays, ANextFrameCallThatThrowsIsReportedWithoutDroppingTheOthers) {
    const LogCapture log;
    std::vector<std::string> reported;
    const Tracked listener;
    Veltolog::VeltologLogger().Add(&listener, [&](const std::vector<std::string>&, std::string_view message,
                                                  std::string_view) { reported.emplace_back(message); });
    Ref<Tracked> gone;
    {
        Tracked owner;
        // The owner dies at the end of this block, leaving a reference to a destroyed object for
        // the second call to trip over.
        gone = &owner;
    }
    DelayCall::ByOneFrame([] { throw std::runtime_error("spilt"); });
    DelayCall::ByOneFrame([gone] { gone->IsAlive(); });
    DelayCall::ByOneFrame([this] {
        m_Calls += 'a';
        // Scheduling from inside a running call must not disturb the pass in progress; 'b' waits
        // for a later frame.
        DelayCall::ByOneFrame(Note('b'));
    });
    // A call made now does not run in the first step but in the second, so nothing has been noted
    // yet.
    StepFrames();
    EXPECT_EQ(m_Calls, "");
    StepFrames();
    EXPECT_EQ(m_Calls, "a");
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], "spilt");
    EXPECT_THAT(reported[1], testing::StartsWith("The object behind a delayed callback was destroyed"));
    StepFrames(3);
    DelayCall::ByOneFrame(Note('c'));
    StepFrames(2);
    EXPECT_EQ(m_Calls, "abc");
}

TEST_F(Delays, ATimedCallThatThrowsIsReportedAndItsSlotServesAgain) {
    LogCapture log;
    // The throwing call comes first, so 'a' shows that the rest of the pass still runs. Zero
    // seconds means the next step, one earlier than ByOneFrame.
    DelayCall::BySeconds(0, [] { throw std::runtime_error("spilt"); });
    DelayCall::BySeconds(0, Note('a'));
    StepFrames();
    EXPECT_EQ(m_Calls, "a");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("Unable to invoke delayed call '[Non-Debug Build]' as an "
                                                  "exception was thrown"));
    EXPECT_THAT(log.errors[0], testing::HasSubstr("spilt"));

    DelayCall::BySeconds(0, Note('b'));
    StepFrames();
    EXPECT_EQ(m_Calls, "ab");
}

TEST_F(Delays, TimedCallsRunThroughAPauseUnlessCancelledOrOrphaned) {
    PauseManager::Instance().Pause();
    const int id = DelayCall::BySeconds(0.1f, Note('x'));
    DelayCall::BySeconds(0.1f, Note('x'), "HINT");
    DelayCall::BySeconds(0.1f, Note('x'), "HINT");
    // At a thirtieth of a second a frame, 29 frames make about 0.967 seconds and 30 make 1, so
    // 0.99 falls due exactly on the thirtieth.
    DelayCall::BySeconds(0.99f, Note('b'), "OTHER");
    DelayCall::BySeconds(0, Note('a'));
    {
        Tracked owner;
        // The callback is tied to an owner that is gone before the next step, so its 'x' must
        // never appear.
        DelayCall::BySeconds(0, {&owner, Note('x')});
    }
    EXPECT_FALSE(DelayCall::CancelWithTag(""));
    // One call cancels both entries that carry the tag.
    EXPECT_TRUE(DelayCall::CancelWithTag("HINT"));
    EXPECT_TRUE(DelayCall::CancelWithID(id));
    EXPECT_FALSE(DelayCall::CancelWithID(id));
    // Takes the slot of a cancelled call, which must not come back to life.
    DelayCall::BySeconds(0, nullptr);

    StepFrames(29);
    EXPECT_EQ(m_Calls, "a");
    StepFrames();
    EXPECT_EQ(m_Calls, "ab");
}

TEST_F(Delays, ACallMayCancelItsOwnTagAndScheduleAgain) {
    DelayCall::BySeconds(
        0,
        [this] {
            // The tag belongs to the call that is running. Cancelling it must not end this call,
            // nor touch the one scheduled next under the same tag.
            DelayCall::CancelWithTag("HINT");
            DelayCall::BySeconds(0.5f, Note('a'), "HINT");
        },
        "HINT");
    StepSeconds(1);
    EXPECT_EQ(m_Calls, "a");
}

// The step sets the frame's time and Update then consumes it, so the order matters.
void Tick(Timer& timer, float seconds) {
    World::Step(seconds);
    timer.Update();
}

TEST(Timer, FinishesOnceWithItsOvershootAndMayRestartItself) {
    std::string calls;
    Timer timer(0.3f);
    timer.m_OnUpdate.Add([&] { calls += "tick "; });
    timer.m_OnDone.Add(
        [&] { calls += fmt::format("done +{:.2f} ratio {} ", timer.DoneTimeOver(), timer.Ratio()); });
    timer.m_OnTimerDone.Add([](Timer& done) { done.Start(5); });
    // The timer has not been started, so this quarter second does not count; Resume is what sets
    // it going.
    Tick(timer, 0.25f);
    timer.Resume();
    Tick(timer, 0.25f);
    // 0.25 and 0.08 make 0.33, which is 0.03 over. The finishing update reports done without
    // another tick, and m_OnDone reads the overshoot before m_OnTimerDone restarts the timer. The
    // new run begins with its full 5 seconds.
    Tick(timer, 0.08f);
    EXPECT_EQ(calls, "tick done +0.03 ratio 1 ");
    EXPECT_TRUE(timer.IsStarted());
    EXPECT_EQ(timer.TimeLeft(), 5);
}

TEST(Timer, FollowsTheGamesPauseOnlyWhenAsked) {
    Timer timer(1);
    timer.Start();
    PauseManager::Instance().Pause();
    // This quarter counts although the game is paused, because the timer has not yet been told to
    // follow the pause. The next one does not count.
    Tick(timer, 0.25f);
    timer.SetIsHandlingPauseManager(true);
    Tick(timer, 0.25f);
    EXPECT_EQ(timer.Ratio(), 0.25f);
    PauseManager::Instance().Resume();
    Tick(timer, 0.25f);
    timer.Pause();
    Tick(timer, 0.25f);
    EXPECT_EQ(timer.Ratio(), 0.5f);
}

} // namespace
} // namespace plumette
