#pragma once

#include "engine/canvas/Element.h"
#include "engine/text/TextLayout.h"

namespace plumette::canvas {

/// Base of the components that place their object's active children, inside `padding`. `alignment` says
/// where those go when they leave room.
class LayoutGroup : public Element {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Insets Padding() const { return m_Padding; }
    void SetPadding(Insets padding) { SetForLayout(m_Padding, padding); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { SetForLayout(m_Alignment, alignment); }

protected:
    std::vector<AnchoredRect*> Items() const;
    /// The size inside the padding.
    float Room(Axis axis) const;
    /// Where something of this size starts, from the left or the top.
    float AlignedStart(Axis axis, float size) const;

private:
    Insets m_Padding;
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
};

/// Sets its children in a line, `spacing` apart. Along the line each gets the size that it prefers, less
/// when there is no room, and more when it is flexible or the line has `expand`. Across the line each is
/// stretched, unless it has a fixed size or the line has `stretch: false`.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetForLayout(m_Spacing, spacing); }

    Extent Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

protected:
    explicit LineLayout(Axis along) : m_Along(along) {}

private:
    std::vector<Extent> MeasureAll(const std::vector<AnchoredRect*>& items, Axis axis) const;
    Extent Combine(const std::vector<Extent>& extents, Axis axis) const;

    Axis m_Along;
    float m_Spacing = 0;
    bool m_Expands = false;
    bool m_Stretches = true;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(kHorizontal) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(kVertical) {}
};

/// Sets its children in equal cells, row by row: `Grid: {cell: [112, 112], spacing: 12, columns: 3}`.
class Grid : public LayoutGroup {
public:
    static void Describe(Fields<Grid>& fields);

    Vec2 CellSize() const { return m_CellSize; }
    Vec2 Spacing() const { return m_Spacing; }
    /// 0 for as many as fit.
    int Columns() const { return m_Columns; }
    void SetCellSize(Vec2 size) { SetForLayout(m_CellSize, size); }
    void SetSpacing(Vec2 spacing) { SetForLayout(m_Spacing, spacing); }
    void SetColumns(int columns) { SetForLayout(m_Columns, columns); }

    Extent Measure(Axis axis) override;
    void ArrangeChildren(Axis axis) override;

private:
    IVec2 CellCounts(int itemCount) const;
    float Span(Axis axis, int cells) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing{};
    int m_Columns = 0;
};

} // namespace plumette::canvas
