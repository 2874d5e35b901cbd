/*
 * Turns touches and presses of two optional buttons into a ratio from 0 to 1, which places the
 * knob and gives the value for observers. Each way of changing it ends in SetRatio, so clamping,
 * placing and notifying happen together. The markers are measured once, on creation, in the
 * slider's own space: the slider may move afterwards, but a marker moved within it is not noticed.
 */
#include "ui/widgets/UISlider.h"

#include "engine/scene/Time.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void UISlider::Describe(Fields<UISlider>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_Slider", &UISlider::m_Slider).Add("m_IsHorizontal", &UISlider::m_IsHorizontal);
    fields.Add("m_MinBound", &UISlider::m_MinBound).Add("m_MaxBound", &UISlider::m_MaxBound);
    fields.Add("m_MinValue", &UISlider::m_MinValue).Add("m_MaxValue", &UISlider::m_MaxValue);
    fields.Add("m_MinButton", &UISlider::m_MinButton).Add("m_MaxButton", &UISlider::m_MaxButton);
    fields.Add("m_ValueVelocity", &UISlider::m_ValueVelocity)
        .Add("m_InitialRatio", &UISlider::m_InitialRatio);
    fields.Add("m_Camera", &UISlider::m_Camera).Add("m_TouchPriority", &UISlider::m_TouchPriority);
    fields.Add("m_SwallowsTouches", &UISlider::m_SwallowsTouches)
        .Add("m_UseMultiTouches", &UISlider::m_UseMultiTouches);
}

void UISlider::OnCreate() {
    m_Touch.emplace(*this, m_SwallowsTouches).RegisterTouchComponent(m_TouchPriority);
    m_Touch->getTouchHandler().m_HandleMultipleTouch = m_UseMultiTouches;
    if (!m_Camera)
        m_Camera = CameraManager::Instance().GUICamera();
    if (m_MinButton && m_MaxButton) {
        m_MinButton->ButtonDownResponse.Add(this, [this] { Step(-1); });
        m_MaxButton->ButtonDownResponse.Add(this, [this] { Step(1); });
        m_SubjectsList.insert(m_SubjectsList.end(), {m_MinButton, m_MaxButton});
    }
    // Both markers must be set. They are measured before SetRatio below, which places the knob
    // between these two numbers and also sends the first value to observers.
    m_MinLocalPosition = GetTransform().InverseTransformPoint(m_MinBound->Position())[Axis()];
    m_MaxLocalPosition = GetTransform().InverseTransformPoint(m_MaxBound->Position())[Axis()];
    SetRatio(m_InitialRatio);
}

void UISlider::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_Touch.reset();
}

// Notifies even when the ratio stays the same, so an observer that sets the ratio in reply would
// call itself again without end.
void UISlider::SetRatio(float ratio) {
    m_Ratio = Clamp01(ratio);
    Vec3 knob{0, 0, m_Slider->LocalPosition().z};
    // With markers at -2 and 2, a ratio of 0.75 puts the knob at 1 along the axis; across it the
    // knob lies at 0.
    knob[Axis()] = Lerp(m_MinLocalPosition, m_MaxLocalPosition, m_Ratio);
    m_Slider->SetPosition(GetTransform().TransformPoint(knob));
    NotifyObservers(CurrentValue());
}

bool UISlider::OnTouchBegan(const TouchEvent& touch) {
    UpdateRatio(touch);
    return true;
}

void UISlider::UpdateRatio(const TouchEvent& touch) {
    const Vec3 finger = GetTransform().InverseTransformPoint(m_Camera->ScreenToWorldPoint(touch.position));
    // The reverse of the placing in SetRatio: a finger at 1 between -2 and 2 gives 0.75. A finger
    // past a marker ends at 0 or 1.
    SetRatio(InverseLerp(m_MinLocalPosition, m_MaxLocalPosition, finger[Axis()]));
}

void UISlider::Step(float direction) {
    // The velocity is in ratio per second, not in value. At 0.4 and a frame of 0.02 seconds a step
    // is 0.008, which is 0.8 on a range of 0 to 100.
    SetRatio(m_Ratio + direction * m_ValueVelocity * Time::Delta());
}

} // namespace plumette
