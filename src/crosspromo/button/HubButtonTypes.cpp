/*
 * Adds the hub button's types to the caller's registry in two groups: the manager with the button,
 * its touch control and its panel, then the visual effects. RegisterCrossPromoTypes calls it as
 * one step of the wider registration.
 */
#include "crosspromo/button/HubButtonTypes.h"

#include "crosspromo/button/VeltoNetworkHubButton.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/button/VeltoNetworkHubButtonUIEffects.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterHubButtonTypes(TypeRegistry& types) {
    types.Add<VeltoNetworkHubButtonManager, VeltoNetworkHubButton, VeltoNetworkHubButtonUI,
              VeltoNetworkHubButtonUIPanel>();
    types.Add<VeltoNetworkHubButtonUIEffect, VeltoNetworkHubButtonUIBlurbBalloon,
              VeltoNetworkHubButtonUIBlurbWave, VeltoNetworkHubButtonUISpinner,
              VeltoNetworkHubButtonUIPunchScale, VeltoNetworkHubButtonUIShine,
              VeltoNetworkHubButtonUISparkle>();
}

} // namespace plumette
