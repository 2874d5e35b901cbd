#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Host look-ups and single datagram exchanges. Answers come on the main thread in a later frame.
namespace plumette::Udp {

/// An operation under way. Dropping it cancels the operation: its callback never comes.
using Operation = std::shared_ptr<void>;

/// Answers the host's numeric addresses: none when the name does not resolve or may not be contacted.
[[nodiscard]] Operation LookUpHost(std::string host, std::function<void(std::vector<std::string>)> onAnswer);

/// Sends one datagram to a numeric address and answers the first reply from there, or nothing after a
/// socket error. There is no time-out: a silent server means no answer.
[[nodiscard]] Operation Exchange(const std::string& address, int port, std::string_view request,
                                 std::function<void(std::optional<std::string>)> onAnswer);

} // namespace plumette::Udp
