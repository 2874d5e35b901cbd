#include "engine/scene/TypeRegistry.h"
#include "native/NativeUtilitiesInitializer.h"
#include "native/buildtools/AdaptiveIconSettings.h"
#include "native/permissions/OBBDownloaderView.h"
#include "native/permissions/PermissionsGuide.h"
#include "native/webview/NativeWebViewManager.h"

namespace plumette {

void RegisterNativeTypes(TypeRegistry& types) {
    types.Add<NativeUtilitiesInitializer, NativeUtilitiesSettings>();
    types.Add<OBBDownloaderView, PermissionsGuide>();
    types.Add<NativeWebViewManager>();
    types.Add<AdaptiveIconSettings>();
}

} // namespace plumette
