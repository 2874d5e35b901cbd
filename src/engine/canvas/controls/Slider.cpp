/*
 * Turns finger positions and arrow keys into a value within a range, and shows it by moving
 * anchors. Both kinds of input end in SetValue, which rounds, clamps, stores, redraws and then
 * notifies, and does nothing more when the value stays the same.
 */
#include "engine/canvas/controls/Slider.h"

namespace plumette::canvas {
namespace {

constexpr float kKeyStepsPerRange = 10;

void Anchor(AnchoredRect* rect, Axis axis, float from, float to) {
    if (!rect)
        return;
    Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect->SetAnchors(min, max);
}

} // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("min", &Slider::m_Min).Add("max", &Slider::m_Max).Add("value", &Slider::m_Value);
    fields.Add("wholeNumbers", &Slider::m_WholeNumbers).Add("direction", &Slider::m_Direction);
    fields.Add("fill", &Slider::m_FillRect).Add("handle", &Slider::m_HandleRect);
}

void Slider::SetValue(float value) {
    // Rounding comes before clamping so that the bounds win: with whole numbers and a maximum of
    // 2.5, 2.5 rounds to 3 and is brought back to 2.5.
    value = std::max(m_Min, std::min(m_WholeNumbers ? std::round(value) : value, m_Max));
    if (std::exchange(m_Value, value) == value)
        return;
    ShowValue();
    Changed(value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
    // The value may stay while its share changes: 5 is half of 0 to 10 but a quarter of 0 to 20.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press alone already brings the value to the finger.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    const AnchoredRect* part = m_HandleRect ? m_HandleRect : m_FillRect;
    const AnchoredRect& track = part && part->ParentRect() ? *part->ParentRect() : GetRect();
    const Vec3 point = track.GetTransform().InverseTransformPoint({event.worldPosition, 0});
    const Axis axis = Along();
    // On a track from -100 to 100, a finger at 50 gives 0.75, or 7.5 in a range of 0 to 10.
    SetNormalizedValue(InverseLerp(track.Area().Min()[axis], track.Area().Max()[axis], point[axis]));
}

Selectable* Slider::OnMove(Direction direction) {
    const bool isSideways = direction == Direction::Left || direction == Direction::Right;
    if (isSideways != (Along() == kHorizontal))
        return Selectable::OnMove(direction);
    const float step = m_WholeNumbers ? 1 : (m_Max - m_Min) / kKeyStepsPerRange;
    SetValue(m_Value + (direction == Direction::Right || direction == Direction::Up ? step : -step));
    // The key is used up by the step, even at an end of the range, so it leads to no other
    // control.
    return nullptr;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    Anchor(m_FillRect, Along(), 0, NormalizedValue());
    Anchor(m_HandleRect, Along(), NormalizedValue(), NormalizedValue());
}

} // namespace plumette::canvas
