#pragma once

#include <string>

/// Watches the network.
namespace plumette::ReachabilityPlugin {

/// From the next frame on, sends the object "InternetIsReachableCallback" with "true" or "false": once at
/// first, and then for each change. Replaces any earlier receiver.
void InitializeReachabilityWrapper(std::string objectName);

} // namespace plumette::ReachabilityPlugin
