#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/flow/View.h"
#include "game/GameEnums.h"
#include "toolkit/timing/Timer.h"

#include <vector>

namespace plumette {

class ParticleSystem;
class Renderer;
class UIButton;

/// The first screen of a free-style design: a hand and a foot side by side. The one that is tapped glides to
/// where the hand view will show it, and pushes the other off the screen.
class FreeStyleSelectionView : public View {
public:
    static void Describe(Fields<FreeStyleSelectionView>& fields);

    void GainFocus(const ValueTable& parameters) override;
    void LoseFocus(const ValueTable& parameters) override;

protected:
    void OnCreate() override;
    void OnFrame() override { m_IdleVOTimer.Update(); }
    void OnViewOpened() override;

private:
    void UpdateColor();
    void PlayIdleVO();
    void Choose(eExtremityType extremity, Transform& selected, Transform& other);
    void GoToSelection();

    Ref<UIButton> m_ManicureButton, m_PedicureButton;
    Ref<Renderer> m_ManicureRenderer, m_PedicureRenderer;
    Ref<Transform> m_ManicureRoot, m_PedicureRoot;
    Ref<SceneObject> m_Badge;
    AudioClipPtr m_ExtremitySelectedClip;
    Ref<Transform> m_SeparatorTransform;
    std::vector<Ref<Renderer>> m_MovingRenderers;
    std::vector<Ref<Renderer>> m_NailShapes;
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;
    Timer m_IdleVOTimer{12};
};

} // namespace plumette
