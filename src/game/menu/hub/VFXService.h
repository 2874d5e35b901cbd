#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plumette {

class ParticleSystem;

/// Named pools of particle effects. It is among the PlumetteServices while the main menu is loaded.
class VFXService : public Component {
public:
    struct sPoolConditions {
        static void Describe(Fields<sPoolConditions>& fields);

        /// Without it each request makes a copy, which is the caller's.
        bool UsePooling = false;
        int PoolSize = 0;
        /// When all are busy, the one that has played longest is taken over.
        bool CanSteal = false;
    };

    struct sParticle {
        static void Describe(Fields<sParticle>& fields);

        std::string ParticleName;
        Ref<ParticleSystem> ParticleTemplate;
        sPoolConditions PoolConditions;
        std::vector<Ref<ParticleSystem>> Pool;
    };

    static void Describe(Fields<VFXService>& fields);

    void Initialize();
    void Cleanup();

    /// For the caller to play; null when there is none. A pooled one is free again once it has stopped.
    Ref<ParticleSystem> GetParticleSystem(std::string_view name);
    void ReturnParticleSystem(std::string_view name, ParticleSystem& system, bool clearEmittedParticles);

protected:
    void OnDestroy() override { Cleanup(); }

private:
    sParticle* Find(std::string_view name);

    std::vector<sParticle> m_Particles;
};

} // namespace plumette
