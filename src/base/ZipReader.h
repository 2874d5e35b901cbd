#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct zip;
struct zip_file;

namespace plumette {

/// Reads a zip archive entry by entry. A missing or damaged one throws.
class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& archive);

    /// Moves on to the next entry and gives its name, which ends in "/" for a folder.
    std::optional<std::string> NextEntry();
    /// The next bytes of the current entry; none at its end.
    std::string Read(std::size_t atMost);

private:
    [[noreturn]] void Fail(const char* problem) const;

    std::filesystem::path m_Path;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::unique_ptr<zip_file, int (*)(zip_file*)> m_Entry;
    int m_NextIndex = 0;
};

} // namespace plumette
