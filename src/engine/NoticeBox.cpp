#include "engine/NoticeBox.h"

#include "engine/assets/Resources.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cstring>
#include <memory>

// Last: they define names such as `None` and `Status` as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace plumette {
namespace {

// In pixels. The sizes of the text are among those at which glyphs are drawn, so that they come out sharp.
constexpr float kMargin = 24;
constexpr float kIconSide = 64;
constexpr float kGap = 20;
constexpr float kWrapWidth = 360;
constexpr float kMessageSize = 18;
constexpr float kLabelSize = 24;
constexpr Vec2 kSmallestButton{104, 44};
constexpr float kLabelPadding = 28;
constexpr float kRim = 3;

constexpr Color kInk = Color::FromBytes(0x5B, 0x3A, 0x6B);
constexpr Color kPaper = Color::FromBytes(0xFF, 0xF8, 0xEE);
constexpr Color kRimColour = Color::FromBytes(0xD3, 0xBD, 0xFA);
constexpr Color kConfirmTop = Color::FromBytes(0x6F, 0xE0, 0xD2);
constexpr Color kConfirmBottom = Color::FromBytes(0x27, 0xB5, 0xB0);

/// How far `point` lies outside the rectangle with rounded corners, negative inside.
float DistanceOutside(Vec2 point, const Rect& box, float radius) {
    const Vec2 q = glm::abs(point - box.Center()) - (box.Size() / 2.0f - radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void Blend(Color32& pixel, Color colour, float alpha) {
    const Color under = pixel.ToColor();
    pixel = Color{Lerp(under.r, colour.r, alpha), Lerp(under.g, colour.g, alpha),
                  Lerp(under.b, colour.b, alpha), under.a + (1 - under.a) * alpha};
}

/// A rounded box that shades from `bottom` to `top`, its edge `softness` pixels wide.
void FillBox(Image& image, const Rect& box, float radius, Color bottom, Color top, float softness = 1) {
    const IVec2 from = glm::max(IVec2(glm::floor(box.Min() - softness)), IVec2(0));
    const IVec2 to = glm::min(IVec2(glm::ceil(box.Max() + softness)), image.Size());
    for (int y = from.y; y < to.y; ++y) {
        const Color colour = Lerp(bottom, top, (y + 0.5f - box.y) / box.height);
        for (int x = from.x; x < to.x; ++x) {
            const float inside = Clamp01(0.5f - DistanceOutside(Vec2(x, y) + 0.5f, box, radius) / softness);
            if (inside > 0)
                Blend(image.At(x, y), colour, inside * colour.a);
        }
    }
}

void PaintPicture(Image& image, const Image& picture, IVec2 corner) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const IVec2 at = corner + IVec2(x, y);
            const Color32 pixel = picture.At(x, y);
            if (at.x >= 0 && at.y >= 0 && at.x < image.Width() && at.y < image.Height() && pixel.a > 0)
                Blend(image.At(at.x, at.y), pixel.ToColor(), pixel.a / 255.0f);
        }
    }
}

Image LoadIcon() {
    const auto file = Resources::FindFile("art", "Brand/AppIcon", {".png"});
    std::optional<Image> icon = file ? Image::Load(*file) : std::nullopt;
    if (!icon || icon->IsEmpty())
        return {};
    const float scale = kIconSide / static_cast<float>(std::max(icon->Width(), icon->Height()));
    return icon->Resized(glm::max(IVec2(glm::round(Vec2(icon->Size()) * scale)), IVec2(1)));
}

TextStyle StyleOf(float size, float wrapWidth) {
    return {.font = Font::Default(), .fontSize = size, .wrapWidth = wrapWidth, .richText = false};
}

/// Wrapped as narrow as it goes in as few lines as at the widest, so that no word is left alone on the last.
TextLayout Balanced(std::string_view text) {
    TextLayout widest(text, StyleOf(kMessageSize, kWrapWidth));
    const std::size_t lines = widest.Lines().size();
    if (lines < 2)
        return widest;
    float narrower = kWrapWidth / 2, fits = kWrapWidth;
    while (fits - narrower > 1) {
        const float width = (narrower + fits) / 2;
        (TextLayout(text, StyleOf(kMessageSize, width)).Lines().size() == lines ? fits : narrower) = width;
    }
    return {text, StyleOf(kMessageSize, fits)};
}

} // namespace

NoticeBox::NoticeBox(std::string_view message)
    : m_Message(Balanced(message)), m_Label("OK", StyleOf(kLabelSize, 0)), m_Icon(LoadIcon()) {
    const float textLeft = kMargin + (m_Icon.IsEmpty() ? 0 : kIconSide + kGap);
    const Vec2 text = m_Message.Size();
    const float top = kMargin + std::max(0.0f, (m_Icon.IsEmpty() ? 0 : kIconSide) - text.y) / 2;
    const float contentBottom = std::max(top + text.y, kMargin + (m_Icon.IsEmpty() ? 0 : kIconSide));
    const Vec2 button = glm::max(kSmallestButton, m_Label.Size() + Vec2(2 * kLabelPadding, 0));

    m_Size = IVec2(glm::ceil(Vec2(std::max(textLeft + text.x, textLeft + kWrapWidth / 2) + kMargin,
                                  contentBottom + kGap + button.y + kMargin)));
    // From here on y runs up, as the picture's rows do.
    m_MessageCorner = {textLeft, static_cast<float>(m_Size.y) - top};
    m_Button = Rect{static_cast<float>(m_Size.x) - kMargin - button.x, kMargin, button.x, button.y};
}

Image NoticeBox::Draw(bool buttonHeld) const {
    Image image(m_Size.x, m_Size.y, kRimColour);
    FillBox(image, Rect{kRim, kRim, m_Size.x - 2 * kRim, m_Size.y - 2 * kRim}, 0, kPaper, kPaper);
    if (!m_Icon.IsEmpty())
        PaintPicture(
            image, m_Icon,
            IVec2(static_cast<int>(kMargin), m_Size.y - static_cast<int>(kMargin) - m_Icon.Height()));
    m_Message.Paint(image, m_MessageCorner, kInk);

    // A soft shadow under a pill that sinks into it while held, with one highlight.
    const float radius = m_Button.height / 2;
    const Vec2 sink(0, buttonHeld ? -2.0f : 0.0f);
    FillBox(image, Rect{m_Button.x, m_Button.y - 3, m_Button.width, m_Button.height}, radius,
            kInk.WithAlpha(0.25f), kInk.WithAlpha(0.25f), 4);
    const Rect face{m_Button.x + sink.x, m_Button.y + sink.y, m_Button.width, m_Button.height};
    FillBox(image, face, radius, kConfirmBottom,
            buttonHeld ? Lerp(kConfirmTop, kConfirmBottom, 0.6f) : kConfirmTop);
    FillBox(image,
            Rect{face.x + radius / 2, face.y + face.height * 0.55f, face.width - radius, face.height * 0.3f},
            face.height * 0.15f, Color::White().WithAlpha(0), Color::White().WithAlpha(0.45f));
    const Vec2 label = m_Label.Size();
    m_Label.Paint(image, glm::round(face.Center() + Vec2(-label.x, label.y) / 2.0f), Color::White());
    return image;
}

namespace {

/// The keys that close the box, as they close the desktop's.
constexpr SDL_Scancode kAnswers[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_ESCAPE,
                                     SDL_SCANCODE_SPACE};

bool IsAnswer(SDL_Scancode key) {
    return std::ranges::find(kAnswers, key) != std::end(kAnswers);
}

bool IsLeft(const SDL_Event& event) {
    return event.button.button == SDL_BUTTON_LEFT;
}

/// The desktop's display, even where the game was told to draw off the screen.
bool OpenDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver != "offscreen" && driver != "dummy")
            return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Xlib's own handler of a refused request ends the program. SDL sends requests about the box's window on a
/// connection of its own, which the X server may take only once the window is gone, as the box closes, or
/// as another program destroys it while it is up; the refusal is of no account, and the game goes on to
/// leave as it would. Set before SDL opens the display, it is the one that SDL's own handler passes refusals
/// on to.
class GoneBoxRefusals {
public:
    GoneBoxRefusals() : m_Xlib(dlopen("libX11.so.6", RTLD_LAZY)) {
        if (m_Xlib) {
            m_Set = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(m_Xlib, "XSetErrorHandler"));
            m_PutBack = reinterpret_cast<decltype(&XPutBackEvent)>(dlsym(m_Xlib, "XPutBackEvent"));
        }
        if (m_Set)
            s_Previous = m_Set(&Handle);
    }
    ~GoneBoxRefusals() {
        if (m_Set)
            m_Set(s_Previous);
        s_Box = 0;
        if (m_Xlib)
            dlclose(m_Xlib);
    }
    GoneBoxRefusals(const GoneBoxRefusals&) = delete;
    GoneBoxRefusals& operator=(const GoneBoxRefusals&) = delete;

    void Watch(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
            s_Box = info.info.x11.window;
            m_Display = info.info.x11.display;
        }
    }

    /// Whether the window system tells that another program destroyed the box's window, as xdotool may.
    bool TellsBoxIsGone(const SDL_Event& event) {
        if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
            return false;
        const XEvent& x = event.syswm.msg->msg.x11.event;
        m_Gone = m_Gone || (x.type == DestroyNotify && s_Box != 0 && x.xdestroywindow.window == s_Box);
        return m_Gone;
    }

    /// SDL destroys a window that it has shown only once it has seen it hidden, and waits for that; a window
    /// that another program destroyed is never hidden again, and under a window manager SDL may not have
    /// taken its going for its hiding.
    void LetSDLDestroyTheGoneBox() const {
        if (!m_Gone || !m_PutBack || !m_Display)
            return;
        XEvent hidden{};
        hidden.xunmap.type = UnmapNotify;
        hidden.xunmap.display = m_Display;
        hidden.xunmap.event = hidden.xunmap.window = s_Box;
        m_PutBack(m_Display, &hidden);
    }

private:
    static int Handle(Display* display, XErrorEvent* error) {
        // Such as the box's picture, sent as the window went.
        const bool aboutGone = error->error_code == BadWindow || error->error_code == BadDrawable;
        if (aboutGone && error->resourceid != 0 && error->resourceid == s_Box)
            return 0;
        return s_Previous ? s_Previous(display, error) : 0;
    }

    static inline std::atomic<XID> s_Box = 0;
    static inline XErrorHandler s_Previous = nullptr;
    void* m_Xlib;
    decltype(&XSetErrorHandler) m_Set = nullptr;
    decltype(&XPutBackEvent) m_PutBack = nullptr;
    Display* m_Display = nullptr;
    bool m_Gone = false;
};

void Present(SDL_Window* window, const Image& picture) {
    SDL_Surface* const target = SDL_GetWindowSurface(window);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(
        SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!target || !source)
        return;
    // The picture's rows run up, the window's down.
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(source->pixels) +
                        static_cast<std::ptrdiff_t>(y) * source->pitch,
                    &picture.Pixels()[static_cast<std::size_t>(picture.Height() - 1 - y) * picture.Width()],
                    static_cast<std::size_t>(picture.Width()) * 4);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.get(), nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window);
}

} // namespace

bool ShowNoticeBox(const std::string& title, std::string_view message) {
    std::optional<NoticeBox> box;
    try {
        box.emplace(message);
    } catch (const std::exception&) {
        return false;
    }
    GoneBoxRefusals refusals;
    if (!OpenDisplay())
        return false;
    // Where the window manager tells dialogs apart, it places this one as a dialog, over the game.
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    // On X the box's picture goes straight to the window. Drawn through a renderer instead, the window would
    // be shown, then destroyed and opened again for OpenGL, and the first one would flash on the screen.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* const window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                box->Size().x, box->Size().y, SDL_WINDOW_ALWAYS_ON_TOP);
    SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, nullptr);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
        return false;
    }
    refusals.Watch(window);
    // Where another program destroys the box's window, nothing else comes to end the wait for an answer.
    const Uint8 systemEvents = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

    const auto onButton = [&](int x, int y) { return box->Button().Contains(Vec2(x, box->Size().y - y)); };
    bool buttonHeld = false, shownHeld = false, focused = false, open = true;
    std::bitset<SDL_NUM_SCANCODES> held, pressed;
    Present(window, box->Draw());
    SDL_Event event;
    while (open && SDL_WaitEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        // As the box is answered when it is closed.
        case SDL_SYSWMEVENT: open = !refusals.TellsBoxIsGone(event); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                open = false;
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Present(window, box->Draw(shownHeld));
            // A key that is down as the box takes the keyboard may be reported as pressed then: it answers
            // nothing until it has been let go. One whose press is still to come to the box was pressed
            // at it, just after it took the keyboard.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                const Uint8* const down = SDL_GetKeyboardState(nullptr);
                std::array<SDL_Event, 16> coming{};
                const int count = std::max(SDL_PeepEvents(coming.data(), static_cast<int>(coming.size()),
                                                          SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN),
                                           0);
                for (const SDL_Scancode key : kAnswers)
                    held.set(key, down[key] != 0 && std::none_of(coming.begin(), coming.begin() + count,
                                                                 [key](const SDL_Event& press) {
                                                                     return press.key.keysym.scancode == key;
                                                                 }));
            }
            // Without a window manager nothing else gives the box the keyboard.
            if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                if (!std::exchange(focused, true)) {
                    SDL_RaiseWindow(window);
                    SDL_SetWindowInputFocus(window);
                }
            }
            break;
        // At the key's release, so that the press and the release both reach this window. A key that repeats
        // was held down before the box was up, as it may be in the terminal that started the game.
        case SDL_KEYDOWN:
            pressed.set(event.key.keysym.scancode, IsAnswer(event.key.keysym.scancode) &&
                                                       !held[event.key.keysym.scancode] && !event.key.repeat);
            break;
        case SDL_KEYUP:
            open = !pressed[event.key.keysym.scancode];
            held.reset(event.key.keysym.scancode);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (IsLeft(event) && onButton(event.button.x, event.button.y))
                buttonHeld = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsLeft(event) && std::exchange(buttonHeld, false) && onButton(event.button.x, event.button.y))
                open = false;
            break;
        default: break;
        }
        const bool showHeld = buttonHeld && [&] {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            return onButton(x, y);
        }();
        if (open && showHeld != shownHeld)
            Present(window, box->Draw(shownHeld = showHeld));
    }
    SDL_EventState(SDL_SYSWMEVENT, systemEvents);
    refusals.LetSDLDestroyTheGoneBox();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    return true;
}

} // namespace plumette
