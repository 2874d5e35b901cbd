// A window closed by the desktop ends the game as a phone ends an app that it has sent away.

#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <future>

namespace plumette {
namespace {

/// Notes what the game is told on its way out, and keeps a value when it is sent away, as the game's saving
/// does.
struct NotesTheWayOut : Component {
    void OnAppFocus(bool focused) override { *seen += fmt::format("focus {} ", focused); }
    void OnAppPause(bool paused) override {
        *seen += fmt::format("pause {} ", paused);
        if (paused)
            Preferences::SetString("KeptOnLeaving", "kept");
    }
    void OnAppQuit() override { *seen += "quit "; }
    void OnFrame() override {
        if (Time::UnscaledNow() > 60)
            Application::Quit();
    }

    std::string* seen = nullptr;
};

struct Closing {
    const char* name;
    VirtualDisplay::Desktop desktop;
    std::function<bool()> close;
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

class WindowClose : public testing::TestWithParam<Closing> {};

TEST_P(WindowClose, LeavesAsBeingSentAwayDoesAndKeepsWhatThatKeeps) {
    const VirtualDisplay display(GetParam().desktop);
    const TempFolder data;
    const int status = InFreshProcess([&] {
        std::string seen;
        {
            Game game({.window = {.title = "Closing", .size = {400, 300}},
                       .platform = {.dataDir = data.Path(), .headless = true},
                       .scene = ""});
            LoadTestScene(
                "[{name: Camera, position: [0, 0, -100], components: {Camera: {}}}, {name: Watcher}]");
            ObjectAt("Watcher").AddComponent<NotesTheWayOut>()->seen = &seen;
            auto close = std::async(std::launch::async, GetParam().close);
            Application::Run(game.GetWindow());
            EXPECT_TRUE(close.get()) << "the window could not be closed";
            EXPECT_LT(Time::UnscaledNow(), 30) << "the window did not close when asked";
        }
        EXPECT_EQ(seen, "focus false pause true quit ");
        return testing::Test::HasFailure() ? 1 : 0;
    });
    ASSERT_EQ(status, 0);

    Game again({.window = {.size = {400, 300}, .offscreen = true},
                .platform = {.dataDir = data.Path(), .headless = true},
                .scene = ""});
    EXPECT_EQ(Preferences::GetString("KeptOnLeaving"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    By, WindowClose,
    testing::Values(
        Closing{"TheDesktopsRequest", VirtualDisplay::Desktop::Bare,
                [] { return AskWindowToClose("Closing"); }},
        Closing{"AltF4", VirtualDisplay::Desktop::WithWindowManager,
                [] {
                    return std::system(
                               "xdotool search --sync --name Closing windowfocus --sync key alt+F4") == 0;
                }}),
    [](const auto& closing) { return std::string(closing.param.name); });

} // namespace
} // namespace plumette
