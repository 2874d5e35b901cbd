/*
 * Draws numbers from one shared 64-bit state that moves on with each draw, so the order of calls
 * decides who gets which number.
 */
#include "engine/scene/Random.h"

#include <numbers>

namespace plumette::Random {
namespace {

State g_State = 0;

// SplitMix64: the standard distributions differ between libraries, and recorded runs must not.
std::uint64_t Next() {
    std::uint64_t mixed = g_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

} // namespace

void Seed(std::uint32_t seed) {
    g_State = seed;
}

State Save() {
    return g_State;
}

void Restore(State state) {
    g_State = state;
}

int Range(int min, int max) {
    // In 64 bits, since the distance between two ints may not fit an int. A negative span counts
    // downwards: Range(5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = span == 0 ? 0 : static_cast<std::int64_t>(Next() % std::abs(span));
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Range(float min, float max) {
    return std::lerp(min, max, Unit());
}

float Unit() {
    // A float holds 24 bits exactly, so 1 itself can come up.
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The root spreads points evenly over the area; without it they would crowd at the centre.
    return std::sqrt(Unit()) * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace plumette::Random
