#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/Random.h"

namespace plumette {

/// A range of numbers. In data: `[min, max]`, or one number for both.
template <class T>
struct MinMax {
    T Min{};
    T Max{};

    /// A float may come out as `Max`; an integer stays below it.
    T GetRandomValue() const { return Random::Range(Min, Max); }
    float Lerp(float ratio) const { return plumette::Lerp(float(Min), float(Max), ratio); }
    bool operator==(const MinMax&) const = default;
};

using MinMaxFloat = MinMax<float>;
using MinMaxInt = MinMax<int>;

template <class T>
void ReadPlain(MinMax<T>& range, const DataNode& node) {
    if (node.IsScalar()) {
        range.Min = range.Max = ReadAs<T>(node);
    } else {
        const auto [min, max] = ReadAs<std::array<T, 2>>(node);
        range = {min, max};
    }
}

} // namespace plumette
