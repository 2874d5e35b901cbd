/*
 * Enters the advertisement helper with its settings and window, the console, the in-game timer,
 * the ad views and their texts into the type registry that the caller passes in, so that one call
 * makes the whole group known there.
 */
#include "ads/console/AdvertisementConsole.h"
#include "ads/startup/AdvertisementHelperInitializer.h"
#include "ads/startup/GUIWindow.h"
#include "ads/timers/InGameAdTimer.h"
#include "ads/views/AdTexts.h"
#include "ads/views/AdvertisementAgeGate.h"
#include "ads/views/AdvertisementIntroView.h"
#include "ads/views/AdvertisementWarningView.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<AdvertisementHelperInitializer, AdvertisementHelperSettings, GUIWindow>();
    types.Add<AdvertisementConsole, ToggleAdvertisementConsoleButton>();
    types.Add<InGameAdTimer>();
    types.Add<AdvertisementWarningView, AdvertisementIntroView, AdvertisementAgeGate, AdStoreText,
              AdRemoval>();
}

} // namespace plumette
