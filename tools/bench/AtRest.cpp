#include "bench/Frames.h"
#include "drive/Gate.h"
#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"

#include <chrono>
#include <thread>

namespace plumette {
namespace {

/// Plays `seconds` of the clock as a window's frame loop would, and gives the processor time that they
/// took, in % of one core: each frame stands for the time since the last began, and one that changes
/// nothing on the screen rests until something is due. The window's own showing of the picture is left out.
double LoadAtRest(double seconds) {
    using Clock = std::chrono::steady_clock;
    Rendering::SetDrawsScreen(true);
    const auto length = std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate();
    const Clock::time_point begin = Clock::now();
    const double processorBegin = ProcessorSeconds();
    Clock::time_point last = begin, next = begin;
    while (Clock::now() - begin < std::chrono::duration<double>(seconds)) {
        const Clock::time_point start = Clock::now();
        World::Step(std::chrono::duration<float>(start - std::exchange(last, start)).count());
        Graphics::Finish();
        const double rest = World::SecondsToRest(Rendering::TakeScreenChanged(), Rendering::SecondsOfCalm());
        next = std::max(next + length, Clock::now());
        std::this_thread::sleep_until(std::max(
            next, start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(rest))));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
    return 100 * (ProcessorSeconds() - processorBegin) / wall;
}

/// The landing page once its Play button shows, the hub with its idle motion, and then the parents'
/// settings, where nothing moves, each after a second that lets the loop settle into its rest.
void AtRest(benchmark::State& state) {
    constexpr double kSeconds = 6, kSettleSeconds = 1;
    for ([[maybe_unused]] auto once : state) {
        Driver driver;
        driver.WaitView("LANDING_PAGE");
        driver.WaitFor("LandingPage/Continue");
        driver.Wait(2);
        LoadAtRest(kSettleSeconds);
        state.counters["landing_cpu_pct"] = LoadAtRest(kSeconds);

        ReachHub(driver);
        LoadAtRest(kSettleSeconds);
        state.counters["hub_cpu_pct"] = LoadAtRest(kSeconds);

        driver.Tap("SettingsButton");
        AnswerGate(driver, true);
        driver.WaitView("SETTINGS");
        driver.Wait(2);
        LoadAtRest(kSettleSeconds);
        state.counters["still_cpu_pct"] = LoadAtRest(kSeconds);
    }
}

const bool kListed = AddCase("AtRest", AtRest, CaseKind::Once);

} // namespace
} // namespace plumette
