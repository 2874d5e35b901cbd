/*
 * Slides the OK and Cancel buttons out and back. A tap resets the timer and swaps which buttons
 * are enabled, and OnFrame then moves them until the duration is over. Home and Cancel share this
 * code, and both place the buttons through m_HomeButton, which therefore supplies the rest
 * positions.
 */
#include "game/scene/buttons/HomeButton.h"

#include "engine/scene/Time.h"
#include "framework/pause/PauseManager.h"

namespace plumette {

void HomeButton::Describe(Fields<HomeButton>& fields) {
    using Self = HomeButton;
    fields.Inherit<UIButton>();
    fields.Add("m_OkButton", &Self::m_OkButton).Add("m_CancelButton", &Self::m_CancelButton);
    fields.Add("m_HomeButton", &Self::m_HomeButton).Add("m_AnimationDuration", &Self::m_AnimationDuration);
    fields.Add("m_OkButtonOffset", &Self::m_OkButtonOffset)
        .Add("m_CancelButtonOffset", &Self::m_CancelButtonOffset);
}

void HomeButton::OnButtonFire() {
    UIButton::OnButtonFire();
    ElapsedTime = 0;
    m_OkButton->SetEnabled(Opens());
    m_CancelButton->SetEnabled(Opens());
    m_HomeButton->SetEnabled(!Opens());
    // OnFrame never moves anything when the duration is 0, so the end position is set here.
    if (m_AnimationDuration <= 0)
        m_HomeButton->PlaceButtons(Opens() ? 1 : 0);
}

void HomeButton::AnswerBackKey() {
    if (m_HomeButton->IsEnabled())
        m_HomeButton->OnButtonFire();
    else if (m_CancelButton->IsEnabled())
        m_CancelButton->OnButtonFire();
}

void HomeButton::OnCreate() {
    UIButton::OnCreate();
    const Vec3 home = m_HomeButton->GetTransform().Position();
    m_OkButtonBasePosition = m_OkButton->GetTransform().Position() - home;
    m_CancelButtonBasePosition = m_CancelButton->GetTransform().Position() - home;
}

void HomeButton::OnFrame() {
    // ElapsedTime starts at the largest float, so nothing slides before the first tap.
    if (ElapsedTime >= m_AnimationDuration || PauseManager::Instance().IsPaused())
        return;
    ElapsedTime += Time::Delta();
    // A quarter of the way through, Home places the buttons at 0.25 and Cancel at 0.75.
    m_HomeButton->PlaceButtons(Opens() ? GetRatio() : 1 - GetRatio());
}

void HomeButton::PlaceButtons(float ratio) {
    const Vec3 home = GetTransform().Position();
    m_OkButton->GetTransform().SetPosition(home + m_OkButtonBasePosition + m_OkButtonOffset * ratio);
    m_CancelButton->GetTransform().SetPosition(home + m_CancelButtonBasePosition +
                                               m_CancelButtonOffset * ratio);
}

} // namespace plumette
