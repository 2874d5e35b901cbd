/*
 * Adds the platform's own dialog, movie and advertisement components to the type registry that the
 * caller passes in.
 */
#include "engine/scene/TypeRegistry.h"
#include "platform/ads/InterstitialAdScreen.h"
#include "platform/desktop/MovieScreen.h"
#include "platform/desktop/SystemDialogView.h"

namespace plumette {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<SystemDialogView, SystemDialogButton, MovieScreen>();
    types.Add<InterstitialAdScreen>();
}

} // namespace plumette
