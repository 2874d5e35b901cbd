/*
 * Adds this module's native types to the registry that the caller passes in, among them start-up
 * steps, settings and views. An initializer goes in the same call as the settings it works with,
 * as NativeUtilitiesInitializer does with NativeUtilitiesSettings; the registry stays the
 * caller's.
 */
#include "engine/scene/TypeRegistry.h"
#include "native/NativeUtilitiesInitializer.h"
#include "native/buildtools/AdaptiveIconSettings.h"
#include "native/permissions/OBBDownloaderView.h"
#include "native/permissions/PermissionsGuide.h"
#include "native/rating/RateThisAppManager.h"
#include "native/rating/RateThisAppPrompt.h"
#include "native/updates/AppUpdater.h"
#include "native/updates/UpdatesView.h"
#include "native/webview/NativeWebViewManager.h"

namespace plumette {

void RegisterNativeTypes(TypeRegistry& types) {
    types.Add<NativeUtilitiesInitializer, NativeUtilitiesSettings>();
    types.Add<OBBDownloaderView, PermissionsGuide>();
    types.Add<NativeWebViewManager>();
    types.Add<RateThisAppInitializer, RateThisAppSettings, RateThisAppManager>();
    types.Add<RateThisAppPromptStars, RateThisAppView>();
    types.Add<UpdatesInitializer, UpdatesSettings, AppUpdater, UpdatesView>();
    types.Add<AdaptiveIconSettings>();
}

} // namespace plumette
