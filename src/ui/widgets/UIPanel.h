#pragma once

#include "framework/core/Observer.h"
#include "toolkit/animation/InterpolationAnimation.h"

namespace plumette {

class AudioClip;

/// An object that slides between its displayed position and a hidden one beside it.
class UIPanel : public Observer {
public:
    using PanelAnimationCompleteDelegate = Callback<bool>;

    static void Describe(Fields<UIPanel>& fields);

    /// Already true while it slides out.
    bool IsHidden() const { return m_IsHidden; }

    // `canPause` lets the game's pause hold the slide.
    virtual void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    virtual void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    /// With no duration it jumps, and reports no completion.
    virtual void Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime);
    virtual void HideImmediate(bool stopAnimation = true);
    void Toggle(bool display) { display ? Show() : Hide(); }
    /// Takes the displayed position, once. The other operations and the start see to it.
    virtual void Initialize();

    /// Gets IsHidden when a slide ends, or is cut short by another.
    Event<bool> PanelAnimationComplete;

    Vec3 m_HiddenPositionDiff{};
    float m_AnimationDuration = 0.3f;

protected:
    void OnStart() override;
    virtual void InterpolationCompleteDelegate(SceneObject& animatedObject);

    Vec3 m_DisplayedPosition{};

private:
    void MoveTo(Vec3 position, float duration, bool canPause, bool useUnscaledTime);
    void Place(Vec3 position);
    void StopMoving();

    bool m_IsLocal = true;
    bool m_HideOnStart = false;
    /// The data places it at its hidden position.
    bool m_HiddenAtStart = false;
    std::shared_ptr<AudioClip> m_SFXShow;
    std::shared_ptr<AudioClip> m_SFXHide;
    InterpolationAnimation::EaseInOutType m_EaseType = InterpolationAnimation::EaseInOutType::Quad;

    Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_IsInitialized = false;
    bool m_IsHidden = false;
};

} // namespace plumette
