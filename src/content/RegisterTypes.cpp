#include "content/assets/AssetDependencies.h"
#include "content/assets/SyncAddressableLoader.h"
#include "content/assets/sources/AddressableResources.h"
#include "content/assets/sources/BuiltinResources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterContentTypes(TypeRegistry& types) {
    types
        .Add<AssetDependencies, AddressableResourcesAsset, AddressableSettingsAsset, BuiltinResourcesAsset>();
    Scenes::AfterFirstScene(&SyncAddressableLoader::Init);
}

} // namespace plumette
