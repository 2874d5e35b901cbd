#pragma once

#include <filesystem>

namespace plumette {

/// Keeps other games out of a data folder. The system lets go of it even when the process is killed.
class FolderLock {
public:
    /// Throws when the folder is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_File;
};

} // namespace plumette
