/*
 * Works out where a rectangle lies from its parent's area, its anchors, margins, pivot and size
 * delta, unless a layout has driven its size or start. Setters end in Changed, which does nothing
 * before loading and otherwise calls Refresh and marks the layout dirty. Refresh moves the
 * transform by the change of origin, then passes a changed area down to child rectangles and the
 * object's elements.
 */
#include "engine/canvas/AnchoredRect.h"

#include "engine/canvas/Element.h"
#include "engine/canvas/layout/Layout.h"

namespace plumette::canvas {
namespace {

template <class Points>
Rect Around(const Points& points) {
    // Starts from the first point, so the range must not be empty.
    Vec2 min = points[0], max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

void ReadPlain(Insets& insets, const DataNode& node) {
    if (node.IsList() && node.Items().size() == 4) {
        const Vec4 sides = ReadAs<Vec4>(node);
        // [1, 2, 3, 4] gives low (1, 4) and high (3, 2), since low is left and bottom, with y
        // growing upwards.
        insets = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    } else {
        insets.low = insets.high = ReadAs<Vec2>(node);
    }
}

void AnchoredRect::Describe(Fields<AnchoredRect>& fields) {
    fields.Property("size", &AnchoredRect::SizeDelta, [](AnchoredRect& self, Vec2 size) {
        // On the default anchors, 0 to 1, the size would be added to the parent's. Anchors that
        // meet in the centre make it the size itself.
        if (!self.m_HasOwnAnchors)
            self.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        self.SetSizeDelta(size);
    });
    // Reads back as nothing, because a preset is kept only as the anchors and pivot it sets.
    fields.Property(
        "anchor", [](const AnchoredRect&) { return std::optional<AnchorPreset>(); },
        [](AnchoredRect& self, std::optional<AnchorPreset> preset) {
            if (preset)
                self.SetAnchors(*preset);
        });
    fields.Property("anchorMin", &AnchoredRect::AnchorMin, &AnchoredRect::SetAnchorMin);
    fields.Property("anchorMax", &AnchoredRect::AnchorMax, &AnchoredRect::SetAnchorMax);
    fields.Property("pivot", &AnchoredRect::Pivot, &AnchoredRect::SetPivot);
    fields.Property("margin", &AnchoredRect::Margin, &AnchoredRect::SetMargin);
}

AnchoredRect& AnchoredRect::Of(SceneObject& object) {
    const Ref<AnchoredRect> rect = object.GetComponent<AnchoredRect>();
    return rect ? *rect : *object.AddComponent<AnchoredRect>();
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    // Set even when the values stay the same, so that anchors given explicitly as 0 to 1 are not
    // replaced by the centring in `size`.
    m_HasOwnAnchors = true;
    if (min == m_AnchorMin && max == m_AnchorMax)
        return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    Changed();
}

void AnchoredRect::SetAnchors(AnchorPreset preset) {
    // Indexed by AnchorPreset, so the order must match the enum. Entries are position then extent:
    // TopEdge starts at (0, 1), is 1 wide and 0 high, and so gets the pivot (0.5, 1).
    static constexpr Rect kAnchors[] = {
        {0, 1},    {0.5f, 1}, {1, 1},       {0, 0.5f},    {0.5f, 0.5f}, {1, 0.5f},    {0, 0},
        {0.5f, 0}, {1, 0},    {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1},
    };
    const Rect& anchors = kAnchors[static_cast<int>(preset)];
    SetAnchors(anchors.Min(), anchors.Max());
    SetPivot(anchors.Center());
}

void AnchoredRect::SetPivot(Vec2 pivot) {
    if (std::exchange(m_Pivot, pivot) != pivot)
        Changed();
}

void AnchoredRect::SetMargin(Insets margin) {
    if (std::exchange(m_Margin, margin) != margin)
        Changed();
}

void AnchoredRect::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_SizeDelta, delta) != delta)
        Changed();
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    GetTransform().SetLocalPosition({m_Origin + position, GetTransform().LocalPosition().z});
}

void AnchoredRect::SetSize(Vec2 size) {
    const AnchoredRect* parent = ParentRect();
    // The space that the anchors and margins leave. In a parent 800 wide, with anchors 0 to 1 and
    // margins of 24, it is 752, so a width of 300 is stored as a delta of -452.
    const Vec2 span = (parent ? parent->Size() : Vec2()) * (m_AnchorMax - m_AnchorMin) - m_Margin.Total();
    for (const Axis axis : kBothAxes) {
        // A driven size overrides the delta in Refresh, so it has to take the new value too.
        if (m_DrivenSize[axis])
            m_DrivenSize[axis] = size[axis];
    }
    SetSizeDelta(size - span);
    // SetSizeDelta does nothing for an equal delta, yet a driven size may have changed.
    Refresh();
}

std::optional<float> AnchoredRect::FixedSize(Axis axis) const {
    if (m_AnchorMin[axis] != m_AnchorMax[axis] || m_SizeDelta[axis] <= 0)
        return std::nullopt;
    return m_SizeDelta[axis];
}

std::array<Vec3, 4> AnchoredRect::WorldCorners() const {
    const Vec2 min = Area().Min(), max = Area().Max();
    const auto corner = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect AnchoredRect::WorldArea() const {
    // For a rotated rectangle this is the upright box around it, larger than the rectangle itself.
    return Around(WorldCorners());
}

Rect AnchoredRect::AreaIn(const AnchoredRect& other) const {
    auto corners = WorldCorners();
    for (Vec3& corner : corners)
        corner = other.GetTransform().InverseTransformPoint(corner);
    return Around(corners);
}

bool AnchoredRect::Contains(Vec2 worldPoint) const {
    // The first test rules out what has been scaled to nothing.
    return WorldArea().Contains(worldPoint) &&
           Area().Contains(GetTransform().InverseTransformPoint({worldPoint, 0}));
}

void AnchoredRect::Drive(Axis axis, float size) {
    m_DrivenSize[axis] = size;
    Refresh();
}

void AnchoredRect::Place(Axis axis, float start, float size) {
    // Stored before Drive, whose Refresh then applies start and size together.
    m_DrivenStart[axis] = start;
    Drive(axis, size);
}

AnchoredRect* AnchoredRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetComponent<AnchoredRect>().Get() : nullptr;
}

std::vector<AnchoredRect*> AnchoredRect::ChildRects() const {
    std::vector<AnchoredRect*> rects;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (AnchoredRect* rect = child.IsActive() ? child.GetComponent<AnchoredRect>().Get() : nullptr)
            rects.push_back(rect);
    }
    return rects;
}

void AnchoredRect::OnLoaded() {
    m_IsLoaded = true;
    m_PlacedUnder = Object().Parent();
    Refresh();
}

void AnchoredRect::OnCopied(const Component& source, const CopyMap&) {
    // Refresh takes the position minus m_Origin as the object's own offset. Starting from zero, a
    // copy's position would have the origin added a second time.
    m_Origin = static_cast<const AnchoredRect&>(source).m_Origin;
}

void AnchoredRect::OnEnable() {
    Changed();
}

void AnchoredRect::OnDisable() {
    // The parent has to close the gap, since ChildRects leaves out inactive children.
    if (AnchoredRect* parent = ParentRect())
        Layout::MarkDirty(*parent);
}

void AnchoredRect::OnParentChanged() {
    if (std::exchange(m_PlacedUnder, Object().Parent()) == Object().Parent().Get())
        return;
    // These came from the old parent's layout. Without them the anchors count again until a new
    // layout drives the rectangle.
    m_DrivenSize = m_DrivenStart = {};
    Changed();
}

void AnchoredRect::OnChildrenChanged() {
    Layout::MarkDirty(*this);
}

void AnchoredRect::Changed() {
    // While the fields are being filled, the position does not yet agree with m_Origin.
    if (!m_IsLoaded)
        return;
    Refresh();
    Layout::MarkDirty(*this);
}

void AnchoredRect::Refresh() {
    const AnchoredRect* parent = ParentRect();
    const Rect around = parent ? parent->Area() : Rect();
    // With a parent from -400 to 400, anchors 0 to 1 and margins of 24, this runs from -376 to
    // 376: 752 wide, with its origin at 0 for a pivot of 0.5.
    const Vec2 low = around.Min() + around.Size() * m_AnchorMin + m_Margin.low;
    const Vec2 high = around.Min() + around.Size() * m_AnchorMax - m_Margin.high;

    Vec2 origin = low + (high - low) * m_Pivot;
    for (const Axis axis : kBothAxes)
        m_Size[axis] = m_DrivenSize[axis].value_or(high[axis] - low[axis] + m_SizeDelta[axis]);
    if (const auto start = m_DrivenStart[kHorizontal])
        origin.x = around.Min().x + *start + m_Size.x * m_Pivot.x;
    // Measured down from the top: with the parent's top at 300, a start of 20, a height of 100 and
    // a pivot of 0.5, the origin is at 230.
    if (const auto start = m_DrivenStart[kVertical])
        origin.y = around.Max().y - *start - m_Size.y * (1 - m_Pivot.y);

    if (origin != m_Origin) {
        // Must be read before m_Origin changes, so that the object's own offset carries over to
        // the new origin.
        const Vec2 offset = AnchoredPosition();
        m_Origin = origin;
        SetAnchoredPosition(offset);
    }
    // Ends the recursion when the local area is unchanged. A mere move needs no news, as children
    // are placed in local units.
    if (std::exchange(m_ReportedArea, Area()) == Area())
        return;

    for (const auto& child : Object().Children()) {
        // Children that are not loaded yet refresh themselves in OnLoaded.
        if (const auto rect = child->GetComponent<AnchoredRect>(); rect && rect->m_IsLoaded)
            rect->Refresh();
    }
    // Goes over a copy, because a hook that enables or disables an element changes m_Elements.
    for (Element* element : std::vector(m_Elements))
        element->OnRectChanged();
    Layout::MarkDirty(*this);
}

} // namespace plumette::canvas
