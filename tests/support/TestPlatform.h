#pragma once

#include "platform/Platform.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

#include <optional>

namespace plumette {

/// A headless platform with the shipped settings and all types registered, saving in a temporary folder.
/// Declare it before anything that saves when it is destroyed.
class TestPlatform {
public:
    /// `settings` is YAML, as in a file given to `--settings`.
    explicit TestPlatform(std::string_view settings = {});

    std::filesystem::path DataDir() const { return m_Folder / "data"; }
    const PlatformOptions& Options() const { return m_Options; }

    void Stop() { m_Platform.reset(); }
    /// Stops, if need be, and starts again on the same data folder.
    void Restart();

private:
    TempFolder m_Folder;
    PlatformOptions m_Options;
    std::optional<Platform> m_Platform;
};

} // namespace plumette
