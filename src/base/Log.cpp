#include "base/Log.h"

#include <array>
#include <mutex>
#include <utility>

namespace plumette::Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    Sink sink;
};

// Never destroyed, so that other objects can still log while the program ends.
State& TheLog() {
    static auto* state = new State;
    return *state;
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    std::scoped_lock lock(TheLog().mutex);
    if (TheLog().sink)
        TheLog().sink(level, text);
    else
        fmt::print(stderr, "{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), text);
}

Sink SetSink(Sink sink) {
    std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().sink, std::move(sink));
}

} // namespace plumette::Log
