#include "engine/scene/TypeRegistry.h"
#include "platform/desktop/MovieScreen.h"
#include "platform/desktop/SystemDialogView.h"

namespace plumette {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<SystemDialogView, SystemDialogButton, MovieScreen>();
}

} // namespace plumette
