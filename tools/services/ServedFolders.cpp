/*
 * Looks up files by relative path in a list of root folders, and refuses a path whose text could
 * lead out of them.
 */
#include "services/ServedFolders.h"

#include "base/Files.h"

#include <algorithm>

namespace plumette::services {
namespace {

namespace fs = std::filesystem;

// An absolute path would replace the root that it is joined to, and a NUL would end the name early
// in system calls. Only a whole ".." component counts, so "a..b" passes.
bool StaysInside(const fs::path& relative) {
    return relative.is_relative() && relative.native().find('\0') == std::string::npos &&
           std::count(relative.begin(), relative.end(), "..") == 0;
}

} // namespace

std::optional<std::string> ServedFolders::Read(const fs::path& relative) const {
    for (const fs::path& root : roots) {
        if (StaysInside(relative) && Files::Exists(root / relative))
            return Files::Read(root / relative);
    }
    return std::nullopt;
}

std::set<std::string> ServedFolders::Stems(const fs::path& relative) const {
    std::set<std::string> stems;
    if (!StaysInside(relative))
        return stems;
    for (const fs::path& root : roots) {
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty listing instead of a
        // throw.
        for (const auto& entry : fs::directory_iterator(root / relative, missing))
            stems.insert(entry.path().stem());
    }
    return stems;
}

} // namespace plumette::services
