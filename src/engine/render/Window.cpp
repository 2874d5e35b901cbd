#include "engine/render/Window.h"

#include "base/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/ScreenPresenter.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <signal.h>

#include <atomic>
#include <utility>

// Last: they define names such as `None` and `Status` as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace plumette {
namespace {

/// Where the screen lies in an area of the given size.
Rect FitScreen(IVec2 area) {
    const Vec2 screen(Screen::Size());
    const Vec2 size = glm::round(screen * std::min(area.x / screen.x, area.y / screen.y));
    const Vec2 corner = glm::floor((Vec2(area) - size) / 2.0f);
    return Rect::FromMinMax(corner, corner + size);
}

bool LacksDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The GL driver does not free all it has when it is unloaded, which the leak checker then reports with
/// no names to tell them from ours. Under the sanitizers the libraries that are loaded once a context
/// exists stay loaded to the end, so their allocations count as reachable.
void KeepDriverLoadedForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

/// A terminal that closes sends the programs it started SIGHUP, which ends one at once unless it is caught.
/// Where SIGTERM closes the game as the desktop closes it, which SDL sees to, SIGHUP is taken for SIGTERM.
void EndAtHangUpAsAtTerminate(int) {
    raise(SIGTERM);
}

bool IsCaught(int signal) {
    struct sigaction action {};
    return sigaction(signal, nullptr, &action) == 0 &&
           ((action.sa_flags & SA_SIGINFO) || (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN));
}

void CatchHangUp() {
    // One that is ignored, as nohup leaves it, stays ignored.
    struct sigaction hangUp {};
    if (!IsCaught(SIGTERM) || sigaction(SIGHUP, nullptr, &hangUp) != 0 || (hangUp.sa_flags & SA_SIGINFO) ||
        hangUp.sa_handler != SIG_DFL)
        return;
    struct sigaction forward {};
    forward.sa_handler = &EndAtHangUpAsAtTerminate;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &forward, nullptr);
}

void ReleaseHangUp() {
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || (hangUp.sa_flags & SA_SIGINFO) ||
        hangUp.sa_handler != &EndAtHangUpAsAtTerminate)
        return;
    hangUp.sa_handler = SIG_DFL;
    sigaction(SIGHUP, &hangUp, nullptr);
}

} // namespace

/// Shows a part of the back buffer of a window of the X window system, drawn through GLX, without a swap:
/// for a software rasteriser, a frame then costs the pixels that changed, not those of the whole window.
struct Window::FrontCopy {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using Geometry = decltype(&XGetGeometry);

    /// Null unless the context is GLX's and it offers the copy.
    static std::unique_ptr<FrontCopy> Find() {
        // SDL loaded the library if it drew through GLX.
        void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return nullptr;
        std::unique_ptr<FrontCopy> found;
        const auto currentDisplay = reinterpret_cast<void* (*)()>(dlsym(library, "glXGetCurrentDisplay"));
        const auto currentDrawable =
            reinterpret_cast<unsigned long (*)()>(dlsym(library, "glXGetCurrentDrawable"));
        const auto extensions =
            reinterpret_cast<const char* (*)(void*, int)>(dlsym(library, "glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<Copy>(dlsym(library, "glXCopySubBufferMESA"));
        // GLX stands on Xlib, which SDL loaded too.
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        const auto find = [xlib](const char* name) { return xlib ? dlsym(xlib, name) : nullptr; };
        const auto geometry = reinterpret_cast<Geometry>(find("XGetGeometry"));
        const auto place = reinterpret_cast<decltype(&XMoveResizeWindow)>(find("XMoveResizeWindow"));
        const auto atom = reinterpret_cast<decltype(&XInternAtom)>(find("XInternAtom"));
        const auto owner = reinterpret_cast<decltype(&XGetSelectionOwner)>(find("XGetSelectionOwner"));
        if (currentDisplay && currentDrawable && extensions && copy && geometry && place && atom && owner &&
            currentDisplay() && currentDrawable()) {
            const char* names = extensions(currentDisplay(), 0);
            if (names && std::string_view(names).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
                found.reset(
                    new FrontCopy{currentDisplay(), currentDrawable(), copy, geometry, place, atom, owner});
        }
        // The game's window keeps them loaded.
        if (xlib)
            dlclose(xlib);
        dlclose(library);
        return found;
    }

    /// As the window system has it now, which may be ahead of the window's events; zero if it cannot say.
    IVec2 DrawableSize() const {
        ::Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!geometry(static_cast<Display*>(display), drawable, &root, &x, &y, &width, &height, &border,
                      &depth))
            return IVec2(0);
        return IVec2(static_cast<int>(width), static_cast<int>(height));
    }

    /// Shows `box` of the back buffer, from its bottom left, which must lie inside it: the window system
    /// refuses a box that reaches outside the buffer, and the GL driver does not clip it.
    void Show(const PixelBox& box) const {
        const IVec2 size = box.Size();
        copy(display, drawable, box.min.x, box.min.y, size.x, size.y);
    }

    /// Whether a window manager runs, which then frames the window and makes it full-screen when asked.
    bool HasWindowManager() const {
        auto* const x = static_cast<Display*>(display);
        return owner(x, atom(x, "WM_S0", False)) != 0;
    }

    /// Where no window manager runs, the window itself covers the screen, or goes back.
    void Place(IVec2 corner, IVec2 size) const {
        place(static_cast<Display*>(display), drawable, corner.x, corner.y, static_cast<unsigned>(size.x),
              static_cast<unsigned>(size.y));
    }

    void* display;
    unsigned long drawable;
    Copy copy;
    Geometry geometry;
    decltype(&XMoveResizeWindow) place;
    decltype(&XInternAtom) atom;
    decltype(&XGetSelectionOwner) owner;
};

/// Xlib's own handler of a refused request ends the program. One that a window of ours caused costs at
/// most a frame's picture, so the game logs it and goes on. Once another program has destroyed the game's
/// window, as the window system tells or as its refusals of requests that name the window tell, the game
/// cannot go on, and those refusals, or any that names a window then, say nothing more.
class Window::XErrors {
public:
    using Handler = int (*)(Display*, XErrorEvent*);

    /// Null unless the window is the X window system's.
    static std::unique_ptr<XErrors> Install(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !SDL_GetWindowWMInfo(window, &info) ||
            info.subsystem != SDL_SYSWM_X11)
            return nullptr;
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!xlib)
            return nullptr;
        const Xlib calls{
            reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler")),
            reinterpret_cast<decltype(&XPutBackEvent)>(dlsym(xlib, "XPutBackEvent")),
        };
        s_Describe = reinterpret_cast<decltype(&XGetErrorText)>(dlsym(xlib, "XGetErrorText"));
        std::unique_ptr<XErrors> installed;
        if (calls.setHandler && calls.putBack && s_Describe) {
            s_Own = info.info.x11.window;
            s_Gone = false;
            installed.reset(new XErrors(calls, info.info.x11.display));
        }
        // SDL keeps it loaded while its video lasts, which outlasts this.
        dlclose(xlib);
        return installed;
    }
    ~XErrors() {
        SDL_DelEventWatch(&NoteDestroyed, nullptr);
        SDL_EventState(SDL_SYSWMEVENT, m_SystemEvents);
        // The window system refuses what SDL does to a window that is gone, as it destroys it, and those
        // refusals come back after this; Xlib's own handler would end the game for them.
        if (!s_Gone)
            m_Calls.setHandler(m_Previous);
    }
    XErrors(const XErrors&) = delete;
    XErrors& operator=(const XErrors&) = delete;

    static bool IsGone() { return s_Gone; }

    /// SDL destroys a window that it has shown only once it has seen it hidden, and waits for that; a window
    /// that another program destroyed may have gone before it was seen hidden, and is never hidden again.
    void LetSDLDestroyTheGoneWindow() const {
        if (!s_Gone)
            return;
        XEvent hidden{};
        hidden.xunmap.type = UnmapNotify;
        hidden.xunmap.display = m_Display;
        hidden.xunmap.event = hidden.xunmap.window = s_Own;
        m_Calls.putBack(m_Display, &hidden);
    }

private:
    struct Xlib {
        decltype(&XSetErrorHandler) setHandler;
        decltype(&XPutBackEvent) putBack;
    };

    XErrors(const Xlib& calls, Display* display)
        : m_Calls(calls), m_Display(display), m_Previous(calls.setHandler(&LogRefusal)),
          m_SystemEvents(SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE)) {
        SDL_AddEventWatch(&NoteDestroyed, nullptr);
    }

    static void NoteGone() {
        if (!s_Gone.exchange(true))
            Log::Warning("Another program destroyed the game's window, and the game leaves");
    }

    /// As the window system's events go into SDL's queue, so that the frame loop knows it before it takes
    /// them, and so before the window's hiding, which comes first among them.
    static int NoteDestroyed(void*, SDL_Event* event) {
        if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11)
            return 1;
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == s_Own)
            NoteGone();
        return 1;
    }

    static int LogRefusal(Display* display, XErrorEvent* error) {
        const bool ours = error->resourceid == s_Own;
        const bool namesAWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
        if (ours && namesAWindow)
            NoteGone();
        // Nor do those that name no window of ours once it is gone: SDL still reads what it can of the
        // window, such as its parent where it was moved, and asks again with what it did not get.
        if (s_Gone && (ours || namesAWindow))
            return 0;
        // A fault that repeats every frame would fill the log.
        constexpr int kMostLogged = 20;
        const int count = ++s_Count;
        if (count > kMostLogged)
            return 0;
        char text[256] = "";
        s_Describe(display, error->error_code, text, sizeof text);
        Log::Error("The X server refused a request ({}: request {}.{}, value {:#x}), and the game goes on{}",
                   text, error->request_code, error->minor_code, error->resourceid,
                   count == kMostLogged ? "; further refusals are not logged" : "");
        return 0;
    }

    static inline decltype(&XGetErrorText) s_Describe = nullptr;
    static inline std::atomic<int> s_Count = 0;
    static inline std::atomic<unsigned long> s_Own = 0;
    static inline std::atomic<bool> s_Gone = false;
    Xlib m_Calls;
    Display* m_Display;
    Handler m_Previous;
    Uint8 m_SystemEvents;
};

Window::Window(const WindowSettings& settings) : m_IsOffscreen(settings.offscreen) {
    const auto fail = [this](std::string_view what) {
        const std::string message = fmt::format("{} ({})", what, SDL_GetError());
        Close();
        throw std::runtime_error(message);
    };

    if (m_IsOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("Cannot open a display");
    CatchHangUp();
    if (LacksDisplay()) {
        SDL_SetError("neither X11 nor Wayland answers");
        fail("Cannot open a display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // A full-screen window keeps the size it was opened at for when it leaves full screen, which then must
    // fit the desktop beside its panels.
    IVec2 size = settings.size;
    IVec2 screen = size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (SDL_DisplayMode desktop; settings.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        screen = {desktop.w, desktop.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            size = glm::min(size, IVec2(usable.w, usable.h));
    }
    m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.x, size.y, flags);
    if (!m_Window)
        fail("Cannot open a window with OpenGL ES 3");
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        fail("OpenGL ES 3 is not available");
    KeepDriverLoadedForTheLeakChecker();

    static int contextsOpened = 0;
    GpuObject::s_Context = ++contextsOpened;
    // Some textures hold data, which must come through exactly.
    glDisable(GL_DITHER);
    // One opened smaller than that, as a test may, is not made to grow.
    m_SmallestSize = glm::min(kSmallestSize, size);
    SDL_SetWindowMinimumSize(m_Window, m_SmallestSize.x, m_SmallestSize.y);
    Screen::SetSize(screen);
    FollowSize();
    if (!m_IsOffscreen) {
        m_XErrors = XErrors::Install(m_Window);
        m_FrontCopy = FrontCopy::Find();
    }
    // The GL driver gave the back buffer the window's size when the context was made, and keeps it to the
    // first swap, though the window may be resized before the first drawing.
    if (m_FrontCopy)
        m_BackBufferSize = m_FrontCopy->DrawableSize();
    // A window manager may frame it where the frame reaches off the screen, as the window is centred on the
    // screen by its inside, at a size that may be the screen's.
    m_FitsOnceFramed = !m_IsOffscreen && !IsFullscreen();
    if (m_FrontCopy && IsFullscreen() && !m_FrontCopy->HasWindowManager()) {
        int left = 0, top = 0;
        SDL_GetWindowPosition(m_Window, &left, &top);
        const IVec2 corner = glm::max(IVec2(left, top) + (screen - size) / 2, 0);
        m_WindowedPlace = Place{corner, size};
        CoverScreen();
    }
}

Window::~Window() {
    Close();
}

void Window::Close() {
    GpuObject::s_Context = 0;
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window) {
        if (m_XErrors)
            m_XErrors->LetSDLDestroyTheGoneWindow();
        SDL_DestroyWindow(m_Window);
    }
    const bool gone = IsGone();
    m_XErrors.reset();
    ReleaseHangUp();
    // SDL wakes its wait for events by one sent to its window, on a connection of its own, which is refused
    // where the window is gone; the refusal is read only as SDL closes that connection, once it has put
    // Xlib's own handler back, which then ends the program. Its video stays open to the end of the run.
    if (!gone)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // A window opened after this one, in this process, has a display again, and SDL's own signal handlers.
    if (m_IsOffscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
}

void Window::Present() {
    m_BackBufferIsCurrent = false;
    Present({});
}

void Window::Present(std::span<const PixelBox> changed) {
    if (m_IsOffscreen) {
        // Waiting makes a frame's time include its drawing, as it does on a display.
        glFinish();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (!m_FrontCopy) {
        IVec2 area{};
        SDL_GL_GetDrawableSize(m_Window, &area.x, &area.y);
        CopyWhole(area);
        SDL_GL_SwapWindow(m_Window);
        return;
    }

    // Only a screen that fills the window unscaled is shown in parts, and the first frame at a new size is
    // shown whole.
    const IVec2 drawable = m_FrontCopy->DrawableSize();
    const PixelBox all{{0, 0}, drawable};
    if (!std::exchange(m_HasResized, false) && m_BackBufferIsCurrent && !changed.empty() &&
        drawable == Screen::Size() && m_BackBufferSize == drawable) {
        Copy(all, changed);
        // Resized meanwhile, the back buffer may have taken the new size in that drawing.
        if (m_FrontCopy->DrawableSize() == drawable) {
            for (const PixelBox& box : changed) {
                if (const PixelBox inside = box.Intersection(all); !inside.IsEmpty())
                    m_FrontCopy->Show(inside);
            }
            return;
        }
    }
    PresentWhole(drawable);
}

void Window::PresentWhole(IVec2 drawable) {
    // The GL driver gives the back buffer the drawable's size as it is at the first drawing after a swap,
    // and keeps that size until the next swap, whatever the window does meanwhile. A box is shown only
    // where the buffer's size is known, and a buffer of another size than the window is swapped, so that
    // the next drawing finds the window's. Twice at most: the window follows the player's hand, and a
    // second change in the same microseconds waits for the next frame.
    for (int attempt = 0; attempt < 2; ++attempt) {
        CopyWhole(m_BackBufferSize.value_or(drawable));
        const IVec2 after = m_FrontCopy->DrawableSize();
        if (!m_BackBufferSize && after == drawable)
            m_BackBufferSize = after;
        if (m_BackBufferSize == after && after.x > 0 && after.y > 0) {
            m_FrontCopy->Show({{0, 0}, after});
            m_BackBufferIsCurrent = true;
            return;
        }
        SDL_GL_SwapWindow(m_Window);
        m_BackBufferSize.reset();
        m_BackBufferIsCurrent = false;
        drawable = m_FrontCopy->DrawableSize();
    }
}

void Window::CopyWhole(IVec2 area) {
    const Rect place = FitScreen(area);
    const IVec2 from(place.Min()), to(place.Max());
    if (to - from != area) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Copy({from, to}, {});
}

void Window::Copy(const PixelBox& place, std::span<const PixelBox> within) {
    if (!m_Presenter)
        m_Presenter = std::make_unique<ScreenPresenter>();
    if (m_Presenter->IsAvailable()) {
        m_Presenter->Draw(Screen::Target(), place, within);
        return;
    }
    Screen::Target().BindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool unscaled = place.Size() == Screen::Size();
    if (within.empty()) {
        glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), place.min.x, place.min.y, place.max.x,
                          place.max.y, GL_COLOR_BUFFER_BIT, unscaled ? GL_NEAREST : GL_LINEAR);
    }
    for (const PixelBox& box : within) {
        glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x,
                          box.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

bool Window::IsGone() const {
    return m_XErrors && m_XErrors->IsGone();
}

IVec2 Window::Size() const {
    IVec2 size{};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Rect place = FitScreen(Size());
    const Vec2 fromBottom(windowPoint.x, Size().y - windowPoint.y);
    return (fromBottom - place.Min()) / glm::max(place.Size(), 1.0f) * Vec2(Screen::Size());
}

void Window::SetIcon(const Image& icon) {
    std::vector<Color32> rowsFromTop;
    for (int y = icon.Height() - 1; y >= 0; --y)
        for (int x = 0; x < icon.Width(); ++x)
            rowsFromTop.push_back(icon.At(x, y));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rowsFromTop.data(), icon.Width(), icon.Height(),
                                                              32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_Window, title.c_str());
}

void Window::Minimize() {
    if (IsFullscreen()) {
        SetFullscreen(false);
        m_ReturnsToFullscreen = true;
    }
    SDL_MinimizeWindow(m_Window);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Hide() {
    SDL_HideWindow(m_Window);
}

void Window::Raise() {
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    if (flags & SDL_WINDOW_HIDDEN)
        SDL_ShowWindow(m_Window);
    // Restoring a window that is not minimised would take it out of a maximised state.
    if (flags & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(m_Window);
    OnRestored();
    SDL_RaiseWindow(m_Window);
}

void Window::OnRestored() {
    if (std::exchange(m_ReturnsToFullscreen, false))
        SetFullscreen(true);
}

void Window::FollowSize() {
    // A window manager keeps the window to its smallest size, and where none runs, the window goes back to
    // it by itself; once, so as not to fight a desktop that insists.
    IVec2 size{};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    if (const IVec2 least = glm::max(size, m_SmallestSize); least == size || IsFullscreen()) {
        m_TooSmall = IVec2(0);
    } else if (std::exchange(m_TooSmall, size) != size) {
        SDL_SetWindowSize(m_Window, least.x, least.y);
        return;
    }
    IVec2 area{};
    SDL_GL_GetDrawableSize(m_Window, &area.x, &area.y);
    if (area.x <= 0 || area.y <= 0 || area == Screen::Size())
        return;
    Screen::SetSize(area);
    m_HasResized = true;
}

void Window::Resize(IVec2 size) {
    SDL_SetWindowSize(m_Window, size.x, size.y);
    FollowSize();
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool fullscreen) {
    m_ReturnsToFullscreen = false;
    m_FitsOnceFramed = false;
    if (m_IsOffscreen)
        return;
    // With no window manager to make it full-screen, the window is only told that it is; it covers the
    // screen by itself, and goes back to where it was.
    const bool bare = m_FrontCopy && !m_FrontCopy->HasWindowManager() && fullscreen != IsFullscreen();
    SDL_Rect before{};
    SDL_GetWindowPosition(m_Window, &before.x, &before.y);
    SDL_GetWindowSize(m_Window, &before.w, &before.h);
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot {} full screen: {}", fullscreen ? "go to" : "leave", SDL_GetError());
        return;
    }
    if (fullscreen && bare) {
        m_WindowedPlace = Place{{before.x, before.y}, {before.w, before.h}};
        CoverScreen();
    } else if (!fullscreen && bare && m_WindowedPlace) {
        const Place place = *std::exchange(m_WindowedPlace, std::nullopt);
        m_FrontCopy->Place(place.corner, place.size);
    } else if (!fullscreen) {
        // Inside the work area now, as far as its frame is known, which it mostly is not yet.
        FitWorkArea();
        m_FitsOnceFramed = true;
    }
}

void Window::FitOnceFramed() {
    if (!m_FitsOnceFramed || IsFullscreen() || IsMinimized())
        return;
    // None until a window manager frames the window, and none ever where none runs, which leaves it as it
    // is.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, &bottom, &right) != 0 ||
        (top == 0 && left == 0 && bottom == 0 && right == 0))
        return;
    m_FitsOnceFramed = false;
    FitWorkArea();
}

void Window::CoverScreen() {
    if (SDL_Rect bounds; SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(m_Window), 0), &bounds) == 0)
        m_FrontCopy->Place({bounds.x, bounds.y}, {bounds.w, bounds.h});
}

void Window::FitWorkArea() {
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    SDL_Rect usable{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    // None until a window manager has framed the window, and none where none runs.
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(m_Window, &top, &left, &bottom, &right);
    IVec2 size{}, corner{};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    SDL_GetWindowPosition(m_Window, &corner.x, &corner.y);
    const IVec2 frame(left + right, top + bottom);
    const IVec2 fits = glm::max(glm::min(size, IVec2(usable.w, usable.h) - frame), m_SmallestSize);
    const IVec2 from(usable.x + left, usable.y + top);
    const IVec2 to = from + IVec2(usable.w, usable.h) - frame - fits;
    const IVec2 place = glm::clamp(corner, from, glm::max(from, to));
    if (fits != size)
        SDL_SetWindowSize(m_Window, fits.x, fits.y);
    if (place != corner)
        SDL_SetWindowPosition(m_Window, place.x, place.y);
}

} // namespace plumette
