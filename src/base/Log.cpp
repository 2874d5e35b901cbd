#include "base/Log.h"

#include <unistd.h>

#include <array>
#include <cerrno>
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

/// Writes all of `text` on standard error, or what of it the output takes. Output that is refused, such as
/// on a terminal that has closed, a full disk or a pipe that no one reads, is dropped: it must never end the
/// program, and the caller's errno is kept.
void WriteOut(std::string_view text) {
    const int callersError = errno;
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    errno = callersError;
}

void Print(LogLevel level, std::string_view text) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    WriteOut(fmt::format("{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), text));
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    std::scoped_lock lock(TheLog().mutex);
    if (TheLog().sink)
        TheLog().sink(level, text);
    else
        Print(level, text);
}

void PrintLine(std::string_view line) {
    std::scoped_lock lock(TheLog().mutex);
    WriteOut(fmt::format("{}\n", line));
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
