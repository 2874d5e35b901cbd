// The time to the first picture: the game's, and that of a program that only opens a window and clears it.

#include "bench/Frames.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace plumette {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Whether the screen shows more than one colour.
bool ShowsAPicture() {
    const Image screen = Screen::Capture();
    const auto pixels = screen.Pixels();
    return std::ranges::any_of(pixels, [&](Color32 pixel) { return pixel != pixels.front(); });
}

/// The window and its GL context, one clear, and the wait for it: what the game's first picture is
/// compared with.
void EmptyLaunch(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const Clock::time_point start = Clock::now();
        const Window window({.size = {1024, 768}, .offscreen = true});
        glClearColor(0.9f, 0.5f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        state.counters["first_picture_ms"] = MillisecondsSince(start);
    }
    state.counters["peak_MiB"] = PeakResidentMiB();
}

/// From nothing to the first frame whose screen is more than one colour. It may take twice the empty
/// launch.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const Clock::time_point start = Clock::now();
        Driver driver;
        Rendering::SetDrawsScreen(true);
        // The looks at the screen are left out of the time.
        Clock::duration looking{};
        int frames = 0;
        for (bool shown = false; !shown; ++frames) {
            driver.Step();
            Graphics::Finish();
            const Clock::time_point lookStart = Clock::now();
            shown = ShowsAPicture();
            looking += Clock::now() - lookStart;
            if (frames > 300)
                throw DriveFailure("the screen shows nothing after 300 frames");
        }
        state.counters["first_picture_ms"] =
            MillisecondsSince(start) - std::chrono::duration<double, std::milli>(looking).count();
        state.counters["frames"] = frames;
    }
}

const bool kListed =
    AddCase("EmptyLaunch", EmptyLaunch, CaseKind::Once) && AddCase("Launch", Launch, CaseKind::Once);

} // namespace
} // namespace plumette
