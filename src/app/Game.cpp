#include "app/Game.h"

#include "app/RegisterAllTypes.h"
#include "base/Crypto.h"
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/startup/InitializationScreen.h"

#include <random>

namespace plumette {
namespace {

/// Before anything of the game is made: a world afresh, and the assets that it needs.
const PlatformOptions& Begin(const PlatformOptions& options) {
    World::Begin();
    Scenes::BeginGame();
    if (const auto folder = Resources::PackedFolder(); !std::filesystem::is_directory(folder))
        throw std::runtime_error(fmt::format("The game's assets are missing from {}", folder.string()));
    return options;
}

std::future<std::optional<Image>> DecodeIcon(const WindowSettings& window) {
    const auto file = window.offscreen ? std::nullopt : Resources::FindFile("art", "Brand/AppIcon", {".png"});
    if (!file)
        return {};
    return std::async(std::launch::async, [file = *file]() -> std::optional<Image> {
        // As large as task bars and window lists show it; the window system keeps a copy for the whole run.
        constexpr int kIconPixels = 128;
        auto icon = Image::Load(file);
        if (!icon)
            return icon;
        const int side = std::max(icon->Width(), icon->Height());
        return side > kIconPixels ? icon->Resized(icon->Size() * kIconPixels / side) : std::move(*icon);
    });
}

/// Before the window opens, which takes a while: starts to decode the pictures of the start-up screen,
/// which the first frame shows, so that they are ready by then. The art's scale follows the screen's
/// height, which only a window of a given size knows in advance.
const WindowSettings& PrepareFirstFrame(const GameOptions& options) {
    RegisterAllTypes();
    if (options.scene != kFirstScene || options.window.fullscreen)
        return options.window;
    Screen::SetSize(options.window.size);
    try {
        if (const auto screen =
                FrameworkSettings::GetOrDefault<InitializationSettings>()->GetInitializationScreen())
            screen->PreloadPictures();
    } catch (const std::exception&) {
        // The first frame meets the fault again, and reports it where it always has.
    }
    return options.window;
}

} // namespace

Game::Game(GameOptions options)
    : m_Platform(Begin(options.platform)), m_Icon(DecodeIcon(options.window)),
      m_Hashes(std::async(std::launch::async, PrepareHashes)), m_Window(PrepareFirstFrame(options)) {
    // Readied while the window opened; the thread is joined here, so that no way out of the game leaves it
    // behind.
    m_Hashes.get();
    if (const auto icon = m_Icon.valid() ? m_Icon.get() : std::nullopt)
        m_Window.SetIcon(*icon);
    Random::Seed(options.seed ? *options.seed : std::random_device{}());

    if (options.scene.empty())
        return;
    if (!Scenes::Exists(options.scene))
        throw std::runtime_error(
            fmt::format("The scene \"{}\" is missing from the game's assets", options.scene));
    Scenes::Load(options.scene);
}

Game::~Game() {
    World::NotifyQuit();
    World::Shutdown();
}

} // namespace plumette
