/*
 * Slides an object between its displayed position and that position plus an offset, and reports
 * when a slide ends. The displayed position is measured once, before the first move, and both ends
 * of a slide are derived from it, so repeated or interrupted slides add up no drift. Show and Hide
 * set the hidden flag and hand over to MoveTo, which first stops the slide under way and then
 * jumps or animates.
 */
#include "ui/widgets/UIPanel.h"

#include "media/audio/AudioManager.h"

namespace plumette {

void UIPanel::Describe(Fields<UIPanel>& fields) {
    fields.Inherit<Observer>();
    fields.Add("m_HiddenPositionDiff", &UIPanel::m_HiddenPositionDiff).Add("m_IsLocal", &UIPanel::m_IsLocal);
    fields.Add("m_HideOnStart", &UIPanel::m_HideOnStart).Add("m_HiddenAtStart", &UIPanel::m_HiddenAtStart);
    fields.Add("m_AnimationDuration", &UIPanel::m_AnimationDuration).Add("m_EaseType", &UIPanel::m_EaseType);
    fields.Add("m_SFXShow", &UIPanel::m_SFXShow).Add("m_SFXHide", &UIPanel::m_SFXHide);
}

void UIPanel::OnStart() {
    Observer::OnStart();
    Initialize();
}

void UIPanel::Initialize() {
    // The flag is set before the work, because the Hide below calls Initialize again and must
    // return here at once.
    if (std::exchange(m_IsInitialized, true))
        return;
    m_DisplayedPosition = m_IsLocal ? GetTransform().LocalPosition() : GetTransform().Position();
    if (m_HiddenAtStart) {
        // The object already stands at its hidden place, so the displayed one is found backwards.
        // Placed at y = -500 with a difference of -300, it displays at -200, and hiding adds -300
        // to reach -500 again.
        m_DisplayedPosition -= m_HiddenPositionDiff;
        m_IsHidden = true;
    } else if (m_HideOnStart) {
        // Zero duration makes this a silent jump. If Show comes before the start, it runs this
        // first and then slides in, and OnStart no longer hides the panel.
        Hide(0.0f, false, true, false);
    }
}

void UIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    if (playSFX && m_SFXShow)
        AudioManager::Instance().PlaySFX(m_SFXShow);
    m_IsHidden = false;
    MoveTo(m_DisplayedPosition, m_AnimationDuration, canPause, useUnscaledTime);
}

void UIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    Hide(m_AnimationDuration, playSFX, canPause, useUnscaledTime);
}

void UIPanel::Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    // Unlike Show, this may run while no audio manager exists; the sound is then skipped.
    if (playSFX && m_SFXHide && !AudioManager::IsInstanceNull())
        AudioManager::Instance().PlaySFX(m_SFXHide);
    // Set before MoveTo, so that a slide cut short there already reports the new state.
    m_IsHidden = true;
    MoveTo(m_DisplayedPosition + m_HiddenPositionDiff, duration, canPause, useUnscaledTime);
}

void UIPanel::HideImmediate(bool stopAnimation) {
    Initialize();
    if (stopAnimation)
        StopMoving();
    Place(m_DisplayedPosition + m_HiddenPositionDiff);
    m_IsHidden = true;
}

void UIPanel::MoveTo(Vec3 position, float duration, bool canPause, bool useUnscaledTime) {
    // Comes before the duration check, so that a jump too ends the old slide, which would
    // otherwise go on moving the object.
    StopMoving();
    if (duration <= 0)
        return Place(position);
    const Transform& transform = GetTransform();
    // The current angles and scale are passed as targets, so only the position changes. Angles are
    // read in the same space, local or world, as the position.
    m_CurrentAnimation = InterpolationAnimation::InterpolateObject(
        Object(), position, m_IsLocal ? transform.LocalEulerAngles() : transform.EulerAngles(),
        transform.LocalScale(), duration, m_EaseType, {this, &UIPanel::InterpolationCompleteDelegate},
        canPause, useUnscaledTime);
    m_CurrentAnimation->IsLocal = m_IsLocal;
    m_CurrentAnimation->StartAnimation();
}

void UIPanel::Place(Vec3 position) {
    if (m_IsLocal)
        GetTransform().SetLocalPosition(position);
    else
        GetTransform().SetPosition(position);
}

void UIPanel::StopMoving() {
    // The field is emptied before the stop, so code that runs during the stop finds no current
    // animation.
    if (const auto animation = std::exchange(m_CurrentAnimation, nullptr))
        animation->StopAnimation(true);
}

void UIPanel::InterpolationCompleteDelegate(SceneObject&) {
    // Cleared before the event: a listener may call Show or Hide, and clearing afterwards would
    // lose the animation it has just started.
    m_CurrentAnimation = nullptr;
    PanelAnimationComplete(m_IsHidden);
}

} // namespace plumette
