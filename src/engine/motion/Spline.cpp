/*
 * Walks a path by distance: the constructor measures the length up to each sample, and a lookup
 * turns a share of the total back into a place between two points.
 */
#include "engine/motion/Spline.h"

namespace plumette {

Spline::Spline(std::vector<Vec3> points, PathType type, int resolution)
    : m_Points(std::move(points)), m_Type(type), m_Resolution(std::max(resolution, 1)), m_Distances{0} {
    // Equal neighbours would make stretches of no length. An empty list throws at the next line.
    m_Points.erase(std::unique(m_Points.begin(), m_Points.end()), m_Points.end());
    Vec3 previous = m_Points.at(0);
    for (size_t sample = 1; sample <= (m_Points.size() - 1) * m_Resolution; ++sample) {
        const Vec3 point = AtIndex(float(sample) / m_Resolution);
        m_Distances.push_back(m_Distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::At(float share) const {
    const float distance = Clamp01(share) * m_Distances.back();
    const auto after = std::ranges::upper_bound(m_Distances, distance);
    // Reached at the very end, and for a single point, which has no stretch to interpolate.
    if (after == m_Distances.end())
        return m_Points.back();
    // With distances 0, 1 and 3, a distance of 1.5 gives sample 1.25.
    const float sample = float(after - m_Distances.begin() - 1) + InverseLerp(after[-1], *after, distance);
    return AtIndex(sample / m_Resolution);
}

Vec3 Spline::AtIndex(float index) const {
    // The last point counts as the end of the final stretch, with t = 1.
    const size_t i = std::min(size_t(index), m_Points.size() - 2);
    const float t = index - i;
    const Vec3 b = m_Points[i], c = m_Points[i + 1];
    if (m_Type == PathType::Linear)
        return Lerp(b, c, t);

    // Beyond its ends the path is taken to run straight on.
    const Vec3 a = i > 0 ? m_Points[i - 1] : 2.0f * b - c;
    const Vec3 d = i + 2 < m_Points.size() ? m_Points[i + 2] : 2.0f * c - b;
    return Hermite(b, (c - a) * 0.5f, c, (d - b) * 0.5f, t);
}

} // namespace plumette
