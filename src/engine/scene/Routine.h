#pragma once

// Timed steps written as coroutines:
//
//     Routine Throb::Run() {
//         co_await Seconds{0.5f};
//         co_await Beat();            // another routine, to its end
//     }
//
// Take parameters by value, and write routines as methods or functions: a lambda's captures are gone
// after its first wait. Inside a co_await expression GCC 12 mishandles lambdas and braced aggregates
// that own memory, so give those a name on the line before.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace plumette {

class Operation;
struct RunningRoutine;

// What a routine can wait for, besides a Routine, a RoutineHandle and a shared Operation.
struct NextFrame {};
/// After this frame has been drawn.
struct EndOfFrame {};
/// Scaled time. Zero still waits for the next frame.
struct Seconds {
    float value;
};
struct UnscaledSeconds {
    float value;
};
/// Goes on at once when the condition holds already; else tests it once a frame.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// Names a started routine, to stop it or wait for it. An empty one counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_Routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Safe from inside the routine itself, which then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> m_Routine;
};

/// Any one of the waits above.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    Wait(NextFrame = {}) {}
    Wait(EndOfFrame) : kind(Kind::EndOfFrame) {}
    Wait(Seconds time) : kind(Kind::Seconds), seconds(time.value) {}
    Wait(UnscaledSeconds time) : kind(Kind::UnscaledSeconds), seconds(time.value) {}
    Wait(const Until& until) : kind(Kind::Condition), condition(until.condition) {}
    Wait(RoutineHandle routine);
    Wait(std::shared_ptr<Operation> operation);

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

/// A routine that has been written down but not started: hand it to Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait; false when the routine has ended. For schedulers and wrappers.
    bool Step();
    /// What the last step ended on.
    const Wait& CurrentWait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

struct Routine::promise_type {
    struct Suspension {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspension await_transform(const Wait& next);
    Suspension await_transform(Routine&& routine);
    template <class Derived>
    Suspension await_transform(const std::shared_ptr<Derived>& operation) {
        return await_transform(Wait(std::shared_ptr<Operation>(operation)));
    }

    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
};

} // namespace plumette
