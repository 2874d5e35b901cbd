/*
 * Looks up host names and exchanges single datagrams without holding up the frame. Each operation
 * starts its work at once and gives Platform::Poll a function that returns false until there is a
 * result. The caller's Operation owns the future or socket while the polled function has only a
 * weak pointer, so dropping it ends the polling. A refused or failed start reports through the
 * same function.
 */
#include "platform/network/Udp.h"

#include "platform/Platform.h"
#include "platform/network/Network.h"

#include <future>
#include <netdb.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace plumette::Udp {
namespace {

constexpr std::size_t kLargestReply = 2048;

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList Resolve(const std::string& host, int port, int flags) {
    // The socket type keeps the resolver from listing each address once per type.
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    const bool found = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) == 0;
    return {found ? first : nullptr, freeaddrinfo};
}

std::vector<std::string> NumericAddresses(const std::string& host) {
    std::vector<std::string> addresses;
    const AddressList list = Resolve(host, 0, 0);
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) ==
            0)
            addresses.emplace_back(text);
    }
    return addresses;
}

/// A connected datagram socket, which hears only from its peer.
class Socket {
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (m_File >= 0)
            close(m_File);
    }

    // Call this once per socket, since m_File is overwritten. True means that the kernel took the
    // whole datagram, not that it arrived.
    bool Send(const std::string& address, int port, std::string_view bytes) {
        const AddressList peer = Resolve(address, port, AI_NUMERICHOST);
        if (!peer)
            return false;
        m_File = socket(peer->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Connecting a datagram socket sends nothing; it fixes the peer and lets errors such as a
        // refused port reach this socket.
        return m_File >= 0 && connect(m_File, peer->ai_addr, peer->ai_addrlen) == 0 &&
               send(m_File, bytes.data(), bytes.size(), 0) == std::ssize(bytes);
    }

    bool HasAnswer() const {
        pollfd watched{.fd = m_File, .events = POLLIN};
        // An error counts as an answer too, as poll reports it unasked; Receive then turns it into
        // nullopt.
        return poll(&watched, 1, Network::WaitPerFrameMilliseconds()) > 0;
    }

    // An empty datagram gives an empty string, not nullopt. Bytes beyond kLargestReply are cut
    // off.
    std::optional<std::string> Receive() const {
        std::string reply(kLargestReply, '\0');
        const ssize_t size = recv(m_File, reply.data(), reply.size(), 0);
        if (size < 0)
            return std::nullopt;
        reply.resize(size);
        return reply;
    }

private:
    int m_File = -1;
};

} // namespace

Operation LookUpHost(std::string host, std::function<void(std::vector<std::string>)> onAnswer) {
    std::promise<std::vector<std::string>> promise;
    // The thread holds only the promise, so the caller can drop the future at any time, and its
    // destructor does not wait for the look-up.
    const auto answer = std::make_shared<std::future<std::vector<std::string>>>(promise.get_future());
    if (Network::MayContact(host)) {
        // The resolver cannot be interrupted, and quitting must not wait for it.
        std::thread([host = std::move(host), promise = std::move(promise)]() mutable {
            promise.set_value(NumericAddresses(host));
        }).detach();
    } else {
        promise.set_value({});
    }

    Platform::Poll([weak = std::weak_ptr(answer), onAnswer = std::move(onAnswer)] {
        // This strong pointer lasts until the call returns, so onAnswer may drop its own
        // Operation.
        const auto answer = weak.lock();
        if (!answer)
            return true;
        const std::chrono::milliseconds wait(Network::WaitPerFrameMilliseconds());
        if (answer->wait_for(wait) != std::future_status::ready)
            return false;
        onAnswer(answer->get());
        return true;
    });
    return answer;
}

Operation Exchange(const std::string& address, int port, std::string_view request,
                   std::function<void(std::optional<std::string>)> onAnswer) {
    const auto socket = std::make_shared<Socket>();
    // A refused address opens no socket, and the first poll then answers nullopt without waiting.
    const bool sent = Network::MayContact(address) && socket->Send(address, port, request);

    Platform::Poll([weak = std::weak_ptr(socket), sent, onAnswer = std::move(onAnswer)] {
        const auto socket = weak.lock();
        if (!socket)
            return true;
        if (sent && !socket->HasAnswer())
            return false;
        onAnswer(sent ? socket->Receive() : std::nullopt);
        return true;
    });
    return socket;
}

} // namespace plumette::Udp
