/*
 * Works out where the game reads and writes. The game's own folders are fixed names under the data
 * folder from the platform options, while Pictures and DefaultData follow the XDG variables and
 * fall back on HOME. These functions only build paths; none creates a folder.
 */
#include "platform/storage/Folders.h"

#include "platform/Platform.h"

#include <cstdlib>
#include <fstream>

namespace plumette::Folders {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

/// The desktop lists its folders in lines like `XDG_PICTURES_DIR="$HOME/Images"`.
fs::path DesktopPictures(const fs::path& home) {
    constexpr std::string_view kLineStart = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";

    const fs::path config = FromEnvironment("XDG_CONFIG_HOME");
    std::ifstream list((config.empty() ? home / ".config" : config) / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(kLineStart))
            continue;
        // For the line above, the value starts at 18 and the last quote is at 30, so 12 characters
        // remain: `$HOME/Images`. Without a closing quote the count wraps around to npos and the
        // rest of the line is taken.
        const std::string folder = line.substr(kLineStart.size(), line.rfind('"') - kLineStart.size());
        // The slash goes with the prefix: joining home with "/Images" would drop home.
        if (folder.starts_with(kHome))
            return home / folder.substr(kHome.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return home / "Pictures";
}

} // namespace

fs::path Data() {
    return Platform::Options().dataDir;
}

fs::path PersistentData() {
    return Data() / "persistent";
}

fs::path InternalFiles() {
    return Data() / "files";
}

fs::path ExternalFiles() {
    return PersistentData();
}

fs::path SharedStorage() {
    return Data() / "storage";
}

fs::path Cache() {
    return Data() / "cache";
}

fs::path StreamingAssets() {
    return Platform::Options().assetDir;
}

fs::path Pictures() {
    // Tested first, so a headless run never depends on the user's environment.
    if (Platform::Options().headless)
        return SharedStorage() / "Pictures";
    const fs::path home = FromEnvironment("HOME");
    return home.empty() ? home : DesktopPictures(home);
}

fs::path DefaultData() {
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / "plumette";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty())
        return home / ".local/share/plumette";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir");
}

std::optional<fs::path> Resolve(const fs::path& folder, const fs::path& path) {
    const fs::path resolved = (folder / path).lexically_normal();
    const fs::path inner = resolved.lexically_relative(folder.lexically_normal());
    // The test is on the text alone, so the path need not exist. From /data, "a/../b" gives
    // /data/b, whereas "../x" gives /x, whose relative form starts with ".." and is refused. The
    // folder itself passes as ".".
    if (inner.empty() || *inner.begin() == "..")
        return std::nullopt;
    return resolved;
}

} // namespace plumette::Folders
