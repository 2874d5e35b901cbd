// A window closed by the desktop, or destroyed under the game, and a signal to end, end the game as a phone
// ends an app that it has sent away.

#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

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

/// A launch in a copy of this process, which must not have started the game; killed when this goes, if it
/// still runs then.
class LaunchAside {
public:
    explicit LaunchAside(const std::function<int()>& launch) : m_Process(StartInFreshProcess(launch)) {}
    ~LaunchAside() {
        if (m_Process > 0) {
            kill(m_Process, SIGKILL);
            waitpid(m_Process, nullptr, 0);
        }
    }
    LaunchAside(const LaunchAside&) = delete;
    LaunchAside& operator=(const LaunchAside&) = delete;

    /// What `launch` returned, 1 if it threw, or 128 plus the signal that ended it; none if it still runs
    /// after `time`.
    std::optional<int> StatusWithin(std::chrono::seconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        int status = 0;
        while (waitpid(m_Process, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_Process = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_Process = 0;
};

/// Once the window is shown, something outside does that to it, such as xdotool.
std::function<bool()> Once(std::string commands) {
    return [commands = std::move(commands)] {
        return std::system(("xdotool search --sync --onlyvisible --name Closing " + commands).c_str()) == 0;
    };
}

/// Once the window is shown, the game is sent `signal`, as a desktop that ends it or a terminal that closes
/// sends it.
std::function<bool()> Signalled(int signal) {
    return [signal] { return Once(">/dev/null")() && kill(getpid(), signal) == 0; };
}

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
    LaunchAside first([&] {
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
    // Long after the game's own limit.
    const std::optional<int> status = first.StatusWithin(std::chrono::minutes(2));
    EXPECT_EQ(status, 0) << (status ? "" : "the game still runs 2 minutes after its launch");

    // Holding its data folder, a game that goes on without a window keeps every new launch out.
    std::optional<Game> again;
    try {
        again.emplace(GameOptions{.window = {.size = {400, 300}, .offscreen = true},
                                  .platform = {.dataDir = data.Path(), .headless = true},
                                  .scene = ""});
    } catch (const FolderInUse& error) {
        FAIL() << "a new launch did not start: " << error.what();
    }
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
                }},
        // The window system then refuses every request that names the window.
        Closing{"Destroyed", VirtualDisplay::Desktop::Bare, Once("windowclose")},
        Closing{"DestroyedUnderAWindowManager", VirtualDisplay::Desktop::WithWindowManager,
                Once("windowclose")},
        Closing{"Terminated", VirtualDisplay::Desktop::Bare, Signalled(SIGTERM)},
        // Sent by the terminal that started the game as it closes.
        Closing{"HungUp", VirtualDisplay::Desktop::Bare, Signalled(SIGHUP)}),
    [](const auto& closing) { return std::string(closing.param.name); });

} // namespace
} // namespace plumette
