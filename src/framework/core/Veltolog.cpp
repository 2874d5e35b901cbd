/*
 * Sends a log line to the program's log and then, if there are listeners, to them with its tags
 * split apart and the call stack. The functions without tags pass DEFAULT_TAG to their tagged
 * form, and the tagged forms differ only in the level they hand to Write.
 */
#include "framework/core/Veltolog.h"

#include "base/Text.h"

#include <execinfo.h>

namespace plumette::Veltolog {
namespace {

// Commas and semicolons become blanks, so one split is enough. Runs of separators leave blank
// pieces, which are dropped: "UI, Audio;;Net" gives UI, Audio and Net.
std::vector<std::string> ParseTags(std::string_view text) {
    std::vector<std::string> tags;
    for (const std::string& piece : Split(Replace(Replace(text, ",", " "), ";", " "), " ")) {
        if (!IsBlank(piece))
            tags.emplace_back(Trim(piece));
    }
    return tags;
}

} // namespace

// A comma follows each tag kept, the last included; blank tags are skipped.
std::string Serialize(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) {
        if (!IsBlank(tag))
            text += std::string(Trim(tag)) + ",";
    }
    return text;
}

bool Contains(const std::vector<std::string>& tags, const std::vector<std::string>& within) {
    return std::ranges::any_of(tags,
                               [&within](const std::string& tag) { return std::ranges::count(within, tag); });
}

std::string CallStack() {
    // Room for the innermost 32 frames; a deeper stack loses its outermost callers.
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The names come in one allocated block, so freeing the outer pointer frees them all. It is
    // null on failure, which gives an empty text.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::to_string(fmt::join(std::span(names.get(), count), "\n")) : "";
}

DistinctEvent<const std::vector<std::string>&, std::string_view, std::string_view>& VeltologLogger() {
    static DistinctEvent<const std::vector<std::string>&, std::string_view, std::string_view> listeners;
    return listeners;
}

void Write(LogLevel level, std::string_view tags, std::string_view message) {
    plumette::Log::Write(level, message);
    // Without listeners the tags are not split and no stack is taken. Listeners are not told the
    // level.
    if (!VeltologLogger().IsEmpty())
        VeltologLogger().Raise(ParseTags(tags), message, CallStack());
}

void Log(std::string_view message) {
    Log(DEFAULT_TAG, message);
}

void Log(std::string_view tags, std::string_view message) {
    Write(LogLevel::Message, tags, message);
}

void LogWarning(std::string_view message) {
    LogWarning(DEFAULT_TAG, message);
}

void LogWarning(std::string_view tags, std::string_view message) {
    Write(LogLevel::Warning, tags, message);
}

void LogError(std::string_view message) {
    LogError(DEFAULT_TAG, message);
}

void LogError(std::string_view tags, std::string_view message) {
    Write(LogLevel::Error, tags, message);
}

void LogException(std::string_view message) {
    LogException(DEFAULT_TAG, message);
}

void LogException(std::string_view tags, std::string_view message) {
    Write(LogLevel::Exception, tags, message);
}

void LogException(const std::exception& exception) {
    LogException(DEFAULT_TAG, exception);
}

void LogException(std::string_view tags, const std::exception& exception) {
    Write(LogLevel::Exception, tags, exception.what());
}

} // namespace plumette::Veltolog
