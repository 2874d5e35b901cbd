/*
 * Keeps the started routines in one list and steps those that are ready, at two points: ResumeDue
 * for frames, times and conditions, and ResumeAtEndOfFrame for the rest. Start lists a routine and
 * runs it to its first wait. Ending or stopping only sets a flag, and the routine stays in the
 * list until Sweep takes it out.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

namespace plumette {

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    bool ended = false;
    int lastStepFrame = 0;
    // On the clock of the present wait, scaled or unscaled, and worked out anew after each step
    // that ends in a wait.
    double wakeTime = 0;
};

bool RoutineHandle::IsRunning() const {
    const auto running = m_Routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = m_Routine.lock())
        running->ended = true;
}

namespace RoutineScheduler {
namespace {

// A sum of frame times may fall a hair short of the wait that it was meant to equal.
constexpr double kTimeSlack = 1e-5;

// The routine whose code is on the stack, or null. IsCurrentStopped reads it so that a routine can
// notice its own stop.
RunningRoutine* g_Current = nullptr;

// Never freed, so no routine's locals are destroyed among the static objects at exit.
std::vector<std::shared_ptr<RunningRoutine>>& Started() {
    static auto* routines = new std::vector<std::shared_ptr<RunningRoutine>>;
    return *routines;
}

double ClockOf(const Wait& wait) {
    return wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow();
}

bool IsDue(const RunningRoutine& running) {
    // One that has stepped in this frame waits for the next, even after a wait of zero seconds.
    // The end-of-frame check has no such test, so a routine may step again there.
    if (running.lastStepFrame == Time::FrameCount())
        return false;
    const Wait& wait = running.routine.CurrentWait();
    switch (wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::Condition: return wait.condition();
    default: return ClockOf(wait) + kTimeSlack >= running.wakeTime;
    }
}

bool WaitsForEndOfFrame(const RunningRoutine& running) {
    return running.routine.CurrentWait().kind == Wait::Kind::EndOfFrame;
}

void StepIf(RunningRoutine& running, bool (*ready)(const RunningRoutine&)) {
    if (running.ended)
        return;
    Component& owner = *running.owner;
    // Saved and put back because a step may start another routine, which runs inside this one.
    RunningRoutine* const outer = std::exchange(g_Current, &running);
    try {
        // The test is inside the try too, because a condition is the routine's own code and may
        // throw.
        if (ready(running)) {
            running.lastStepFrame = Time::FrameCount();
            // A wait of 0.5 seconds that begins at 2.0 wakes at 2.5.
            if (running.routine.Step())
                running.wakeTime =
                    ClockOf(running.routine.CurrentWait()) + running.routine.CurrentWait().seconds;
            else
                running.ended = true;
        }
    } catch (const std::exception& error) {
        running.ended = true;
        Lifecycle::Report(owner, "a routine", error);
    }
    g_Current = outer;
}

void StepAll(bool (*ready)(const RunningRoutine&)) {
    // By index and to the old end: a step may start further routines.
    for (std::size_t i = 0, count = Started().size(); i < count; ++i)
        StepIf(*Started()[i], ready);
}

} // namespace

RoutineHandle Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    const RoutineHandle handle(running);
    Started().push_back(running);
    Lifecycle::AdoptRoutine(owner, handle);
    // The first step runs within this call, after the routine is listed and adopted.
    StepIf(*running, [](const RunningRoutine&) { return true; });
    return handle;
}

void ResumeDue() {
    StepAll(IsDue);
}

void ResumeAtEndOfFrame() {
    StepAll(WaitsForEndOfFrame);
}

double SecondsUntilDue(bool timedOnly) {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& running : Started()) {
        if (running->ended || !running->owner)
            continue;
        const Wait& wait = running->routine.CurrentWait();
        // Scaled waits are turned into unscaled seconds: waking at 12 when the clock says 10, at
        // scale 0.5, is 4 seconds away. At scale 0 that clock stands still, so they do not count.
        if (wait.kind == Wait::Kind::UnscaledSeconds)
            soonest = std::min(soonest, running->wakeTime - Time::UnscaledNow());
        else if (wait.kind != Wait::Kind::Seconds && !timedOnly)
            return 0;
        else if (Time::Scale() > 0)
            soonest = std::min(soonest, (running->wakeTime - Time::Now()) / Time::Scale());
    }
    return std::max(soonest, 0.0);
}

bool IsCurrentStopped() {
    return g_Current && g_Current->ended;
}

void Sweep() {
    // A routine's locals may start other routines as they are destroyed, so they go after the list is whole.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : Started()) {
        if (running->ended)
            ended.push_back(std::move(running));
    }
    // Moving a pointer out left null behind. This shortens the list, so Sweep must not run inside
    // a step, while StepAll walks it by index.
    std::erase(Started(), nullptr);
}

} // namespace RoutineScheduler
} // namespace plumette
