#pragma once

#include "platform/storage/Preferences.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace plumette {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

/// A table of preferences on disk, with a spare copy beside it, written on a thread of its own.
class PreferenceFile {
public:
    /// Each copy holds a checksum of its preferences under this name, which no preference may take. A copy
    /// written without one, by an older release, is read as it always was.
    static constexpr const char* kChecksumMember = "~checksum";

    explicit PreferenceFile(std::filesystem::path path);
    /// Finishes the write that was last asked for.
    ~PreferenceFile();

    /// A damaged file is set aside and the spare copy takes its place; a damaged spare is set aside and
    /// written again. Either says so in the log. A copy whose checksum fails is damaged even when it reads:
    /// it is used only when no other copy is left, and is never written over one that passes.
    PreferenceTable Read();
    /// Replaces any table that is still waiting to be written.
    void BeginWrite(PreferenceTable table);
    void WaitUntilWritten();
    /// Ready when nothing is left to write, with how the last table's write ended.
    std::future<PreferencesWrite> WhenWritten();
    /// Whether the last write failed. Asking clears the mark.
    bool TakeFailure() { return m_Failed.exchange(false); }

private:
    /// A table to write, to both copies or, when one is mended from the other, to that one alone.
    struct Pending {
        PreferenceTable table;
        bool file = true, spare = true;
    };

    void TellWatchers();
    void WriteUntilStopped(std::stop_token stop);
    void Write(const Pending& pending);

    std::filesystem::path m_Path;
    std::filesystem::path m_SparePath;
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::optional<Pending> m_Waiting;
    std::vector<std::promise<PreferencesWrite>> m_Watchers;
    bool m_Writing = false;
    /// Why the last write failed; empty when it did not.
    std::string m_Failure;
    std::atomic<bool> m_Failed = false;
    std::jthread m_Writer;
};

} // namespace plumette
