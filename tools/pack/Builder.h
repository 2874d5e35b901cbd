#pragma once

#include "pack/Files.h"

#include <functional>

namespace plumette::pack {

/// One step of the asset build.
struct Task {
    /// What progress lines and errors call it.
    std::string Label;
    /// Everything that decides the outputs and their names. Equal recipes must give equal outputs.
    std::string Recipe;
    /// Writes the outputs below the given empty folder, which stands for the root of the built assets.
    std::function<void(const fs::path&)> Make;
    /// False for work that is quicker to do again than to keep.
    bool Cached = true;
};

/// A task that only writes one file.
Task WriteTask(const fs::path& file, const std::string& contents);

struct BuildOptions {
    fs::path Output;
    fs::path Cache;
    unsigned Jobs = 1;
};

/// Brings the output folder up to date with `tasks` and removes whatever else it holds. A task that
/// fails is reported and does not stop the others. Returns how many failed.
int Build(const std::vector<Task>& tasks, const BuildOptions& options);

} // namespace plumette::pack
