#include "engine/Application.h"

#include "engine/NoticeBox.h"
#include "engine/audio/Mixer.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Damage.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_messagebox.h>
#include <SDL2/SDL_video.h>

#include <atomic>
#include <optional>
#include <thread>

namespace plumette::Application {
namespace {

struct State {
    Requests requests;
    bool paused = false;
    bool focused = true;
    bool fullscreen = false;
    /// Until the frame loop gives it to the window.
    std::optional<std::string> title;
    int frameRate = 60;
    int qualityLevel = 1;
    std::optional<Rect> safeArea;
    ScreenRotation rotation;
} s_State;

/// Apart from the state, because another thread sets it.
std::atomic<bool> s_RaiseRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// Takes the window's events and runs the frames between them.
class FrameLoop {
public:
    explicit FrameLoop(Window& window)
        : m_Window(window),
          m_Devices([&window](Vec2 p) { return window.ToScreen(p * Vec2(window.Size())); }) {
        m_WakeEvent = SDL_RegisterEvents(1);
        World::SetWakeUp([wake = m_WakeEvent] {
            SDL_Event event{};
            event.type = wake;
            SDL_PushEvent(&event);
        });
    }
    ~FrameLoop() { World::SetWakeUp(nullptr); }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Run(std::function<void()> afterFirstPicture) {
        m_AfterFirstPicture = std::move(afterFirstPicture);
        while (true) {
            // A window destroyed under the game closes it before the events that came with its end, such as
            // its hiding, as one closed by the desktop does.
            SDL_PumpEvents();
            if (m_Window.IsGone() && !m_Closed)
                Close();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                Handle(event);
            m_Window.FitOnceFramed();
            s_State.fullscreen = m_Window.IsFullscreen();

            const Requests requests = TakeRequests();
            if (requests.quit)
                return;
            if (auto title = std::exchange(s_State.title, std::nullopt))
                m_Window.SetTitle(*title);
            if (requests.minimize) {
                m_Window.Minimize();
                m_HideUnlessMinimizedAt = Clock::now() + kTimeToMinimize;
            }
            if (requests.raise) {
                m_HideUnlessMinimizedAt.reset();
                m_Window.Raise();
            }
            if (m_HideUnlessMinimizedAt && Clock::now() >= *m_HideUnlessMinimizedAt) {
                m_HideUnlessMinimizedAt.reset();
                if (!m_Window.IsMinimized())
                    m_Window.Hide();
            }

            if (IsPaused())
                SleepUntilEvent();
            else
                RunFrame();
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event) {
        if (event.type == m_WakeEvent || m_Closed)
            return;
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            Close();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindow(event.window.event);
        else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11) {
            // The desktop's usual key in and out of full screen.
            if (!event.key.repeat)
                m_Window.SetFullscreen(!m_Window.IsFullscreen());
        } else
            m_Devices.Handle(event, m_Window.Size());
    }

    /// Nothing that follows is passed on, so that no late event brings the game back.
    void Close() {
        m_Closed = true;
        m_Devices.CancelAll();
        Application::Close();
    }

    void HandleWindow(int change) {
        switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_Devices.CancelAll();
            SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            m_Window.OnRestored();
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        // The window system may have lost what was shown, or shows it at another size.
        case SDL_WINDOWEVENT_EXPOSED: m_MustPresent = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_Window.FollowSize();
            m_MustPresent = true;
            break;
        default: break;
        }
    }

    void SleepUntilEvent() {
        // A signal to quit does not wake the wait by itself.
        constexpr int kLongestSleepMilliseconds = 500;
        SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
    }

    void RunFrame() {
        const Clock::time_point start = Clock::now();
        const float seconds = std::chrono::duration<float>(start - std::exchange(m_LastStart, start)).count();
        m_Devices.Update(seconds);
        World::Step(seconds);
        // A frame that changed nothing on the screen shows nothing new.
        const bool changed = Rendering::TakeScreenChanged();
        const std::vector<PixelBox> changes = Rendering::TakeScreenChanges();
        if (std::exchange(m_MustPresent, false))
            m_Window.Present();
        else if (changed)
            m_Window.Present(changes);
        // In the time left to the next frame.
        if (const auto then = std::exchange(m_AfterFirstPicture, {}))
            then();

        // A late frame moves the schedule, so that no burst of short frames follows it.
        const auto length = std::chrono::nanoseconds(std::chrono::seconds(1)) / TargetFrameRate();
        m_NextStart = std::max(m_NextStart + length, Clock::now());
        // At rest, the loop waits until something is due or a window event comes, and then keeps to the
        // usual rate.
        const Clock::time_point wake = std::max(
            m_NextStart, start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                     World::SecondsToRest(changed, Rendering::SecondsOfCalm()))));
        while (Clock::now() < wake) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1)
                break;
        }
        std::this_thread::sleep_until(m_NextStart);
    }

    Window& m_Window;
    InputDevices m_Devices;
    Clock::time_point m_LastStart = Clock::now();
    Clock::time_point m_NextStart = m_LastStart;
    bool m_MustPresent = true;
    bool m_Closed = false;
    /// A window that no window manager minimises is hidden instead, once it has had time to be.
    static constexpr auto kTimeToMinimize = std::chrono::milliseconds(500);
    std::optional<Clock::time_point> m_HideUnlessMinimizedAt;
    Uint32 m_WakeEvent = 0;
    std::function<void()> m_AfterFirstPicture;
};

} // namespace

void Run(Window& window, const std::function<void()>& afterFirstPicture) {
    FrameLoop(window).Run(afterFirstPicture);
}

void Quit() {
    s_State.requests.quit = true;
}

// A window closed by the desktop, or a desktop that ends the game, is a phone's app sent away and then ended:
// the game is told that it leaves, and saves what it saves then, before it quits.
void Close() {
    SetFocused(false);
    SetPaused(true);
    Quit();
}

void Minimize() {
    s_State.requests.minimize = true;
}

void SetTitle(std::string title) {
    s_State.title = std::move(title);
}

void RequestRaise() {
    s_RaiseRequested = true;
}

Requests TakeRequests() {
    Requests requests = std::exchange(s_State.requests, {});
    requests.raise = s_RaiseRequested.exchange(false);
    return requests;
}

namespace {

/// The desktop's box does not wrap its text, and a sentence on one line makes it as wide as the screen.
std::string WrapLines(std::string text) {
    constexpr std::size_t kWidest = 56;
    std::size_t lineStart = 0, lastSpace = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            lastSpace = i;
        // Counting bytes, a line of letters outside ASCII breaks a little sooner.
        if (i - lineStart >= kWidest && lastSpace != std::string::npos && lastSpace > lineStart) {
            text[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return text;
}

} // namespace

bool ShowError(const std::string& title, const std::string& message) {
    if (ShowNoticeBox(title, message))
        return true;
    // Without the game's fonts, the desktop's box says at least what its own fonts can.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(message).c_str(),
                                    nullptr) == 0;
}

bool IsPaused() {
    return s_State.paused;
}

bool IsFocused() {
    return s_State.focused;
}

bool IsFullscreen() {
    return s_State.fullscreen;
}

void SetPaused(bool paused) {
    Mixer::Instance().SetSuspended(paused);
    if (std::exchange(s_State.paused, paused) != paused)
        World::NotifyPause(paused);
}

void SetFocused(bool focused) {
    if (std::exchange(s_State.focused, focused) != focused)
        World::NotifyFocus(focused);
}

int TargetFrameRate() {
    return s_State.frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    s_State.frameRate = std::max(framesPerSecond, 1);
}

void SetKeepsScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

int QualityLevel() {
    return s_State.qualityLevel;
}

void SetQualityLevel(int level) {
    s_State.qualityLevel = level;
}

Rect SafeArea() {
    return s_State.safeArea.value_or(Rect::FromMinMax({}, Screen::Size()));
}

void SetSafeArea(const Rect& pixels) {
    s_State.safeArea = pixels;
}

ScreenRotation& Rotation() {
    return s_State.rotation;
}

} // namespace plumette::Application
