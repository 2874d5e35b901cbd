#pragma once

#include "engine/motion/Ease.h"
#include "engine/render/Renderer.h"

namespace plumette {

/// A full-screen sheet of colour whose opacity fades, to dim what lies behind it. While it shows, it follows
/// the screen's size.
class Overlay : public Component {
public:
    static void Describe(Fields<Overlay>& fields);

    /// Makes a unit quad a little larger than the GUI camera's view.
    static void ScaleToScreen(Transform& quad);

    enum class eTransitionState { FADING, STABLE };

    /// From the present opacity, also during another fade, whose callback is then dropped. With a callback,
    /// a sheet that has faded out is switched off; without one it stays on, clear.
    void FadeTo(float targetAlpha, float fadeTime, float depth = 0, Callback<> onDone = {});
    eTransitionState State() const { return m_State; }

protected:
    void OnFrame() override;

private:
    void ApplyAlpha();
    void FadeEnd();

    Ref<Renderer> m_Overlay;
    Ease m_FadeInEaseType = Ease::InQuad;

    eTransitionState m_State = eTransitionState::STABLE;
    float m_StartAlpha = 1;
    float m_EndAlpha = 1;
    float m_CurrentFadeTime = 0;
    float m_TotalFadeTime = 0;
    Callback<> m_OnDone;
};

} // namespace plumette
