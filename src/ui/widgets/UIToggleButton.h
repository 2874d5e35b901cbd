#pragma once

#include "ui/widgets/UIButton.h"

namespace plumette {

class VeltoAnimatedSprite;

/// A touch button that each tap switches on or off. Its observers get a ButtonState after each event.
class UIToggleButton : public BaseTouchable, public IButton {
public:
    static void Describe(Fields<UIToggleButton>& fields);

    bool IsButtonOn() const { return m_ButtonOn; }
    virtual void SetButtonOn(bool on);
    virtual void CancelButton();

    bool OnButtonDown() override;
    void OnButtonUp() override { EndPress(ButtonState::ButtonUp); }
    void OnButtonFire() override;
    void OnButtonCancel() override { EndPress(ButtonState::ButtonCancel); }
    bool IsPressable() const override { return IsActive(); }
    void NotifyObservers(const Value& args = {}) override;

    /// Its identity in a ToggleButtonGroup.
    int m_UIButtonID = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void Initialize();

private:
    void ShowLook(bool on);
    void ShowIcon(bool on);
    void EndPress(ButtonState state);
    void Report(ButtonState state);

    bool m_ButtonOn = true;
    /// Whether it looks on while it is off and pressed.
    bool m_UseButtonPressState = true;
    bool m_SwitchIconOnButtonPress = false;
    /// For the taps that switch it on, and off.
    std::shared_ptr<AudioClip> m_ButtonFireSFX;
    std::shared_ptr<AudioClip> m_ButtonIsDownSFX;

    /// An animated sprite on its object plays these; any other sprite shows the frames.
    int m_ButtonOnAnimationId = 0;
    int m_ButtonOffAnimationId = 1;
    Ref<VeltoSprite> m_Sprite;
    std::string m_ButtonOnSpriteName;
    std::string m_ButtonOffSpriteName;
    Ref<VeltoSprite> m_IconSprite;
    std::string m_ButtonOnIconSpriteName;
    std::string m_ButtonOffIconSpriteName;

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;

    std::optional<ButtonComponent> m_ButtonComponent;
    Ref<VeltoAnimatedSprite> m_AnimatedSprite;
};

/// Keeps the last tapped of its toggle buttons on and the others off. Its observers get that one's id.
class ToggleButtonGroup : public Subject, public IObserver {
public:
    static void Describe(Fields<ToggleButtonGroup>& fields);

    virtual void SetActiveButton(int btnId);
    void OnNotify(ISubject& subject, const Value& args) override;

    int Priority = 0;

protected:
    void OnStart() override;

private:
    std::vector<Ref<UIToggleButton>> m_ToggleBtnList;
};

} // namespace plumette
