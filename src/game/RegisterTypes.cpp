/*
 * Adds the asset validator, game initializer and game scene types to the given registry.
 */
#include "engine/scene/TypeRegistry.h"
#include "game/AssetValidator.h"
#include "game/GameScene.h"
#include "game/VazaZevodInitializer.h"

namespace plumette {

void RegisterGameTypes(TypeRegistry& types) {
    types.Add<AssetValidator, VazaZevodInitializer, GameScene>();
}

} // namespace plumette
