/*
 * Fills the one type registry by calling the engine's registration and then that of each folder,
 * once per process however often it is asked.
 */
#include "app/RegisterAllTypes.h"

#include "engine/RegisterEngineTypes.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

// Each is defined in its folder's RegisterTypes.cpp.
void RegisterPlatformTypes(TypeRegistry& types);
void RegisterFrameworkTypes(TypeRegistry& types);
void RegisterToolkitTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterWidgetTypes(TypeRegistry& types);
void RegisterDataTypes(TypeRegistry& types);
void RegisterMediaTypes(TypeRegistry& types);
void RegisterContentTypes(TypeRegistry& types);
void RegisterParentsTypes(TypeRegistry& types);
void RegisterTelemetryTypes(TypeRegistry& types);
void RegisterAdsTypes(TypeRegistry& types);
void RegisterCrossPromoTypes(TypeRegistry& types);
void RegisterNativeTypes(TypeRegistry& types);
void RegisterGameTypes(TypeRegistry& types);
void RegisterGameSceneTypes(TypeRegistry& types);
void RegisterNailTypes(TypeRegistry& types);
void RegisterHandTypes(TypeRegistry& types);
void RegisterTrayTypes(TypeRegistry& types);
void RegisterMenuTypes(TypeRegistry& types);
void RegisterAlbumTypes(TypeRegistry& types);

void RegisterAllTypes() {
    static bool registered = false;
    // The exchange sets the flag before any work, so a second Game in the same process, or a call
    // from within a registration, returns at once and registers nothing twice.
    if (std::exchange(registered, true))
        return;

    RegisterEngineTypes();
    TypeRegistry& types = TypeRegistry::Get();
    // The folders share the registry fetched above, while the engine's own function takes no
    // argument. A new folder needs both a declaration at the top and a call here; with the
    // declaration alone the program still builds, but that folder's types stay unregistered.
    RegisterPlatformTypes(types);
    RegisterFrameworkTypes(types);
    RegisterToolkitTypes(types);
    RegisterUiTypes(types);
    RegisterWidgetTypes(types);
    RegisterDataTypes(types);
    RegisterMediaTypes(types);
    RegisterContentTypes(types);
    RegisterParentsTypes(types);
    RegisterTelemetryTypes(types);
    RegisterAdsTypes(types);
    RegisterCrossPromoTypes(types);
    RegisterNativeTypes(types);
    RegisterGameTypes(types);
    RegisterGameSceneTypes(types);
    RegisterNailTypes(types);
    RegisterHandTypes(types);
    RegisterTrayTypes(types);
    RegisterMenuTypes(types);
    RegisterAlbumTypes(types);
}

} // namespace plumette
