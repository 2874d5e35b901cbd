/*
 * Drives a coroutine from one wait to the next. A routine awaiting another owns it as `inner`, and
 * both Step and CurrentWait go down that chain first, so the scheduler deals only with the
 * outermost one. A stopped routine is left suspended wherever it next waits.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Operation.h"
#include "engine/scene/RoutineScheduler.h"

#include <utility>

namespace plumette {

Wait::Wait(RoutineHandle routine) : Wait(Until([routine] { return !routine.IsRunning(); })) {}

Wait::Wait(std::shared_ptr<Operation> operation)
    : Wait(Until([operation] { return !operation || operation->IsDone(); })) {}

Routine::Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(m_Frame, other.m_Frame);
    return *this;
}

Routine::~Routine() {
    if (m_Frame)
        m_Frame.destroy();
}

bool Routine::Step() {
    if (!m_Frame || m_Frame.done())
        return false;
    promise_type& promise = m_Frame.promise();
    // The inner routine steps first. Once it ends, the outer one goes on in the same step, without
    // losing a frame.
    if (promise.inner) {
        if (promise.inner->Step() || RoutineScheduler::IsCurrentStopped())
            return true;
        promise.inner.reset();
    }
    m_Frame.resume();
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !m_Frame.done();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = m_Frame.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    // Only a condition can let the routine run on without suspending.
    return {wait.kind == Wait::Kind::Condition && !RoutineScheduler::IsCurrentStopped() && wait.condition()};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine&& routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    // The inner routine takes its first step here; if it ends without waiting, the outer one
    // carries straight on.
    if (RoutineScheduler::IsCurrentStopped() || inner->Step() || RoutineScheduler::IsCurrentStopped())
        return {false};
    inner.reset();
    return {true};
}

} // namespace plumette
