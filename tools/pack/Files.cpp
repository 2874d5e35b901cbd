/*
 * Reads, writes and lists whole files and makes scratch folders that delete themselves, with
 * failures to open or write reported as exceptions that name the path.
 */
#include "pack/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plumette::pack {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void WriteFile(const fs::path& file, std::string_view contents) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed here so that an error such as a full disk is seen, rather than lost when the stream
    // closes.
    if (!(stream << contents << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path().lexically_relative(folder));
    }
    // The file system lists entries in no fixed order.
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
    std::string name = parent / "scratch-XXXXXX";
    // Replaces the X's in the string itself, so afterwards it holds the real name.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder in " + parent.string());
    m_Path = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, and the folder may have been renamed away by now.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

} // namespace plumette::pack
