/*
 * Switches a nail's finishes on and off and animates the chosen one. A layer compares its id with
 * the selection, starts or stops its effects accordingly, and hands them every new shape mask.
 * Glitter plays a particle system, while a shine builds tween sequences that slide the material's
 * main texture offset. Gloss overrides the start, update and end hooks of those cycles to carry a
 * sparkle along with the sweep.
 */
#include "game/nails/layers/NailTopCoatLayer.h"

#include "engine/motion/ParticleSystem.h"

namespace plumette {

void NailTopCoatLayer::Describe(Fields<NailTopCoatLayer>& fields) {
    fields.Inherit<NailMaskLayer>();
    fields.Add("m_TopCoatId", &NailTopCoatLayer::m_TopCoatId).Add("m_Effects", &NailTopCoatLayer::m_Effects);
}

// Selecting the finish that is already active starts its effects again, so a shine's looping
// sequence goes back to its beginning.
void NailTopCoatLayer::ToggleLayer(std::string_view selectedTopCoatId) {
    const bool isSelected = m_TopCoatId == selectedTopCoatId;
    Object().SetActive(isSelected);
    for (const Ref<BaseEffect>& effect : m_Effects) {
        if (isSelected)
            effect->StartEffect();
        else
            effect->StopEffect();
    }
}

// The effects get the mask whether or not this finish is selected, so one that is chosen later
// already has the right shape.
void NailTopCoatLayer::OnShapeSet(const std::shared_ptr<Texture>& mask) {
    NailMaskLayer::OnShapeSet(mask);
    for (const Ref<BaseEffect>& effect : m_Effects)
        effect->OnMaskUpdated(mask);
}

void NailGlitterEffect::Describe(Fields<NailGlitterEffect>& fields) {
    fields.Add("m_Sparkle", &NailGlitterEffect::m_Sparkle);
}

void NailGlitterEffect::OnMaskUpdated(const std::shared_ptr<Texture>& mask) {
    m_Sparkle->SetShapeMask(mask);
}

void NailGlitterEffect::StartEffect() {
    m_Sparkle->Play();
}

void NailGlitterEffect::StopEffect() {
    m_Sparkle->Stop(true, ParticleStop::StopEmittingAndClear);
}

void NailShineEffect::ShineParams::Describe(Fields<ShineParams>& fields) {
    fields.Add("Duration", &ShineParams::Duration).Add("EaseType", &ShineParams::EaseType);
    fields.Add("m_ShineOffset_X", &ShineParams::m_ShineOffset_X);
    fields.Add("m_ShineOffset_Y", &ShineParams::m_ShineOffset_Y);
}

// Each vector holds the start in [0] and the end in [1]: with X {-1, 1}, Y {0, 0} and a ratio of
// 0.75 the offset is (0.5, 0). The ratio is not clamped, so an ease that overshoots carries the
// highlight past its end.
void NailShineEffect::ShineParams::OnUpdate(Material& material, float ratio) const {
    const Vec2 from{m_ShineOffset_X[0], m_ShineOffset_Y[0]}, to{m_ShineOffset_X[1], m_ShineOffset_Y[1]};
    material.SetTextureOffset(Material::kMainTexture, LerpUnclamped(from, to, ratio));
}

void NailShineEffect::Describe(Fields<NailShineEffect>& fields) {
    fields.Add("m_BeginOnStart", &NailShineEffect::m_BeginOnStart)
        .Add("m_Renderer", &NailShineEffect::m_Renderer)
        .Add("m_ShineSequences", &NailShineEffect::m_ShineSequences)
        .Add("m_InitialDelay", &NailShineEffect::m_InitialDelay)
        .Add("m_SequenceInterval", &NailShineEffect::m_SequenceInterval);
}

void NailShineEffect::OnStart() {
    if (m_BeginOnStart)
        StartEffect();
}

void NailShineEffect::StartEffect() {
    if (m_InitialDelay > 0 && !m_PreSequence.IsActive())
        m_PreSequence = BuildCycle();
    // The interval is drawn once, when the sequence is built, so its loops all wait equally long:
    // a draw of 5 after a single sweep of 1 repeats every 6. A sequence that is still active is
    // kept with the interval it has.
    if (!m_Sequence.IsActive())
        m_Sequence = BuildCycle()
                         .AppendInterval(m_SequenceInterval.GetRandomValue())
                         .SetDelay(m_InitialDelay)
                         .SetLoops(Tween::kForever);
    // Also sets going again a sequence that StopEffect has paused.
    m_Sequence.Restart();
}

// A cycle is the start hook, then an index step and a tween for each sweep, then the end hook.
// Pointers to virtual methods still reach the overrides, which is how the gloss takes part in
// cycles built here.
TweenSequence NailShineEffect::BuildCycle() {
    TweenSequence cycle = Tweens::Sequence(this);
    cycle.AppendCallback({this, &NailShineEffect::OnSequenceStarted});
    // Both cycles step the one index, so a delayed cycle that overlaps the first goes on from its sweep.
    for (const ShineParams& sweep : m_ShineSequences) {
        // The step comes before its sweep, so from -1 three sweeps play as 0, 1, 2 and the next
        // loop wraps to 0. With no sweeps this callback is not added, and the division by the size
        // does not happen.
        cycle.AppendCallback({this, [this] {
                                  m_CurrentIndex =
                                      (m_CurrentIndex + 1) % static_cast<int>(m_ShineSequences.size());
                              }});
        cycle.Append(Tweens::Value(this, 0, 1, sweep.Duration, [this](float ratio) {
                         OnSequenceUpdated(ratio);
                     }).SetEase(sweep.EaseType));
    }
    return cycle.AppendCallback({this, &NailShineEffect::OnSequenceEnded});
}

void NailShineEffect::OnSequenceUpdated(float ratio) {
    // The index is -1 until the first sweep has stepped it.
    if (m_CurrentIndex < 0 || m_CurrentIndex >= static_cast<int>(m_ShineSequences.size()))
        return;
    m_ShineSequences[m_CurrentIndex].OnUpdate(*m_Renderer->GetMaterial(), ratio);
}

void GlossEffect::Describe(Fields<GlossEffect>& fields) {
    fields.Inherit<NailShineEffect>().Add("m_Sparkle", &GlossEffect::m_Sparkle);
    fields.Add("m_StartAnchor", &GlossEffect::m_StartAnchor).Add("m_EndAnchor", &GlossEffect::m_EndAnchor);
}

void GlossEffect::StopEffect() {
    NailShineEffect::StopEffect();
    if (m_Sparkle)
        m_Sparkle->Stop(true, ParticleStop::StopEmittingAndClear);
}

// The sparkle is optional, and the anchors are read only when there is one.
void GlossEffect::OnSequenceStarted() {
    if (!m_Sparkle)
        return;
    // Moved before it plays, so that no particles appear where the last sweep left it.
    m_Sparkle->GetTransform().SetPosition(m_StartAnchor->Position());
    m_Sparkle->Play();
}

// The anchors are read at each update, so the sparkle keeps to a nail that moves. The ratio
// belongs to one sweep, so in a cycle of several the sparkle returns to the start anchor for each.
void GlossEffect::OnSequenceUpdated(float ratio) {
    NailShineEffect::OnSequenceUpdated(ratio);
    if (m_Sparkle)
        m_Sparkle->GetTransform().SetPosition(
            LerpUnclamped(m_StartAnchor->Position(), m_EndAnchor->Position(), ratio));
}

void GlossEffect::OnSequenceEnded() {
    if (m_Sparkle)
        m_Sparkle->Stop();
}

} // namespace plumette
