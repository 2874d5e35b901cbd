#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace plumette::services {

/// Folders laid over one another; the first that has a file wins. No path leads out of them.
struct ServedFolders {
    std::optional<std::string> Read(const std::filesystem::path& relative) const;
    /// The names, without extensions, of the files in a subfolder.
    std::set<std::string> Stems(const std::filesystem::path& relative) const;

    std::vector<std::filesystem::path> roots;
};

} // namespace plumette::services
