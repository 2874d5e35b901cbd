#pragma once

#include "base/Ref.h"

#include <filesystem>
#include <string>

namespace plumette {

class TelemetryTimer;

/// Appends each finished timer as a line of a CSV file in the persistent data folder:
/// "date","time","name","seconds","event id","parameters". The time is on the 12-hour clock without a marker.
class TimedEventsLogger : public Tracked {
public:
    /// The file is named `fileName` with the extension ".csv".
    explicit TimedEventsLogger(std::string_view fileName);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }
    std::filesystem::path LogFilePath() const;

    void LogEvent(const TelemetryTimer& timer);
    void DeleteLogFile();

    /// The line of a timer ended at the current local time, with its line end.
    static std::string FormatLine(const TelemetryTimer& timer);

private:
    bool m_IsEnabled = true;
    std::string m_LogFileName;
};

} // namespace plumette
