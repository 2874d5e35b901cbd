#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plumette::pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Writes the file, making its folder first.
void WriteFile(const fs::path& file, std::string_view contents);

/// Every file below `folder` that is not hidden, relative to it and in name order.
std::vector<fs::path> FilesBelow(const fs::path& folder);

/// `path` with `suffix` added to its name. Unlike replace_extension, it leaves dots in the name alone.
inline fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

/// A new folder inside `parent`, removed with its contents when this goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

} // namespace plumette::pack
