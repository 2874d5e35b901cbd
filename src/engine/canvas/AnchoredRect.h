#pragma once

#include "engine/scene/SceneObject.h"

namespace plumette::canvas {

class Element;

/// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };
inline constexpr Axis kBothAxes[] = {kHorizontal, kVertical};

/// Space along the four sides. In data: [left, top, right, bottom], [sides, top and bottom] or one number.
struct Insets {
    Vec2 low{};
    Vec2 high{};

    Vec2 Total() const { return low + high; }
    bool operator==(const Insets&) const = default;
};
void ReadPlain(Insets& insets, const DataNode& node);

/// The usual anchors, each with its pivot. An `Edge` stretches along that side of the parent.
BOOST_DEFINE_ENUM_CLASS(AnchorPreset, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                        BottomRight, TopEdge, BottomEdge, LeftEdge, RightEdge, Fill)

/// The area of an object on a canvas, tied to that of its parent. `Rect` in data:
///
///     Rect: {margin: 24}                        # fills the parent, as does an object without a Rect
///     Rect: {size: [300, 112]}                  # centred; in a row or column, the size it asks for
///     Rect: {anchor: TopRight, size: 128}       # also anchorMin, anchorMax and pivot, each 0..1
///
/// The object's own `position` is its offset from that place, so it can be moved like any other object.
/// Give it a new parent with Keep::LocalPose.
class AnchoredRect final : public Component {
public:
    static void Describe(Fields<AnchoredRect>& fields);

    /// The object's rectangle, which is added when it has none.
    static AnchoredRect& Of(SceneObject& object);

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Insets Margin() const { return m_Margin; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(AnchorPreset preset);
    void SetPivot(Vec2 pivot);
    void SetMargin(Insets margin);

    /// How much larger it is than the space between its anchors and margins.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// From the place that its anchors, or its parent's layout, give it.
    Vec2 AnchoredPosition() const { return Vec2(GetTransform().LocalPosition()) - m_Origin; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    /// Keeps the anchors.
    void SetSize(Vec2 size);
    /// The size that it has whatever its parent's; nothing when it stretches.
    std::optional<float> FixedSize(Axis axis) const;

    /// In local units.
    Rect Area() const { return Rect::FromMinMax(-m_Pivot * m_Size, (1.0f - m_Pivot) * m_Size); }
    /// Clockwise from the bottom left.
    std::array<Vec3, 4> WorldCorners() const;
    Rect WorldArea() const;
    /// What it covers in another rectangle's local units.
    Rect AreaIn(const AnchoredRect& other) const;
    bool Contains(Vec2 worldPoint) const;

    // For layouts and fitters, whose word holds over the anchors until the object has a new parent.
    void Drive(Axis axis, float size);
    /// `start` is measured from the parent's left or top edge.
    void Place(Axis axis, float start, float size);

    AnchoredRect* ParentRect() const;
    /// Those of its active children.
    std::vector<AnchoredRect*> ChildRects() const;
    /// The running elements of its object.
    const std::vector<Element*>& Elements() const { return m_Elements; }

protected:
    void OnLoaded() override;
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnCreate() override { OnLoaded(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class Element;

    void Changed();
    void Refresh();

    Vec2 m_AnchorMin{0};
    Vec2 m_AnchorMax{1};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{};
    Insets m_Margin;
    bool m_HasOwnAnchors = false;

    std::array<std::optional<float>, 2> m_DrivenSize;
    std::array<std::optional<float>, 2> m_DrivenStart;

    bool m_IsLoaded = false;
    Ref<SceneObject> m_PlacedUnder;
    /// The share of the transform's position that comes from the anchors or the layout.
    Vec2 m_Origin{};
    Vec2 m_Size{};
    Rect m_ReportedArea;
    std::vector<Element*> m_Elements;
};

} // namespace plumette::canvas
