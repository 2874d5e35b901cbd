#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace plumette {

/// A web server on a free loopback port. Its handlers run on other threads; add them before any request.
///
///     LocalServer server;
///     server->Get("/ping", [](const auto&, auto& response) { response.body = "pong"; });
class LocalServer {
public:
    /// Https uses a new self-signed certificate.
    enum class Scheme { Http, Https };

    explicit LocalServer(Scheme scheme = Scheme::Http);
    ~LocalServer();

    httplib::Server* operator->() { return m_Server.get(); }
    std::string Url(std::string_view path = "") const { return m_Origin + std::string(path); }
    /// The certificate's RSA key as DER in upper-case hexadecimal.
    const std::string& PublicKey() const { return m_PublicKey; }

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Origin;
    std::string m_PublicKey;
    std::thread m_Thread;
};

} // namespace plumette
