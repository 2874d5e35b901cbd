#pragma once

// What every fuzzer that touches files shares: it works in a fresh folder below the temporary one, and any
// step of Files outside that folder, bar reading, stops the run as a finding. The log is silenced.

#include "base/Files.h"
#include "base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace plumette::fuzz {

inline bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto inner = std::filesystem::absolute(path).lexically_normal().lexically_relative(folder);
    return !inner.empty() && *inner.begin() != ".." && inner.is_relative();
}

/// The folder, made on the first call, which also sets up the rest.
inline const std::filesystem::path& Sandbox() {
    static const std::filesystem::path folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
        if (!mkdtemp(name.data()))
            std::abort();
        const std::filesystem::path made = std::filesystem::canonical(name);
        std::filesystem::current_path(made);
        Files::SetFaultHook([made](Files::Step step, const std::filesystem::path& path) {
            if (step != Files::Step::Read && !Inside(path, made))
                std::abort();
            return false;
        });
        Log::SetSink([](LogLevel, std::string_view) {});
        std::atexit([] { std::filesystem::remove_all(Sandbox()); });
        return made;
    }();
    return folder;
}

/// Empties the folder for the next input.
inline void ClearSandbox() {
    for (const auto& entry : std::filesystem::directory_iterator(Sandbox()))
        std::filesystem::remove_all(entry.path());
}

} // namespace plumette::fuzz
