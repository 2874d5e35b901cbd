#pragma once

#include "base/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;

namespace plumette {

class Image;
struct PixelBox;
class ScreenPresenter;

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
/// The screen has the size of its drawable area, from the opening on, and follows it when it is resized: the
/// game lays itself out again, as it does at launch, and draws at the window's own pixels.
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
    /// The same, when only `changed` has been drawn on since it was last shown, which then may be all
    /// that is copied.
    void Present(std::span<const PixelBox> changed);

    /// Whether another program has destroyed the window, which then cannot be shown again.
    bool IsGone() const;

    /// In the units of pointer events.
    IVec2 Size() const;
    /// From a pointer position (origin at the window's top left) to screen pixels (origin at the bottom
    /// left).
    Vec2 ToScreen(Vec2 windowPoint) const;

    void SetIcon(const Image& icon);
    void SetTitle(const std::string& title);
    /// Gives the desktop back. A full-screen window becomes a window first, as a minimised full-screen
    /// window leaves the screen black on some desktops; it becomes full-screen again once restored.
    void Minimize();
    bool IsMinimized() const;
    /// Where no window manager runs, nothing minimises a window, and hiding it is the only way to give the
    /// desktop back.
    void Hide();
    /// Shows it again, restored, as it was before it was minimised or hidden, and brings it to the front,
    /// where the desktop allows.
    void Raise();
    /// The desktop restored it.
    void OnRestored();

    /// The smallest that the desktop lets the player make it, and where no window manager keeps to it, the
    /// window itself. Every screen lays out from 4:3 to 21:9 at any size, as the world scales to the height;
    /// at 480 pixels high the smallest texts, in the parents' area, are about 8 pixels high.
    static constexpr IVec2 kSmallestSize{640, 480};

    /// Gives the screen the size that the window's drawable area has now; call it when that changed.
    void FollowSize();
    /// As the player does, by dragging its border; the size is kept to at least `kSmallestSize`.
    void Resize(IVec2 size);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Fits the window, with its frame, into the desktop beside its panels once a window manager has framed
    /// it, if it was opened as a window or has left full screen since; call it after the window's events.
    void FitOnceFramed();

private:
    struct FrontCopy;
    class XErrors;

    void Close();
    /// Shows the whole screen through the front copy, which lets a back buffer of another size than the
    /// window take the window's.
    void PresentWhole(IVec2 drawable);
    /// Draws the whole screen into a back buffer of `area`, fitted to it.
    void CopyWhole(IVec2 area);
    /// Keeps a window, with its frame as far as it is known, inside the desktop beside its panels.
    void FitWorkArea();
    /// Where no window manager runs, makes the window cover the screen by itself.
    void CoverScreen();
    /// Draws the screen over `place` of the window's back buffer, or only its boxes `within`, which are
    /// given only where the screen fills the window unscaled.
    void Copy(const PixelBox& place, std::span<const PixelBox> within);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_IsOffscreen;
    /// Whether it left full screen to be minimised, and goes back once restored.
    bool m_ReturnsToFullscreen = false;
    std::unique_ptr<XErrors> m_XErrors;
    /// Set where the window system can show a part of the back buffer, which then is swapped only to follow
    /// the window's size.
    std::unique_ptr<FrontCopy> m_FrontCopy;
    /// The back buffer's, once a drawing since the last swap has shown it.
    std::optional<IVec2> m_BackBufferSize;
    std::unique_ptr<ScreenPresenter> m_Presenter;
    /// Whether the back buffer holds all that was last shown, so that only what changed is copied into it.
    bool m_BackBufferIsCurrent = false;
    /// Since the last frame shown.
    bool m_HasResized = false;
    IVec2 m_SmallestSize = kSmallestSize;
    struct Place {
        IVec2 corner, size;
    };
    /// Whether it is still to be fitted to the work area, which waits until the window manager has framed it:
    /// a window manager tells the frame only once the window is shown, or out of full screen, once it has
    /// put it back, a moment after SDL says that the window left.
    bool m_FitsOnceFramed = false;
    /// Where the window went full-screen from, where no window manager keeps that.
    std::optional<Place> m_WindowedPlace;
    /// The size below the smallest that the window last went back from.
    IVec2 m_TooSmall{0};
};

} // namespace plumette
