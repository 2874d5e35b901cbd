#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace plumette {

enum class LogLevel { Message, Warning, Error, Exception };

/// The program's log. Safe to write to from any thread. Writing a line never fails: one that standard error
/// refuses is dropped.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);

/// Writes `line` on standard error as it stands, whatever the sink: what the program says before its log or
/// in its place, such as why it refuses its command line. As with the log's own lines, one that cannot be
/// written is dropped.
void PrintLine(std::string_view line);

/// Sends every line to `sink` and returns the sink it replaces. An empty sink means standard error.
Sink SetSink(Sink sink);

/// What a terminal shows by default: warnings, errors and exceptions, but each distinct warning or error only
/// once, so that a fault met again and again, such as a time server that an offline device cannot find, does
/// not bury the rest. `--verbose` shows every line.
Sink QuietSink();

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Message, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace plumette
