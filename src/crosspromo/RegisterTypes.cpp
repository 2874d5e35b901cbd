#include "crosspromo/button/HubButtonTypes.h"
#include "crosspromo/network/NetworkUtilities.h"
#include "crosspromo/startup/CrossPromotionInitializers.h"
#include "crosspromo/startup/VeltoNetworkHubButtonUIAnchorScale.h"
#include "crosspromo/startup/VeltoNetworkInitializer.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterHubTypes(TypeRegistry& types);

void RegisterCrossPromoTypes(TypeRegistry& types) {
    RegisterHubTypes(types);
    types.Add<VeltoNetworkInitializer, VeltoNetworkSettings, BehaviourHelper>();
    types.Add<VeltoNetworkCrossPromotionInitializer, VeltoNetworkCrossPromotionSettings>();
    types.Add<CrossPromoInitializer, CrossPromoSettings>();
    types.Add<VeltoNetworkHubInitializer>();
    types.Add<VeltoNetworkHubButtonInitializer, VeltoNetworkHubButtonSettings, VeltoNetworkHubButtonUIAnchorScale>();
    RegisterHubButtonTypes(types);
}

} // namespace plumette
