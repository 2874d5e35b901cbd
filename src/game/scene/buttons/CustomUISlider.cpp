/*
 * Adds sounds, a drag hint and touch messages to the plain slider. The touch handlers let the base
 * class work first and then notify the observers, so these find the slider already updated.
 */
#include "game/scene/buttons/CustomUISlider.h"

#include "game/scene/hints/ZQVHint.h"
#include "media/audio/AudioManager.h"

namespace plumette {

using TouchState = TouchableComponent::TouchableComponentState;

void CustomUISlider::Describe(Fields<CustomUISlider>& fields) {
    using Self = CustomUISlider;
    fields.Inherit<UISlider>();
    fields.Add("m_SlideUpAudio", &Self::m_SlideUpAudio).Add("m_SlideDownAudio", &Self::m_SlideDownAudio);
    fields.Add("m_DragHint", &Self::m_DragHint);
}

void CustomUISlider::SetActive(bool activeState) {
    // Worked out before the object changes, since afterwards it would always count as shown.
    const bool appears = activeState && !Object().IsActive();
    Object().SetActive(activeState);
    if (appears && m_DragHint && !m_DragHint->IsPlaying())
        m_DragHint->StartAnimation();
}

bool CustomUISlider::OnTouchBegan(const TouchEvent& touch) {
    // A touch that the base refuses neither ends the hint nor reaches the observers.
    if (!UISlider::OnTouchBegan(touch))
        return false;
    if (m_DragHint)
        m_DragHint->EndHint();
    NotifyObservers(Value::Of(TouchState::TouchBegan));
    return true;
}

void CustomUISlider::OnTouchMoved(const TouchEvent& touch) {
    UISlider::OnTouchMoved(touch);
    NotifyObservers(Value::Of(TouchState::TouchMoved));
}

void CustomUISlider::OnTouchEnded(const TouchEvent& touch) {
    UISlider::OnTouchEnded(touch);
    NotifyObservers(Value::Of(TouchState::TouchEnded));
}

void CustomUISlider::OnNotify(ISubject& subject, const Value& args) {
    UISlider::OnNotify(subject, args);
    if (IsDown(m_MinButton, subject, args) || IsDown(m_MaxButton, subject, args))
        NotifyObservers(Value::Of(TouchState::TouchEnded));
}

void CustomUISlider::OnCreate() {
    // Set ahead of the base call, so that it already holds while the base sets itself up.
    m_UseMultiTouches = true;
    UISlider::OnCreate();
}

void CustomUISlider::UpdateRatio(const TouchEvent& touch) {
    const float before = Ratio();
    UISlider::UpdateRatio(touch);
    const auto& sound = Ratio() < before ? m_SlideDownAudio : m_SlideUpAudio;
    // Moving from 0.4 to 0.3 plays the down sound. An unchanged ratio is silent, and a sound still
    // playing is not started again.
    if (Ratio() != before && sound && !AudioManager::Instance().IsSFXPlaying(sound))
        AudioManager::Instance().PlaySFX(sound);
}

} // namespace plumette
