#include "platform/storage/FolderLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plumette {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : m_File(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (m_File < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot save in " + folder.string());

    // Some network file systems have no locks at all, which is no reason to refuse to play.
    if (flock(m_File, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_File);
        throw FolderInUse(
            fmt::format("The game is already running with the saves in {}; close it first", folder.string()),
            folder);
    }
}

FolderLock::~FolderLock() {
    close(m_File);
}

} // namespace plumette
