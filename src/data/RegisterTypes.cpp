/*
 * Makes the data layer's settings, initializers and components known to the type registry, grouped
 * by feature, and arranges for the validated clock to be prepared after the first scene.
 */
#include "data/abtest/ABTest.h"
#include "data/cloud/CloudInitializer.h"
#include "data/config/ConfigurationInitializer.h"
#include "data/saving/CloudStorage.h"
#include "data/saving/SaveManager.h"
#include "data/saving/SaveManagerInitializer.h"
#include "data/server/DataServerClient.h"
#include "data/server/DataServerClientInitializer.h"
#include "data/time/ValidatedTimeDebugGUI.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterDataTypes(TypeRegistry& types) {
    types.Add<SaveManager, SaveManagerSettings, SaveManagerInitializer>();
    types.Add<CloudSyncListener, CloudStorageDebugButtons>();
    types.Add<ConfigurationSettings, ConfigurationInitializer>();
    types.Add<DataServerClient, DataServerClientSettings, DataServerClientInitializer>();
    types.Add<ABTestSettings, ABTestInitializer>();
    types.Add<CloudKeys, CloudSettings, CloudInitializer>();
    types.Add<ValidatedTime, ValidatedTimeDebugGUI>();

    // Passes the function itself rather than calling it, so registration leaves the moment of
    // creation to Scenes.
    Scenes::AfterFirstScene(&ValidatedTime::PrewarmInstance);
}

} // namespace plumette
