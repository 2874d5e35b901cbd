/*
 * Stands in as the log's sink from construction to destruction, and then puts the previous sink
 * back. Each message passes through Receive, which sorts it by level and holds errors against the
 * expectations registered so far. One mutex guards the lists and texts, so messages may come from
 * any thread while the driver reads the results.
 */
#include "drive/LogWatch.h"

namespace plumette {

LogWatch::LogWatch(bool verbose)
    : m_IsVerbose(verbose), m_Previous(Log::SetSink(std::bind_front(&LogWatch::Receive, this))) {}

LogWatch::~LogWatch() {
    Log::SetSink(std::move(m_Previous));
}

void LogWatch::Expect(std::string text, bool isNeeded) {
    std::scoped_lock lock(m_Mutex);
    m_Expected.push_back({std::move(text), isNeeded});
}

std::string LogWatch::TakeErrors() {
    std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Errors, {});
}

std::optional<std::string> LogWatch::Unmet() const {
    std::scoped_lock lock(m_Mutex);
    const auto unmet = std::ranges::find_if(m_Expected, [](const auto& e) { return e.isNeeded && !e.isMet; });
    return unmet == m_Expected.end() ? std::nullopt : std::optional(unmet->text);
}

std::string LogWatch::Warnings() const {
    std::scoped_lock lock(m_Mutex);
    return m_Warnings;
}

void LogWatch::Receive(LogLevel level, std::string_view text) {
    std::scoped_lock lock(m_Mutex);
    if (m_IsVerbose)
        fmt::print("{}{}\n", level == LogLevel::Warning ? "warning: " : "", text);
    if (level >= LogLevel::Warning)
        m_Warnings += fmt::format("{}\n", text);
    if (level < LogLevel::Error)
        return;
    bool isExpected = false;
    // Goes through the whole list without stopping at a match, since one error may meet several
    // expectations.
    for (Expectation& expectation : m_Expected) {
        if (text.find(expectation.text) != std::string_view::npos)
            isExpected = expectation.isMet = true;
    }
    if (!isExpected)
        m_Errors += fmt::format("\n  {}", text);
}

} // namespace plumette
