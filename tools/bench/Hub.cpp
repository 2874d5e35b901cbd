#include "bench/Frames.h"
#include "engine/input/Input.h"

namespace plumette {
namespace {

/// The hub at rest, with all three cards. It may take three times the floor.
void Hub(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    MeasureFrames(state, driver);
}

/// A finger rocks the polish cabinets to and fro.
void Shelves(benchmark::State& state) {
    Driver driver;
    ReachHub(driver);
    for (int drag = 0; drag < 2; ++drag)
        driver.Drag("900,740", "100,740");
    const Vec2 middle{512, 30};
    Input::Press(0, middle);
    float turn = 0;
    MeasureFrames(state, driver, [&] { Input::Move(0, middle + Vec2(400 * std::sin(turn += 0.1f), 0)); });
}

const bool kListed = AddCase("Hub", Hub) && AddCase("Shelves", Shelves);

} // namespace
} // namespace plumette
