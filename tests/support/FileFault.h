#pragma once

#include "base/Files.h"

namespace plumette {

/// While it lives, the Nth step of any file operation (counted from 0) fails.
///
///     for (int n = 0;; ++n) { FileFault fault(n); ...save, check...; if (!fault.Struck()) break; }
class FileFault {
public:
    /// With `andAllLater` nothing reaches the disk from that step on, as if the process had been killed.
    explicit FileFault(int step, bool andAllLater = false) : m_Failing(step) {
        Files::SetFaultHook([this, andAllLater](Files::Step, const std::filesystem::path&) {
            const int current = m_Steps++;
            return andAllLater ? current >= m_Failing : current == m_Failing;
        });
    }
    FileFault(const FileFault&) = delete;
    ~FileFault() { Files::SetFaultHook({}); }

    bool Struck() const { return m_Steps > m_Failing; }

private:
    int m_Failing;
    int m_Steps = 0;
};

} // namespace plumette
