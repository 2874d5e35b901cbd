#include "ads/startup/AdvertisementHelperInitializer.h"
#include "ads/startup/GUIWindow.h"
#include "ads/timers/InGameAdTimer.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<AdvertisementHelperInitializer, AdvertisementHelperSettings, GUIWindow>();
    types.Add<InGameAdTimer>();
}

} // namespace plumette
