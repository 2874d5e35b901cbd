/*
 * Switches its object on and off as reachability changes, through a callback registered at
 * creation.
 */
#include "ui/widgets/ToggleInternet.h"

#include "engine/scene/SceneObject.h"
#include "native/device/VeltoInternetReachability.h"

namespace plumette {

void ToggleInternet::OnCreate() {
    VeltoInternetReachability& reachability = VeltoInternetReachability::Instance();
    reachability.RegisterCallback({this, &ToggleInternet::OnReachabilityChanged});
    // Applies the present state by hand, so the object need not wait for a change.
    OnReachabilityChanged(reachability.IsInternetReachable());
}

void ToggleInternet::OnReachabilityChanged(bool isReachable) {
    Object().SetActive(isReachable);
}

} // namespace plumette
