#pragma once

#include "base/Math.h"

#include <string>

struct SDL_Window;

namespace plumette {

class Image;

struct WindowSettings {
    std::string title;
    /// In pixels. A full-screen window takes the desktop's size instead.
    IVec2 size{1024, 768};
    bool fullscreen = false;
    /// Draws without a display, for tests and tools.
    bool offscreen = false;
};

/// The game's window and its graphics context. While none is open, all drawing is skipped.
///
/// Opening it fixes `Screen::Size()`; when it is resized, the screen is scaled and centred inside it.
class Window {
public:
    /// Throws `std::runtime_error`, with a line fit for the player, when there is no display or no OpenGL
    /// ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Shows the screen as it was last drawn.
    void Present();

    /// In the units of pointer events.
    IVec2 Size() const;
    /// From a pointer position (origin at the window's top left) to screen pixels (origin at the bottom
    /// left).
    Vec2 ToScreen(Vec2 windowPoint) const;

    void SetIcon(const Image& icon);
    void Minimize();
    /// Restores it and brings it to the front, where the desktop allows.
    void Raise();

private:
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_IsOffscreen;
};

} // namespace plumette
