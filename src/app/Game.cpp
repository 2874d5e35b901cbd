#include "app/Game.h"

#include "app/RegisterAllTypes.h"
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <random>

namespace plumette {
namespace {

const PlatformOptions& RequireAssets(const PlatformOptions& options) {
    if (const auto folder = Resources::PackedFolder(); !std::filesystem::is_directory(folder))
        throw std::runtime_error(fmt::format("The game's assets are missing from {}", folder.string()));
    return options;
}

void SetIcon(Window& window) {
    // As large as task bars and window lists show it; the window system keeps a copy for the whole run.
    constexpr int kIconPixels = 128;
    const auto file = Resources::FindFile("art", "Brand/AppIcon", {".png"});
    if (const auto icon = file ? Image::Load(*file) : std::nullopt) {
        const int side = std::max(icon->Width(), icon->Height());
        window.SetIcon(side > kIconPixels ? icon->Resized(icon->Size() * kIconPixels / side) : *icon);
    }
}

} // namespace

Game::Game(GameOptions options) : m_Platform(RequireAssets(options.platform)), m_Window(options.window) {
    if (!options.window.offscreen)
        SetIcon(m_Window);
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    RegisterAllTypes();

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
