/*
 * Adds the hub's widgets, header, popup, section views and video player to the type registry; a
 * new hub class that the registry has to know belongs in one of these calls.
 */
#include "crosspromo/hub/popup/HubHeader.h"
#include "crosspromo/hub/popup/VeltoNetworkHubMoreVelto.h"
#include "crosspromo/hub/sections/MoreVeltoView.h"
#include "crosspromo/hub/sections/VeltoNetworkVideoPlayer.h"
#include "crosspromo/hub/widgets/HubWidgets.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterHubTypes(TypeRegistry& types) {
    types.Add<UIIcon, UILogo, UIBanner, UIContentContainer, UILocalizedAdText>();
    types.Add<VeltoNetworkHubMoreVelto, UIMoreVeltoHeader>();
    types.Add<MoreVeltoVideoPopupView, MoreVeltoVideoTriggerView, MoreVeltoPortraitVideoView,
              MoreVeltoImagePopupView, MoreVeltoPortraitImagePopupView, MoreVeltoHubIcons>();
    types.Add<VeltoNetworkVideoPlayer, PlayerScreenLoader, UIScreen>();
}

} // namespace plumette
