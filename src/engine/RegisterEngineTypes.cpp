/*
 * Passes the shared type registry to the register function of each engine folder in turn, on the
 * first call only.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/scene/TypeRegistry.h"

namespace plumette {

// Each is defined in its folder's RegisterTypes.cpp.
void RegisterRenderTypes(TypeRegistry& types);
void RegisterTextTypes(TypeRegistry& types);
void RegisterInputTypes(TypeRegistry& types);
void RegisterMotionTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterVideoTypes(TypeRegistry& types);
void RegisterCanvasTypes(TypeRegistry& types);

void RegisterEngineTypes() {
    static bool registered = false;
    // The flag is set before the first type is registered, so a repeated call, even one made
    // during registration, returns at once.
    if (std::exchange(registered, true))
        return;

    TypeRegistry& types = TypeRegistry::Get();
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterInputTypes(types);
    RegisterMotionTypes(types);
    RegisterAudioTypes(types);
    RegisterVideoTypes(types);
    RegisterCanvasTypes(types);
}

} // namespace plumette
