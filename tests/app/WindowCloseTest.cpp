// A window closed by the desktop, or destroyed under the game, and a signal to end, end the game as a phone
// ends an app that it has sent away; output that cannot be written changes nothing of that. A start-up box
// whose window is destroyed ends as if it were answered.

#include "app/Game.h"
#include "base/Files.h"
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "platform/AppInfo.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <tuple>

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
    explicit LaunchAside(const std::function<int()>& launch) : LaunchAside(StartInFreshProcess(launch)) {}
    /// A process that this one started, or adopts once the process that started it has gone.
    explicit LaunchAside(pid_t process) : m_Process(process) {}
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
        for (pid_t ended; (ended = waitpid(m_Process, &status, WNOHANG)) != m_Process;) {
            // One that is not adopted yet still has the parent that started it.
            if (ended < 0 && (errno != ECHILD || kill(m_Process, 0) != 0))
                throw std::runtime_error(fmt::format("The status of process {} went elsewhere", m_Process));
            if (std::chrono::steady_clock::now() > end)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_Process = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t Id() const { return m_Process; }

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
    bool fullscreen = false;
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
        // What the game cannot help, such as the window system's refusals of what names a window that is
        // gone, is no error of its own.
        const LogCapture log;
        {
            Game game(
                {.window = {.title = "Closing", .size = {400, 300}, .fullscreen = GetParam().fullscreen},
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
        EXPECT_THAT(log.errors, testing::IsEmpty());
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
                    const std::string command = FindWindowInto("window", "--name Closing") +
                                                " && xdotool windowfocus --sync $window key alt+F4";
                    return std::system(command.c_str()) == 0;
                }},
        // The window system then refuses every request that names the window.
        Closing{"Destroyed", VirtualDisplay::Desktop::Bare, Once("windowclose")},
        Closing{"DestroyedUnderAWindowManager", VirtualDisplay::Desktop::WithWindowManager,
                Once("windowclose")},
        // SDL then still reads where the window's parent put it, and asks again with what it did not get.
        Closing{"DestroyedInFullScreen", VirtualDisplay::Desktop::Bare, Once("windowclose"), true},
        Closing{"Terminated", VirtualDisplay::Desktop::Bare, Signalled(SIGTERM)},
        // Sent by the terminal that started the game as it closes.
        Closing{"HungUp", VirtualDisplay::Desktop::Bare, Signalled(SIGHUP)}),
    [](const auto& closing) { return std::string(closing.param.name); });

/// Quoted for the shell.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// The shipped game as a player may start it from a terminal: offline, and with its whole log, which has
/// lines to write at the start and at the close. What it keeps goes into `folder`.
std::string GameCommand(const TempFolder& folder) {
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plumette";
    return fmt::format("{} --verbose --size 640x480 --data-dir {} --settings {}", Quoted(game.string()),
                       Quoted((folder / "data").string()), Quoted((folder / "offline.yaml").string()));
}

/// Checks `done` again every 50 ms until it holds, for at most two minutes; false if it never did.
bool WithinTwoMinutes(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

/// Starts `command` in a shell with its output on `output`, which this process then closes.
pid_t StartWithOutputOn(const std::string& command, int output) {
    if (output < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open the game's output");
    const pid_t game = StartInFreshProcess([&] {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        return 127;
    });
    close(output);
    return game;
}

/// A pipe whose reader stays open and never reads, as a pager left at its first page: it is full before the
/// game starts, so that the game's first line finds no room.
int FullPipeHeldOpen() {
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    const int flags = fcntl(ends[1], F_GETFL);
    fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
    const std::string page(4096, 'f');
    while (write(ends[1], page.data(), page.size()) > 0) {
    }
    fcntl(ends[1], F_SETFL, flags);
    // The reader is held open by this process, which lives until the game has ended.
    return ends[1];
}

/// Starts `command` in a shell with its standard output and error closed, as a launcher or a service may
/// start it.
pid_t StartWithOutputClosed(const std::string& command) {
    return StartInFreshProcess([&] {
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        return 127;
    });
}

std::string Tmux(const TempFolder& folder, std::string_view arguments) {
    return fmt::format("tmux -S {} -f /dev/null {}", Quoted((folder / "terminal").string()), arguments);
}

/// Where the shipped game's output goes, and how the game is then closed.
struct Outlet {
    const char* name;
    /// Starts the game by `command`, and returns its process id.
    pid_t (*start)(const std::string& command, const TempFolder& folder);
    void (*close)(pid_t game, const TempFolder& folder);
};

void PrintTo(const Outlet& outlet, std::ostream* out) {
    *out << outlet.name;
}

void Terminate(pid_t game, const TempFolder&) {
    if (game > 0)
        kill(game, SIGTERM);
}

void CloseItsWindow(pid_t, const TempFolder&) {
    AskWindowToClose(AppInfo::kProductName);
}

pid_t IntoAFullPipeHeldOpen(const std::string& command, const TempFolder&) {
    return StartWithOutputOn(command, FullPipeHeldOpen());
}

pid_t WithItsOutputClosed(const std::string& command, const TempFolder&) {
    return StartWithOutputClosed(command);
}

const Outlet kOutlets[] = {
    // An interactive shell in a terminal of its own starts the game, and then the terminal goes: the shell is
    // hung up and hangs up the game, whose output the terminal then refuses.
    {"ATerminalThatCloses",
     [](const std::string& command, const TempFolder& folder) {
         if (std::system(Tmux(folder, "new-session -d -x 120 -y 40 'bash --norc -i'").c_str()) != 0 ||
             std::system(Tmux(folder, "send-keys -l " + Quoted(command) + " \\; send-keys Enter").c_str()) !=
                 0)
             throw std::runtime_error("Cannot start a terminal");
         pid_t shell = 0, game = 0;
         if (std::FILE* pane = popen(Tmux(folder, "display-message -p '#{pane_pid}'").c_str(), "r")) {
             static_cast<void>(std::fscanf(pane, "%d", &shell));
             pclose(pane);
         }
         if (!WithinTwoMinutes([&] {
                 return static_cast<bool>(std::ifstream(fmt::format("/proc/{0}/task/{0}/children", shell)) >>
                                          game);
             }))
             throw std::runtime_error("The terminal's shell started no game");
         return game;
     },
     [](pid_t, const TempFolder& folder) { std::system(Tmux(folder, "kill-server").c_str()); }},
    // A full disk: a launcher that keeps the game's output in a file.
    {"OnAFullDisk",
     [](const std::string& command, const TempFolder&) {
         return StartWithOutputOn(command, open("/dev/full", O_WRONLY | O_CLOEXEC));
     },
     Terminate},
    // A launcher that read the game's output and has gone.
    {"IntoAPipeThatNoOneReads",
     [](const std::string& command, const TempFolder&) {
         int ends[2] = {-1, -1};
         if (pipe2(ends, O_CLOEXEC) != 0)
             throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
         close(ends[0]);
         return StartWithOutputOn(command, ends[1]);
     },
     Terminate},
    // A pager left at its first page, or any reader that stays open and does not read.
    {"IntoAFullPipeHeldOpen", IntoAFullPipeHeldOpen, Terminate},
    {"IntoAFullPipeHeldOpenWindowClosed", IntoAFullPipeHeldOpen, CloseItsWindow},
    // A launcher or a service that closes the game's output: its first files and sockets must not take the
    // numbers of its output, where the log would go into them.
    {"WithItsOutputClosed", WithItsOutputClosed, Terminate},
    {"WithItsOutputClosedWindowClosed", WithItsOutputClosed, CloseItsWindow},
};

/// Which writing of a file lies at its place, if any: each is written whole beside its place and then put
/// there, so that another inode or time of change there is another writing. An inode alone is not enough, as
/// the file system may give the next file the inode that the one it replaced gave back.
using Writing = std::tuple<ino_t, std::int64_t, long>;

Writing WritingAt(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || status.st_size == 0)
        return {};
    return {status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// The signed save and its backup.
std::array<Writing, 2> SignedSaves(const TempFolder& folder) {
    return {WritingAt(folder / "data/files/SaveManager/appSaveFile.ssf"),
            WritingAt(folder / "data/files/SaveManager/appSaveFile.ssfbackup")};
}

class Output : public testing::TestWithParam<Outlet> {};

// Output that cannot be written is no reason to end the game: it goes on, and closes as it would, with its
// saves.
TEST_P(Output, ThatCannotBeWrittenLeavesTheGameToCloseAsItWould) {
    const VirtualDisplay display;
    const TempFolder folder;
    Files::Write(folder / "offline.yaml", "device:\n  reachability: NotReachable\n");
    LaunchAside test([&] {
        // The game is adopted here once the shell that started it has gone, so that its status is seen.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            setenv(name, folder.Path().c_str(), 1);
        unsetenv("TMUX");
        const auto started = std::chrono::steady_clock::now();
        LaunchAside game(GetParam().start(GameCommand(folder), folder));
        const pid_t id = game.Id();
        std::optional<int> status;
        // The game writes its saves a little after its window shows.
        const bool saved = WithinTwoMinutes([&] {
            status = game.StatusWithin(std::chrono::seconds(0));
            return status || std::ranges::count(SignedSaves(folder), Writing{}) == 0;
        });
        EXPECT_TRUE(saved && !status)
            << "the game " << (status ? fmt::format("ended with status {}", *status) : "wrote no save")
            << " before it was closed";
        const auto before = SignedSaves(folder);
        const auto closed = std::chrono::steady_clock::now();
        GetParam().close(status ? 0 : id, folder);
        if (!status)
            status = game.StatusWithin(std::chrono::minutes(2));
        const std::chrono::duration<double> sinceClose = std::chrono::steady_clock::now() - closed,
                                            sinceStart = std::chrono::steady_clock::now() - started;
        const auto after = SignedSaves(folder);
        const bool written =
            after[0] != Writing{} && after[1] != Writing{} && after[0] != before[0] && after[1] != before[1];
        // The game writes its preferences as they change, and not at the close when nothing did.
        const bool preferencesWritten = WritingAt(folder / "data/preferences.json") != Writing{};
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(written) << "the signed save and its backup were not written as the game closed";
        EXPECT_TRUE(preferencesWritten) << "the game wrote no preferences";
        // Where the output was closed, the lock is the game's first file.
        std::error_code noLock;
        EXPECT_EQ(std::filesystem::file_size(folder / "data/lock", noLock), 0)
            << "the game wrote into its lock";
        fmt::print("{}: status {}, {:.2f} s after the close, {:.2f} s after the start, saves {}written, "
                   "preferences {}written\n",
                   GetParam().name, status ? std::to_string(*status) : "none", sinceClose.count(),
                   sinceStart.count(), written ? "" : "not ", preferencesWritten ? "" : "not ");
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(test.StatusWithin(std::chrono::minutes(5)), 0);
}

INSTANTIATE_TEST_SUITE_P(Of, Output, testing::ValuesIn(kOutlets),
                         [](const auto& outlet) { return std::string(outlet.param.name); });

struct RefusedLaunch {
    const char* name;
    VirtualDisplay::Desktop desktop;
    /// Whether another game holds the data folder; if not, a file lies where the folder should be.
    bool alreadyRunning;
};

void PrintTo(const RefusedLaunch& launch, std::ostream* out) {
    *out << launch.name;
}

class StartUpBox : public testing::TestWithParam<RefusedLaunch> {};

// Nothing else comes to end the wait for an answer, and the game would run on without a window.
TEST_P(StartUpBox, EndsAsAnsweredOnceAnotherProgramDestroysItsWindow) {
    const VirtualDisplay display(GetParam().desktop);
    const TempFolder folder;
    const auto data = folder / "saves";
    std::optional<FolderLock> running;
    if (GetParam().alreadyRunning) {
        std::filesystem::create_directory(data);
        running.emplace(data);
    } else {
        std::ofstream{data};
    }
    const auto said = folder / "said";
    // The game's own program, beside this one.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plumette";
    // Between the copy and the start of the program, only what may be called in a copy of a process with
    // threads.
    LaunchAside launch([&]() -> int {
        const int output = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0 || dup2(output, STDERR_FILENO) < 0)
            _exit(126);
        execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), nullptr);
        _exit(127);
    });
    const pid_t game = launch.Id();

    const std::string destroy =
        fmt::format("timeout 60 xdotool search --sync --onlyvisible --pid {} --name . windowclose", game);
    ASSERT_EQ(std::system(destroy.c_str()), 0) << "no box came within a minute";
    // As the box answered: the game is refused, and says so on its terminal, where Xlib would add its own
    // report of a refused request that ended it.
    const std::optional<int> status = launch.StatusWithin(std::chrono::minutes(1));
    EXPECT_EQ(status, 1) << (status ? "" : "the game still runs a minute after its box was destroyed");
    std::ifstream in(said);
    const std::string output{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(output.starts_with("plumette: ") && output.find('\n') == output.size() - 1) << output;
}

INSTANTIATE_TEST_SUITE_P(Of, StartUpBox,
                         testing::Values(RefusedLaunch{"AlreadyRunning", VirtualDisplay::Desktop::Bare, true},
                                         RefusedLaunch{"AlreadyRunningUnderAWindowManager",
                                                       VirtualDisplay::Desktop::WithWindowManager, true},
                                         RefusedLaunch{"CannotSave", VirtualDisplay::Desktop::Bare, false},
                                         RefusedLaunch{"CannotSaveUnderAWindowManager",
                                                       VirtualDisplay::Desktop::WithWindowManager, false}),
                         [](const auto& launch) { return std::string(launch.param.name); });

} // namespace
} // namespace plumette
