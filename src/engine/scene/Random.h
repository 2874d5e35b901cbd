#pragma once

#include "base/Math.h"

#include <cstdint>
#include <ranges>

/// The game's shared random numbers: the same seed gives the same run on every machine.
namespace plumette::Random {

using State = std::uint64_t;

void Seed(std::uint32_t seed);
State Save();
void Restore(State state);

/// From `min` up to but not including `max`; `min` when the two are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Unit();
Vec2 InsideUnitCircle();

/// One item of a list, which must not be empty.
template <std::ranges::random_access_range List>
auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::ranges::swap(list[count - 1], list[Range(0, count)]);
}

} // namespace plumette::Random
