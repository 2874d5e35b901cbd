#include "base/Log.h"

#include <array>
#include <mutex>
#include <string>
#include <unordered_set>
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

void Print(LogLevel level, std::string_view text) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    fmt::print(stderr, "{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), text);
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    std::scoped_lock lock(TheLog().mutex);
    if (TheLog().sink)
        TheLog().sink(level, text);
    else
        Print(level, text);
}

Sink SetSink(Sink sink) {
    std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().sink, std::move(sink));
}

Sink QuietSink() {
    // A sink runs under the log's lock, so the set needs none of its own.
    return [said = std::unordered_set<std::string>{}](LogLevel level, std::string_view text) mutable {
        const bool repeatable = level == LogLevel::Warning || level == LogLevel::Error;
        if (level == LogLevel::Message || (repeatable && !said.emplace(text).second))
            return;
        Print(level, text);
    };
}

} // namespace plumette::Log
