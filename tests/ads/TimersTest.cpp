/*
 * Checks two pieces that depend on time and pointer: the saved count of minutes played, and the
 * console window that takes touches away from the game while the pointer is over it.
 */
#include "ads/startup/GUIWindow.h"
#include "ads/timers/PlayTimeTracker.h"
#include "data/saving/SaveManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "framework/pause/PauseManager.h"
#include "support/TestPlatform.h"
#include "toolkit/touch/TouchManager.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

int TotalPlayTime() {
    return SaveManager::Instance().Load(PlayTimeTracker::TOTAL_PLAY_TIME_KEY, 0);
}

TEST(PlayTime, CountsWholeMinutesWhetherOrNotTheGameIsPaused) {
    TestPlatform platform;
    SaveManager::Instance().Save(PlayTimeTracker::TOTAL_PLAY_TIME_KEY, 5);
    PlayTimeTracker tracker(60);
    // A second start must not count twice: 5 saved minutes plus 150 seconds give 5 + 2 = 7, not 9.
    // The first 100 seconds alone would give 6, so the paused 50 must count too.
    tracker.StartTimer();
    tracker.StartTimer();
    StepSeconds(100);
    PauseManager::Instance().Pause();
    StepSeconds(50);
    EXPECT_EQ(TotalPlayTime(), 7);

    tracker.StopTimer();
    StepSeconds(120);
    EXPECT_EQ(TotalPlayTime(), 7);
}

TEST(PlayTime, ALongFrameCountsOnce) {
    TestPlatform platform;
    PlayTimeTracker tracker(60);
    tracker.StartTimer();
    // One step of 150 seconds spans two whole minutes but adds only one.
    World::Step(150);
    EXPECT_EQ(TotalPlayTime(), 1);
    EXPECT_TRUE(tracker.IsRunning());
}

TEST(ConsoleWindow, TakesItsShareOfTheScreenAndHoldsTouchesOnlyWhileThePointerIsOverIt) {
    Screen::SetSize({1920, 1080});
    TestPlatform platform;
    const Ref<GUIWindow> window = Spawn<GUIWindow>();
    const GUIWindow::Rect rect = GUIWindow::WindowRect();
    // 1920 / 1.3 and 1080 / 1.3; the left edge is half the remaining width, (1920 - 1476.9) / 2.
    EXPECT_NEAR(rect.width, 1476.9f, 0.05f);
    EXPECT_NEAR(rect.height, 830.8f, 0.05f);
    EXPECT_NEAR(rect.x, 221.5f, 0.05f);
    EXPECT_EQ(rect.y, 100);

    TouchManager& touches = TouchManager::Instance();
    int switches = 0;
    bool last = touches.IsHandlingTouches();
    const auto draw = [&](std::optional<Vec2> pointer) {
        window->DrawWindow(pointer);
        switches += touches.IsHandlingTouches() != std::exchange(last, touches.IsHandlingTouches());
    };
    // Pixels from the bottom: 1080 - 100 is the window's top edge.
    for (const auto pointer :
         {std::optional(Vec2(960, 540)), std::optional(Vec2(960, 600)), std::optional(Vec2(960, 1000)),
          std::optional<Vec2>(), std::optional(Vec2(900, 500)), std::optional(Vec2(100, 500))})
        draw(pointer);
    // Over, over, above the window, no pointer, over, left of it: the state flips at the first,
    // third, fifth and sixth.
    EXPECT_EQ(switches, 4);
    EXPECT_EQ(GUIWindow::FontSize(), 27);

    draw(Vec2(960, 540));
    EXPECT_FALSE(touches.IsHandlingTouches());
    // Destroyed while it holds the touches, the window must give them back.
    DestroyNow(&window->Object());
    EXPECT_TRUE(touches.IsHandlingTouches());
}

} // namespace
} // namespace plumette
