#pragma once

#include "ui/widgets/UIButton.h"

namespace plumette {

class Camera;

/// A knob between two markers, which a finger on its collider sets. Its observers get the value, a float.
class UISlider : public SubjectObserver, public ITouchable {
public:
    static void Describe(Fields<UISlider>& fields);

    float Ratio() const { return m_Ratio; }
    /// Clamped to 0..1.
    virtual void SetRatio(float ratio);
    float CurrentValue() const { return Lerp(m_MinValue, m_MaxValue, m_Ratio); }
    void SetCurrentValue(float value) { SetRatio(InverseLerp(m_MinValue, m_MaxValue, value)); }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override { UpdateRatio(touch); }
    void OnTouchEnded(const TouchEvent&) override {}

    float m_MinValue = 0;
    float m_MaxValue = 1;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void UpdateRatio(const TouchEvent& touch);

    /// The knob.
    Ref<Transform> m_Slider;
    /// Optional, but only as a pair. Each steps once for a press and once for each move over it.
    Ref<UIButton> m_MinButton;
    Ref<UIButton> m_MaxButton;
    bool m_UseMultiTouches = true;

private:
    int Axis() const { return m_IsHorizontal ? 0 : 1; }
    void Step(float direction);

    Ref<Transform> m_MinBound;
    Ref<Transform> m_MaxBound;
    /// The GUI camera, unless set.
    Ref<Camera> m_Camera;
    float m_ValueVelocity = 0.4f;
    float m_InitialRatio = 0.5f;
    bool m_IsHorizontal = true;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_SwallowsTouches = true;

    std::optional<TouchableComponent> m_Touch;
    float m_Ratio = 0.5f;
    /// Along the axis, in its own space.
    float m_MinLocalPosition = 0;
    float m_MaxLocalPosition = 0;
};

} // namespace plumette
