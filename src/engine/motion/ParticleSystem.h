#pragma once

#include "engine/motion/Curve.h"
#include "engine/motion/MinMax.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <random>

namespace plumette {

/// Where in its area a system puts new particles. Ring is the rim of the ellipse.
BOOST_DEFINE_ENUM_CLASS(ParticleShape, Ellipse, Ring, Box)

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Emits, moves and draws small pictures. assets/animations/README.md lists the fields.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, size;
        float age, lifetime;
        /// Keeps the sway and flutter of neighbours out of step.
        float phase;
        Color color;
        size_t sprite;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts from the beginning, unless it is emitting already.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop behaviour = ParticleStop::StopEmitting);
    /// Adds particles at once, whether or not it is playing.
    void Emit(int count);

    bool IsEmitting() const { return m_Emitting; }
    /// Until the last particle is gone.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    /// Seconds since it began to play.
    float PlaybackTime() const { return m_Time; }
    std::span<const Particle> Particles() const { return m_Particles; }

    /// Stretched over the area: particles start only where it is opaque.
    void SetShapeMask(std::shared_ptr<Texture> mask) { m_Mask = std::move(mask); }

    Bounds LocalBounds() const override { return {{}, Vec3(m_Area, 0)}; }
    bool IsSeenBy(const Camera&) const override { return !m_Particles.empty(); }
    void Draw(DrawList& list, const Camera& camera) override;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void Simulate(float seconds);
    /// Emits what is due between two times, counted from the end of the delay.
    void EmitBetween(float from, float to);
    std::optional<Vec2> PickPlace();
    float Roll();
    template <class T>
    size_t RollIndex(const std::vector<T>& list) {
        return list.empty() ? 0 : m_Random() % list.size();
    }

    bool m_PlayOnAwake = false, m_Loop = false, m_Prewarm = false;
    bool m_WorldSpace = false, m_UseUnscaledTime = false;
    float m_Duration = 1, m_Delay = 0;
    float m_Rate = 0;
    std::map<float, int> m_Bursts;
    int m_MaxParticles = 500;
    int m_Seed = 0;

    ParticleShape m_Shape = ParticleShape::Ellipse;
    Vec2 m_Area{};
    std::shared_ptr<Texture> m_Mask;

    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<Color> m_Colors;
    MinMaxFloat m_Lifetime{1, 1}, m_Size{32, 32}, m_Speed, m_Angle, m_Spin;
    std::optional<MinMaxFloat> m_Direction;
    Vec2 m_Gravity{};
    float m_Drag = 0;
    float m_Sway = 0, m_SwayRate = 0.5f, m_FlutterRate = 0;
    Curve m_SizeOverLife = Curve::Constant(1), m_AlphaOverLife = Curve::Constant(1);
    Gradient m_ColorOverLife;

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    float m_Time = 0;
    float m_Owed = 0; // The part of a particle that the rate has earned so far.
    bool m_Emitting = false;
};

} // namespace plumette
