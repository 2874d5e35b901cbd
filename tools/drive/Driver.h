#pragma once

#include "app/Game.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "drive/Target.h"
#include "engine/input/Input.h"
#include "platform/ads/MediationSdk.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumette {

class LogWatch;
class SceneObject;
class TempFolder;

/// An expectation that failed, a wait that ran out, or an error that the game logged.
struct DriveFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    IVec2 size{1024, 768};
    /// Empty: a temporary folder that goes with the driver.
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    /// A picture or video file that stands for the camera.
    std::string cameraSource;
    /// Where screenshots go.
    std::filesystem::path outDir = ".";
    unsigned seed = 1;
    /// Another scene to start from; empty for none.
    std::string scene{kFirstScene};
    /// Prints the game's messages and warnings as well as its errors.
    bool verbose = false;
    /// Draws the screen on every frame, and compares each picture that was drawn only where it changed
    /// with the same drawn whole: a difference is an error.
    bool checksDamage = false;
    /// Lets the work that the game hands to its threads finish before each frame, as if they took no time,
    /// so that each run of a script shows the same frames. A bench, which times the frames, leaves it off,
    /// and so does a run that looks for races between those threads and the frames.
    bool waitsForThreads = false;
    /// Stands for a sound device that opens and then never asks for sound, as a sound server that has
    /// nowhere to play may do: the mixer waits for it in place of the frames.
    bool stallsSound = false;
};

/// Runs the shipped game without a window, on a fixed time step, and plays it through touches.
///
/// The device starts offline, at a fixed date; a later launch on the same data folder finds its clock and
/// network as this one left them.
///
/// Every method throws DriveFailure. The game's singletons allow one driver in a process: use
/// `InFreshProcess` for a journey with several launches.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;
    /// In game time, as all waits are.
    static constexpr float kPatienceSeconds = 30;
    /// Enough for a line of text in its box, and far from the nothing of a covered object.
    static constexpr float kDrawnShare = 0.05f;

    explicit Driver(DriverOptions options = {});
    /// Quits the game in good order.
    ~Driver();

    /// Waits for the object as `WaitFor` does.
    Ref<SceneObject> Find(const Target& target);

    void Step(int frames = 1);
    /// From now on each frame lasts this long, as a window's frames may at rest or on a busy machine;
    /// `kFrameSeconds` until then. Waits still count game time.
    void SetFrameSeconds(float seconds) { m_FrameSeconds = seconds; }
    float FrameSeconds() const { return m_FrameSeconds; }
    void Wait(float seconds);
    /// `what` completes "waited in vain for ...".
    void WaitUntil(const std::function<bool()>& done, std::string_view what,
                   float seconds = kPatienceSeconds);
    /// Until the view is on top, open and the flow at rest.
    void WaitView(std::string_view key, float seconds = kPatienceSeconds);
    /// Until the object is active.
    void WaitFor(const Target& target, float seconds = kPatienceSeconds);
    void WaitGone(const Target& target, float seconds = kPatienceSeconds);

    // A gesture that starts on an object first waits a little for a finger to be able to reach it.
    void Tap(const Target& target);
    void Drag(const Target& from, const Target& to, float seconds = 0.5f);
    /// One finger through all the points, at a painter's pace.
    void Stroke(const std::vector<Target>& points);
    /// Back and forth over the object's whole box.
    void Scribble(const Target& target, int rows = 12);
    /// Holds the target with one finger while a second spreads and turns (counter-clockwise) around it.
    void Pinch(const Target& target, float scale, float degrees);
    /// The parts of a gesture, to look at the game in the middle of one.
    void Press(const Target& target);
    void MoveTo(const Target& target, float seconds = 0.3f);
    void Release();
    /// Turns the mouse wheel over the target a notch a frame, with no button held: positive notches turn it
    /// away from the user, as the desktop counts them.
    void TurnWheel(const Target& target, int notches);
    /// As TurnWheel, with all the notches in one frame, as a quick spin of the wheel brings them.
    void SpinWheel(const Target& target, int notches);

    void Back();
    void PressKey(Key key);
    void Type(std::string_view text);
    /// Random taps, drags, handfuls of fingers, the back key, and the device taking the focus, pausing the
    /// game or switching the network. The same seed gives the same run.
    void Monkey(int count);
    /// By the back key alone, waiting out screens that end by themselves.
    void ReturnToMenu(float seconds = kPatienceSeconds);

    /// Writes NAME.png into the output folder.
    std::filesystem::path Screenshot(std::string_view name);
    /// One line for each touchable object on the screen, or for each active object at all.
    std::string Tree(bool everything = false);
    /// The key of the view on top; empty when there is none.
    std::string CurrentView() const;
    /// The driver does not obey: the game runs on.
    bool HasAskedToQuit() const { return m_HasAskedToQuit; }
    /// How often the game has sent itself to the background, from which the driver brings it straight back.
    int TimesLeft() const { return m_TimesLeft; }

    void ExpectView(std::string_view key);
    /// That the object reaches the screen in front of whatever may cover it: at least `share` of its box on
    /// the screen changes when it is left out of the picture. Waits a little for it to come in.
    void ExpectDrawn(const Target& target, float share = kDrawnShare);
    void ExpectSaved(std::string_view key, std::string_view value);
    void ExpectEvent(std::string_view name);
    /// Allows logged errors that contain `text`; `Finish` fails if none came.
    void ExpectError(std::string text);
    /// Allows logged errors that contain `text`, which need not come.
    void AllowError(std::string text);

    void AdvanceClock(std::chrono::seconds span);
    void SetNetwork(bool on);
    /// What the desktop's ad networks do for the rest of this launch.
    void SetAdFill(AdFill fill);
    /// Puts the game in the background and brings it back.
    void LeaveAndReturn();
    /// Gives the window another size, as the player does by dragging its border.
    void Resize(IVec2 size);
    /// Quits the game and checks what it logged on the way out.
    void Finish();
    /// Closes the window as the desktop does, and then finishes.
    void CloseWindow();
    /// Ends the process at once, with status 0: the game gets no chance to save.
    [[noreturn]] void Kill();
    /// Kills the process as `Kill` does, from whichever thread takes the step, just before the given step
    /// (0 for the first) of the writes, renames and deletions in the data folder that follow this call.
    void KillAtFileStep(int step);
    /// From the given step on, the writes in the data folder that need room fail as on a full disk, until
    /// the disk is freed or the driver ends.
    void FillDiskAtFileStep(int step);
    void FreeDisk();
    /// Every warning and error that the game logged in this launch, one to a line.
    std::string Warnings() const;

private:
    using EventNames = std::set<std::string, std::less<>>;

    /// How long an expectation waits for the saves and events that are still queued.
    static constexpr float kSettleSeconds = 3;

    /// Screen pixels, from the bottom left.
    Vec2 PointOf(const Target& target);
    Rect BoxOf(const Target& target);
    Vec2 WaitForReach(const Target& target);
    void Paint(Vec2 to);
    void Glide(Vec2 to, float seconds);
    void MonkeyAround();
    void Frame();
    bool StepUntil(const std::function<bool()>& done, float seconds);
    void CheckLog();
    struct DeviceState;
    /// Calls `onStep` before each step of the file operations in the data folder but on the driver's own
    /// file.
    void WatchFileSteps(std::function<bool(Files::Step)> onStep);
    bool IsOnline() const;
    void SaveDevice() const;
    void RestoreDevice();

    DriverOptions m_Options;
    std::unique_ptr<LogWatch> m_Log;
    float m_FrameSeconds = kFrameSeconds;
    /// The names of the telemetry events of this launch.
    std::shared_ptr<EventNames> m_Events = std::make_shared<EventNames>();
    /// Owns the driver's handlers on the game's static events, which end with the driver.
    Tracked m_Listener;
    std::unique_ptr<TempFolder> m_TemporaryData;
    /// Ends the file faults once the game has ended.
    ScopeExit<void (*)()> m_EndFileFaults{[] { Files::SetFaultHook({}); }};
    std::optional<Game> m_Game;
    std::mt19937 m_Monkey;
    /// Set while the first finger is down.
    std::optional<Vec2> m_Finger;
    /// Kept up to date for a kill from another thread, which cannot read the clock.
    std::shared_ptr<DeviceState> m_Device;
    bool m_HasAskedToQuit = false;
    int m_TimesLeft = 0;
};

/// Runs `launch` in a copy of this process, which must not have started the game. Returns the copy's exit
/// status: what `launch` returned, 1 if it threw, or 128 plus the signal that ended it.
int InFreshProcess(const std::function<int()>& launch);
/// The same, without waiting for the copy: returns its process id, for the caller to wait for.
pid_t StartInFreshProcess(const std::function<int()>& launch);

} // namespace plumette
