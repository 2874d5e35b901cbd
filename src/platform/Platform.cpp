#include "platform/Platform.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/PerRun.h"
#include "platform/PlatformSettings.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"

#include <malloc.h>

namespace plumette {
namespace {

namespace fs = std::filesystem;

Platform* s_Running = nullptr;

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void ResetServices() {
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

struct Polled {
    std::vector<std::function<bool()>> steps;
};

/// A step that throws is over, so that one bad answer cannot hold up the others.
bool RunStep(const std::function<bool()>& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
        return true;
    }
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "Cannot save in " + folder.string());
}

} // namespace

void AtPlatformStop(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void EndRunWithoutPlatform() {
    if (s_Running)
        throw std::logic_error("The platform is running");
    ResetServices();
}

Platform::Platform(PlatformOptions options) : m_Options(std::move(options)) {
    if (s_Running)
        throw std::logic_error("The platform is already running");
    m_Options.assetDir =
        m_Options.assetDir.empty() ? Resources::PackedFolder() : fs::absolute(m_Options.assetDir);
    m_Options.dataDir = m_Options.dataDir.empty() ? Folders::DefaultData() : fs::absolute(m_Options.dataDir);

    // Pictures are decoded on short-lived threads. Each thread that allocates while others do got an
    // allocator arena of its own, which holds on to what it freed, so that the process grew with every
    // design played. One arena serves them all.
    mallopt(M_ARENA_MAX, 1);

    ResetServices();
    s_Running = this;
    try {
        Start();
    } catch (...) {
        Stop();
        throw;
    }
}

Platform::~Platform() {
    Preferences::Flush();
    Stop();
}

void Platform::Start() {
    const fs::path settings = m_Options.assetDir / "platform";
    PlatformSettings::Load(
        settings / "settings.yaml",
        {m_Options.headless ? settings / "headless.yaml" : fs::path(), m_Options.settingsFile});
    CreateFolder(Folders::Data());
    m_Lock = std::make_unique<FolderLock>(Folders::Data());
    for (const fs::path& folder :
         {Folders::PersistentData(), Folders::InternalFiles(), Folders::SharedStorage(), Folders::Cache()})
        CreateFolder(folder);

    // These read their files on first use, and a failure should stop the start rather than a frame.
    DeviceInfo::Facts();
    Preferences::Save();

    if (m_Options.headless)
        Clock::FollowFrames();
    World::AddSystem(Phase::Input, {this, &Platform::BeginFrame});
    World::AddSystem(Phase::Audio, {this, &Platform::EndFrame});
    World::Suspended().Add(this, &Preferences::Flush);
}

void Platform::Stop() {
    ResetServices();
    s_Running = nullptr;
}

bool Platform::IsRunning() {
    return s_Running != nullptr;
}

const PlatformOptions& Platform::Options() {
    if (!s_Running)
        throw std::logic_error("The platform is not running");
    return s_Running->m_Options;
}

void Platform::Poll(std::function<bool()> step) {
    PerRun<Polled>().steps.push_back(std::move(step));
}

void Platform::NextFrame(std::function<void()> action) {
    Poll([action = std::move(action)] {
        action();
        return true;
    });
}

void Platform::BeginFrame() {
    auto& steps = PerRun<Polled>().steps;
    auto due = std::exchange(steps, {});
    std::erase_if(due, RunStep);
    steps.insert(steps.begin(), std::move_iterator(due.begin()), std::move_iterator(due.end()));
}

void Platform::EndFrame() {
    Preferences::Update(Time::UnscaledDelta());
}

} // namespace plumette
