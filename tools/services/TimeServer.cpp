/*
 * Answers NTP requests with the machine's clock over a loopback UDP socket. The constructor binds
 * the socket and starts the thread, Serve blocks for packets and sends back what Reply makes of
 * them, and the destructor wakes and joins the thread before it closes the socket.
 */
#include "services/TimeServer.h"

#include <array>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace plumette::services {
namespace {

/// The packet of RFC 5905, as big-endian words.
using Packet = std::array<std::uint32_t, 12>;

// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr std::uint32_t kSecondsFrom1900To1970 = 2'208'988'800;
/// No leap second, version 4, mode "server"; stratum 1.
constexpr std::uint32_t kHeader = 0x24'01'00'00;
constexpr int kReference = 4, kOrigin = 6, kReceive = 8, kTransmit = 10;

Packet Reply(const Packet& request) {
    Packet reply{htonl(kHeader)};
    // The client's transmit time goes back as it came, still in network order, so that the client
    // can match the reply to its request.
    reply[kOrigin] = request[kTransmit];
    reply[kOrigin + 1] = request[kTransmit + 1];
    // The fraction words after these stay 0, so the time is in whole seconds.
    reply[kReference] = reply[kReceive] = reply[kTransmit] =
        htonl(static_cast<std::uint32_t>(std::time(nullptr)) + kSecondsFrom1900To1970);
    return reply;
}

} // namespace

TimeServer::TimeServer() : m_Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, so the system picks a free one and getsockname tells which.
    if (bind(m_Socket, generic, size) != 0 || getsockname(m_Socket, generic, &size) != 0) {
        // Takes errno before close can change it. No destructor runs after a throw from here, so
        // the socket is closed by hand.
        const std::system_error failure(errno, std::generic_category(), "The time server cannot start");
        close(m_Socket);
        throw failure;
    }
    m_Port = ntohs(address.sin_port);
    m_Thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

TimeServer::~TimeServer() {
    m_Thread.request_stop();
    // Wakes the thread from its wait for a packet.
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    close(m_Socket);
}

void TimeServer::Serve(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
        Packet request{};
        sockaddr_storage sender{};
        socklen_t size = sizeof sender;
        auto* generic = reinterpret_cast<sockaddr*>(&sender);
        // 12 words make 48 bytes. A shorter packet or an error gets no reply; a longer one is cut
        // to 48 and answered.
        if (recvfrom(m_Socket, request.data(), sizeof request, 0, generic, &size) == sizeof request)
            sendto(m_Socket, Reply(request).data(), sizeof request, 0, generic, size);
    }
}

} // namespace plumette::services
