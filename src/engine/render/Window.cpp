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

#include <utility>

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

} // namespace

/// Shows a part of the back buffer of a window of the X window system, drawn through GLX, without a swap:
/// for a software rasteriser, a frame then costs the pixels that changed, not those of the whole window.
struct Window::FrontCopy {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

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
        if (currentDisplay && currentDrawable && extensions && copy && currentDisplay() &&
            currentDrawable()) {
            const char* names = extensions(currentDisplay(), 0);
            if (names && std::string_view(names).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
                found.reset(new FrontCopy{currentDisplay(), currentDrawable(), copy});
        }
        // The game's window keeps it loaded.
        dlclose(library);
        return found;
    }

    void Show(const PixelBox& box) const {
        const IVec2 size = box.Size();
        copy(display, drawable, box.min.x, box.min.y, size.x, size.y);
    }

    void* display;
    unsigned long drawable;
    Copy copy;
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

    IVec2 size = settings.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (SDL_DisplayMode desktop; settings.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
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
    const IVec2 smallest = glm::min(kSmallestSize, size);
    SDL_SetWindowMinimumSize(m_Window, smallest.x, smallest.y);
    Screen::SetSize(size);
    FollowSize();
    if (!m_IsOffscreen)
        m_FrontCopy = FrontCopy::Find();
}

Window::~Window() {
    Close();
}

void Window::Close() {
    GpuObject::s_Context = 0;
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    IVec2 area{};
    SDL_GL_GetDrawableSize(m_Window, &area.x, &area.y);
    const Rect place = FitScreen(area);
    const IVec2 from(place.Min()), to(place.Max());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // Only a screen that fills the window unscaled is shown in parts.
    // The first frame at a new size is swapped whole: the copy would read a back buffer of the old size.
    const bool inParts = m_FrontCopy && area == Screen::Size() && !std::exchange(m_HasResized, false);
    if (inParts && m_BackBufferIsCurrent && !changed.empty()) {
        Copy({from, to}, changed);
        for (const PixelBox& box : changed)
            m_FrontCopy->Show(box);
        return;
    }
    if (to - from != area) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Copy({from, to}, {});
    if (inParts) {
        m_FrontCopy->Show({{0, 0}, area});
        m_BackBufferIsCurrent = true;
    } else {
        SDL_GL_SwapWindow(m_Window);
        m_BackBufferIsCurrent = false;
    }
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
    if (!m_IsOffscreen &&
        SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Cannot {} full screen: {}", fullscreen ? "go to" : "leave", SDL_GetError());
}

} // namespace plumette
