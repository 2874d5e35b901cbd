#pragma once

// The looks of the hub button: each animates the slide-in and hides the change of icon inside a
// transition, telling the button the moment at which it may swap.

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace plumette {

class ClipPlayer;
class ParticleSystem;
class Renderer;
class VeltoNetworkHubButton;

class VeltoNetworkHubButtonUIEffect : public Component {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUIEffect>&) {}

    /// The change from one icon to the next.
    virtual void StartEffect() {}
    /// Played with the slide-in.
    virtual void PlaySlideEffect() {}
    virtual void StopEffect(bool stopAnimation);
    virtual bool CanSwitchIcon() { return true; }
    /// Tells the button to show its next icon, if the switch test passes.
    virtual void ChangeIcon();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    bool UseUnscaledTime() const;
    Wait WaitFor(float seconds) const;
    float FrameSeconds() const;

    Tween m_CurrentTween;
    Ref<VeltoNetworkHubButton> m_VeltoNetworkHubButton;
};

/// A speech balloon that pops up beside the button.
class VeltoNetworkHubButtonUIBlurbBalloon : public VeltoNetworkHubButtonUIEffect {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUIBlurbBalloon>& fields);

    void StartEffect() override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

    /// With the clips "In", "Idle_01", "Idle_02" and "Out".
    Ref<ClipPlayer> m_Animation;

private:
    Routine SlideIn();
    Routine Transition();
    float Length(std::string_view clip) const;
};

/// A wave that washes over the icon and sparkles as it arrives.
class VeltoNetworkHubButtonUIBlurbWave : public VeltoNetworkHubButtonUIEffect {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUIBlurbWave>& fields);

    void StartEffect() override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

    /// With the clips "In", "ChangeIcons", "Still", "Idle_02" and "Out".
    Ref<ClipPlayer> m_Animation;
    Ref<ParticleSystem> m_IntroSparkles;

private:
    Routine SlideIn();
    Routine Transition();
    float Length(std::string_view clip) const;

    RoutineHandle m_Transition;
};

/// Flips the button edge-on and back, swapping the icon while it is thin.
class VeltoNetworkHubButtonUISpinner : public VeltoNetworkHubButtonUIEffect {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUISpinner>& fields);

    void StartEffect() override;
    void StopEffect(bool stopAnimation) override;
    bool CanSwitchIcon() override;

    float m_SpinScaleThreshold = 0.15f;
    float m_Duration = 0.1f;

protected:
    void OnCreate() override;
    void ScaleTo(Vec3 scale, Callback<> onComplete);

    Vec3 m_RestScale{1};
    Vec3 m_TragetScale{1};
    bool m_IsSpinning = false;
};

/// Shrinks the button to a dot, swaps the icon, and pops it back past its size.
class VeltoNetworkHubButtonUIPunchScale : public VeltoNetworkHubButtonUISpinner {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUIPunchScale>& fields);

    void StartEffect() override;

    float m_MaxScaleUp = 0.3f;
};

/// A band of light that sweeps across the icon; the icon changes under its middle.
class VeltoNetworkHubButtonUIShine : public VeltoNetworkHubButtonUIEffect {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUIShine>& fields);

    void StartEffect() override;
    bool CanSwitchIcon() override;

    /// Its material has "_ShineLocation".
    Ref<Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;

    bool IsShining() const { return m_IsShinning; }
    float ShineLerp() const { return m_ShineLerp; }

private:
    Routine Shine();

    bool m_IsShinning = false;
    float m_ShineLerp = 0;
    float m_PreviousShineLerp = 0;
};

/// A white flash with sparkles; the icon changes at its brightest.
class VeltoNetworkHubButtonUISparkle : public VeltoNetworkHubButtonUIEffect {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUISparkle>& fields);

    void StartEffect() override;
    bool CanSwitchIcon() override;

    /// Its material has "_FlashAmount".
    Ref<Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    Ref<ParticleSystem> m_Sparkles;

private:
    Routine Flash();

    float m_ShineLerp = 0;
};

} // namespace plumette
