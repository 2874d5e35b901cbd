#include "framework/pause/StoppableRoutine.h"

#include "framework/pause/PauseManager.h"

namespace plumette {
namespace {

Routine StepWhileRunning(Routine routine) {
    while (true) {
        const bool paused = PauseManager::Instance().IsPaused();
        if (!paused && !routine.Step())
            co_return;
        // A condition that holds already would not wait at all, and the pause would never end.
        if (paused && routine.CurrentWait().kind == Wait::Kind::Condition)
            co_await NextFrame{};
        else
            co_await routine.CurrentWait();
    }
}

} // namespace

StoppableRoutine StartStoppableRoutine(Component& component, Routine routine, bool isPausable) {
    return component.StartRoutine(isPausable ? StepWhileRunning(std::move(routine)) : std::move(routine));
}

Routine WaitIfPaused(bool waitForEndOfFrame) {
    const Wait wait = waitForEndOfFrame ? Wait(EndOfFrame{}) : Wait(NextFrame{});
    while (!PauseManager::IsInstanceNull() && PauseManager::Instance().IsPaused())
        co_await wait;
}

} // namespace plumette
