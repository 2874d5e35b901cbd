/*
 * Makes the motion components known to the type registry and hooks tweens and clip animation into
 * their own phases of the world's update, tweens with both scaled and unscaled time.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace plumette {

void RegisterMotionTypes(TypeRegistry& types) {
    types.Add<Animator, ClipPlayer, TimelinePlayer, ParticleSystem>();
    World::AddSystem(Phase::Tweens, [] { Tweens::Update(Time::Delta(), Time::UnscaledDelta()); });
    World::AddSystem(Phase::Animation, &ClipDriver::AnimateAll);
}

} // namespace plumette
