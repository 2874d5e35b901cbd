#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/input/Collider.h"
#include "engine/motion/Ease.h"
#include "engine/render/Renderer.h"

namespace plumette {

/// The iris that closes over the screen and opens again. Its scale is the area that it covers.
/// Screens reach it through SceneTransitionManager.
class SceneTransition : public Component {
public:
    static void Describe(Fields<SceneTransition>& fields);

    /// Changes only when a cut-out ends: during a hide the screen still counts as visible.
    bool IsScreenHidden() const { return m_IsScreenHidden; }

    void UseWhite(bool white);
    /// A request for the state that the screen counts as being in jumps there and calls back at once.
    void StartCutout(bool hide, Vec3 position, float seconds, Callback<> onDone);
    /// Calls nobody back.
    void JumpTo(bool hidden);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Finish(bool hidden);

    AudioClipPtr m_ShowSFX;
    AudioClipPtr m_HideSFX;
    Ease m_EaseOnHide = Ease::InCubic;
    Ease m_EaseOnShow = Ease::OutCubic;
    Ref<Collider> m_TouchBlocker;
    Ref<Renderer> m_CutoutBlackTransitionRenderer;
    Ref<Renderer> m_CutoutWhiteTransitionRenderer;

    Ref<Renderer> m_CutoutTransitionRenderer;
    bool m_IsScreenHidden = false;
    bool m_IsRunning = false;
    float m_CurrentTime = 0;
    float m_TotalTransitionTime = 0;
    Callback<> m_OnTransitionComplete;
};

} // namespace plumette
