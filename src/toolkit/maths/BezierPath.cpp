/*
 * Keeps a path of cubic Bezier segments and answers questions about it by walking a polyline.
 * Edits change Points and then call OnPathUpdated, which here refreshes only the length;
 * PreCalculatePoints rebuilds the polyline that the ratio queries read. Two samplings serve this:
 * a dense one that measures length, and the inner samples that become the polyline and the
 * candidates for a split. Control points and polyline are both in local space, and are moved to
 * the world on request. A small helper for key-driven editing functions stands beside it.
 */
#include "toolkit/maths/BezierPath.h"

#include "base/Log.h"
#include "framework/extensions/SceneExtensions.h"
#include "toolkit/geometry/Geometry.h"

namespace plumette {
namespace {

constexpr int MIN_POINT_COUNT = 4;
// Neighbouring segments share an anchor, so each one after the first adds three points: 4, 7, 10
// and so on.
constexpr int BEZIER_INCREMENT = 3;

void RequirePositive(float ratioIncrement) {
    // Written as a negation so that NaN is refused as well. With an increment of 0 the sampling
    // loops would not end.
    if (!(ratioIncrement > 0))
        throw std::invalid_argument("ratioIncrement must be above 0");
}

} // namespace

// The polyline and the length are left out, as both are derived from these fields.
void BezierPath::Describe(Fields<BezierPath>& fields) {
    fields.Add("m_Points", &BezierPath::Points).Add("m_CurveDefinition", &BezierPath::m_CurveDefinition);
    fields.Add("m_SegmentCount", &BezierPath::m_SegmentCount)
        .Add("m_PointDistance", &BezierPath::m_PointDistance);
    fields.Add("m_ExtendOffset", &BezierPath::m_ExtendOffset).Add("m_Precision", &BezierPath::m_Precision);
}

void BezierPath::OnCreate() {
    if (Points.empty())
        Points = {{0, 0, 0}, {0.25f, 1, 0}, {0.75f, 1, 0}, {1, 0, 0}};
    UpdateLength();
}

// Unchecked: start must be a multiple of 3 with three more points after it.
BezierPath::Segment BezierPath::SegmentAt(int start) const {
    return {Points[start], Points[start + 1], Points[start + 2], Points[start + 3]};
}

std::vector<BezierPath::Sample> BezierPath::SampleSegments(int first, int count) const {
    std::vector<Sample> samples;
    // Points left over after the last full segment are ignored, and fewer than four give no
    // samples.
    for (int start = 0; start + BEZIER_INCREMENT < std::ssize(Points); start += BEZIER_INCREMENT) {
        const auto [p0, p1, p2, p3] = SegmentAt(start);
        for (int i = first; i < count; ++i) {
            // t stays below 1, because a segment's end is the next one's t = 0. With first 1 and
            // count 4 it takes 0.25, 0.5 and 0.75.
            const float t = static_cast<float>(i) / count;
            samples.push_back({Bezier::Cubic(t, p0, p1, p2, p3), start, t});
        }
    }
    return samples;
}

std::vector<BezierPath::Sample> BezierPath::DenseSamples() const {
    auto samples = SampleSegments(0, m_Precision);
    // The last segment has no successor to supply its end, so it is added here. Two segments at a
    // precision of 100 give 201 samples.
    if (!samples.empty())
        samples.push_back({Points.back(), samples.back().start, 1});
    return samples;
}

float BezierPath::ChainLength() const {
    const auto dense = DenseSamples();
    float length = 0;
    for (std::size_t i = 1; i < dense.size(); ++i)
        length += glm::distance(dense[i - 1].point, dense[i].point);
    return length;
}

void BezierPath::UpdateLength() {
    m_Length = ChainLength();
}

// Walks the dense chain and drops a sample each time another spacing has been covered. toNext is
// the distance from the current edge's start to the next sample, carried from edge to edge. With
// spacing 1 and edges of 0.4 it falls from 1 to 0.6 to 0.2, so the first sample lies halfway along
// the third edge.
std::vector<BezierPath::Sample> BezierPath::SamplesEvery(float spacing) const {
    std::vector<Sample> samples;
    const auto dense = DenseSamples();
    float toNext = spacing;
    for (std::size_t i = 1; spacing > 0 && i < dense.size(); ++i) {
        const Sample &from = dense[i - 1], &to = dense[i];
        const float edge = glm::distance(from.point, to.point);
        // The end point is added anyway, so one that falls on it within rounding is left out.
        const float usable = i + 1 == dense.size() ? edge - 1e-5f : edge;
        // toNext is above 0 at the start of each edge, so an edge of no length is passed over and
        // never divides.
        for (; toNext <= usable; toNext += spacing) {
            const float weight = toNext / edge;
            samples.push_back(
                {Lerp(from.point, to.point, weight), from.start, Lerp(from.t, to.t == 0 ? 1 : to.t, weight)});
        }
        toNext -= edge;
    }
    return samples;
}

std::vector<BezierPath::Sample> BezierPath::InnerSamples() {
    if (m_CurveDefinition == eCurveDefinition::LEGACY)
        return SampleSegments(1, m_SegmentCount);
    // Equal parts are parts of a spacing, which stays set for a later switch to spacing by distance.
    if (m_CurveDefinition == eCurveDefinition::SEGMENT)
        m_PointDistance = ChainLength() / static_cast<float>(m_SegmentCount);
    return SamplesEvery(m_PointDistance);
}

void BezierPath::PreCalculatePoints() {
    UpdateLength();
    // With no points, at() throws before the old polyline is replaced.
    m_PathPoints = {Points.at(0)};
    std::ranges::transform(InnerSamples(), std::back_inserter(m_PathPoints), &Sample::point);
    m_PathPoints.push_back(Points.back());
}

// Transformed at each call, so the polyline needs no rebuilding when the object moves.
std::vector<Vec3> BezierPath::PathWorldPoints() const {
    std::vector<Vec3> points;
    for (const Vec3& point : m_PathPoints)
        points.push_back(GetTransform().TransformPoint(point));
    return points;
}

Vec3 BezierPath::GetPointOnPath(float ratio, Space space) const {
    if (!IsPreCalculated())
        throw std::logic_error("The path's points have not been calculated");
    Vec3 point = m_PathPoints.back();
    // The length comes from the dense samples, while the walk follows the polyline's chords, which
    // can add up to less. If they run out, the end point set above stands. With length 10, ratio
    // 0.5 and chords of 3, 4 and 3, 3 is used up and the remaining 2 falls halfway along the
    // second chord.
    float remaining = m_Length * Clamp01(ratio);
    for (std::size_t i = 1; ratio < 1 && i < m_PathPoints.size(); ++i) {
        const float chord = glm::distance(m_PathPoints[i - 1], m_PathPoints[i]);
        if (remaining <= chord) {
            point = Lerp(m_PathPoints[i - 1], m_PathPoints[i], InverseLerp(0, chord, remaining));
            break;
        }
        remaining -= chord;
    }
    return space == Space::Self ? point : GetTransform().TransformPoint(point);
}

float BezierPath::GetNearestPoint(Vec3 point, float ratioIncrement, Space space) const {
    RequirePositive(ratioIncrement);
    float bestRatio = 0;
    float bestDistance = std::numeric_limits<float>::max();
    // Runs one step past the last ratio below 1, clamped, so that the end is tried too: 0.3 gives
    // 0, 0.3, 0.6, 0.9 and 1. On a tie the earlier ratio wins.
    for (int step = 0; (step - 1) * ratioIncrement < 1; ++step) {
        const float ratio = std::min(step * ratioIncrement, 1.0f);
        if (const float distance = glm::distance(point, GetPointOnPath(ratio, space));
            distance < bestDistance) {
            bestDistance = distance;
            bestRatio = ratio;
        }
    }
    return bestRatio;
}

float BezierPath::GetPointDistance(float ratio, float ratioIncrement) const {
    RequirePositive(ratioIncrement);
    float distance = 0;
    // Counts whole increments only: a ratio of 0.25 in steps of 0.1 measures up to 0.2.
    for (int step = 1; step * ratioIncrement <= ratio; ++step)
        distance +=
            glm::distance(GetPointOnPath((step - 1) * ratioIncrement), GetPointOnPath(step * ratioIncrement));
    return distance;
}

// De Casteljau's construction: repeated interpolation gives the curve's point at t and the handles
// of both halves. On a line with points 0, 1, 2, 3 and t = 0.5 the halves are 0, 0.5, 1, 1.5 and
// 1.5, 2, 2.5, 3.
std::pair<BezierPath::Segment, BezierPath::Segment> BezierPath::SplitBezier(const Segment& segment, float t) {
    const auto& [p0, p1, p2, p3] = segment;
    const Vec3 q0 = Lerp(p0, p1, t), q1 = Lerp(p1, p2, t), q2 = Lerp(p2, p3, t);
    const Vec3 r0 = Lerp(q0, q1, t), r1 = Lerp(q1, q2, t);
    const Vec3 middle = Lerp(r0, r1, t);
    return {{p0, q0, r0, middle}, {middle, r1, q2, p3}};
}

void BezierPath::Add(Vec3 point) {
    const auto samples = InnerSamples();
    if (samples.empty())
        return;
    const Sample nearest =
        std::ranges::min(samples, {}, [point](const Sample& s) { return glm::distance(s.point, point); });
    const auto [first, second] = SplitBezier(SegmentAt(nearest.start), nearest.t);
    // Both outer handles are overwritten before the insertion, which moves the second one three
    // places on. Four points become start, first[1], first[2], the new anchor, second[1],
    // second[2], end.
    Points[nearest.start + 1] = first[1];
    Points[nearest.start + 2] = second[2];
    Points.insert(Points.begin() + nearest.start + 2, {first[2], first[3], second[1]});
    OnPathUpdated();
}

void BezierPath::Extend() {
    if (Points.size() < MIN_POINT_COUNT)
        return;
    const Vec3 last = Points.back();
    const Vec3 lastHandle = last - Points.rbegin()[1];
    // Normalizing a zero vector would give NaN, so a handle lying on the end point adds no forward
    // step.
    const Vec3 onwards = lastHandle == Vec3(0) ? lastHandle : glm::normalize(lastHandle);
    const Vec3 aside(m_ExtendOffset, 0, 0);
    // With the end at the origin, onwards (0, 0, 1) and an offset of 1, the new points are (-1, 0,
    // 1), (-1, 0, 2) and (-2, 0, 3).
    Points.insert(Points.end(), {last + onwards - aside, last + 2.0f * onwards - aside,
                                 last + 3.0f * onwards - 2.0f * aside});
    OnPathUpdated();
}

void BezierPath::Extend(float ratio) {
    if (Points.size() < MIN_POINT_COUNT)
        return;
    // Needs the polyline, and throws without one before Points is touched.
    const Vec3 anchor = GetPointOnPath(ratio, Space::Self);
    const Vec3 aside(m_ExtendOffset, 0, 0);
    // Goes in ahead of the last handle and the end: a, b, c, d becomes a, b, three new points, c,
    // d. The old handles stay as they were, so unlike Add this can change the shape.
    Points.insert(Points.end() - 2, {anchor - aside, anchor, anchor + aside});
    OnPathUpdated();
}

void BezierPath::Reduce() {
    if (Points.size() >= MIN_POINT_COUNT + BEZIER_INCREMENT)
        Points.resize(Points.size() - BEZIER_INCREMENT);
    OnPathUpdated();
}

void BezierPath::GenerateFourPointBezier(std::span<const Vec3> nodes, float apexHeight, Space space) {
    if (nodes.size() < 2) {
        Log::Error("There are not enough nodes in the list to generate a bezier curve (minimum of 2 nodes "
                   "required).");
        return;
    }
    if (nodes.size() > 3) {
        Log::Warning("The node list has a valid count for a bezier curve; no node generation is required.");
        return;
    }
    const Vec3 start = nodes.front(), end = nodes.back(), middle = (start + end) / 2.0f;
    const Vec3 apex = nodes.size() == 3 ? nodes[1] : Vec3(middle.x, start.y + apexHeight, middle.z);
    // Handles two thirds of the way to the apex make the cubic trace the quadratic curve that has
    // the apex as its control point. For ends at height 0 and an apex at 3, both handles lie at 2.
    Points = {start, Lerp(start, apex, 2.0f / 3), Lerp(end, apex, 2.0f / 3), end};
    if (space == Space::World) {
        for (Vec3& point : Points)
            point -= GetTransform().Position();
    }
    OnPathUpdated();
}

void BezierHelperFunction::ProcessHelperFunction(Key heldKey) {
    if (heldKey != ShortcutKeyCode)
        return;
    if (m_EventFunction)
        m_OutputPosition = m_EventFunction();
    // NaN from the key function means it found no position, and the helper then stays out of use.
    // Without a key function, holding the key is enough.
    m_IsBeingUsed = !m_EventFunction || !IsNaN(m_OutputPosition);
}

// Only the key overload can switch the helper on, so it has to run first; this one can at most
// switch it off.
void BezierHelperFunction::ProcessHelperFunction(Vec3 position) {
    if (m_IsBeingUsed && m_PositionFunction)
        m_OutputPosition = m_PositionFunction(position);
    else
        m_IsBeingUsed &= !IsNaN(m_OutputPosition);
}

} // namespace plumette
