#pragma once

#include "framework/core/Veltolog.h"

namespace plumette {

/// The log lines of cloud saving, which share a tag and a prefix.
namespace CloudLog {

inline constexpr std::string_view VELTOLOG_TAG = "CloudSaving";

template <class... Args>
void Write(LogLevel level, std::string_view format, const Args&... arguments) {
    Veltolog::Write(level, VELTOLOG_TAG, "-CloudSaving- " + FormatText(format, arguments...));
}

template <class... Args>
void Message(std::string_view format, const Args&... arguments) {
    Write(LogLevel::Message, format, arguments...);
}

} // namespace CloudLog

/// The verbose lines, for debugging.
struct CloudSavingLogger {
    template <class... Args>
    void Log(std::string_view format, const Args&... arguments) const {
        if (DisplayLogs)
            Veltolog::LogFormat(CloudLog::VELTOLOG_TAG, format, arguments...);
    }

    bool DisplayLogs = false;
};

} // namespace plumette
