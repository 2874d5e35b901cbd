#pragma once

#include "base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace plumette {

/// A chain of cubic segments in its object's space: 3k + 1 control points for k segments. Its queries work
/// on a polyline, so call PreCalculatePoints first, and again after each edit.
class BezierPath : public Component {
public:
    enum class Space { World, Self };
    /// The polyline: so many points on each segment, so many equal parts in all, or parts of a given length.
    enum class eCurveDefinition { LEGACY, SEGMENT, DISTANCE };
    BOOST_DESCRIBE_NESTED_ENUM(eCurveDefinition, LEGACY, SEGMENT, DISTANCE)
    using Segment = std::array<Vec3, 4>;

    static constexpr float RATIO_INCREMENT = 0.01f;

    static void Describe(Fields<BezierPath>& fields);
    static std::pair<Segment, Segment> SplitBezier(const Segment& segment, float t);

    float Length() const { return m_Length; }
    /// The spacing by distance; dividing into equal parts sets it.
    float PointDistance() const { return m_PointDistance; }
    bool IsPreCalculated() const { return !m_PathPoints.empty(); }
    const std::vector<Vec3>& PathPoints() const { return m_PathPoints; }
    std::vector<Vec3> PathWorldPoints() const;

    virtual void PreCalculatePoints();
    virtual void UpdateLength();
    virtual void OnPathUpdated() { UpdateLength(); }

    // A ratio is a share of the length. An increment must be above 0.
    virtual Vec3 GetPointOnPath(float ratio, Space space = Space::World) const;
    /// The ratio of the nearest sample.
    virtual float GetNearestPoint(Vec3 point, float ratioIncrement = RATIO_INCREMENT,
                                  Space space = Space::World) const;
    /// In the world, from the start up to this ratio.
    virtual float GetPointDistance(float ratio, float ratioIncrement = RATIO_INCREMENT) const;

    /// Splits the segment nearest a local point, without changing the shape.
    void Add(Vec3 point);
    /// Appends a segment.
    void Extend();
    /// Gives the last segment a new anchor, at this ratio of the path.
    void Extend(float ratio);
    /// Drops the last segment, unless it is the only one.
    void Reduce();
    /// Becomes one arc through two or three nodes; with two, its apex lies this high above the first.
    void GenerateFourPointBezier(std::span<const Vec3> nodes, float apexHeight, Space space);

    std::vector<Vec3> Points;

protected:
    void OnCreate() override;

private:
    struct Sample {
        Vec3 point;
        /// Of its segment's first control point.
        int start;
        float t;
    };

    Segment SegmentAt(int start) const;
    /// At t = first/count, and so on below 1, on each segment.
    std::vector<Sample> SampleSegments(int first, int count) const;
    std::vector<Sample> DenseSamples() const;
    std::vector<Sample> SamplesEvery(float spacing) const;
    /// The polyline without its two ends.
    std::vector<Sample> InnerSamples();
    float ChainLength() const;

    eCurveDefinition m_CurveDefinition = eCurveDefinition::LEGACY;
    int m_SegmentCount = 50;
    float m_PointDistance = 1;
    float m_ExtendOffset = 1;
    int m_Precision = 100;

    std::vector<Vec3> m_PathPoints;
    float m_Length = 0;
};

/// A keyboard shortcut for editing a path: while its key is held, it maps positions.
class BezierHelperFunction {
public:
    BezierHelperFunction(Key shortcut, std::string name, std::function<Vec3()> onKey = {},
                         std::function<Vec3(Vec3)> onPosition = {})
        : ShortcutKeyCode(shortcut), FunctionName(std::move(name)), m_EventFunction(std::move(onKey)),
          m_PositionFunction(std::move(onPosition)) {}

    bool IsBeingUsed() const { return m_IsBeingUsed; }
    Vec3 OutputPosition() const { return m_OutputPosition; }

    void ProcessHelperFunction(Key heldKey);
    void ProcessHelperFunction(Vec3 position);
    void CheckFunctionRelease(Key heldKey) { m_IsBeingUsed &= heldKey == ShortcutKeyCode; }

    const Key ShortcutKeyCode;
    const std::string FunctionName;

private:
    std::function<Vec3()> m_EventFunction;
    std::function<Vec3(Vec3)> m_PositionFunction;
    Vec3 m_OutputPosition{};
    bool m_IsBeingUsed = false;
};

} // namespace plumette
