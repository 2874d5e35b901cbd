/*
 * Declares a touch area that passes presses on to two existing buttons. It takes touches itself,
 * keeps the current half as its state and reports changes to observers.
 */
#pragma once

#include "ui/widgets/UIButton.h"

namespace plumette {

/// One touch area whose halves press two buttons. Its observers get the eDirection.
class UIDirectionalButton : public BaseTouchable, public ITouchable {
public:
    enum class eDirection { NONE, LEFT, RIGHT };
    BOOST_DESCRIBE_NESTED_ENUM(eDirection, NONE, LEFT, RIGHT)

    static void Describe(Fields<UIDirectionalButton>& fields);

    eDirection Direction() const { return m_CurrentDirection; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    eDirection DirectionAt(Vec2 screenPoint) const;
    void SetDirection(eDirection direction);

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Critical;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    // Both buttons must be set, as they are called without a check.
    Ref<UIButton> m_ButtonLeft;
    Ref<UIButton> m_ButtonRight;
    // Empty before OnStart and again after OnDestroy.
    std::optional<TouchableComponent> m_Touch;
    // The half last reported; NONE also covers a held finger outside the area.
    eDirection m_CurrentDirection = eDirection::NONE;
};

} // namespace plumette
