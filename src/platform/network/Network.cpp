/*
 * Judges how the machine is connected and decides which hosts may be contacted. A forced value
 * comes first, then a headless run reads as NotReachable, and only otherwise are the interfaces
 * listed, with the result kept for two seconds. MayContact looks at the forced value and the host
 * but not at the interfaces, so a failed listing stops no traffic.
 */
#include "platform/network/Network.h"

#include "base/Enum.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace plumette::Network {
namespace {

struct Switch {
    std::optional<NetworkReachability> forced =
        ParseEnum<NetworkReachability>(PlatformSettings::Text("device.reachability"));
};

/// An interface that found no network gives itself a link-local address, which leads nowhere.
bool IsRoutable(const sockaddr* address) {
    constexpr std::uint32_t kLinkLocalPrefix = 169 << 8 | 254;
    if (address && address->sa_family == AF_INET)
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 !=
               kLinkLocalPrefix;
    if (address && address->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return false;
}

NetworkReachability JudgeInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return NetworkReachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    auto best = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The list has an entry for each address, so an interface with a link-local and a routable
        // one is skipped for the first and counted for the second.
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK) ||
            !IsRoutable(entry->ifa_addr))
            continue;
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        // Relies on the order of the enumerators: with both wwan0 and eth0 running, LocalNetwork
        // outranks CarrierNetwork.
        best =
            std::max(best, isModem ? NetworkReachability::CarrierNetwork : NetworkReachability::LocalNetwork);
    }
    return best;
}

/// The last judgement. It is asked for in every frame, and listing the interfaces takes several system calls.
class Interfaces {
public:
    NetworkReachability Reachability() {
        // The expiry starts at the clock's epoch, so the first call judges at once.
        if (const auto now = std::chrono::steady_clock::now(); now >= m_Expiry) {
            m_Reachability = JudgeInterfaces();
            m_Expiry = now + std::chrono::seconds(2);
        }
        return m_Reachability;
    }

private:
    NetworkReachability m_Reachability = NetworkReachability::NotReachable;
    std::chrono::steady_clock::time_point m_Expiry;
};

} // namespace

NetworkReachability Reachability() {
    if (const auto forced = PerRun<Switch>().forced)
        return *forced;
    return Platform::Options().headless ? NetworkReachability::NotReachable
                                        : PerRun<Interfaces>().Reachability();
}

void ForceReachability(std::optional<NetworkReachability> reachability) {
    PerRun<Switch>().forced = reachability;
}

// Going online forces LocalNetwork; it does not hand the judgement back to the interfaces.
void SetOnline(bool online) {
    ForceReachability(online ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable);
}

bool IsSwitchedOff() {
    return PerRun<Switch>().forced == NetworkReachability::NotReachable;
}

bool IsLoopback(const std::string& host) {
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1" || host == "[::1]";
}

bool MayContact(const std::string& host) {
    return !host.empty() && !IsSwitchedOff() && (!Platform::Options().headless || IsLoopback(host));
}

int WaitPerFrameMilliseconds() {
    constexpr int kOneFrame = 33;
    return Platform::Options().headless ? kOneFrame : 0;
}

} // namespace plumette::Network
