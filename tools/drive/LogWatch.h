#pragma once

#include "base/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plumette {

/// Takes over the log for as long as it lives, and keeps the errors that nobody expected.
class LogWatch {
public:
    /// Messages and warnings are printed only when `verbose`.
    explicit LogWatch(bool verbose);
    ~LogWatch();

    /// Errors that contain `text` are no failure; an unmet expectation that `isNeeded` is.
    void Expect(std::string text, bool isNeeded = true);
    /// The unexpected errors since the last call, one to a line; empty when there were none.
    std::string TakeErrors();
    /// An expected error that has not come.
    std::optional<std::string> Unmet() const;
    /// Every warning and error so far, expected or not, one to a line.
    std::string Warnings() const;

private:
    struct Expectation {
        std::string text;
        bool isNeeded = true;
        bool isMet = false;
    };

    void Receive(LogLevel level, std::string_view text);

    bool m_IsVerbose;
    mutable std::mutex m_Mutex;
    std::vector<Expectation> m_Expected;
    std::string m_Errors;
    std::string m_Warnings;
    Log::Sink m_Previous;
};

} // namespace plumette
