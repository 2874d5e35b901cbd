// Measures frames. A case plays to its screen with the driver and calls MeasureFrames.

#include "bench/Frames.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rendering.h"

#include <regex>

namespace plumette {
namespace {

// Fixed, because the library would otherwise run a case again, and the game starts only once.
constexpr int kMeasuredFrames = 300;
constexpr int kWarmUpFrames = 10;

std::map<std::string, void (*)(benchmark::State&)>& Cases() {
    static std::map<std::string, void (*)(benchmark::State&)> cases;
    return cases;
}

} // namespace

bool AddCase(std::string name, void (*run)(benchmark::State&)) {
    return Cases().emplace(std::move(name), run).second;
}

void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& eachFrame) {
    Rendering::SetDrawsScreen(true);
    driver.Step(kWarmUpFrames);
    Graphics::Finish();
    for ([[maybe_unused]] auto frame : state) {
        if (eachFrame)
            eachFrame();
        driver.Step();
        Graphics::Finish();
    }
    state.counters["draws"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

} // namespace plumette

int main(int argc, char** argv) {
    using namespace plumette;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const std::regex filter(benchmark::GetBenchmarkFilter());
    int failures = 0;
    for (const auto& entry : Cases()) {
        if (!std::regex_search(entry.first, filter))
            continue;
        failures += 0 != InFreshProcess([&] {
                        benchmark::RegisterBenchmark(entry.first.c_str(), entry.second)
                            ->Iterations(kMeasuredFrames)
                            ->Unit(benchmark::kMillisecond);
                        benchmark::RunSpecifiedBenchmarks(".");
                        return 0;
                    });
    }
    return failures == 0 ? 0 : 1;
}
