#include "engine/render/Window.h"
#include "app/Game.h"
#include "base/Log.h"
#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "drive/Sight.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "support/VirtualDisplay.h"

#include <fmt/format.h>

#include <dlfcn.h>

#include <cstdio>
#include <future>
#include <mutex>

namespace plumette {
namespace {

using Desktop = VirtualDisplay::Desktop;

/// What a command printed, without its last line end; empty if it failed.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        if (pclose(pipe) != 0)
            output.clear();
    }
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

std::future<int> RunAside(std::string command) {
    return std::async(std::launch::async,
                      [command = std::move(command)] { return std::system(command.c_str()); });
}

bool IsReady(const std::future<int>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The errors logged while it lives.
class LoggedErrors {
public:
    LoggedErrors() {
        m_Previous = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Error) {
                const std::lock_guard lock(m_Mutex);
                m_Lines.emplace_back(text);
            }
        });
    }
    ~LoggedErrors() { Log::SetSink(m_Previous); }

    /// Those that say `part`.
    std::vector<std::string> Saying(std::string_view part) {
        const std::lock_guard lock(m_Mutex);
        std::vector<std::string> found;
        std::ranges::copy_if(m_Lines, std::back_inserter(found), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
        return found;
    }

private:
    Log::Sink m_Previous;
    std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

/// A change to the window from outside, as the player or the desktop makes it: xdotool commands, with %1 for
/// the game's window.
struct WindowChange {
    std::string name;
    std::string commands;
};

/// Many sizes, one after another about a frame apart, as a border dragged by hand gives them.
std::string Dragged(std::initializer_list<IVec2> corners, int steps) {
    std::string commands;
    for (auto corner = corners.begin(); std::next(corner) != corners.end(); ++corner) {
        for (int step = 1; step <= steps; ++step) {
            const IVec2 size = *corner + (*std::next(corner) - *corner) * step / steps;
            commands += fmt::format(" windowsize %1 {} {} sleep 0.015", size.x, size.y);
        }
    }
    return commands;
}

/// How much of what the window shows, grabbed into `file`, differs from the screen that the game drew;
/// called while the game waits, so that nothing is shown meanwhile.
std::string ShownAgainstDrawn(const std::string& window, const std::filesystem::path& file) {
    std::system(fmt::format("import -window {} '{}'", window, file.string()).c_str());
    const std::optional<Image> shown = Image::Load(file);
    const Image drawn = Screen::Target().ReadPixels();
    if (!shown || shown->Size() != drawn.Size()) {
        return fmt::format("shown at {} but drawn at {}x{}",
                           shown ? fmt::format("{}x{}", shown->Width(), shown->Height()) : "nothing",
                           drawn.Width(), drawn.Height());
    }
    long long differing = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const Color32 a = shown->At(x, y), b = drawn.At(x, y);
            differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
        }
    }
    // Idle clips may move a little between the frame and the grab.
    const double share = static_cast<double>(differing) / (drawn.Width() * drawn.Height());
    return share < 0.02 ? "as drawn" : fmt::format("{:.0f}% differs", share * 100);
}

/// Goes from the landing page to the hub by the real pointer, lets the walk in end, then makes each change to
/// the window while the hub idles. Once the window has settled after a change, it notes how much of what the
/// window shows differs from the screen that the game drew.
struct WindowWorker : Component {
    void OnFrame() override {
        if (Time::UnscaledNow() > 150) {
            Application::Quit();
        } else if (!atHubSince) {
            ReachHub();
        } else if (Time::UnscaledNow() < *atHubSince + 6) {
        } else if (!change.valid()) {
            if (next == changes.size()) {
                Application::Quit();
                return;
            }
            window = Output("xdotool search --name 'nail salon' | head -1");
            change = RunAside(fmt::format("xdotool windowfocus --sync {} {}", window,
                                          Replace(changes[next].commands, "%1", window)));
        } else if (IsReady(change) && !settledAt) {
            settledAt = Time::UnscaledNow() + 1.5;
        } else if (settledAt && Time::UnscaledNow() > *settledAt) {
            Compare(changes[next].name);
            change = {};
            settledAt.reset();
            ++next;
        }
    }

    void ReachHub() {
        if (FlowManager::IsInstanceNull() || FlowManager::Instance().IsBusy())
            return;
        const std::string view = FlowManager::Instance().CurrentViewKey();
        if (view == "MAIN_MENU") {
            atHubSince = Time::UnscaledNow();
        } else if (view == "LANDING_PAGE" && !change.valid()) {
            const Sight::Match match = Sight::Find(Target("LandingPage/Continue"));
            if (!match.object)
                return;
            const Sight::Reach reach = Sight::FindReach(*match.object, std::nullopt);
            if (!reach.obstacle.empty())
                return;
            const Vec2 pixel = Sight::Flip(reach.point);
            change = RunAside(fmt::format("xdotool search --sync --name 'nail salon' windowfocus --sync"
                                          " mousemove --window %1 {:.0f} {:.0f} click 1",
                                          pixel.x, pixel.y));
        }
        if (atHubSince)
            change = {};
    }

    /// Grabs the window while the game waits, so that nothing is shown meanwhile. The screen holds what the
    /// last frame drew and showed.
    void Compare(const std::string& name) {
        seen.push_back(name + ": " + ShownAgainstDrawn(window, grabs / (name + ".png")));
    }

    std::vector<WindowChange> changes;
    std::filesystem::path grabs;
    std::optional<float> atHubSince, settledAt;
    std::string window;
    std::future<int> change;
    size_t next = 0;
    std::vector<std::string> seen;
};

// The window system refuses to show a box that reaches outside the back buffer, and where nothing catches
// that, the game ends.
TEST(DesktopWindow, ShowsWhatTheHubDrewThroughResizesAndFullScreenWithoutAWindowManager) {
    const VirtualDisplay display;
    const TempFolder data, grabs;
    LoggedErrors errors;
    Game game({.window = {.title = "Plumette's nail salon", .size = {1024, 768}},
               .platform = {.dataDir = data.Path(), .headless = true}});
    const Ref<SceneObject> watcher = SceneObject::Create("Watcher");
    watcher->KeepAcrossLoads();
    const auto worker = watcher->AddComponent<WindowWorker>();
    worker->grabs = grabs.Path();
    worker->changes = {
        {"smaller", "windowsize %1 800 600"},
        {"dragged", Dragged({{800, 600}, {1400, 850}, {700, 500}, {1200, 520}}, 12)},
        {"moved", "windowmove %1 300 200"},
        {"full screen", "key F11"},
        {"window again", "key F11"},
        // The grab takes only what lies on the screen.
        {"toggled while dragged", "windowmove %1 100 50" + Dragged({{1200, 520}, {900, 700}}, 10) +
                                      " key F11 sleep 0.05 key F11" + Dragged({{900, 700}, {1280, 720}}, 10)},
    };

    Application::Run(game.GetWindow());

    EXPECT_THAT(worker->seen,
                testing::ElementsAre("smaller: as drawn", "dragged: as drawn", "moved: as drawn",
                                     "full screen: as drawn", "window again: as drawn",
                                     "toggled while dragged: as drawn"));
    EXPECT_THAT(errors.Saying("X server"), testing::IsEmpty());
}

struct QuitsOnTheThirdFrame : Component {
    void OnFrame() override {
        if (Time::FrameCount() >= 3)
            Application::Quit();
    }
};

// Xlib's own handler ends the program at a refused request; the game's logs it and goes on. A window that
// the request named is gone, but not the game's own.
TEST(DesktopWindow, LogsARequestThatTheXServerRefusesAndGoesOn) {
    const VirtualDisplay display;
    const TempFolder data;
    LoggedErrors errors;
    Game game({.window = {.title = "Refused", .size = {400, 300}},
               .platform = {.dataDir = data.Path(), .headless = true},
               .scene = ""});
    // SDL loaded it for the window. The handler serves every connection of the process.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(xlib, nullptr);
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    const auto map = reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(xlib, "XMapWindow"));
    const auto sync = reinterpret_cast<int (*)(void*, int)>(dlsym(xlib, "XSync"));
    const auto close = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XCloseDisplay"));
    void* connection = open(nullptr);
    ASSERT_NE(connection, nullptr);

    // No window has that number.
    map(connection, 1);
    sync(connection, 0);
    close(connection);
    dlclose(xlib);

    EXPECT_THAT(errors.Saying("X server refused"), testing::ElementsAre(testing::HasSubstr("BadWindow")));
    EXPECT_FALSE(game.GetWindow().IsGone());
    SceneObject::Create("Watcher")->AddComponent<QuitsOnTheThirdFrame>();
    Application::Run(game.GetWindow());
    EXPECT_GE(Time::FrameCount(), 3);
    EXPECT_FALSE(Application::IsPaused()) << "the game left";
}

/// Makes each change to the window once it has shown a frame, noting what `note` says about it once the
/// window has settled, and quits after the last.
struct WindowSteps : Component {
    void OnFrame() override {
        if (Time::UnscaledNow() > 60 || (next == steps.size() && !change.valid())) {
            Application::Quit();
        } else if (!change.valid() && Time::UnscaledNow() > 1) {
            window = Output("xdotool search --name . | head -1");
            change = RunAside(fmt::format("xdotool windowfocus --sync {} {}", window,
                                          Replace(steps[next].commands, "%1", window)));
        } else if (IsReady(change) && !settledAt) {
            settledAt = Time::UnscaledNow() + 1.5;
        } else if (settledAt && Time::UnscaledNow() > *settledAt) {
            seen.push_back(steps[next].name + ": " + note(*this));
            change = {};
            settledAt.reset();
            ++next;
        }
    }

    std::vector<WindowChange> steps;
    std::function<std::string(WindowSteps&)> note;
    std::string window;
    std::future<int> change;
    std::optional<float> settledAt;
    size_t next = 0;
    std::vector<std::string> seen;
};

/// An empty game on `display`, whose window is worked by `steps`.
struct SteppedGame {
    SteppedGame(const WindowSettings& settings, std::vector<WindowChange> steps,
                std::function<std::string(WindowSteps&)> note)
        : game({.window = settings, .platform = {.dataDir = data.Path(), .headless = true}, .scene = ""}) {
        LoadTestScene("[{name: Camera, position: [0, 0, -100], components: {Camera: {}}}, {name: Watcher}]");
        worker = ObjectAt("Watcher").AddComponent<WindowSteps>();
        worker->steps = std::move(steps);
        worker->note = std::move(note);
    }
    std::vector<std::string> Run() {
        Application::Run(game.GetWindow());
        return worker->seen;
    }

    TempFolder data;
    Game game;
    Ref<WindowSteps> worker;
};

std::string Sizes(Window& window) {
    return fmt::format("window {}x{}, screen {}x{}", window.Size().x, window.Size().y, Screen::Width(),
                       Screen::Height());
}

/// Where the window system has the window now, from the screen's top left.
std::string Placement(const std::string& window) {
    return Output(
        fmt::format("xdotool getwindowgeometry --shell {} | grep -v WINDOW | tr '\\n' ' '", window));
}

class DesktopWindowOn : public testing::TestWithParam<Desktop> {};

INSTANTIATE_TEST_SUITE_P(, DesktopWindowOn, testing::Values(Desktop::Bare, Desktop::WithWindowManager),
                         [](const auto& info) {
                             return info.param == Desktop::Bare ? "Bare" : "WithWindowManager";
                         });

// Below that, the screens no longer lay out; a window manager keeps the size hints, and without one the
// window goes back by itself.
TEST_P(DesktopWindowOn, KeepsToItsSmallestSize) {
    const VirtualDisplay display(GetParam());
    SteppedGame game({.title = "Smallest", .size = {1024, 768}},
                     {{"shrunk", "windowsize --sync %1 160 120 sleep 0.5"},
                      {"narrowed", "windowsize --sync %1 300 700 sleep 0.5"}},
                     [&](WindowSteps&) { return Sizes(game.game.GetWindow()); });

    EXPECT_THAT(game.Run(), testing::ElementsAre("shrunk: window 640x480, screen 640x480",
                                                 "narrowed: window 640x700, screen 640x700"));
}

// Out of a full-screen start, the window has the size it was launched at, and lies inside the screen.
TEST_P(DesktopWindowOn, LeavesAFullScreenStartAtItsLaunchSize) {
    const VirtualDisplay display(GetParam());
    SteppedGame game(
        {.title = "Full", .size = {1024, 768}, .fullscreen = true},
        {{"started", "sleep 0.1"}, {"left", "key F11"}, {"again", "key F11"}, {"left again", "key F11"}},
        [&](WindowSteps&) {
            Window& window = game.game.GetWindow();
            return fmt::format("{}, {}", window.IsFullscreen() ? "full" : "windowed", Sizes(window));
        });
    std::string placement;
    game.worker->note = [&, note = game.worker->note](WindowSteps& steps) {
        placement = Placement(steps.window);
        return note(steps);
    };

    EXPECT_THAT(game.Run(), testing::ElementsAre("started: full, window 1600x900, screen 1600x900",
                                                 "left: windowed, window 1024x768, screen 1024x768",
                                                 "again: full, window 1600x900, screen 1600x900",
                                                 "left again: windowed, window 1024x768, screen 1024x768"));
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(placement.c_str(), "X=%d Y=%d", &x, &y), 2) << placement;
    EXPECT_TRUE(x >= 0 && y >= 0 && x + 1024 <= 1600 && y + 768 <= 900) << placement;
}

/// The number that `text` gives after `label`, or -1.
int NumberAfter(const std::string& text, std::string_view label) {
    const size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

/// Where the window lies with the frame that a window manager gives it, from the screen's top left.
std::string Frame(const std::string& window) {
    const std::string inside = Output("xwininfo -id " + window);
    // Left, right, top, bottom; none where no window manager frames it.
    int left = 0, right = 0, top = 0, bottom = 0;
    std::sscanf(Output("xprop -id " + window + " _NET_FRAME_EXTENTS").c_str(),
                "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &left, &right, &top, &bottom);
    return fmt::format("frame {}x{} at {},{}", NumberAfter(inside, "Width:") + left + right,
                       NumberAfter(inside, "Height:") + top + bottom,
                       NumberAfter(inside, "Absolute upper-left X:") - left,
                       NumberAfter(inside, "Absolute upper-left Y:") - top);
}

/// A launch at the size of a 1024x768 screen, and what is done with its window.
struct ScreenSizedLaunch {
    std::string name;
    bool fullscreen;
    std::vector<WindowChange> steps;
};

const ScreenSizedLaunch kScreenSizedLaunches[] = {
    {"FullScreen",
     true,
     {{"started", "sleep 0.1"}, {"left", "key F11"}, {"again", "key F11"}, {"left again", "key F11"}}},
    {"Windowed", false, {{"started", "sleep 0.1"}}},
};

class DesktopWindowAtTheScreensSize : public testing::TestWithParam<std::tuple<Desktop, ScreenSizedLaunch>> {
};

INSTANTIATE_TEST_SUITE_P(, DesktopWindowAtTheScreensSize,
                         testing::Combine(testing::Values(Desktop::Bare, Desktop::WithWindowManager),
                                          testing::ValuesIn(kScreenSizedLaunches)),
                         [](const auto& info) {
                             return std::get<1>(info.param).name +
                                    (std::get<0>(info.param) == Desktop::Bare ? "Bare" : "WithWindowManager");
                         });

// A window manager frames a window only once it is shown, and again a moment after it left full screen; the
// window then is made to fit, frame and all, where a window of the screen's size would reach off it. Where
// none runs there is no frame, and the window keeps its size.
TEST_P(DesktopWindowAtTheScreensSize, LiesWithItsFrameInsideTheScreen) {
    const auto& [desktop, launch] = GetParam();
    const VirtualDisplay display(desktop, {1024, 768});
    const TempFolder grabs;
    SteppedGame game({.title = "Screen-sized", .size = {1024, 768}, .fullscreen = launch.fullscreen},
                     launch.steps, [&](WindowSteps& steps) {
                         return fmt::format(
                             "{}, {}, {}", game.game.GetWindow().IsFullscreen() ? "full" : "windowed",
                             Frame(steps.window), ShownAgainstDrawn(steps.window, grabs.Path() / "grab.png"));
                     });
    // A band that the window shows and the game did not draw would be black.
    ComponentAt<Camera>("Camera").BackgroundColor = Color::FromBytes(250, 200, 220);

    std::vector<std::string> expected;
    for (const WindowChange& step : launch.steps) {
        const bool full = launch.fullscreen && expected.size() % 2 == 0;
        expected.push_back(step.name + (full ? ": full" : ": windowed") +
                           ", frame 1024x768 at 0,0, as drawn");
    }
    EXPECT_THAT(game.Run(), testing::ElementsAreArray(expected));
}

// The desktop lists the game by the title in the game's language, which a parent may change.
TEST(DesktopWindow, IsNamedInTheGamesLanguage) {
    const VirtualDisplay display;
    const TempFolder data;
    Game game({.window = {.title = "Before the language is known", .size = {800, 600}},
               .platform = {.dataDir = data.Path(), .headless = true}});
    const Ref<SceneObject> watcher = SceneObject::Create("Watcher");
    watcher->KeepAcrossLoads();
    struct Namer : Component {
        void OnFrame() override {
            const auto service = CoreServices::Get<ILocalizationService>();
            if (Time::UnscaledNow() > 60)
                Application::Quit();
            if (!service || Time::FrameCount() % 10 != 0)
                return;
            const std::string title = Output("xdotool search --name . getwindowname %@ | head -1");
            if (title == "Before the language is known" || (!titles.empty() && titles.back() == title))
                return;
            titles.push_back(title);
            if (locales.empty()) {
                Application::Quit();
            } else {
                service->SetLocale(*Locale::Parse(locales.front()));
                locales.erase(locales.begin());
            }
        }
        std::vector<std::string> locales{"de", "ja", "ru"};
        std::vector<std::string> titles;
    };
    const auto namer = watcher->AddComponent<Namer>();

    Application::Run(game.GetWindow());

    EXPECT_THAT(namer->titles, testing::ElementsAre("Plumette's Nail Salon", "Plumettes Nagelstudio",
                                                    "プルメットのネイルサロン", "Маникюрный салон Плюметты"));
}

} // namespace
} // namespace plumette
