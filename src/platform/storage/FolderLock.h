#pragma once

#include <filesystem>
#include <stdexcept>

namespace plumette {

/// Another game holds the folder.
struct FolderInUse : std::runtime_error {
    FolderInUse(const std::string& message, std::filesystem::path folder)
        : std::runtime_error(message), folder(std::move(folder)) {}
    std::filesystem::path folder;
};

/// Keeps other games out of a data folder. The system lets go of it even when the process is killed.
class FolderLock {
public:
    /// Throws `FolderInUse` when another game holds the folder, and another error when it cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_File;
};

} // namespace plumette
