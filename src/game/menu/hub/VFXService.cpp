/*
 * Lends out particle systems by name, either from a pool filled in advance or as a fresh copy for
 * each request. Initialize registers the service and fills the pools, and Cleanup undoes both.
 * Pools keep their references while a system is lent out, so whether it is free is judged only by
 * whether it is playing.
 */
#include "game/menu/hub/VFXService.h"

#include "base/Log.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Services.h"

namespace plumette {

namespace {

Ref<ParticleSystem> CopyBeside(const ParticleSystem& system) {
    return Instantiate(system, system.Object().Parent());
}

} // namespace

void VFXService::sPoolConditions::Describe(Fields<sPoolConditions>& fields) {
    fields.Add("UsePooling", &sPoolConditions::UsePooling).Add("PoolSize", &sPoolConditions::PoolSize);
    fields.Add("CanSteal", &sPoolConditions::CanSteal);
}

void VFXService::sParticle::Describe(Fields<sParticle>& fields) {
    fields.Add("ParticleName", &sParticle::ParticleName)
        .Add("ParticleTemplate", &sParticle::ParticleTemplate);
    fields.Add("PoolConditions", &sParticle::PoolConditions);
}

void VFXService::Describe(Fields<VFXService>& fields) {
    fields.Add("m_Particles", &VFXService::m_Particles);
}

void VFXService::Initialize() {
    PlumetteServices::Locator().SetUnowned<VFXService>(this);
    for (sParticle& entry : m_Particles) {
        if (!entry.ParticleTemplate)
            continue;
        const sPoolConditions& conditions = entry.PoolConditions;
        if (!conditions.UsePooling || conditions.PoolSize < 1) {
            // The template itself becomes the only entry. Without pooling it serves as the source
            // for copies; with pooling and a size below 1 it is handed out directly.
            entry.Pool = {entry.ParticleTemplate};
            continue;
        }
        // Copies are added until the size is reached, so 3 gives three copies with the template
        // not among them.
        while (std::ssize(entry.Pool) < conditions.PoolSize)
            entry.Pool.push_back(CopyBeside(*entry.ParticleTemplate));
    }
}

void VFXService::Cleanup() {
    for (sParticle& entry : m_Particles)
        entry.Pool.clear();
    // Another instance may have registered itself since, and its entry must stay.
    if (PlumetteServices::Get<VFXService>().get() == this)
        PlumetteServices::Set<VFXService>(nullptr);
}

// The first entry wins if a name occurs twice. The pointer leads into m_Particles and holds only
// while that vector is unchanged.
VFXService::sParticle* VFXService::Find(std::string_view name) {
    const auto found = std::ranges::find(m_Particles, name, &sParticle::ParticleName);
    return found == m_Particles.end() ? nullptr : &*found;
}

Ref<ParticleSystem> VFXService::GetParticleSystem(std::string_view name) {
    const sParticle* entry = Find(name);
    // Covers both an unknown name and an entry without a template, whose pool stays empty.
    if (!entry || entry->Pool.empty())
        return nullptr;
    if (!entry->PoolConditions.UsePooling)
        return CopyBeside(*entry->Pool.front());

    for (const Ref<ParticleSystem>& system : entry->Pool) {
        // Nothing marks the system as taken, so a second request before the caller plays it
        // returns the same one.
        if (!system->IsPlaying())
            return system;
    }
    if (!entry->PoolConditions.CanSteal)
        return nullptr;
    Log::Warning("No free particle system {}. Please increase pool size", name);
    // With playback times of 0.4, 2.1 and 1.3 the second system is taken, cutting its effect short
    // for whoever was using it.
    const Ref<ParticleSystem> oldest =
        *std::ranges::max_element(entry->Pool, {}, [](const auto& system) { return system->PlaybackTime(); });
    oldest->Stop();
    return oldest;
}

void VFXService::ReturnParticleSystem(std::string_view name, ParticleSystem& system,
                                      bool clearEmittedParticles) {
    system.Stop(true,
                clearEmittedParticles ? ParticleStop::StopEmittingAndClear : ParticleStop::StopEmitting);
    const sParticle* entry = Find(name);
    const bool hasHome = entry && entry->ParticleTemplate;
    // Puts the system back beside its template, or under the service's own object when the name is
    // unknown or has no template. This matters when the caller had moved it under another object.
    system.Object().SetParent(hasHome ? entry->ParticleTemplate->Object().Parent().Get() : &Object());
    system.GetTransform().SetLocalPosition({});
}

} // namespace plumette
