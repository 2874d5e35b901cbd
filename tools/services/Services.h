#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace plumette::services {

/// How the services answer.
struct Behaviour {
    enum class Fault { None, Silent, Garbage, WrongSignature };

    /// Where the player is said to be.
    std::string country = "US", region = "California";
    /// With both, eligible players are served the documents of documents/TEST/VARIANT/ in place of the usual.
    std::string test{}, variant{};

    // The rest applies to the requests whose path begins with `affects`.
    std::string affects = "/";
    Fault fault = Fault::None;
    /// Other than 0: the status to fail with.
    int status = 0;
    std::chrono::milliseconds delay{};
    /// Other than empty: where to send the requests on to, with "{path}" standing for their own path.
    std::string redirect{};
};

struct ServedRequest {
    std::string method;
    /// The path and the query, as sent.
    std::string target;
    std::string body;
};

/// All of the studio's servers on one loopback port, and a time server on another. They run on threads of
/// their own from construction to destruction.
///
/// `folder` holds their key and accounts. Its documents/ and content/ lie over the built-in ones.
class Services {
public:
    /// Port 0 takes a free one. Throws when the folder or the port cannot be used.
    explicit Services(const std::filesystem::path& folder, int port = 0, Behaviour behaviour = {});
    ~Services();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Origin() const;
    /// The file for `plumette --settings`, written at each start.
    std::filesystem::path SettingsFile() const;

    void SetBehaviour(Behaviour behaviour);
    /// Called on the server's threads, before each request is answered.
    void SetListener(std::function<void(const ServedRequest&)> listener);

private:
    class Implementation;
    std::unique_ptr<Implementation> m_Implementation;
};

} // namespace plumette::services
