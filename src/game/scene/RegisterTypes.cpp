#include "engine/scene/TypeRegistry.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void RegisterGameSceneTypes(TypeRegistry& types) {
    types.Add<CameraAspect, SceneCameraSetup>();
}

} // namespace plumette
