/*
 * Turns the reachability plugin's text messages into a stored flag and an event for its changes.
 * Instance creates the scene object on demand, and OnCreate fills s_Instance and gives the plugin
 * the object's name.
 */
#include "native/device/VeltoInternetReachability.h"

#include "engine/scene/SceneObject.h"
#include "platform/plugins/ReachabilityPlugin.h"

namespace plumette {
namespace {

Ref<VeltoInternetReachability> s_Instance;

} // namespace

void VeltoInternetReachability::Describe(Fields<VeltoInternetReachability>& fields) {
    fields.Method("InternetIsReachableCallback", &VeltoInternetReachability::InternetIsReachableCallback);
}

VeltoInternetReachability& VeltoInternetReachability::Instance() {
    // AddComponent has to run OnCreate before it returns, as the line below relies on s_Instance
    // being set.
    if (!s_Instance)
        SceneObject::Create("VeltoInternetReachability")->AddComponent<VeltoInternetReachability>();
    return *s_Instance;
}

bool VeltoInternetReachability::IsInstanceNull() {
    return !s_Instance;
}

void VeltoInternetReachability::OnCreate() {
    if (!s_Instance)
        s_Instance = this;
    s_Instance->Object().KeepAcrossLoads();
    ReachabilityPlugin::InitializeReachabilityWrapper(Object().Name());
}

void VeltoInternetReachability::InternetIsReachableCallback(std::string_view isReachable) {
    const bool reachable = isReachable == "true";
    // The new value is stored before listeners run, so they read it from IsInternetReachable too.
    // A repeated report is silent, as is a first "false".
    if (std::exchange(m_IsInternetReachable, reachable) != reachable)
        m_Changed(reachable);
}

} // namespace plumette
