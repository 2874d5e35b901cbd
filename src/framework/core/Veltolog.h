#pragma once

#include "base/Event.h"
#include "base/Format.h"
#include "base/Log.h"
#include "framework/core/DistinctEvent.h"

/// The modules' logger. Every line goes to the program's log; the tags, which name the module and are
/// separated by blanks, commas or semicolons, reach only the listeners. Formats take "{0}" placeholders.
namespace plumette::Veltolog {

constexpr std::string_view DEFAULT_TAG = "DEFAULT";

// Stored preferences kept free for a console that filters by tag; the logger itself filters nothing.
constexpr std::string_view ALL_TAGS_KEY = "VELTOLOG_ALL_TAGS";
constexpr std::string_view DISABLED_TAGS_KEY = "VELTOLOG_DISABLED_TAGS";
constexpr std::string_view DISPLAY_TAGS_KEY = "VELTOLOG_DISPLAY_TAGS";
constexpr std::string_view DISPLAY_TIME_KEY = "VELTOLOG_DISPLAY_TIME";

// The tag lists of that console: "A,B," for A and B, and whether any tag of one list is in the other.
std::string Serialize(const std::vector<std::string>& tags);
bool Contains(const std::vector<std::string>& tags, const std::vector<std::string>& within);

/// Listeners get the tags, the message and the call stack as text. Each is held once.
DistinctEvent<const std::vector<std::string>&, std::string_view, std::string_view>& VeltologLogger();

void Write(LogLevel level, std::string_view tags, std::string_view message);
/// The calls that led here, one a line.
std::string CallStack();

void Log(std::string_view message);
void Log(std::string_view tags, std::string_view message);
void LogWarning(std::string_view message);
void LogWarning(std::string_view tags, std::string_view message);
void LogError(std::string_view message);
void LogError(std::string_view tags, std::string_view message);
void LogException(std::string_view message);
void LogException(std::string_view tags, std::string_view message);
void LogException(const std::exception& exception);
void LogException(std::string_view tags, const std::exception& exception);

template <class... Args>
void LogFormat(std::string_view tags, std::string_view format, const Args&... arguments) {
    Write(LogLevel::Message, tags, FormatText(format, arguments...));
}

template <class... Args>
void LogWarningFormat(std::string_view tags, std::string_view format, const Args&... arguments) {
    Write(LogLevel::Warning, tags, FormatText(format, arguments...));
}

template <class... Args>
void LogErrorFormat(std::string_view tags, std::string_view format, const Args&... arguments) {
    Write(LogLevel::Error, tags, FormatText(format, arguments...));
}

template <class... Args>
void LogExceptionFormat(std::string_view tags, std::string_view format, const Args&... arguments) {
    Write(LogLevel::Exception, tags, FormatText(format, arguments...));
}

} // namespace plumette::Veltolog
