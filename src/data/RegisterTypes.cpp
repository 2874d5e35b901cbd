#include "data/config/ConfigurationInitializer.h"
#include "data/saving/CloudStorage.h"
#include "data/saving/SaveManager.h"
#include "data/saving/SaveManagerInitializer.h"
#include "data/time/ValidatedTimeDebugGUI.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterDataTypes(TypeRegistry& types) {
    types.Add<SaveManager, SaveManagerSettings, SaveManagerInitializer>();
    types.Add<CloudSyncListener, CloudStorageDebugButtons>();
    types.Add<ConfigurationSettings, ConfigurationInitializer>();
    types.Add<ValidatedTime, ValidatedTimeDebugGUI>();

    Scenes::AfterFirstScene(&ValidatedTime::PrewarmInstance);
}

} // namespace plumette
