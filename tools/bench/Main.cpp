// Measures frames. A case plays to its screen with the driver and calls MeasureFrames, or plays something
// whole and reports what it measured.

#include "base/StandardStreams.h"
#include "bench/Frames.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/menu/MenuHelpers.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <ranges>
#include <regex>

namespace plumette {
namespace {

// These frames are drawn and finished before the first Mark is taken, so what the first frames
// cost after a change of screen stays out of the figures. The `eachFrame` callback is not called
// during them.
constexpr int kWarmUpFrames = 10;

struct Case {
    void (*run)(benchmark::State&);
    CaseKind kind;
    int frames;
};

// The map is made on the first call, not as a global. AddCase runs while the constants of other
// source files are initialised, and the order between files is not fixed, so a global map might
// not exist yet.
std::map<std::string, Case>& Cases() {
    static std::map<std::string, Case> cases;
    return cases;
}

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Takes a copy because `nth_element` reorders it, while the caller's times must stay in frame
// order. An even count gives the upper of the two middle values: for 1, 2, 3 and 4 the index is 2
// and the result 3.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// One frame's start, on both clocks.
struct Mark {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double processor = ProcessorSeconds();
    std::string view = FlowManager::IsInstanceNull() ? "" : FlowManager::Instance().CurrentViewKey();

    // The end of the span is a second Mark, but the view stored is the one from the start. All
    // three vectors grow together, so one index means the same frame in each.
    void AddSpanTo(FrameTimes& times) const {
        const Mark now;
        times.wall.push_back(Milliseconds(now.wall - wall));
        times.processor.push_back(1000 * (now.processor - processor));
        times.views.push_back(view);
    }
};

// `frameStart` is empty before the first marked frame and after FrameRecorder::Times, so time that
// belongs to no frame is not counted.
struct Recording {
    FrameTimes times;
    std::optional<Mark> frameStart;
};

/// Set while a FrameRecorder lives; the system that marks the frames outlives it.
Recording* g_Recording = nullptr;

constexpr double kMiB = 1 << 20;

/// Notes what is alive whenever the process holds more memory than ever before in the recording.
void NotePeak(FrameTimes& times) {
    // Memory is sampled here, not followed, so a rise and fall within one frame goes unseen. The
    // walk over the textures is made only for a new maximum.
    const double resident = ResidentMiB();
    if (resident <= times.peakResident)
        return;
    std::vector<std::pair<std::string, std::size_t>> textures;
    std::size_t bytes = 0;
    for (const Texture* texture : Texture::Loaded()) {
        const std::size_t size = texture->MemorySize();
        bytes += size;
        if (size > 0)
            textures.emplace_back(texture->Name, size);
    }
    std::ranges::sort(textures, std::greater{}, &std::pair<std::string, std::size_t>::second);
    times.peakResident = resident;
    // MarkFrame has already added the frame that ended, so this is the index of the one about to
    // begin: with 12 frames recorded it is 12, numbered as in Report.
    times.peakFrame = times.wall.size();
    times.peakView = FlowManager::IsInstanceNull() ? "" : FlowManager::Instance().CurrentViewKey();
    times.peakTextures = static_cast<double>(bytes) / kMiB;
    times.peakTextureCount = static_cast<int>(textures.size());
    times.peakHeap = HeapMiB();
    times.peakLargest.clear();
    for (const auto& [name, size] : textures | std::views::take(10))
        times.peakLargest += fmt::format(" {} {:.1f},", name, static_cast<double>(size) / kMiB);
}

// Closes one frame and opens the next. NotePeak stands between the two, so its own cost falls in
// neither frame.
void MarkFrame() {
    if (!g_Recording)
        return;
    // What the previous frame drew is finished first, as a display's swap would.
    Graphics::Finish();
    if (g_Recording->frameStart)
        g_Recording->frameStart->AddSpanTo(g_Recording->times);
    NotePeak(g_Recording->times);
    g_Recording->frameStart.emplace();
}

} // namespace

void FrameTimes::Report(benchmark::State& state) const {
    state.counters["median_ms"] = Median(wall);
    state.counters["longest_ms"] = wall.empty() ? 0 : *std::ranges::max_element(wall);
    state.counters["cpu_ms"] = Median(processor);
    state.counters["frames"] = static_cast<double>(wall.size());

    constexpr std::size_t kListed = 5;
    std::vector<std::size_t> longest(wall.size());
    std::iota(longest.begin(), longest.end(), 0);
    // Sorts the frame numbers rather than the times, so that the processor time and view of each
    // can still be looked up.
    std::ranges::sort(longest, std::greater{}, [&](std::size_t frame) { return wall[frame]; });
    longest.resize(std::min(longest.size(), kListed));
    for (const std::size_t frame : longest)
        fmt::print(stderr, "frame {}: {:.1f} ms, {:.1f} ms of processor, in {}\n", frame, wall[frame],
                   processor[frame], views[frame]);
    // Only MarkFrame notes a peak, so this stays 0 for the times of MeasureFrames, and memory is
    // reported for a FrameRecorder alone.
    if (peakResident > 0) {
        fmt::print(stderr,
                   "at the most memory, {:.1f} MiB in frame {} of {}: {} textures of {:.1f} MiB, a heap of "
                   "{:.1f} MiB; the largest in MiB:{}\n",
                   peakResident, peakFrame, peakView, peakTextureCount, peakTextures, peakHeap, peakLargest);
        state.counters["peak_textures_MiB"] = peakTextures;
        state.counters["peak_heap_MiB"] = peakHeap;
    }
}

// The driver leaves the screen undrawn unless it checks damage, so drawing is turned on here. The
// warm-up is finished before the loop, or its pending GPU work would count towards the first
// frame.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& eachFrame) {
    Rendering::SetDrawsScreen(true);
    driver.Step(kWarmUpFrames);
    Graphics::Finish();
    FrameTimes times;
    for ([[maybe_unused]] auto frame : state) {
        const Mark start;
        if (eachFrame)
            eachFrame();
        driver.Step();
        Graphics::Finish();
        start.AddSpanTo(times);
    }
    times.Report(state);
    state.counters["draws"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

// The static makes MarkFrame join the world once per process, however many recorders follow one
// another; joined twice, it would split each frame in two. One recorder may live at a time, as
// they share `g_Recording`.
FrameRecorder::FrameRecorder() {
    static const bool kJoined = [] {
        // Input is the first phase of a frame.
        World::AddSystem(Phase::Input, &MarkFrame);
        return true;
    }();
    (void)kJoined;
    g_Recording = new Recording;
    Rendering::SetDrawsScreen(true);
}

// The pointer is cleared as well as freed, since MarkFrame stays in the world and tests it each
// frame.
FrameRecorder::~FrameRecorder() {
    delete std::exchange(g_Recording, nullptr);
}

// Ends the open frame and leaves none open, so a second call adds nothing and the pause until the
// next frame is not counted. The reference is valid only while the recorder lives.
const FrameTimes& FrameRecorder::Times() {
    Graphics::Finish();
    if (g_Recording->frameStart)
        g_Recording->frameStart->AddSpanTo(g_Recording->times);
    g_Recording->frameStart.reset();
    return g_Recording->times;
}

// The second field of `statm` counts resident pages: 25600 pages of 4096 bytes are 100 MiB. If the
// file can't be read, the result is 0.
double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMiB() {
    // Large blocks are mapped on their own, outside the arenas' count.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
}

// Linux gives `ru_maxrss` in KiB, hence the single division.
double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

// Returns false for a name already listed and keeps the first case. The result lets a
// namespace-scope constant make the call before `main` starts.
bool AddCase(std::string name, void (*run)(benchmark::State&), CaseKind kind, int frames) {
    return Cases().emplace(std::move(name), Case{run, kind, frames}).second;
}

// The services must exist before the menu helpers change the player's progress. WaitView then taps
// through the landing page, and three more seconds of game time pass.
void ReachHub(Driver& driver) {
    driver.WaitUntil([] { return PlumetteServices::Get<ProgressionService>() != nullptr; }, "the services");
    menu::Ftux().SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
    menu::Ftux().SetCurrentFreestyleFtuxStep(eFreestyleFtuxStepsType::FTUX_COMPLETED);
    menu::Progression().SetAlbumState(true);
    driver.WaitView("MAIN_MENU");
    driver.Wait(3);
}

} // namespace plumette

PLUMETTE_OPEN_CLOSED_STANDARD_STREAMS_FIRST();

int main(int argc, char** argv) {
    using namespace plumette;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const std::regex filter(benchmark::GetBenchmarkFilter());
    int failures = 0;
    const auto run = [&](const std::string& name, const Case& entry, bool rasterises) {
        // A search, not a full match: `Hub` also picks `Hub/unrasterised`.
        if (!std::regex_search(name, filter))
            return;
        // Each failing case adds one, whatever its exit status. The environment variable is set in
        // the child, before its GL context is made, so later cases still rasterise.
        failures += 0 != InFreshProcess([&] {
                        // Mesa then draws nothing, so that a frame is the game's own work and the
                        // driver's, with the GL calls it makes.
                        if (!rasterises)
                            setenv("GALLIUM_NOOP", "1", 1);
                        benchmark::RegisterBenchmark(name.c_str(), entry.run)
                            ->Iterations(entry.kind == CaseKind::Frames ? entry.frames : 1)
                            ->Unit(benchmark::kMillisecond);
                        // The filter was applied above. The library appends the iterations to the
                        // name, so a filter such as `Hub$` would no longer match here.
                        benchmark::RunSpecifiedBenchmarks(".");
                        return 0;
                    });
    };
    for (const auto& [name, entry] : Cases()) {
        run(name, entry, true);
        if (entry.kind == CaseKind::Frames)
            run(name + "/unrasterised", entry, false);
    }
    return failures == 0 ? 0 : 1;
}
