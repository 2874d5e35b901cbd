#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace plumette {

enum class LogLevel { Message, Warning, Error, Exception };

/// The program's log. Safe to write to from any thread. Writing a line never fails, and never waits for
/// standard error: the line goes out on a thread of the log's own, and one that standard error refuses, or
/// that finds too many lines still waiting to go, is dropped.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);

/// Writes `line` on standard error as it stands, whatever the sink: what the program says before its log or
/// in its place, such as why it refuses its command line. As with the log's own lines, one that cannot be
/// written is dropped.
void PrintLine(std::string_view line);

/// Waits until the lines written so far have gone out, or were dropped; it gives up once standard error has
/// had no room for a tenth of a second, as a pipe that no one reads has none, and after two seconds in all.
/// The program does this as it ends; a test that reads what was written does it first.
void Flush();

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
