#pragma once

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(NetworkReachability, NotReachable, CarrierNetwork, LocalNetwork)

/// The machine's connection, and the switch that cuts it.
namespace Network {

/// Judged by the network interfaces, without sending anything. A headless run reads as NotReachable.
NetworkReachability Reachability();

/// Replaces the judgement; nothing gives it back. Forcing NotReachable also fails all traffic, loopback too.
void ForceReachability(std::optional<NetworkReachability> reachability);
void SetOnline(bool online);
bool IsSwitchedOff();

bool IsLoopback(const std::string& host);
/// False for everything while switched off, and for all but loopback in a headless run.
bool MayContact(const std::string& host);

/// How long to block for an answer in each frame. Headless frames take no time, so without this wait the
/// game's time-outs would pass before a local server could answer.
int WaitPerFrameMilliseconds();

} // namespace Network
} // namespace plumette
