#pragma once

#include "engine/motion/MinMax.h"
#include "engine/motion/Tween.h"
#include "game/nails/layers/NailMaskLayer.h"

namespace plumette {

class Material;
class ParticleSystem;

/// Something that moves on a top coat.
class BaseEffect : public Component {
public:
    virtual void OnMaskUpdated(const std::shared_ptr<Texture>& /*mask*/) {}
    virtual void StartEffect() = 0;
    virtual void StopEffect() = 0;
};

/// One of a nail's finishes. Only the chosen one is active.
class NailTopCoatLayer : public NailMaskLayer {
public:
    static void Describe(Fields<NailTopCoatLayer>& fields);

    const std::string& TopCoatId() const { return m_TopCoatId; }
    void ToggleLayer(std::string_view selectedTopCoatId);
    void OnShapeSet(const std::shared_ptr<Texture>& mask) override;

private:
    std::string m_TopCoatId;
    std::vector<Ref<BaseEffect>> m_Effects;
};

/// Sparkles inside the nail's shape.
class NailGlitterEffect : public BaseEffect {
public:
    static void Describe(Fields<NailGlitterEffect>& fields);

    void OnMaskUpdated(const std::shared_ptr<Texture>& mask) override;
    void StartEffect() override;
    void StopEffect() override;

private:
    Ref<ParticleSystem> m_Sparkle;
};

/// Sweeps a highlight across the nail every few seconds.
class NailShineEffect : public BaseEffect {
public:
    /// One sweep.
    struct ShineParams {
        static void Describe(Fields<ShineParams>& fields);
        void OnUpdate(Material& material, float ratio) const;

        float Duration = 1;
        Ease EaseType = Ease::Linear;
        // Each from and to.
        Vec2 m_ShineOffset_X{};
        Vec2 m_ShineOffset_Y{};
    };

    static void Describe(Fields<NailShineEffect>& fields);

    void StartEffect() override;
    void StopEffect() override { m_Sequence.Pause(); }

protected:
    void OnStart() override;

    virtual void OnSequenceStarted() {}
    virtual void OnSequenceUpdated(float ratio);
    virtual void OnSequenceEnded() {}

private:
    TweenSequence BuildCycle();

    bool m_BeginOnStart = false;
    Ref<Renderer> m_Renderer;
    std::vector<ShineParams> m_ShineSequences;
    float m_InitialDelay = 0;
    MinMaxFloat m_SequenceInterval{2, 8};
    /// The sweep being played; none before the first.
    int m_CurrentIndex = -1;
    /// Played once, so that a delayed shine still answers at once.
    Tween m_PreSequence;
    Tween m_Sequence;
};

/// A shine with a sparkle that travels along with it.
class GlossEffect : public NailShineEffect {
public:
    static void Describe(Fields<GlossEffect>& fields);

    void StopEffect() override;

protected:
    void OnSequenceStarted() override;
    void OnSequenceUpdated(float ratio) override;
    void OnSequenceEnded() override;

private:
    Ref<ParticleSystem> m_Sparkle;
    Ref<Transform> m_StartAnchor;
    Ref<Transform> m_EndAnchor;
};

} // namespace plumette
