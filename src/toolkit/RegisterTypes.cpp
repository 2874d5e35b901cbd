#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "toolkit/helpers/DisplayHelpers.h"
#include "toolkit/timing/UpdateRunner.h"
#include "toolkit/touch/TouchComponents.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<TouchManager, TouchBlocker, UpdateRunner>();
    types
        .Add<OrientationSetup, RendererRatioToUV, ShaderSwitcher, ShowFPS, EditorOnly, FPSDisplay, iPhoneX>();
    Scenes::BeforeFirstScene(&UpdateRunner::CreateInstance);
}

} // namespace plumette
