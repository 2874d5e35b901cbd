#pragma once

#include "toolkit/touch/BaseTouchable.h"
#include "toolkit/touch/TouchComponents.h"

namespace plumette {

class AudioClip;
class VeltoSprite;

using ButtonState = ButtonComponent::ButtonState;

/// The button of the game's own screens: a collider that takes touches and a sprite that shows its looks.
/// Its observers get a ButtonState after each event; test it with IsFired and its like.
class UIButton : public BaseTouchable, public IButton {
public:
    using UIButtonResponse = Callback<>;

    static void Describe(Fields<UIButton>& fields);

    /// ButtonIdle between events.
    ButtonState State() const {
        return m_ButtonComponent ? m_ButtonComponent->m_ButtonState : ButtonState::ButtonIdle;
    }
    /// Hides the component's own switch, which a button does not heed.
    bool IsEnabled() const { return m_IsEnabled; }
    /// A disabled button refuses touches and shows its disabled look.
    virtual void SetEnabled(bool isEnabled);
    virtual void RefreshVisualStartState();
    // An empty name changes nothing.
    virtual void SwitchSprite(std::string_view name);
    virtual void SwitchIconSprite(std::string_view name);

    /// Null until the object has been active.
    Ref<TouchHandler> GetTouchHandler();
    TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(TouchHandler::Priority priority);
    float CancelThreshold() const { return m_CancelThreshold; }
    void SetCancelThreshold(float pixels);
    void SetSwallowsTouches(bool swallows);
    /// Lets go of its fingers, and reports a cancel whether or not it held any.
    void CancelButton();

    // Whether a notification is this event of this button.
    bool IsFired(const ISubject& subject, const Value& args) const {
        return Is(ButtonState::ButtonFire, subject, args);
    }
    bool IsDown(const ISubject& subject, const Value& args) const {
        return Is(ButtonState::ButtonDown, subject, args);
    }
    bool IsUp(const ISubject& subject, const Value& args) const {
        return Is(ButtonState::ButtonUp, subject, args);
    }
    bool IsCanceled(const ISubject& subject, const Value& args) const {
        return Is(ButtonState::ButtonCancel, subject, args);
    }

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;
    bool IsPressable() const override { return IsActive() && m_IsEnabled; }
    void NotifyObservers(const Value& args = {}) override;

    /// Raised again for each move over the button.
    Event<> ButtonDownResponse;
    Event<> ButtonUpResponse;
    Event<> ButtonFiredResponse;
    Event<> ButtonCancelResponse;

    /// The first among the children, unless set.
    Ref<VeltoSprite> m_Sprite;
    Ref<VeltoSprite> m_IconSprite;
    /// Moves by m_IconObjectDownOffset while the button is pressed.
    Ref<Transform> m_IconObject;
    Vec3 m_IconObjectDownOffset{};
    std::string m_ButtonUpSpriteName;
    std::string m_ButtonDownSpriteName;
    std::string m_ButtonDisableSpriteName;
    std::string m_IconEnableSpriteName;
    std::string m_IconDisableSpriteName;

    std::shared_ptr<AudioClip> m_ButtonFireSFX;
    std::shared_ptr<AudioClip> m_ButtonDownSFX;
    bool m_IsPlaySFXOneShot = true;
    bool m_MuteSFX = false;

    bool m_TelemetryEnabled = false;
    int m_UIButtonID = 0;
    /// For subclasses that trigger a flow action.
    std::string m_ActionKey;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    virtual void PlayButtonFireSFX() { PlaySound(m_ButtonFireSFX); }

    std::optional<ButtonComponent> m_ButtonComponent;
    bool m_IsEnabled = true;

private:
    bool Is(ButtonState state, const ISubject& subject, const Value& args) const;
    void SetState(ButtonState state);
    void ShowEnabledLook();
    void MoveIcon(Vec3 fromRest);
    void PlaySound(const std::shared_ptr<AudioClip>& clip) const;

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    bool m_CancelPreviousTouches = false;
    float m_CancelThreshold = 0;
    /// Taken at the start.
    std::optional<Vec3> m_IconObjectInitialPosition;
};

// The same tests, false where there is no button.
inline bool IsFired(const UIButton* button, const ISubject& subject, const Value& args) {
    return button && button->IsFired(subject, args);
}
inline bool IsDown(const UIButton* button, const ISubject& subject, const Value& args) {
    return button && button->IsDown(subject, args);
}
inline bool IsUp(const UIButton* button, const ISubject& subject, const Value& args) {
    return button && button->IsUp(subject, args);
}
inline bool IsCanceled(const UIButton* button, const ISubject& subject, const Value& args) {
    return button && button->IsCanceled(subject, args);
}

} // namespace plumette
