#pragma once

#include "base/Ref.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace plumette {

class FolderLock;

/// How to start the platform.
struct PlatformOptions {
    /// The built assets, which hold the shipped settings; empty for those beside the program.
    std::filesystem::path assetDir;
    /// Empty for the user's XDG data folder.
    std::filesystem::path dataDir;
    /// Replaces some of the shipped settings; may be empty.
    std::filesystem::path settingsFile;
    /// A camera device or a video file; empty for the machine's first camera.
    std::string cameraSource;
    /// For tests and the driver: no browser opens, nothing is written outside the data folder, only loopback
    /// addresses are reached, the device reads as offline until told otherwise, and the clock follows frames.
    bool headless = false;
    /// The desktop's programs that the game starts, such as the opener of links and the browser it starts,
    /// may write on the terminal; otherwise what they say is dropped.
    bool verbose = false;
};

/// Everything outside the engine that the game stands on: folders, preferences, clock, device, network and
/// plugins. They work for as long as this object lives; there is one at a time.
class Platform : public Tracked {
public:
    /// Throws a one-line explanation when the data folder is taken or unwritable, or a settings file is bad.
    explicit Platform(PlatformOptions options);
    /// Drops unfinished requests and undelivered answers, and writes the preferences.
    ~Platform() override;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static bool IsRunning();
    /// With absolute paths. Throws when the platform is not running.
    static const PlatformOptions& Options();

    /// Calls `step` at the start of each later frame until it answers true.
    static void Poll(std::function<bool()> step);
    static void NextFrame(std::function<void()> action);

private:
    void Start();
    void Stop();
    void BeginFrame();
    void EndFrame();

    PlatformOptions m_Options;
    std::unique_ptr<FolderLock> m_Lock;
};

} // namespace plumette
