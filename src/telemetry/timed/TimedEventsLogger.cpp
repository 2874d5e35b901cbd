/*
 * Turns a timer into one line of text and appends it to a file in the persistent data folder.
 * LogEvent checks the switch and the file name, has FormatLine build the whole line, and passes it
 * on in a single append.
 */
#include "telemetry/timed/TimedEventsLogger.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/Veltolog.h"
#include "platform/device/Clock.h"
#include "platform/storage/Folders.h"
#include "telemetry/timed/TelemetryTimer.h"

namespace plumette {
namespace {

/// A field in double quotes, with its own quotes doubled, so that no name or parameter can break the line.
std::string Quoted(std::string_view field) {
    // The field a"b comes out as "a""b".
    return "\"" + Replace(field, "\"", "\"\"") + "\"";
}

} // namespace

// An existing extension is replaced, so "runs.txt" gives "runs.csv". An empty name stays empty,
// which makes LogEvent write nothing.
TimedEventsLogger::TimedEventsLogger(std::string_view fileName)
    : m_LogFileName(fileName.empty() ? std::string()
                                     : std::filesystem::path(fileName).replace_extension(".csv").string()) {}

std::filesystem::path TimedEventsLogger::LogFilePath() const {
    return Folders::PersistentData() / m_LogFileName;
}

std::string TimedEventsLogger::FormatLine(const TelemetryTimer& timer) {
    // Read once, so that the date and the time belong to the same instant even at midnight.
    const DateTime now = Clock::Now();
    return Join(std::vector{Quoted(now.ToString("yyyy/MM/dd")), Quoted(now.ToString("hh:mm:ss")),
                            Quoted(timer.EventName()), Quoted(FormatFloat(timer.AccumulatedTime())),
                            Quoted(timer.EventId()), Quoted(timer.ParametersString())},
                ",") +
           "\n";
}

void TimedEventsLogger::LogEvent(const TelemetryTimer& timer) {
    if (!m_IsEnabled || m_LogFileName.empty())
        return;
    // A failed write is logged and goes no further, so it does not disturb whoever ended the
    // timer.
    try {
        Files::Append(LogFilePath(), FormatLine(timer));
    } catch (const std::exception& failure) {
        Veltolog::LogException("TimedEventsLogger", failure);
    }
}

void TimedEventsLogger::DeleteLogFile() {
    if (Files::Exists(LogFilePath()))
        Files::Remove(LogFilePath());
}

} // namespace plumette
