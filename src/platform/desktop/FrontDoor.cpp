/*
 * Passes a fixed one-line request over a Unix socket from a second launch to the game that is
 * already running. The constructor opens the socket and a stop pipe, then starts a thread in
 * Listen, which sleeps until either has news and gives each visitor to Answer. Knock is the other
 * side: it connects, sends the request and leaves. The destructor ends the thread through the pipe
 * before it closes what the thread uses.
 */
#include "platform/desktop/FrontDoor.h"

#include "base/Log.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plumette {
namespace {

constexpr std::string_view kFileName = "front-door";
constexpr std::string_view kCall = "come forward\n";
/// How long a visitor may take to say what it wants before the door closes on it.
constexpr int kVisitMilliseconds = 1000;

std::optional<sockaddr_un> AddressIn(const std::filesystem::path& folder) {
    const std::string path = (folder / kFileName).string();
    sockaddr_un address{};
    // The ending zero must fit too, so with the 108 bytes that Linux gives sun_path, a path of 107
    // is the longest accepted.
    if (path.size() >= sizeof(address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

/// Whether the process at the other end of the socket runs as this one's user.
bool IsOwnUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == geteuid();
}

} // namespace

FrontDoor::FrontDoor(const std::filesystem::path& folder, std::function<void()> knocked)
    : m_Path(folder / kFileName), m_Knocked(std::move(knocked)) {
    const auto address = AddressIn(folder);
    if (!address) {
        Log::Warning("A second launch cannot call this game forward: the path {} is too long",
                     m_Path.string());
        return;
    }

    // Only a socket left behind by a game that was killed is taken away, never another file of that name.
    struct stat existing {};
    // The leftover must go first because bind fails on a path that exists. lstat looks at a
    // symbolic link itself, so a link to a socket stays.
    if (lstat(address->sun_path, &existing) == 0 && S_ISSOCK(existing.st_mode))
        unlink(address->sun_path);

    m_Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The order matters: nobody can connect before listen, so the file's mode is already set when
    // the first visitor comes. The pipe is last, so a failure leaves only the socket to close.
    const bool open = m_Socket >= 0 &&
                      bind(m_Socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
                      chmod(address->sun_path, S_IRUSR | S_IWUSR) == 0 && listen(m_Socket, 4) == 0 &&
                      pipe2(m_Stop, O_CLOEXEC) == 0;
    if (!open) {
        Log::Warning("A second launch cannot call this game forward: {}: {}", m_Path.string(),
                     std::strerror(errno));
        if (m_Socket >= 0)
            close(m_Socket);
        m_Socket = -1;
        return;
    }
    // The thread starts last because it reads the socket and the pipe without a lock.
    m_Thread = std::thread(&FrontDoor::Listen, this);
}

FrontDoor::~FrontDoor() {
    if (m_Socket < 0)
        return;
    // Nothing is ever written to the pipe; closing this end is what wakes Listen. The join comes
    // before the other closes because the thread may still be polling or answering a visitor.
    close(m_Stop[1]);
    m_Thread.join();
    close(m_Stop[0]);
    close(m_Socket);
    unlink(m_Path.c_str());
}

void FrontDoor::Listen() {
    std::array<pollfd, 2> waits{{{m_Socket, POLLIN, 0}, {m_Stop[0], POLLIN, 0}}};
    while (true) {
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            return;
        // A closed pipe reports a hang-up, not readable data, so any event counts as the call to
        // stop.
        if (waits[1].revents != 0)
            return;
        if (waits[0].revents & POLLIN) {
            if (const int visitor = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC); visitor >= 0) {
                Answer(visitor);
                close(visitor);
            }
        }
    }
}

void FrontDoor::Answer(int visitor) const {
    if (!IsOwnUser(visitor))
        return;
    pollfd wait{visitor, POLLIN, 0};
    // One byte more than the 13 of the call, so a longer message reaches 14 and fails the
    // comparison. The exact call leaves room, and the loop then ends when the visitor closes its
    // socket or a wait runs out.
    std::array<char, kCall.size() + 1> said{};
    std::size_t length = 0;
    while (length < said.size() && poll(&wait, 1, kVisitMilliseconds) > 0) {
        const ssize_t read = recv(visitor, said.data() + length, said.size() - length, 0);
        if (read <= 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    if (std::string_view(said.data(), length) == kCall)
        m_Knocked();
}

bool FrontDoor::Knock(const std::filesystem::path& folder) {
    const auto address = AddressIn(folder);
    if (!address)
        return false;
    const int door = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (door < 0)
        return false;
    // The listener's user is checked before anything is sent. MSG_NOSIGNAL turns a connection
    // closed by the other side into a failed send instead of a SIGPIPE. No reply is read, so true
    // means that the call was sent in full.
    const bool answered =
        connect(door, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
        IsOwnUser(door) &&
        send(door, kCall.data(), kCall.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kCall.size());
    close(door);
    return answered;
}

} // namespace plumette
