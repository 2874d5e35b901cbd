#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace plumette {

void RegisterMotionTypes([[maybe_unused]] TypeRegistry& types) {
    World::AddSystem(Phase::Tweens, [] { Tweens::Update(Time::Delta(), Time::UnscaledDelta()); });
}

} // namespace plumette
