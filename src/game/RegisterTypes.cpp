#include "engine/scene/TypeRegistry.h"
#include "game/GameScene.h"
#include "game/VazaZevodInitializer.h"

namespace plumette {

void RegisterGameTypes(TypeRegistry& types) {
    types.Add<VazaZevodInitializer, GameScene>();
}

} // namespace plumette
