#pragma once

#include "ui/widgets/UIButton.h"

namespace plumette {

/// Asks before leaving: an OK and a Cancel button slide out from behind it.
class HomeButton : public UIButton {
public:
    static void Describe(Fields<HomeButton>& fields);

    void OnButtonFire() override;
    /// The back key on a screen with this button: it asks as a tap does, or takes the question back once it
    /// is out. Nothing once the tick has been tapped.
    void AnswerBackKey();
    /// Whether the question is out, or on its way.
    bool IsAsking() const { return m_CancelButton->IsEnabled(); }
    UIButton& ConfirmButton() const { return *m_OkButton; }
    /// It fires when the question is taken back, by a tap or by the back key.
    UIButton& WithdrawButton() const { return *m_CancelButton; }
    /// How far the slide has come; 1 when none is running.
    float GetRatio() const {
        return m_AnimationDuration > 0 ? Clamp01(ElapsedTime / m_AnimationDuration) : 1;
    }

    float ElapsedTime = std::numeric_limits<float>::max();

protected:
    void OnCreate() override;
    void OnFrame() override;

    /// Whether its slide goes out or back.
    virtual bool Opens() const { return true; }

    Ref<UIButton> m_OkButton, m_CancelButton;
    Ref<HomeButton> m_HomeButton;

private:
    /// 0 is at rest, 1 fully out.
    void PlaceButtons(float ratio);

    float m_AnimationDuration = 1;
    Vec3 m_OkButtonOffset{110, 0, 0}, m_CancelButtonOffset{0, -110, 0};
    /// At rest, from the home button.
    Vec3 m_OkButtonBasePosition{}, m_CancelButtonBasePosition{};
};

/// Slides itself and the OK button back, and enables the home button again.
class CancelButton : public HomeButton {
protected:
    bool Opens() const override { return false; }
};

} // namespace plumette
