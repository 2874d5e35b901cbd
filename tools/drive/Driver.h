#pragma once

#include "drive/Target.h"
#include "engine/input/Input.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumette {

/// An expectation that failed, a wait that ran out, or an error that the game logged.
struct DriveFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    IVec2 size{1024, 768};
    /// Empty: a temporary folder that goes with the driver.
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    /// Where screenshots go.
    std::filesystem::path outDir = ".";
    unsigned seed = 1;
    /// A scene to start from in place of the game's first.
    std::string scene;
    /// Prints the game's messages and warnings as well as its errors.
    bool verbose = false;
    /// The device as an earlier run on the same data left it.
    std::chrono::seconds clockAhead{};
    bool network = true;
};

/// Runs the shipped game without a window, on a fixed time step, and plays it through touches.
///
/// Every method throws DriveFailure. The game's singletons allow one driver in a process: use
/// `InFreshProcess` for a journey with several launches.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;
    /// In game time, as all waits are.
    static constexpr float kPatienceSeconds = 30;

    explicit Driver(DriverOptions options = {});
    /// Quits the game in good order.
    ~Driver();

    void Step(int frames = 1);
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

    void Back();
    void PressKey(Key key);
    void Type(std::string_view text);
    /// Random taps, drags, handfuls of fingers and the back key.
    void Monkey(int count);

    /// Writes NAME.png into the output folder.
    std::filesystem::path Screenshot(std::string_view name);
    /// One line for each touchable object on the screen, or for each active object at all.
    std::string Tree(bool everything = false);
    /// The key of the view on top; empty when there is none.
    std::string CurrentView() const;

    void ExpectView(std::string_view key);
    void ExpectSaved(std::string_view key, std::string_view value);
    void ExpectEvent(std::string_view name);
    /// Allows logged errors that contain `text`; `Finish` fails if none came.
    void ExpectError(std::string text);

    void AdvanceClock(std::chrono::seconds span);
    void SetNetwork(bool on);
    /// Puts the game in the background and brings it back.
    void LeaveAndReturn();
    /// Quits the game and checks what it logged on the way out.
    void Finish();

    /// The options with which a later launch finds the device as this one leaves it.
    DriverOptions OptionsForNextLaunch() const;

private:
    class LogWatch;
    class TemporaryFolder;

    /// Screen pixels, from the bottom left.
    Vec2 PointOf(const Target& target);
    Vec2 PointToPress(const Target& target);
    void Glide(Input::Contact contact, Vec2 from, Vec2 to, float seconds);
    void MonkeyAround();

    DriverOptions m_Options;
    std::unique_ptr<LogWatch> m_Log;
    std::unique_ptr<TemporaryFolder> m_TemporaryData;
    std::mt19937 m_Monkey;
    std::optional<Vec2> m_Finger;
    long m_Frames = 0;
    bool m_IsFinished = false;
};

/// Runs `launch` in a copy of this process, which must not have started the game. Returns the copy's exit
/// status: what `launch` returned, 1 if it threw, or 128 plus the signal that ended it.
int InFreshProcess(const std::function<int()>& launch);

} // namespace plumette
