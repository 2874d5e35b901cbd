/*
 * Holds the components that change the size of their own rectangle or what it asks for.
 * LayoutElement only alters numbers, when Layout::Measure calls Override after the other sources.
 * The two fitters drive the rectangle itself in FitSelf, one axis at a time, which happens before
 * its children are placed.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/canvas/layout/Layout.h"

namespace plumette::canvas {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Property("min", &LayoutElement::MinSize, &LayoutElement::SetMinSize);
    fields.Property("preferred", &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize);
    fields.Property("flexible", &LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize);
    fields.Property("ignored", &LayoutElement::IsIgnored, &LayoutElement::SetIgnored);
}

Extent LayoutElement::Override(Axis axis, Extent extent) const {
    if (m_Preferred[axis] >= 0) {
        extent.preferred = m_Preferred[axis];
        // The minimum gives way to a smaller preferred size: 50 set over an extent of 80 to 120
        // gives 50 for both. Left at 80, it would make Layout::Measure raise the preferred size
        // again. A minimum set here is applied afterwards and so wins.
        extent.min = std::min(extent.min, extent.preferred);
    }
    if (m_Min[axis] >= 0)
        extent.min = m_Min[axis];
    if (m_Flexible[axis] >= 0)
        extent.flexible = m_Flexible[axis];
    return extent;
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::m_FitsWidth).Add("height", &SizeFitter::m_FitsHeight);
    fields.Add("max", &SizeFitter::m_Max);
}

void SizeFitter::FitSelf(Axis axis) {
    if (!(axis == kHorizontal ? m_FitsWidth : m_FitsHeight))
        return;
    const float size = Layout::Measure(GetRect(), axis).preferred;
    // With a max of 700, content of 900 gives 700 and content of 500 gives 500.
    GetRect().Drive(axis, m_Max[axis] > 0 ? std::min(size, m_Max[axis]) : size);
}

void AspectFitter::Describe(Fields<AspectFitter>& fields) {
    fields.Add("mode", &AspectFitter::m_Mode);
    fields.Property("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio);
}

Extent AspectFitter::Measure(Axis axis) {
    const bool followsParent = m_Mode == AspectMode::FitInParent || m_Mode == AspectMode::CoverParent;
    // A fitter that follows its parent asks for nothing, or the parent's size could come to depend
    // on a size taken from the parent. Layout::Measure passes over the -1.
    const float size = followsParent ? -1 : WantedSize(axis).value_or(-1);
    return {size, size};
}

void AspectFitter::FitSelf(Axis axis) {
    if (const auto size = WantedSize(axis))
        GetRect().Drive(axis, *size);
}

// Empty means that this axis is left alone: the ratio is not above 0, the axis is the one that
// sets the other, or there is no parent to follow.
std::optional<float> AspectFitter::WantedSize(Axis axis) const {
    const AnchoredRect& rect = GetRect();
    if (m_Ratio <= 0)
        return std::nullopt;
    if (m_Mode == AspectMode::WidthSetsHeight)
        return axis == kVertical ? std::optional(rect.Width() / m_Ratio) : std::nullopt;
    if (m_Mode == AspectMode::HeightSetsWidth)
        return axis == kHorizontal ? std::optional(rect.Height() * m_Ratio) : std::nullopt;

    const AnchoredRect* parent = rect.ParentRect();
    if (!parent)
        return std::nullopt;
    // The scales say how often the shape goes into the parent each way. For a ratio of 2 in a
    // parent of 300 by 200 they are 150 and 200: fitting takes 150 and gives 300 by 150, covering
    // takes 200 and gives 400 by 200.
    const Vec2 shape(m_Ratio, 1), scales = parent->Size() / shape;
    return shape[axis] *
           (m_Mode == AspectMode::FitInParent ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y));
}

} // namespace plumette::canvas
