#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/motion/Ease.h"
#include "framework/core/Singleton.h"

namespace plumette {

class Material;

/// One request to the CircleTransitionManager. Places and radii are world units of the GUI camera.
struct CircleTransitionParameters {
    Vec2 Origin{};
    /// Where a hide ends and a show starts.
    float Radius = 0;
    Vec2 SecondOrigin{};
    float SecondRadius = 0;
    float Alpha = 1;
    plumette::Color Color = plumette::Color::Black();
    /// Animate these from what they are now, instead of setting them.
    bool FadeToAlpha = false;
    bool FadeToColor = false;
    /// Start from the holes as they are now.
    bool Continue = false;
    /// For a hide: like Continue, and run even when the mask is in place already.
    bool KeepCurrent = false;
    float TotalFadeTime = 0.75f;
    /// Of the mask itself, in the world.
    std::optional<Vec3> Position;
    bool PlaySecondCircle = false;
};

/// A spotlight: darkens the screen except inside one or two circles, which close on a point ("hide") and
/// open again ("show"). A request replaces the one before it, whose callback is then never called.
class CircleTransitionManager : public SingletonComponent<CircleTransitionManager> {
public:
    /// Faded in means that the mask is in place.
    enum class eTransitionState { FADED_IN, FADING_IN, FADED_OUT, FADING_OUT };
    using Parameters = CircleTransitionParameters;

    static void Describe(Fields<CircleTransitionManager>& fields);

    eTransitionState State() const { return m_State; }
    bool InTransition() const;

    void HideScreen(const Parameters& parameters = {}, Callback<> onDone = {});
    void ShowScreen(const Parameters& parameters = {}, Callback<> onDone = {});
    void HideScreenImmediate();
    void ShowScreenImmediate();
    void SetStartColor(Color color);
    void UpdateOrigin(Vec2 origin, std::optional<Vec2> secondOrigin = {});

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    struct Hole {
        Vec2 origin{};
        float startRadius = 0;
        float endRadius = 0;
    };

    void Begin(const Parameters& parameters, eTransitionState state);
    void Apply(float progress);
    void Settle(eTransitionState state);

    Ref<SceneObject> m_Overlay;
    Ease m_FadeInEaseType = Ease::InQuad;
    Ease m_FadeOutEaseType = Ease::OutQuad;
    float m_EdgeFuzzRatio = 0.1f;
    AudioClipPtr m_TransitionOutOfScene;
    AudioClipPtr m_TransitionIntoScene;

    std::shared_ptr<Material> m_OverlayMaterial;
    Vec3 m_StartPosition{};
    eTransitionState m_State = eTransitionState::FADED_OUT;
    Parameters m_Request;
    Hole m_First;
    Hole m_Second;
    Color m_StartColor = Color::Black();
    Color m_EndColor = Color::Black();
    float m_CurrentFadeTime = 0;
    Callback<> m_OnDone;
};

} // namespace plumette
