#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace plumette::canvas {

BOOST_DEFINE_ENUM_CLASS(SliderDirection, LeftToRight, BottomToTop)

/// A value between `min` and `max`, set by a finger or the arrow keys. It moves the anchors of its `fill`
/// and its `handle`, whose parent is the stretch that they travel.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(m_Min, m_Max, share)); }
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    Selectable* OnMove(Direction direction) override;

    Event<float> Changed;

protected:
    void OnEnable() override;

private:
    Axis Along() const { return m_Direction == SliderDirection::LeftToRight ? kHorizontal : kVertical; }
    void ShowValue();

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<AnchoredRect> m_FillRect;
    Ref<AnchoredRect> m_HandleRect;
};

} // namespace plumette::canvas
