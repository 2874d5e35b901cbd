#pragma once

#include "base/Math.h"

#include <vector>

namespace plumette {

/// The cubic that runs from one value to another over t = 0..1 with the given slopes at its ends.
template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
    const float u = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + fromSlope * (t * u * u) - toSlope * (t * t * u);
}

enum class PathType { Linear, CatmullRom };

/// A path through points that is walked at an even speed.
class Spline {
public:
    /// Needs one point at least. Lengths are measured with `resolution` samples between two points.
    Spline(std::vector<Vec3> points, PathType type, int resolution = 10);

    /// The place after a share of the whole length; stops at the ends.
    Vec3 At(float share) const;

private:
    /// `index` counts points; its fraction is the way on to the next one.
    Vec3 AtIndex(float index) const;

    std::vector<Vec3> m_Points;
    PathType m_Type;
    int m_Resolution;
    std::vector<float> m_Distances; // From the start to each sample.
};

} // namespace plumette
