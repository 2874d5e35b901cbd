#pragma once

#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "platform/Platform.h"

#include <cstdint>
#include <future>
#include <optional>

namespace plumette {

inline constexpr std::string_view kFirstScene = "Initialization";

struct GameOptions {
    WindowSettings window;
    PlatformOptions platform;
    /// Without one, each launch differs.
    std::optional<std::uint32_t> seed;
    /// Empty for none.
    std::string scene{kFirstScene};
};

/// One launch of the game, the same for the player, the driver and the tests. Its first scene loads in
/// the first frame.
class Game {
public:
    /// Throws a one-line explanation when the game cannot start.
    explicit Game(GameOptions options);
    /// Tells the components that the game quits, then destroys them.
    ~Game();

    Window& GetWindow() { return m_Window; }

private:
    Platform m_Platform;
    /// Decoded while the window opens.
    std::future<std::optional<Image>> m_Icon;
    /// The crypto library readied, as the first scene's loading hashes what it reads back.
    std::future<void> m_Hashes;
    Window m_Window;
};

} // namespace plumette
