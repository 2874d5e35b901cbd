#pragma once

#include "base/Event.h"

/// The notice that something needs the internet.
namespace plumette::NetworkReachabilityDialog {

bool IsNetworkReachable();
void ShowNetworkUnreachable(Callback<> onClosed = {});

/// Online, calls the first callback at once. Offline, shows the notice and calls the second when that closes.
bool EvaluateConnectivity(Callback<> onNetworkReachable = {}, Callback<> onNetworkUnreachable = {});

} // namespace plumette::NetworkReachabilityDialog
