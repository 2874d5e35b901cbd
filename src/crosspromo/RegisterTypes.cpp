/*
 * Adds the cross-promotion types to the registry that the caller passes in. Some are listed here,
 * and the others come from two further functions, one for the hub and one for its button. The
 * hub's types go in first.
 */
#include "crosspromo/button/HubButtonTypes.h"
#include "crosspromo/landing/CrossPromoView.h"
#include "crosspromo/network/NetworkUtilities.h"
#include "crosspromo/network/VNWDebug.h"
#include "crosspromo/startup/CrossPromotionInitializers.h"
#include "crosspromo/startup/VeltoNetworkHubButtonUIAnchorScale.h"
#include "crosspromo/startup/VeltoNetworkInitializer.h"
#include "crosspromo/tray/CrossPromoDrawer.h"
#include "crosspromo/tray/CrossPromoUI.h"
#include "crosspromo/tray/UserInterest.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

// Declared by hand, so the parameters must stay the same as in the definition, or the program will
// not link.
void RegisterHubTypes(TypeRegistry& types);

void RegisterCrossPromoTypes(TypeRegistry& types) {
    RegisterHubTypes(types);
    types.Add<VeltoNetworkInitializer, VeltoNetworkSettings, BehaviourHelper, VNWDebug>();
    types.Add<VeltoNetworkCrossPromotionInitializer, VeltoNetworkCrossPromotionSettings>();
    types.Add<CrossPromoInitializer, CrossPromoSettings>();
    types.Add<VeltoNetworkHubInitializer>();
    types.Add<VeltoNetworkHubButtonInitializer, VeltoNetworkHubButtonSettings,
              VeltoNetworkHubButtonUIAnchorScale>();
    // The button, its panel and its effects have a list of their own; extend that one for a new
    // effect.
    RegisterHubButtonTypes(types);
    types.Add<CrossPromoDrawer, CrossPromoController, CrossPromoUI, CrossPromoItem, CrossPromoScrollData,
              ResettableRepositionToResizeCam>();
    types.Add<CrossPromoView, ZQVCrossPromoView, VeltoNetworkHubUserInterestView, UIUserInterestAsset>();
}

} // namespace plumette
