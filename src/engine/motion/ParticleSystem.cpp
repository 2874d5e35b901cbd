/*
 * Runs a small particle simulation on the CPU and turns each live particle into a quad. Playing
 * resets the clock and the random numbers; each late frame then ages and moves the particles,
 * drops the expired ones and emits what has fallen due. Scripted emission goes through the same
 * path as timed emission, so the particle limit and the mask hold for both. Drawing changes no
 * particle: fades, sway and flutter are worked out from age and phase.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <numbers>

namespace plumette {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPrewarmStepSeconds = 0.05f;
// Bounds the search for an opaque spot, so that an empty mask cannot hang the frame.
constexpr int kMaskTries = 32;
/// Up to this many particles, each is a part of its own of what the system draws; more are one crowd.
constexpr size_t kMostParts = 16;

Vec2 UnitVector(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Inherit<Renderer>();
    fields.Add("playOnAwake", &Self::m_PlayOnAwake)
        .Add("loop", &Self::m_Loop)
        .Add("prewarm", &Self::m_Prewarm);
    fields.Add("worldSpace", &Self::m_WorldSpace).Add("unscaledTime", &Self::m_UseUnscaledTime);
    fields.Add("duration", &Self::m_Duration).Add("delay", &Self::m_Delay).Add("seed", &Self::m_Seed);
    fields.Add("rate", &Self::m_Rate)
        .Add("bursts", &Self::m_Bursts)
        .Add("maxParticles", &Self::m_MaxParticles);
    fields.Add("shape", &Self::m_Shape).Add("area", &Self::m_Area).Add("mask", &Self::m_Mask);
    fields.Add("sprites", &Self::m_Sprites).Add("colors", &Self::m_Colors).Add("size", &Self::m_Size);
    fields.Add("lifetime", &Self::m_Lifetime)
        .Add("speed", &Self::m_Speed)
        .Add("direction", &Self::m_Direction);
    fields.Add("angle", &Self::m_Angle).Add("spin", &Self::m_Spin);
    fields.Add("gravity", &Self::m_Gravity).Add("drag", &Self::m_Drag);
    fields.Add("sway", &Self::m_Sway)
        .Add("swayRate", &Self::m_SwayRate)
        .Add("flutterRate", &Self::m_FlutterRate);
    fields.Add("sizeOverLife", &Self::m_SizeOverLife).Add("alphaOverLife", &Self::m_AlphaOverLife);
    fields.Add("colorOverLife", &Self::m_ColorOverLife);
    // Play and Stop go through wrappers, as a pointer to a member function does not carry its
    // default arguments.
    fields.Method("Play", &Self::PlayAll).Method("Stop", &Self::StopAll).Method("Emit", &Self::Emit);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // The systems found are played without their children, since this search already covers
        // the tree.
        for (const auto& system : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
            system->Play(false);
        return;
    }
    if (m_Emitting)
        return;
    // Must be set before the prewarm below, because `Simulate` emits only while it is set.
    // Particles left from an earlier run stay alive.
    m_Emitting = true;
    m_Time = m_Owed = 0;
    // A seed of 0 asks for a different run each time; any other seed repeats the same sequence.
    m_Random.seed(m_Seed != 0 ? m_Seed : Random::Range(1, 1 << 30));
    m_Random.discard(2); // The first numbers after a small seed are small too.
    // Runs until the first particles could have died, so that a loop starts in its steady state.
    // With no delay and lifetimes up to 2 seconds, that is about 40 steps.
    while (m_Prewarm && m_Loop && m_Time < m_Delay + m_Lifetime.Max)
        Simulate(kPrewarmStepSeconds);
}

void ParticleSystem::Stop(bool withChildren, ParticleStop behaviour) {
    if (withChildren) {
        for (const auto& system : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
            system->Stop(false, behaviour);
        return;
    }
    // Particles that are already out live on to their end unless they are cleared too.
    m_Emitting = false;
    if (behaviour == ParticleStop::StopEmittingAndClear)
        m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    // A try that finds no place still uses up its turn, so fewer than `count` particles may
    // appear.
    for (int i = 0; i < count && std::ssize(m_Particles) < m_MaxParticles; ++i) {
        const std::optional<Vec2> place = PickPlace();
        if (!place)
            continue;
        // Without a set direction, particles fly outwards from the centre. One that starts exactly
        // there gets a random heading, since a zero vector cannot be normalized.
        const Vec2 heading = m_Direction         ? UnitVector(glm::radians(m_Direction->Lerp(Roll())))
                             : *place == Vec2(0) ? UnitVector(Roll() * kFullTurn)
                                                 : glm::normalize(*place);
        // The members are initialized in this order, and each roll advances the generator. Moving
        // a roll changes how every seeded effect looks.
        Particle particle{.position = *place,
                          .velocity = heading * m_Speed.Lerp(Roll()),
                          .angle = m_Angle.Lerp(Roll()),
                          .spin = m_Spin.Lerp(Roll()),
                          .size = m_Size.Lerp(Roll()),
                          .age = 0,
                          .lifetime = m_Lifetime.Lerp(Roll()),
                          .phase = Roll() * kFullTurn,
                          .color = m_Colors.empty() ? Color::White() : m_Colors[RollIndex(m_Colors)],
                          .sprite = RollIndex(m_Sprites)};
        // From here on such a particle no longer follows the object. The last component is 1 for
        // the place and 0 for the velocity, so that the object's position shifts only the former;
        // the size follows the scale of the x axis.
        if (m_WorldSpace) {
            const Mat4& toWorld = GetTransform().LocalToWorld();
            particle.position = toWorld * Vec4(particle.position, 0, 1);
            particle.velocity = toWorld * Vec4(particle.velocity, 0, 0);
            particle.size *= glm::length(Vec2(toWorld[0]));
        }
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::Draw(DrawList& list, const Camera&) {
    static const Sprite kPlainSquare{.size = Vec2(1)};
    // World-space particles were transformed when they were emitted, so doing it again here would
    // move them twice. Their depth still comes from the object.
    const Mat4 toWorld = m_WorldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    const float z = m_WorldSpace ? GetTransform().Position().z : 0;

    for (const Particle& particle : m_Particles) {
        const bool hasSprite = particle.sprite < m_Sprites.size() && m_Sprites[particle.sprite];
        const Sprite& sprite = hasSprite ? *m_Sprites[particle.sprite] : kPlainSquare;
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        Color color = particle.color * m_ColorOverLife.Evaluate(life);
        color.a *= m_AlphaOverLife.Evaluate(life);

        const auto wave = [&](float rate) {
            return std::cos(particle.phase + particle.age * rate * kFullTurn);
        };
        // Makes the longer side of the sprite as long as the particle's size: at size 32, a sprite
        // of 64 by 16 is scaled by 0.5 to 32 by 8.
        const float scale =
            particle.size * m_SizeOverLife.Evaluate(life) / std::max(sprite.size.x, sprite.size.y);
        const Vec2 right = UnitVector(glm::radians(particle.angle)) * scale;
        // The flutter squeezes the height by a cosine and flips it when that is negative, which
        // looks like a sheet turning over.
        const Vec2 up = Vec2(-right.y, right.x) * (m_FlutterRate > 0 ? wave(m_FlutterRate) : 1);
        // Taking off the wave at age 0 makes the sway start from no offset, whatever the phase.
        const Vec2 centre = particle.position + Vec2(m_Sway * (wave(m_SwayRate) - wave(0)), 0);

        Quad quad = MakeQuad(sprite.Area(), sprite.uv, color);
        for (Vertex& corner : quad)
            corner.position = Vec3(centre + right * corner.position.x + up * corner.position.y, z);
        list.Add({SharedMaterial().get(), sprite.texture.get()}, quad, toWorld);
        // A few sparkles far apart are each drawn again where they are, not over all that lies between.
        if (m_Particles.size() <= kMostParts)
            list.BreakItem();
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Disabling stops and clears the system, so this starts from the beginning each time it is
    // enabled.
    if (m_PlayOnAwake)
        Play(false);
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying())
        return;
    Simulate(m_UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    World::WakeIn(0);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false, ParticleStop::StopEmittingAndClear);
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes the drag independent of the frame rate: two half steps keep the same
    // share of the velocity as one whole step.
    const float kept = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_Gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Expired particles go before new ones come, which frees their places under the limit. New
    // ones are not aged until the next step.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const float before = std::exchange(m_Time, m_Time + seconds);
    // Emission counts from the end of the delay. With a delay of 1, a step from 0.75 to 1.25 emits
    // for 0 to 0.25.
    if (m_Emitting && m_Time > m_Delay)
        EmitBetween(std::max(before - m_Delay, 0.0f), m_Time - m_Delay);
}

void ParticleSystem::EmitBetween(float from, float to) {
    // The lower bound keeps a duration of 0 from dividing by zero below.
    const float cycle = std::max(m_Duration, 0.01f);
    if (!m_Loop && to >= cycle) {
        to = cycle;
        m_Emitting = false;
    }
    for (const auto& [time, count] : m_Bursts) {
        // Counts how often the burst falls due from `from` up to but not including `to`, so that
        // adjoining steps do not fire it twice. For a burst at 0.5 in a cycle of 1, a step from
        // 0.4 to 0.6 gives 1 - 0 = 1. A long step may span several cycles.
        const int times = int(std::ceil((to - time) / cycle) - std::ceil((from - time) / cycle));
        Emit(count * times);
    }
    // The fraction is carried over: at a rate of 2, steps of 0.25 seconds emit nothing, then one
    // particle.
    m_Owed += m_Rate * (to - from);
    const int count = int(m_Owed);
    m_Owed -= count;
    Emit(count);
}

std::optional<Vec2> ParticleSystem::PickPlace() {
    for (int attempt = 0; attempt < kMaskTries; ++attempt) {
        Vec2 place{Roll(), Roll()};
        if (m_Shape != ParticleShape::Box) {
            // The square root spreads particles evenly over the disc: half the radius encloses a
            // quarter of the area, and so gets a quarter of the rolls.
            const float radius = m_Shape == ParticleShape::Ring ? 1 : std::sqrt(place.y);
            place = 0.5f + 0.5f * radius * UnitVector(place.x * kFullTurn);
        }
        if (!m_Mask || m_Mask->Pixels().GetPixelBilinear(place).a > 0.5f)
            return (place - 0.5f) * m_Area;
    }
    return std::nullopt;
}

float ParticleSystem::Roll() {
    // The generator starts at 1, so the result lies above 0 and reaches 1 at most.
    return float(m_Random()) / float(m_Random.max());
}

} // namespace plumette
