#pragma once

#include "engine/canvas/Element.h"

namespace plumette::canvas {

/// Replaces what its object asks of a layout; -1 leaves a number as it is.
///
///     LayoutElement: {flexible: [1, -1]}        # takes the spare width; also `min` and `preferred`
///     LayoutElement: {ignored: true}            # keeps its anchors inside a row, column or grid
class LayoutElement : public Element {
public:
    static void Describe(Fields<LayoutElement>& fields);

    Vec2 MinSize() const { return m_Min; }
    Vec2 PreferredSize() const { return m_Preferred; }
    Vec2 FlexibleSize() const { return m_Flexible; }
    bool IsIgnored() const { return m_IsIgnored; }
    void SetMinSize(Vec2 size) { SetForLayout(m_Min, size); }
    void SetPreferredSize(Vec2 size) { SetForLayout(m_Preferred, size); }
    void SetPreferredHeight(float height) { SetPreferredSize({m_Preferred.x, height}); }
    void SetFlexibleSize(Vec2 weights) { SetForLayout(m_Flexible, weights); }
    void SetIgnored(bool ignored) { SetForLayout(m_IsIgnored, ignored); }

    Extent Override(Axis axis, Extent extent) const;

private:
    Vec2 m_Min{-1};
    Vec2 m_Preferred{-1};
    Vec2 m_Flexible{-1};
    bool m_IsIgnored = false;
};

/// Gives its rectangle the size that the content prefers: `SizeFitter: {height: true, max: [0, 700]}`.
class SizeFitter : public Element {
public:
    static void Describe(Fields<SizeFitter>& fields);

    void FitSelf(Axis axis) override;

private:
    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
    /// 0 for no limit.
    Vec2 m_Max{};
};

BOOST_DEFINE_ENUM_CLASS(AspectMode, WidthSetsHeight, HeightSetsWidth, FitInParent, CoverParent)

/// Keeps its rectangle's width at `ratio` times its height.
class AspectFitter : public Element {
public:
    static void Describe(Fields<AspectFitter>& fields);

    float Ratio() const { return m_Ratio; }
    void SetRatio(float ratio) { SetForLayout(m_Ratio, ratio); }

    Extent Measure(Axis axis) override;
    void FitSelf(Axis axis) override;

private:
    std::optional<float> WantedSize(Axis axis) const;

    AspectMode m_Mode = AspectMode::FitInParent;
    float m_Ratio = 1;
};

} // namespace plumette::canvas
