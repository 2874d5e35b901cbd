/*
 * Places the children of a rectangle in a line or a grid, and reports the size that they need
 * together. Each layout works one axis at a time: Measure adds up what the items ask for, and
 * ArrangeChildren shares out the room inside the padding and calls Place on each item. Both start
 * from Items, so a child that is left out of one is left out of the other. Positions run from the
 * left and from the top.
 */
#include "engine/canvas/layout/LayoutGroups.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace plumette::canvas {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    fields.Add("alignment", &LayoutGroup::m_Alignment);
}

std::vector<AnchoredRect*> LayoutGroup::Items() const {
    std::vector<AnchoredRect*> items = GetRect().ChildRects();
    std::erase_if(items, [](const AnchoredRect* item) {
        const auto* element = FindElement<LayoutElement>(*item);
        return element && element->IsIgnored();
    });
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return GetRect().Size()[axis] - m_Padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const Vec2 point = AnchorPoint(m_Alignment);
    const float spare = std::max(Room(axis) - size, 0.0f);
    // Anchors count upwards but vertical positions count from the top, hence 1 - point.y. With 200
    // to spare, the middle starts 100 after the padding. Content larger than the room has nothing
    // to spare and starts at the padding.
    return axis == kHorizontal ? m_Padding.low.x + spare * point.x : m_Padding.high.y + spare * (1 - point.y);
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Property("spacing", &LineLayout::Spacing, &LineLayout::SetSpacing);
    fields.Add("expand", &LineLayout::m_Expands).Add("stretch", &LineLayout::m_Stretches);
}

std::vector<Extent> LineLayout::MeasureAll(const std::vector<AnchoredRect*>& items, Axis axis) const {
    std::vector<Extent> extents;
    for (const AnchoredRect* item : items) {
        Extent& extent = extents.emplace_back(Layout::Measure(*item, axis));
        // With `expand` each item has a weight of at least 1, but only along the line; a larger
        // weight of its own stays.
        if (m_Expands && axis == m_Along)
            extent.flexible = std::max(extent.flexible, 1.0f);
    }
    return extents;
}

Extent LineLayout::Combine(const std::vector<Extent>& extents, Axis axis) const {
    const bool isAlong = axis == m_Along;
    const auto join = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    // Three items 10 apart have gaps of 20. The check for an empty list matters because size() is
    // unsigned and 0 - 1 would wrap round to a huge number.
    const float gaps = isAlong && !extents.empty() ? m_Spacing * static_cast<float>(extents.size() - 1) : 0;
    Extent total{gaps, gaps, 0};
    for (const Extent& extent : extents)
        total = {join(total.min, extent.min), join(total.preferred, extent.preferred),
                 join(total.flexible, extent.flexible)};
    return total;
}

Extent LineLayout::Measure(Axis axis) {
    const Extent total = Combine(MeasureAll(Items(), axis), axis);
    const float padding = Padding().Total()[axis];
    // The flexible part is a weight, not a length, so it gets no padding.
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LineLayout::ArrangeChildren(Axis axis) {
    const std::vector<AnchoredRect*> items = Items();
    const std::vector<Extent> extents = MeasureAll(items, axis);
    const float room = Room(axis);

    if (axis != m_Along) {
        for (size_t i = 0; i < items.size(); ++i) {
            // Layout::Measure sets the weight of a fixed size to 0, so such an item stretches only
            // if a LayoutElement gives it a weight again.
            const bool stretches = extents[i].flexible > 0 || (m_Stretches && !items[i]->FixedSize(axis));
            // The minimum wins over the room: an item that needs 120 in a room of 100 gets 120 and
            // sticks out.
            const float size =
                std::max(extents[i].min, stretches ? room : std::min(room, extents[i].preferred));
            items[i]->Place(axis, AlignedStart(axis, size), size);
        }
        return;
    }

    const Extent total = Combine(extents, axis);
    // Each item goes the same share of the way from its minimum to its preferred size. With totals
    // of 200 and 300 and a room of 250 that is half way. Both totals contain the gaps, so the
    // sizes and gaps together make 250.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is split by weight: 200 to spare over weights of 1 and 3 is
    // 50 each, so the items grow by 50 and 150.
    const float perWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    // Flexible items use up the spare room, so the line then starts right at the padding and the
    // alignment has no effect.
    float start = AlignedStart(axis, total.flexible > 0 ? room : total.preferred);
    for (size_t i = 0; i < items.size(); ++i) {
        const Extent& extent = extents[i];
        const float size = Lerp(extent.min, extent.preferred, towardsPreferred) + extent.flexible * perWeight;
        items[i]->Place(axis, start, size);
        start += size + m_Spacing;
    }
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Property("cell", &Grid::CellSize, &Grid::SetCellSize);
    fields.Property("spacing", &Grid::Spacing, &Grid::SetSpacing);
    fields.Property("columns", &Grid::Columns, &Grid::SetColumns);
}

IVec2 Grid::CellCounts(int itemCount) const {
    const float pitch = std::max(m_CellSize.x + m_Spacing.x, 1.0f);
    // The last cell has no gap after it, so one spacing is added to the room: cells of 100 with
    // gaps of 10 in 320 give 330 / 110 = 3. The 0.01 keeps a rounding error from turning that into
    // 2.
    const int fitting = static_cast<int>((Room(kHorizontal) + m_Spacing.x + 0.01f) / pitch);
    // At least one column even without items, since the next line divides by it. That line rounds
    // up: 7 items in 3 columns take 3 rows.
    const int columns = std::max(std::min(m_Columns > 0 ? m_Columns : fitting, itemCount), 1);
    return {columns, (itemCount + columns - 1) / columns};
}

float Grid::Span(Axis axis, int cells) const {
    // Three cells of 100 with gaps of 10 span 320. No cells would give minus one gap, so the
    // result stops at 0.
    return std::max(static_cast<float>(cells) * (m_CellSize + m_Spacing)[axis] - m_Spacing[axis], 0.0f);
}

Extent Grid::Measure(Axis axis) {
    const int count = static_cast<int>(Items().size());
    const auto padded = [&](int cells) { return Span(axis, cells) + Padding().Total()[axis]; };
    // When the columns follow from the width, the width cannot be worked out from the columns. The
    // grid asks for one column at least and prefers a single row. Its height then comes from the
    // columns that fit the present width.
    if (axis == kHorizontal && m_Columns <= 0)
        return {padded(1), padded(count)};
    const float size = padded(CellCounts(count)[axis]);
    return {size, size};
}

void Grid::ArrangeChildren(Axis axis) {
    const std::vector<AnchoredRect*> items = Items();
    const IVec2 counts = CellCounts(static_cast<int>(items.size()));
    const float start = AlignedStart(axis, Span(axis, counts[axis]));
    for (int i = 0; AnchoredRect * item : items) {
        // Item 4 in 3 columns is in column 1 of row 1, counted from 0. Both divisions are on whole
        // numbers, before the result becomes a Vec2.
        const Vec2 cell(i % counts.x, i / counts.x);
        item->Place(axis, start + (cell * (m_CellSize + m_Spacing))[axis], m_CellSize[axis]);
        ++i;
    }
}

} // namespace plumette::canvas
