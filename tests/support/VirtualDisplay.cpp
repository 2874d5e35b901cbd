/*
 * Looks up a window by its title on the X display that DISPLAY names and sends it the close
 * request of the window manager protocol. The public function opens a connection of its own,
 * repeats the recursive search from the root window until a match or the deadline, and then sends
 * a single client message. The connection is closed on each way out.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <memory>
#include <thread>

namespace plumette {
namespace {

/// The window below `parent` with this title, looking into the frames that a window manager adds; 0 when
/// there is none.
Window FindByTitle(Display* display, Window parent, std::string_view title) {
    Window root = 0, above = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &above, &children, &count))
        return 0;
    // XQueryTree allocates the list, so it is freed on each return below; unique_ptr leaves a null
    // list alone.
    const std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned i = 0; i < count; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            const bool matches = title == name;
            XFree(name);
            if (matches)
                return children[i];
        }
        if (const Window found = FindByTitle(display, children[i], title))
            return found;
    }
    return 0;
}

} // namespace

bool AskWindowToClose(std::string_view title, int seconds) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Window window = 0;
    while (!(window = FindByTitle(display.get(), DefaultRootWindow(display.get()), title))) {
        // Tested only after a failed search, so even a time of 0 seconds gets one look.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    // With format 32 the data is read as longs, which is how the atom and the time below are
    // stored.
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display.get(), window, False, NoEventMask, &message) != 0;
    XFlush(display.get());
    return sent;
}

} // namespace plumette
