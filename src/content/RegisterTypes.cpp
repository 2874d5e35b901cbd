/*
 * Puts the content layer's types into the registry that the caller passes in, and hands the
 * start-up of the synchronous loader to Scenes.
 */
#include "content/assets/AssetDependencies.h"
#include "content/assets/SyncAddressableLoader.h"
#include "content/assets/loader/ResourceAssetLoader.h"
#include "content/assets/sources/AddressableResources.h"
#include "content/assets/sources/BuiltinResources.h"
#include "content/assets/sources/BundleResources.h"
#include "content/expansion/OBBDownloader.h"
#include "content/localisation/LocalizationInitializer.h"
#include "content/localisation/components/LocalizedFontText.h"
#include "content/localisation/components/LocalizedText.h"
#include "content/localisation/components/LocalizedVariants.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterContentTypes(TypeRegistry& types) {
    types.Add<AssetDependencies, AddressableResourcesAsset, AddressableSettingsAsset, BuiltinResourcesAsset,
              BundleResourcesAsset>();
    types.Add<ResourceAssetLoader::Loader, ResourceAssetLoader::AutoLoader, OBBDownloader>();
    types.Add<LocalizationInitializer, LocalizationSettings>();
    types.Add<LocalizedFontText, LocalizedLayout, LocalizedSprite, LocalizedText, LocalizedTextArea,
              LocalizedTextShadow>();
    // Init is passed as a pointer rather than called, which leaves the moment it runs to Scenes
    // instead of tying it to the registration of the types.
    Scenes::AfterFirstScene(&SyncAddressableLoader::Init);
}

} // namespace plumette
