#include "engine/scene/TypeRegistry.h"
#include "framework/core/Context.h"
#include "framework/core/DisplayDebugButtons.h"
#include "framework/metadata/ProjectMetadata.h"
#include "framework/startup/AppInitializer.h"
#include "framework/startup/InitializationScreen.h"

namespace plumette {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<Subject, Observer, SubjectObserver, Context, State, DisplayDebugButtons>();
    types.Add<ProjectMetadata, UniqueProjectIdentifier>();
    types.Add<AppInitializer, FrameworkSettings>();
    types.Add<InitializationScreen, InitializationSettings, InitializationInitializer>();

    Scenes::BeforeFirstScene(InitializationSceneLoader::InitializeOnLoad);
}

} // namespace plumette
