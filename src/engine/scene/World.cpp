/*
 * Runs the frames of the game and works out how long the loop may wait between them. Step clears
 * the wake requests of the frame before, moves the clock and runs systems, posted calls, scenes
 * and routines in a fixed order; code that runs in it asks for further frames through WakeIn and
 * PaceIn. After the frame, SecondsUntilDue or SecondsToRest weighs those requests. The mutex
 * covers the posted calls and the wake-up function, which other threads may reach; the rest of the
 * state is used without a lock.
 */
#include "engine/scene/World.h"

#include "base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <mutex>

namespace plumette::World {
namespace {

struct Loop {
    // One list for each phase. Audio has to stay the last phase, as it sets the size.
    std::array<std::vector<Callback<>>, static_cast<int>(Phase::Audio) + 1> systems;
    std::mutex postedMutex;
    std::vector<Callback<>> posted;
    Event<> suspended;
    bool shuttingDown = false;
    // The least of all WakeIn requests, those for the very next frame included. After requests for
    // 0 and 2 seconds this is 0 and timedWake is 2, so the later time is not lost.
    double wakeIn = std::numeric_limits<double>::infinity();
    /// The least of the requests for a time later than the next frame.
    double timedWake = std::numeric_limits<double>::infinity();
    /// The least of the requests for a motion's next step.
    double pacedWake = std::numeric_limits<double>::infinity();
    std::function<void()> wakeUp;
};

Loop& TheLoop() {
    static auto* loop = new Loop;
    return *loop;
}

template <class Code>
void RunGuarded(std::string_view what, const Code& code) {
    try {
        code();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, fmt::format("{} (in {})", error.what(), what));
    }
}

void RunSystems(Phase phase) {
    auto& systems = TheLoop().systems.at(static_cast<int>(phase));
    // A system whose owner is gone is dropped before the loop, as erasing within it would shift
    // the indexes.
    std::erase_if(systems, [](const Callback<>& system) { return !system; });
    // By index: a system may add another.
    for (std::size_t i = 0; i < systems.size(); ++i)
        RunGuarded("an engine system", systems[i]);
}

std::vector<Callback<>> TakePosted() {
    const std::scoped_lock lock(TheLoop().postedMutex);
    // Empties the list at once, so the calls run without the lock and may post again themselves;
    // what they post waits for the next frame.
    return std::exchange(TheLoop().posted, {});
}

bool HasPosted() {
    const std::scoped_lock lock(TheLoop().postedMutex);
    return !TheLoop().posted.empty();
}

} // namespace

void Step(float seconds) {
    TheLoop().wakeIn = TheLoop().timedWake = TheLoop().pacedWake = std::numeric_limits<double>::infinity();
    Time::Advance(seconds);
    // Taken before the input systems run, so what those post is left for the next frame.
    const auto posted = TakePosted();
    RunSystems(Phase::Input);
    for (const Callback<>& call : posted)
        RunGuarded("a posted call", call);
    Scenes::RunRequests();

    Lifecycle::RunFrames();
    RoutineScheduler::ResumeDue();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animation);
    Lifecycle::RunLateFrames();
    RunSystems(Phase::Layout);
    // Before Render, so that what was destroyed during this frame is not drawn. The second pass
    // below takes what rendering, audio and the end-of-frame routines destroyed.
    RunGuarded("a destruction", Lifecycle::DestroyPending);

    RunSystems(Phase::Render);
    RunSystems(Phase::Audio);
    RoutineScheduler::ResumeAtEndOfFrame();
    RunGuarded("a destruction", Lifecycle::DestroyPending);
    Lifecycle::FreeDestroyed();
}

void AddSystem(Phase phase, Callback<> system) {
    TheLoop().systems.at(static_cast<int>(phase)).push_back(std::move(system));
}

void Post(Callback<> call) {
    const std::scoped_lock lock(TheLoop().postedMutex);
    TheLoop().posted.push_back(std::move(call));
    // Called with the lock held, so the function must not call Post or SetWakeUp: the mutex cannot
    // be locked twice by one thread.
    if (TheLoop().wakeUp)
        TheLoop().wakeUp();
}

namespace {

// Turns game time into clock time: at scale 2, one second of game time passes in 0.5. At scale 0
// it never comes, hence infinity.
double ClockSeconds(double seconds, bool scaled) {
    if (!scaled)
        return seconds;
    return Time::Scale() > 0 ? seconds / Time::Scale() : std::numeric_limits<double>::infinity();
}

} // namespace

void WakeIn(double seconds, bool scaled) {
    seconds = ClockSeconds(seconds, scaled);
    TheLoop().wakeIn = std::min(TheLoop().wakeIn, std::max(seconds, 0.0));
    if (seconds > 0)
        TheLoop().timedWake = std::min(TheLoop().timedWake, seconds);
}

void PaceIn(double seconds, bool scaled) {
    TheLoop().pacedWake = std::min(TheLoop().pacedWake, std::max(ClockSeconds(seconds, scaled), 0.0));
}

double SecondsUntilDue() {
    return HasPosted()
               ? 0
               : std::min({TheLoop().wakeIn, TheLoop().pacedWake, RoutineScheduler::SecondsUntilDue()});
}

double SecondsToRest(bool screenChanged, double calmSeconds) {
    constexpr double kLongestRestSeconds = 0.3, kFirstSlowerRestSeconds = 1.0 / 30;
    constexpr int kFramesBeforeSlowing = 15;
    static int unchanged = 0;
    unchanged = screenChanged ? 0 : unchanged + 1;
    const double paced = TheLoop().pacedWake;
    if (screenChanged) {
        // Where only what moves in steps asks for more, the screen next changes at the first step: the
        // frames before it would show nothing new.
        const bool onlyPaced = paced < std::numeric_limits<double>::infinity() && TheLoop().wakeIn > 0 &&
                               RoutineScheduler::SecondsUntilDue() > 0;
        // With calmSeconds at 0 and a motion that steps in 0.1 s as the only request, this rests
        // for 0.1; if something also wants every frame, for 0.
        return std::min({onlyPaced ? paced : calmSeconds, TheLoop().timedWake, paced,
                         RoutineScheduler::SecondsUntilDue(true)});
    }
    if (HasPosted())
        return 0;
    // What asks for every frame, or for a motion's next step, but has changed nothing on the screen for a
    // while, as a motion out of sight, is looked at less and less often; what is due at a time of its own is
    // still woken for on time.
    const bool slowing = unchanged > kFramesBeforeSlowing;
    const double due = std::min(TheLoop().wakeIn, RoutineScheduler::SecondsUntilDue());
    // Nothing wants the very next frame, so the loop rests until the first request, but no longer
    // than the limit: 2 s becomes 0.3. A paced motion that has shown nothing for a while goes on
    // to the slower steps below.
    if (due > 0 && !(slowing && paced < due))
        return std::min({due, paced, kLongestRestSeconds});
    if (!slowing)
        return 0;
    // Doubles with each further unchanged frame: 1/30 s at the 16th, 1/15 at the 17th, 4/15 at the
    // 19th, and from the 20th on the limit of 0.3 holds.
    const double slower =
        kFirstSlowerRestSeconds * std::exp2(std::min(unchanged - kFramesBeforeSlowing - 1, 8));
    // Where only pacing asks for frames, the rest is not shorter than the pace itself: a step due
    // in 0.1 s is not looked at after 1/30.
    return std::min({std::max(slower, due > 0 ? paced : 0.0), TheLoop().timedWake,
                     RoutineScheduler::SecondsUntilDue(true), kLongestRestSeconds});
}

void SetWakeUp(std::function<void()> wake) {
    const std::scoped_lock lock(TheLoop().postedMutex);
    TheLoop().wakeUp = std::move(wake);
}

void Guard(std::string_view what, const std::function<void()>& code) {
    RunGuarded(what, code);
}

void NotifyPause(bool paused) {
    Lifecycle::NotifyPause(paused);
    if (paused)
        Suspended().Raise();
}

void NotifyFocus(bool focused) {
    Lifecycle::NotifyFocus(focused);
}

void NotifyQuit() {
    Lifecycle::NotifyQuit();
    Suspended().Raise();
}

Event<>& Suspended() {
    return TheLoop().suspended;
}

void Shutdown() {
    // Set first, so that code which runs while the objects are destroyed can already see it.
    TheLoop().shuttingDown = true;
    Scenes::UnloadAll();
    Lifecycle::FreeDestroyed();
    // Drops the waiting calls without running them, since the objects they were meant for are
    // gone.
    TakePosted();
    Templates::UnloadAll();
    Resources::UnloadAll();
}

bool IsShuttingDown() {
    return TheLoop().shuttingDown;
}

void Begin() {
    TheLoop().shuttingDown = false;
    Time::Restart();
}

} // namespace plumette::World
