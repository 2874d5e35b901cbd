/*
 * Plays the game inside the calling process, in an offscreen window and on a simulated device.
 * Time passes through Frame, which steps the world once and throws a DriveFailure if the game
 * logged an error; Step adds the game's requests to quit or minimise, and the waits and most
 * expectations are loops over Step. The device's clock and network state live in DeviceState and
 * are written to the data folder, so a later Driver on the same folder carries on from there. A
 * run ends through Finish, CloseWindow, Kill or the destructor. The functions at the end run such
 * work in a forked child, which may die without taking the caller along.
 */
#include "drive/Driver.h"

#include "base/BackgroundWork.h"
#include "base/Files.h"
#include "base/Format.h"
#include "data/saving/SaveManager.h"
#include "drive/LogWatch.h"
#include "drive/Sight.h"
#include "engine/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Image.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "framework/flow/FlowManager.h"
#include "platform/device/Clock.h"
#include "platform/network/Network.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace plumette {
namespace {

constexpr std::string_view kDeviceFile = "driver-device.txt";

/// Around noon in Europe and America, far from any day's end.
DateTime FirstLaunchTime() {
    return DateTime(2026, 3, 2, 15, 0, 0);
}

// Rounds up, so that a clock restored from whole seconds is never behind the time the game last
// saw: 12.3 s is kept as 13.
long long SecondsPassed() {
    return std::llround(std::ceil((Clock::UtcNow() - FirstLaunchTime()).TotalSeconds()));
}

// Makes paths comparable by their text, with no `.` or `..` left. It works for files that do not
// exist yet and does not resolve symbolic links.
std::filesystem::path Normal(const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal();
}

// Gives the value as text, from the preferences first and from the save file if they lack the key.
// Empty means that neither has it.
std::optional<std::string> SavedText(std::string_view key) {
    switch (Preferences::TypeOf(key)) {
    case PreferenceType::Int: return std::to_string(Preferences::GetInt(key));
    case PreferenceType::Float: return FormatFloat(Preferences::GetFloat(key));
    case PreferenceType::String: return Preferences::GetString(key);
    case PreferenceType::None: break;
    }
    try {
        return SaveManager::Instance().Load(key, std::nullopt);
    } catch (const InvalidCast&) {
        // The signed file does not tell its whole numbers from its fractions.
        const float number = SaveManager::Instance().Load(key, 0.0f);
        // A whole number is loaded again as an int, because a float is exact only up to 16777216:
        // 16777217 would come out one too low.
        return number == std::trunc(number) ? std::to_string(SaveManager::Instance().Load(key, 0))
                                            : FormatFloat(number);
    }
}

} // namespace

// Shared, because the hook of KillAtFileStep keeps its own reference. The fields are atomic so
// that a file step on another thread can read them while Frame writes.
struct Driver::DeviceState {
    std::filesystem::path file;
    std::atomic<long long> secondsPassed = 0;
    std::atomic<bool> isOnline = false;

    // An hour after the first launch and online, this is `3600 1`, which RestoreDevice reads back
    // in the same order.
    std::string Line() const { return fmt::format("{} {:d}\n", secondsPassed.load(), isOnline.load()); }
};

Driver::Driver(DriverOptions options)
    : m_Options(std::move(options)), m_Log(std::make_unique<LogWatch>(m_Options.verbose)),
      m_Monkey(m_Options.seed) {
    if (m_Options.dataDir.empty()) {
        m_TemporaryData = std::make_unique<TempFolder>();
        m_Options.dataDir = m_TemporaryData->Path();
    }
    m_Device = std::make_shared<DeviceState>();
    m_Device->file = m_Options.dataDir / kDeviceFile;
    // Added before the game is made, so events logged during its start are caught too. The lambda
    // holds the set of events, not the driver.
    VeltoTelemetry::EventLogged().Add(
        &m_Listener, [events = m_Events](const sQueuedEvent& event) { events->insert(event.EventName); });
    m_Game.emplace(GameOptions{.window = {.size = m_Options.size, .offscreen = true},
                               .platform = {.dataDir = m_Options.dataDir,
                                            .settingsFile = m_Options.settingsFile,
                                            .cameraSource = m_Options.cameraSource,
                                            .headless = true},
                               .seed = m_Options.seed,
                               .scene = m_Options.scene});
    if (m_Options.stallsSound)
        Mixer::Instance().SetPulledByDevice(true);
    Rendering::SetDrawsScreen(m_Options.checksDamage);
    Rendering::SetChecksDamage(m_Options.checksDamage);
    RestoreDevice();
}

// After Finish there is no game and the device is already saved, so nothing is left to do.
Driver::~Driver() {
    if (m_Game)
        World::Guard("Saving the device", [this] { SaveDevice(); });
}

bool Driver::IsOnline() const {
    return m_Device->isOnline;
}

// Computes the seconds afresh, since AdvanceClock may have moved the clock after the last frame.
void Driver::SaveDevice() const {
    m_Device->secondsPassed = SecondsPassed();
    Files::Write(m_Device->file, m_Device->Line());
}

// With no file, both values keep their defaults: the clock stands at the first launch and the
// network is off. From `3600 1` the clock starts at 16:00, online.
void Driver::RestoreDevice() {
    double secondsPassed = 0;
    bool isOnline = false;
    std::istringstream(Files::Read(m_Device->file).value_or("")) >> secondsPassed >> isOnline;
    Clock::Set(FirstLaunchTime() + TimeSpan::FromSeconds(secondsPassed));
    if (isOnline)
        SetNetwork(true);
}

void Driver::Frame() {
    // Background work ends before the step, so the speed of the threads does not decide which
    // frame sees their results.
    if (m_Options.waitsForThreads && !BackgroundWork::WaitUntilDone(std::chrono::seconds(30)))
        throw DriveFailure("the game's threads were still at work after 30 s");
    World::Step(m_FrameSeconds);
    // Refreshed every frame because the hook of KillAtFileStep writes this value as it stands.
    m_Device->secondsPassed = SecondsPassed();
    if (const std::string errors = m_Log->TakeErrors(); !errors.empty())
        throw DriveFailure("the game logged an error:" + errors);
}

// Requests are taken after each frame, and one to quit is remembered. A request to minimise runs
// one more frame in LeaveAndReturn that `frames` does not count.
void Driver::Step(int frames) {
    while (frames-- > 0) {
        Frame();
        const Application::Requests requests = Application::TakeRequests();
        m_HasAskedToQuit |= requests.quit;
        if (requests.minimize) {
            ++m_TimesLeft;
            LeaveAndReturn();
        }
    }
}

// Seconds of game time, not real time, rounded to whole frames. Less than half a frame steps
// nothing.
void Driver::Wait(float seconds) {
    Step(RoundToInt(seconds / m_FrameSeconds));
}

// Tests `done` before the first step and again after the last. A limit of two frames means up to
// three tests and two steps; a limit of 0 s tests once without stepping.
bool Driver::StepUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / m_FrameSeconds); !done(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, float seconds) {
    if (!StepUntil(done, seconds))
        throw DriveFailure(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Driver::WaitView(std::string_view key, float seconds) {
    // A wait for a later screen goes on past the landing page as a player would, by its button.
    constexpr std::string_view kLandingPage = "LANDING_PAGE";
    const auto isAt = [&](std::string_view view) {
        return CurrentView() == view && !FlowManager::Instance().IsBusy();
    };
    // The loop ends when StepUntil runs out of time. Each tap on the landing page starts the full
    // time again. When the landing page is itself the goal, it is not tapped away.
    while (StepUntil([&] { return isAt(key) || (key != kLandingPage && isAt(kLandingPage)); }, seconds)) {
        if (isAt(key))
            return;
        Tap("LandingPage/Continue");
    }
    // Throws if another view is on top. The line after it is reached only when the view is right
    // but the flow is still busy.
    ExpectView(key);
    throw DriveFailure(fmt::format("{} is still opening or closing after {} s", key, seconds));
}

void Driver::WaitFor(const Target& target, float seconds) {
    if (!StepUntil([&] { return Sight::Find(target).object != nullptr; }, seconds))
        throw DriveFailure(
            fmt::format("waited {} s for {}, but {}", seconds, target.text, Sight::Find(target).problem));
}

void Driver::WaitGone(const Target& target, float seconds) {
    Target first = target;
    // Without an index, the first match is the one watched, so the wait ends once no match is
    // left.
    first.index = target.index.value_or(0);
    WaitUntil([&] { return !Sight::Find(first).object; }, target.text + " to go", seconds);
}

Ref<SceneObject> Driver::Find(const Target& target) {
    WaitFor(target);
    return Sight::Find(target).object;
}

// The name may hold folders: `hub/open` is written to `hub/open.png` under the output folder,
// which is made if needed.
std::filesystem::path Driver::Screenshot(std::string_view name) {
    const auto file = m_Options.outDir / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    Image image = Screen::Capture();
    image.MakeOpaque();
    if (!image.SavePng(file))
        throw DriveFailure("could not write " + file.string());
    return file;
}

std::string Driver::Tree(bool everything) {
    return fmt::format("view {}; boxes are the middle X,Y and WxH\n{}", CurrentView(),
                       everything ? Sight::DescribeEverything() : Sight::DescribeTouchables());
}

std::string Driver::CurrentView() const {
    return FlowManager::IsInstanceNull() ? "" : FlowManager::Instance().CurrentViewKey();
}

// Looks once, without stepping, unlike the expectations below.
void Driver::ExpectView(std::string_view key) {
    if (CurrentView() != key)
        throw DriveFailure(fmt::format("the view is \"{}\", not \"{}\"", CurrentView(), key));
}

void Driver::ExpectDrawn(const Target& target, float share) {
    const Ref<SceneObject> object = Find(target);
    std::optional<float> drawn;
    // It may still be on its way in, or under the cover of a change of screen.
    const auto isDrawn = [&] {
        drawn = object ? Sight::ShareDrawn(*object) : std::nullopt;
        // An empty optional compares less than any number, so an object off the screen never
        // passes, not even with a share of 0.
        return drawn >= share;
    };
    if (StepUntil(isDrawn, kSettleSeconds))
        return;
    if (!drawn)
        throw DriveFailure(fmt::format("{} is off the screen", target.text));
    throw DriveFailure(fmt::format("{} is not seen: {:.1f}% of its box shows it, not {:.0f}%", target.text,
                                   *drawn * 100, share * 100));
}

// Compares text, so a fraction must be given as FormatFloat writes it. A key that is not saved
// equals no text, not even an empty one.
void Driver::ExpectSaved(std::string_view key, std::string_view value) {
    if (!StepUntil([&] { return SavedText(key) == value; }, kSettleSeconds))
        throw DriveFailure(fmt::format("{} is {}, not {}", key, SavedText(key).value_or("not saved"), value));
}

// The set keeps every event since the start, so one logged before this call passes at once, and a
// repeat can't be told from the first.
void Driver::ExpectEvent(std::string_view name) {
    if (!StepUntil([&] { return m_Events->contains(name); }, kSettleSeconds))
        throw DriveFailure(fmt::format("the event {} was not logged", name));
}

void Driver::ExpectError(std::string text) {
    m_Log->Expect(std::move(text));
}

void Driver::AllowError(std::string text) {
    m_Log->Expect(std::move(text), false);
}

void Driver::AdvanceClock(std::chrono::seconds span) {
    Clock::Advance(TimeSpan::FromSeconds(static_cast<double>(span.count())));
}

// The state is also kept in the device, so that the next launch on the same data folder restores
// it.
void Driver::SetNetwork(bool on) {
    m_Device->isOnline = on;
    Network::SetOnline(on);
}

void Driver::SetAdFill(AdFill fill) {
    MediationSdk::SetFill(fill);
}

// Touches are dropped before focus is lost, so no finger stays down across the pause. It calls
// Frame, not Step, so a request to minimise made on return waits for the next Step instead of
// nesting here.
void Driver::LeaveAndReturn() {
    Input::CancelAll();
    m_Finger.reset();
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    Frame();
}

void Driver::Resize(IVec2 size) {
    m_Game->GetWindow().Resize(size);
    Frame();
}

// The log is checked after the game is destroyed, so errors from its shutdown count too.
void Driver::Finish() {
    SaveDevice();
    m_Game.reset();
    CheckLog();
}

void Driver::CloseWindow() {
    Input::CancelAll();
    m_Finger.reset();
    Application::Close();
    // Takes the request itself, as no Step follows that would.
    if (!Application::TakeRequests().quit)
        throw DriveFailure("closing the window did not quit the game");
    Finish();
}

// Ends the whole process at once: no destructor runs, so the game gets no chance to save as it
// closes. Since `_exit` does not flush the C streams, that is done first.
void Driver::Kill() {
    SaveDevice();
    CheckLog();
    std::fflush(nullptr);
    _exit(0);
}

void Driver::WatchFileSteps(std::function<bool(Files::Step)> onStep) {
    const std::string folder = Normal(m_Options.dataDir).string() + "/";
    Files::SetFaultHook(
        [=, device = Normal(m_Device->file).string()](Files::Step step, const std::filesystem::path& path) {
            const std::string file = Normal(path).string();
            // `onStep` comes last, so the counters in the callers move only for the game's own
            // files. The slash at the end of `folder` keeps `/tmp/data2` from passing for
            // `/tmp/data`. Files whose names begin with the device file's are left out too.
            return file.starts_with(folder) && !file.starts_with(device) && onStep(step);
        });
}

// Reads are not counted. With a step of 2, two other file steps go through and the process dies at
// the third, before it is carried out.
void Driver::KillAtFileStep(int step) {
    WatchFileSteps([device = m_Device, left = step](Files::Step kind) mutable {
        if (kind == Files::Step::Read || left-- > 0)
            return false;
        // Written with a plain stream, not Files::Write, which would enter the hook again.
        std::ofstream(device->file) << device->Line();
        std::fflush(nullptr);
        _exit(0);
    });
}

void Driver::FillDiskAtFileStep(int step) {
    WatchFileSteps([left = step](Files::Step kind) mutable {
        using enum Files::Step;
        const bool needsRoom = kind == MakeFolder || kind == Create || kind == Write || kind == Sync;
        // Every step but a read is counted, even one that needs no room. With a step of 1 the
        // first goes through; from then on those that need room fail until FreeDisk, and the
        // others still succeed.
        return kind != Read && left-- <= 0 && needsRoom;
    });
}

void Driver::FreeDisk() {
    Files::SetFaultHook({});
}

std::string Driver::Warnings() const {
    return m_Log->Warnings();
}

void Driver::CheckLog() {
    if (const std::string errors = m_Log->TakeErrors(); !errors.empty())
        throw DriveFailure("the game logged an error as it ended:" + errors);
    if (const auto unmet = m_Log->Unmet())
        throw DriveFailure(fmt::format("no error with \"{}\" was logged", *unmet));
}

// The streams are flushed before the fork, or text still buffered would be printed by both
// processes. Only the calling thread exists in the child. It never returns from here: it exits
// with the status of `launch`, or 1 after an exception. The caller has to wait for the returned
// process.
pid_t StartInFreshProcess(const std::function<int()>& launch) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (child == 0) {
        int status = 1;
        try {
            status = launch();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // Not exit(): what the parent made, such as its temporary folders, is the parent's to clean up.
        Log::Flush();
        std::fflush(nullptr);
        _exit(status);
    }
    return child;
}

// Waits again when a signal interrupts it. A child that exits with 2 gives 2; one killed by signal
// 11 gives 139, as in a shell.
int InFreshProcess(const std::function<int()>& launch) {
    const pid_t child = StartInFreshProcess(launch);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace plumette
