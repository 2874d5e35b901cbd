#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace plumette {

/// A new, empty folder that is removed with everything in it when this goes out of scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "plumette-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Could not make " + pattern);
        m_Path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace plumette
