#pragma once

#include <thread>

namespace plumette::services {

/// Tells the machine's time over the Network Time Protocol, on a free loopback port.
class TimeServer {
public:
    TimeServer();
    ~TimeServer();

    int Port() const { return m_Port; }

private:
    void Serve(const std::stop_token& stop) const;

    int m_Socket;
    int m_Port = 0;
    std::jthread m_Thread;
};

} // namespace plumette::services
