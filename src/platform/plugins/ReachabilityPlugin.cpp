/*
 * Compares the network's state with the last one reported, and sends a message when they differ.
 */
#include "platform/plugins/ReachabilityPlugin.h"

#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/network/Network.h"
#include "platform/plugins/PluginMessage.h"

namespace plumette::ReachabilityPlugin {
namespace {

struct Watcher {
    // The poll captures this, so the watcher has to stay at its address while the poll runs.
    Watcher() {
        Platform::Poll([this] {
            Report();
            return false;
        });
    }

    void Report() {
        const bool reachable = Network::Reachability() != NetworkReachability::NotReachable;
        // An empty optional differs from both true and false, so the first report after a reset is
        // sent whatever the state.
        if (std::exchange(reported, reachable) != reachable)
            SendPluginMessage(receiver, "InternetIsReachableCallback", reachable ? "true" : "false");
    }

    std::string receiver;
    std::optional<bool> reported;
};

} // namespace

void InitializeReachabilityWrapper(std::string objectName) {
    Watcher& watcher = PerRun<Watcher>();
    watcher.receiver = std::move(objectName);
    watcher.reported.reset();
    watcher.Report();
}

} // namespace plumette::ReachabilityPlugin
