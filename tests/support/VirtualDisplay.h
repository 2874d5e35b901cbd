#pragma once

#include "base/Math.h"
#include "support/TempFolder.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace plumette {

/// An X server without a monitor, which is this process's display while it lives; with a window manager
/// if asked, which gives windows title bars, keeps the size hints and tells where full screen ends.
class VirtualDisplay {
public:
    enum class Desktop { Bare, WithWindowManager };

    explicit VirtualDisplay(Desktop desktop = Desktop::Bare, IVec2 size = {1600, 900}) {
        int ends[2];
        if (pipe(ends) != 0 || (m_Server = fork()) < 0)
            throw std::runtime_error("Cannot start Xvfb");
        if (m_Server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ends[1], STDOUT_FILENO);
            const std::string screen = std::to_string(size.x) + "x" + std::to_string(size.y) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", screen.c_str(), "-noreset", nullptr);
            _exit(127);
        }
        close(ends[1]);
        std::string display = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (desktop == Desktop::WithWindowManager)
            StartWindowManager();
    }
    ~VirtualDisplay() {
        if (m_WindowManager > 0) {
            kill(m_WindowManager, SIGTERM);
            waitpid(m_WindowManager, nullptr, 0);
        }
        kill(m_Server, SIGTERM);
        waitpid(m_Server, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    void StartWindowManager() {
        if ((m_WindowManager = fork()) < 0)
            throw std::runtime_error("Cannot start a window manager");
        if (m_WindowManager == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // What it keeps between sessions goes to a folder of its own.
            for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
                setenv(name, m_Home.Path().c_str(), 1);
            execlp("openbox", "openbox", "--sm-disable", nullptr);
            _exit(127);
        }
        // It names itself on the root window once it manages the screen.
        for (int tries = 0; tries < 100; ++tries) {
            if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw std::runtime_error("The window manager did not start");
    }

    pid_t m_Server = 0;
    pid_t m_WindowManager = 0;
    TempFolder m_Home;
};

/// Asks the window with this title to close, as a window manager does for its close button or Alt+F4,
/// once the window is shown. False when no such window came within the time.
bool AskWindowToClose(std::string_view title, int seconds = 30);

/// A shell command that sets `variable` to the first window that `xdotool search SEARCH` finds, waiting up to
/// a minute for one, and fails if none came. One search fails outright where a window that it looks at goes
/// meanwhile, as the passing windows of a program that starts do, so it is asked again.
inline std::string FindWindowInto(std::string_view variable, std::string_view search) {
    std::string command = "for i in $(seq 600); do ";
    command.append(variable).append("=$(xdotool search ").append(search).append(" 2>/dev/null | head -1); ");
    command.append("[ -n \"$").append(variable).append("\" ] && break; sleep 0.1; done; [ -n \"$");
    command.append(variable).append("\" ]");
    return command;
}

} // namespace plumette
