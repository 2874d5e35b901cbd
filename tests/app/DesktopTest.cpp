#include "app/Game.h"
#include "app/StartupNotice.h"
#include "base/Files.h"
#include "base/Text.h"
#include "drive/Sight.h"
#include "engine/Application.h"
#include "engine/NoticeBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Time.h"
#include "framework/flow/FlowManager.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "support/VirtualDisplay.h"
#include "toolkit/touch/TouchComponents.h"
#include "toolkit/touch/TouchManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace plumette {
namespace {

using namespace std::chrono_literals;

std::future<int> RunAside(std::string command) {
    return std::async(std::launch::async,
                      [command = std::move(command)] { return std::system(command.c_str()); });
}

bool IsReady(const std::future<int>& work) {
    return work.valid() && work.wait_for(0s) == std::future_status::ready;
}

/// The game in a 400x300 window with no scene of its own, keeping its data in `data`.
Game EmptyGame(std::string title, const TempFolder& data) {
    return Game({.window = {.title = std::move(title), .size = {400, 300}},
                 .platform = {.dataDir = data.Path(), .headless = true},
                 .scene = ""});
}

struct NotingButton : Component, IButton {
    void OnCreate() override { touch.emplace(*this).RegisterTouchComponent(); }
    void OnFrame() override {
        if (Input::KeyReleased(Key::Back))
            calls += "back";
        if (calls.ends_with("back") || Time::UnscaledNow() > 60)
            Application::Quit();
    }
    bool OnButtonDown() override { return true; }
    void OnButtonUp() override {}
    void OnButtonFire() override { calls += "fire "; }
    void OnButtonCancel() override { calls += "cancel "; }

    std::optional<ButtonComponent> touch;
    std::string calls;
};

/// Has the window made 1200x600 from outside, and clicks once the game has taken in that size and has the
/// keyboard. At that size the screen takes the window's pixels and the camera keeps its height: the button
/// lies at 300,100.
struct ClicksOnceResized : Component {
    void OnFrame() override {
        if (!resized.valid()) {
            resized = RunAside(
                "timeout 60 xdotool search --sync --name Clicks windowmove 0 0 windowsize --sync 1200 600"
                " windowfocus --sync");
        } else if (!clicks.valid() && IsReady(resized) && Screen::Size() == IVec2(1200, 600) &&
                   Application::IsFocused()) {
            clicks = RunAside("xdotool mousemove 50 50 click 1 mousemove 300 100 click 1"
                              " mousedown 1 mousemove 600 300 mouseup 1 key Escape");
        }
    }

    std::future<int> resized, clicks;
};

TEST(Desktop, RealClicksReachAButtonInAResizedWindow) {
    const VirtualDisplay display;
    const TempFolder data;
    Game game = EmptyGame("Clicks", data);
    LoadTestScene(R"(
- {name: Camera, position: [0, 0, -100], components: {Camera: {}}}
- {name: Button, position: [-384, 256], components: {BoxCollider: {size: [40, 40]}}}
)");
    TouchManager::Instance().AddCamera(&ComponentAt<Camera>("Camera"));
    const auto button = ObjectAt("Button").AddComponent<NotingButton>();
    const auto clicker = ObjectAt("Camera").AddComponent<ClicksOnceResized>();

    Application::Run(game.GetWindow());

    ASSERT_TRUE(clicker->resized.valid());
    EXPECT_EQ(clicker->resized.get(), 0);
    ASSERT_TRUE(clicker->clicks.valid()) << "the game never had a 1200x600 screen and the keyboard";
    EXPECT_EQ(clicker->clicks.get(), 0);
    EXPECT_EQ(button->calls, "fire cancel back");
    EXPECT_LT(Time::FrameCount(), Time::UnscaledNow() * Application::TargetFrameRate() * 1.5)
        << "frames are paced";
}

struct QuitsOnTheThirdFrame : Component {
    void OnFrame() override {
        if (Time::FrameCount() == 3)
            Application::Quit();
    }
};

TEST(Desktop, WhatWaitsForTheFirstPictureRunsOnceTheFirstFrameIsShown) {
    const VirtualDisplay display;
    const TempFolder data;
    Game game = EmptyGame("First picture", data);
    LoadTestScene("[{name: Camera, position: [0, 0, -100], components: {Camera: {}}}, {name: Watcher}]");
    ObjectAt("Watcher").AddComponent<QuitsOnTheThirdFrame>();

    std::vector<int> calledAfter;
    Application::Run(game.GetWindow(), [&] { calledAfter.push_back(Time::FrameCount()); });
    EXPECT_THAT(calledAfter, testing::ElementsAre(1));
    EXPECT_EQ(Time::FrameCount(), 3);
}

/// Leaves as the game leaves after "Do you want to leave the salon?" once its window is shown, is brought
/// back as by a second launch once the window is away, and then goes out of full screen by its key, noting
/// each time whether the window is shown and full.
struct LeavesAndComesBack : Component {
    void OnFrame() override {
        if (step == 0 && !shown.valid()) {
            shown = RunAside("timeout 60 xdotool search --sync --onlyvisible --name Leaving >/dev/null");
        } else if (step == 0 && IsReady(shown)) {
            Note();
            Application::Minimize();
            // The game runs no frames while it is away.
            comeBack = std::async(std::launch::async, [] {
                const auto end = std::chrono::steady_clock::now() + 60s;
                bool stillShown = true;
                while ((stillShown =
                            std::system("xdotool search --onlyvisible --name Leaving >/dev/null") == 0) &&
                       std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(100ms);
                Application::RequestRaise();
                return stillShown;
            });
            ++step;
        } else if (step == 1 && comeBack.wait_for(0s) == std::future_status::ready) {
            seen += comeBack.get() ? "still shown " : "away ";
            Note();
            f11 = RunAside("timeout 60 xdotool search --sync --name Leaving windowfocus --sync key F11");
            ++step;
        } else if (step == 2 && IsReady(f11)) {
            f11At = Time::UnscaledNow();
            ++step;
        }
        // Once the game has taken the key, or a generous while after it was pressed.
        if (step == 3 && (!window->IsFullscreen() || Time::UnscaledNow() > f11At + 30)) {
            Note();
            Application::Quit();
        }
        if (Time::UnscaledNow() > 150)
            Application::Quit();
    }
    void Note() { seen += window->IsFullscreen() ? "full " : "window "; }

    Window* window = nullptr;
    int step = 0;
    std::future<int> shown;
    std::future<bool> comeBack;
    std::future<int> f11;
    float f11At = 0;
    std::string seen;
};

TEST(Desktop, LeavingFromFullScreenGivesTheDesktopBackEvenWithoutAWindowManager) {
    const VirtualDisplay display;
    const TempFolder data;
    Game game({.window = {.title = "Leaving", .size = {400, 300}, .fullscreen = true},
               .platform = {.dataDir = data.Path(), .headless = true},
               .scene = ""});
    LoadTestScene("[{name: Camera, position: [0, 0, -100], components: {Camera: {}}}, {name: Watcher}]");
    const auto watcher = ObjectAt("Watcher").AddComponent<LeavesAndComesBack>();
    watcher->window = &game.GetWindow();

    Application::Run(game.GetWindow());

    EXPECT_EQ(watcher->seen, "full away full window ");
}

/// Plays the shipped game as a person at a desktop would: it goes on from the landing page, waits for the
/// main menu, clicks the club design's card with the real pointer, and ends once the nail selection has
/// opened.
struct ClubCardClicker : Component {
    void OnFrame() override {
        if (FlowManager::IsInstanceNull() || FlowManager::Instance().IsBusy())
            return;
        const std::string view = FlowManager::Instance().CurrentViewKey();
        if (view == "HAND_NAIL_SELECTION" || Time::UnscaledNow() > 90) {
            reached = view;
            Application::Quit();
        } else if (view == "LANDING_PAGE" && !goOn.valid()) {
            goOn = Click("LandingPage/Continue");
        } else if (view == "MAIN_MENU" && !click.valid()) {
            click = Click("ClubDesign/Card");
        }
    }

    /// Nothing while the object cannot be reached yet.
    static std::future<int> Click(std::string_view path) {
        const Sight::Match match = Sight::Find(Target(path));
        if (!match.object)
            return {};
        const Sight::Reach reach = Sight::FindReach(*match.object, std::nullopt);
        if (!reach.obstacle.empty())
            return {};
        const Vec2 pixel = Sight::Flip(reach.point);
        const std::string command = fmt::format("xdotool search --sync --name 'nail salon' windowfocus --sync"
                                                " mousemove --window %1 {:.0f} {:.0f} click 1",
                                                pixel.x, pixel.y);
        return std::async(std::launch::async, [command] { return std::system(command.c_str()); });
    }

    std::future<int> goOn;
    std::future<int> click;
    std::string reached;
};

TEST(Desktop, RealClicksTakeTheShippedGameFromItsMoviesIntoAClubDesign) {
    const VirtualDisplay display;
    const TempFolder data;
    Game game({.window = {.title = "Plumette's nail salon", .size = {1024, 768}},
               .platform = {.dataDir = data.Path(), .headless = true}});
    const Ref<SceneObject> watcher = SceneObject::Create("Watcher");
    watcher->KeepAcrossLoads();
    const auto clicker = watcher->AddComponent<ClubCardClicker>();

    Application::Run(game.GetWindow());

    ASSERT_TRUE(clicker->click.valid()) << "the main menu never showed the card";
    EXPECT_EQ(clicker->click.get(), 0);
    EXPECT_EQ(clicker->reached, "HAND_NAIL_SELECTION");
}

/// Something done to the start-up box once it shows its picture, with its button held or not.
struct BoxStep {
    bool held;
    /// Commands of the shell, in which $box is the box's window and {} {} the middle of its button.
    std::string_view then;
};

// The start-up box is the game's own drawing in a window of its own, whole in any language as the X server
// has no say in its letters, and it closes as the desktop's boxes do.
TEST(Desktop, TheStartUpBoxShowsItsOwnDrawingAndClosesAtReturnEscapeOrAClick) {
    const VirtualDisplay display;
    const TempFolder shots;
    const struct {
        const char* locale;
        StartupProblem problem;
        std::vector<BoxStep> steps;
        bool returnHeldBefore = false;
    } cases[] = {
        {"de_DE.UTF-8", StartupProblem::AlreadyOpen, {{false, "xdotool key --window $box Return"}}},
        {"ru_RU.UTF-8", StartupProblem::CannotSave, {{false, "xdotool key --window $box Escape"}}},
        {"ja_JP.UTF-8",
         StartupProblem::CannotStart,
         {{false, "xdotool mousemove --window $box {} {} click 1"}}},
        // The Return that started the game from a terminal, let go once the box has the keyboard, does not
        // close it: the box takes the press of its button after it, and closes at the next Return.
        {"zh_CN.UTF-8",
         StartupProblem::AlreadyOpen,
         {{false, "for i in $(seq 600); do [ \"$(xdotool getwindowfocus)\" = \"$box\" ] && break; sleep 0.1; "
                  "done; [ \"$(xdotool getwindowfocus)\" = \"$box\" ] && xdotool keyup Return mousemove "
                  "--window $box {} {} mousedown 1"},
          {true, "xdotool mousemove --window $box 4 4 mouseup 1"},
          {false, "xdotool key --window $box Return"}},
         true},
    };
    for (const auto& [locale, problem, steps, returnHeldBefore] : cases) {
        SCOPED_TRACE(locale);
        const StartupNotice notice = NoticeFor(problem, locale);
        const NoticeBox box(notice.message);
        const IVec2 button(box.Button().Center().x, box.Size().y - box.Button().Center().y);
        const auto shot = shots.Path() / (std::string(locale) + ".png");
        if (returnHeldBefore) {
            ASSERT_EQ(std::system("xdotool keydown Return"), 0);
        }
        // Within a minute, so that a box that closed too soon fails the row rather than holds it up for good.
        const std::string findBox = FindWindowInto("box", fmt::format("--onlyvisible --pid {}", getpid()));
        // Each step once the box shows the picture that the screenshot waits for: what went before has
        // reached it then. Empty once every step is done, or what went wrong.
        auto answered = std::async(std::launch::async, [&]() -> std::string {
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const Image drawn = box.Draw(steps[i].held);
                const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                const std::string look = fmt::format("{} && import -window $box {}", findBox, shot.string());
                while (std::system(look.c_str()) != 0 || Image::Load(shot) != drawn) {
                    if (std::chrono::steady_clock::now() > end)
                        return fmt::format("before step {}, the box did not show its picture", i + 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                const std::string command = fmt::format(
                    "{} && {}", findBox, fmt::format(fmt::runtime(steps[i].then), button.x, button.y));
                if (const int status = std::system(command.c_str()); status != 0)
                    return fmt::format("step {} failed with status {}", i + 1, status);
            }
            return "";
        });

        EXPECT_TRUE(Application::ShowError(notice.title, notice.message));
        EXPECT_EQ(answered.get(), "");
        const std::optional<Image> shown = Image::Load(shot);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(*shown == box.Draw()) << "the window shows another picture than the box's own";
    }
}

/// The language that the shipped game, launched on a fresh data folder with `variables` alone of the
/// locale's, keeps for later launches; empty if it kept none within two minutes.
std::string LanguageKeptAfterALaunchWith(const std::vector<std::string>& variables) {
    const TempFolder folder;
    Files::Write(folder / "offline.yaml", "device:\n  reachability: NotReachable\n");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plumette";
    std::vector<std::string> environment = variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = SplitOnce(*entry, "=").first;
        if (name != "LANGUAGE" && name != "LANG" && !name.starts_with("LC_"))
            environment.emplace_back(*entry);
    }
    std::vector<std::string> texts{program, "--data-dir", folder / "data", "--settings",
                                   folder / "offline.yaml"};
    std::vector<char*> arguments, names;
    for (std::string& argument : texts)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    for (std::string& entry : environment)
        names.push_back(entry.data());
    names.push_back(nullptr);
    pid_t game = 0;
    if (posix_spawn(&game, program.c_str(), nullptr, nullptr, arguments.data(), names.data()) != 0)
        throw std::runtime_error("Cannot start the game");

    constexpr std::string_view kKey = "Velto.Localization.Configurations.UserPreferences.PreferredLocale";
    std::string kept;
    bool ended = false;
    for (const auto end = std::chrono::steady_clock::now() + 2min;
         kept.empty() && !ended && std::chrono::steady_clock::now() < end;) {
        const auto stored =
            nlohmann::json::parse(Files::Read(folder / "data/preferences.json").value_or(""), nullptr, false);
        if (stored.is_object() && stored.contains(kKey) && stored[kKey].is_string())
            kept = stored[kKey].get<std::string>();
        else
            std::this_thread::sleep_for(100ms);
        ended = waitpid(game, nullptr, WNOHANG) == game;
    }
    if (!ended) {
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
    }
    return kept;
}

// A variable of the locale that is set but empty counts as unset, as every other program reads it: the next
// decides, and the game keeps that language for good.
TEST(Desktop, AVariableOfTheLocaleThatIsSetButEmptyLeavesTheLanguageToTheNext) {
    const VirtualDisplay display;
    for (const char* empty : {"LC_ALL=", "LC_MESSAGES="}) {
        EXPECT_EQ(LanguageKeptAfterALaunchWith({"LANG=de_DE.UTF-8", empty}), "de") << empty;
    }
}

} // namespace
} // namespace plumette
