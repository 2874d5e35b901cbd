/*
 * Runs the HTTP services on one loopback port and owns the time server beside them. The start has
 * a fixed order: bind the port, build the data server and the settings file from the address, add
 * the routes, then listen on a thread. Each request passes through Route, which has Admit report
 * and perhaps hold it, and then either fails it as the behaviour asks or runs the handler.
 * Handlers get a copy of the behaviour, so a later change does not touch a request that Admit has
 * let go.
 */
#include "services/Services.h"

#include "base/Files.h"
#include "base/Text.h"
#include "services/Accounts.h"
#include "services/DataServer.h"
#include "services/TimeServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace plumette::services {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kBadRequest = 400, kForbidden = 403, kNotFound = 404;

// {0} is the HTTP address, {1} the public key as XML and {2} the time server's port. fmt reads the
// whole text, so a literal brace would have to be doubled.
constexpr std::string_view kSettings = R"(# Written by plumette-services, for `plumette --settings`.
dataServer:
  url: {0}/
  publicKey: "{1}"
cloudSaving:
  host: {0}
studioNetwork:
  contentHost: {0}
  apiHost: {0}
timeServer:
  host: 127.0.0.1
  port: {2}
device:
  reachability: LocalNetwork
  # One of the studio's apps, so that the cross-promotion has one to leave out.
  installedApps: [com.velto.petalgarden]
)";

// The given folder comes first and so wins. The other is found from the running program:
// /opt/p/bin/x gives the prefix /opt/p.
ServedFolders Served(const fs::path& folder, std::string_view kind) {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {{folder / kind, prefix / "share/plumette-services" / kind}};
}

// The key is made once and then reused, so the public key stays the same from one start to the
// next. The folder is closed to other users before the key is written into it.
RsaPrivateKey LoadOrMakeKey(const fs::path& file) {
    if (!Files::Exists(file)) {
        fs::create_directories(file.parent_path());
        fs::permissions(file.parent_path(), fs::perms::owner_all);
        Files::Write(file, RsaPrivateKey::Generate().pem);
    }
    return {Files::ReadOrThrow(file)};
}

std::string Bind(httplib::Server& server, int port) {
    if (port == 0)
        port = server.bind_to_any_port(kLoopback);
    else if (!server.bind_to_port(kLoopback, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error("The port is not free");
    return fmt::format("http://{}:{}", kLoopback, port);
}

void SetJson(Response& response, const json& body) {
    response.set_content(body.dump(), "application/json");
}

} // namespace

class Services::Implementation {
public:
    Implementation(const fs::path& folder, int port, Behaviour behaviour)
        : settingsFile(folder / "game-settings.yaml"), m_Behaviour(std::move(behaviour)),
          m_Key(LoadOrMakeKey(folder / "private/signing-key.pem")),
          m_Accounts(folder / "private/accounts.sqlite"), m_Content(Served(folder, "content")) {
        origin = Bind(m_Server, port);
        m_Data.emplace(Served(folder, "documents"), m_Key, origin);
        Files::Write(settingsFile, fmt::format(kSettings, origin, m_Key.PublicKey().ToXml(), m_Time.Port()));

        m_Server.Get("/query", Route(&Implementation::Query));
        m_Server.Get("/live/login", Route(&Implementation::CheckAccount));
        m_Server.Put("/live/login", Route(&Implementation::UseTable));
        m_Server.Post("/live/v1/google-get-user-properties", Route(&Implementation::UserProperties));
        // httplib takes the first pattern that matches, so this one, which matches any path, has
        // to come last.
        m_Server.Get("/(.*)", Route(&Implementation::Content));
        m_Server.set_payload_max_length(1 << 20);
        // An idle connection would hold up the end.
        m_Server.set_keep_alive_max_count(1);
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // stop() does nothing to a server that is not running yet, so without this wait a very
        // early destructor could hang in join.
        while (!m_Server.is_running())
            std::this_thread::yield();
    }

    ~Implementation() {
        // The default behaviour has no fault and no delay, which frees the requests that Admit
        // holds; the server thread could not end while they wait.
        SetBehaviour({});
        m_Server.stop();
        m_Thread.join();
    }

    void SetBehaviour(Behaviour behaviour) {
        const std::lock_guard lock(m_Mutex);
        m_Behaviour = std::move(behaviour);
        m_BehaviourChanged.notify_all();
    }

    // Admit calls the listener under this same lock, so the old one is no longer running when this
    // returns. A listener that called this or SetBehaviour would deadlock.
    void SetListener(std::function<void(const ServedRequest&)> listener) {
        const std::lock_guard lock(m_Mutex);
        m_Listener = std::move(listener);
    }

    std::string origin;
    const fs::path settingsFile;

private:
    using Handler = void (Implementation::*)(const Request&, Response&, const Behaviour&);

    httplib::Server::Handler Route(Handler handler) {
        return [this, handler](const Request& request, Response& response) {
            const Behaviour behaviour = Admit(request);
            const bool isAffected = request.path.starts_with(behaviour.affects);
            try {
                // A status outranks a redirect, which outranks garbage: with 503 and a redirect
                // both set, the client gets the 503. A wrong signature is left to DataServer.
                if (isAffected && behaviour.status != 0)
                    response.status = behaviour.status;
                else if (isAffected && !behaviour.redirect.empty())
                    response.set_redirect(Replace(behaviour.redirect, "{path}", request.path));
                else if (isAffected && behaviour.fault == Behaviour::Fault::Garbage)
                    response.set_content("<html>Please sign in to this network</html>", "text/html");
                else
                    (this->*handler)(request, response, behaviour);
            } catch (const json::exception&) {
                response.status = kBadRequest;
            }
        };
    }

    /// Holds the request for as long as the services are silent or slow.
    Behaviour Admit(const Request& request) {
        std::unique_lock lock(m_Mutex);
        // Comes before the waits, so that a request held in silence is reported too.
        if (m_Listener)
            m_Listener({request.method, request.target, request.body});
        const auto isAffected = [&] { return request.path.starts_with(m_Behaviour.affects); };
        // Waiting releases the mutex, so other requests and SetBehaviour get through. The test
        // reads the current behaviour, so moving `affects` elsewhere also frees the request.
        m_BehaviourChanged.wait(
            lock, [&] { return !isAffected() || m_Behaviour.fault != Behaviour::Fault::Silent; });
        // The deadline is fixed on entry: a delay of 500 ms that is raised to 900 still ends after
        // 500, while setting it to 0 ends it at once.
        if (isAffected())
            m_BehaviourChanged.wait_for(lock, m_Behaviour.delay,
                                        [&] { return m_Behaviour.delay.count() == 0; });
        return m_Behaviour;
    }

    void Query(const Request& request, Response& response, const Behaviour& behaviour) {
        // A missing parameter reads as empty: without "ab" the player is in no test group, while
        // without "s" the parse throws and Route answers 400.
        SetJson(response,
                m_Data->Answer(request.get_param_value("s"), request.get_param_value("ab"), behaviour));
    }

    void CheckAccount(const Request& request, Response& response, const Behaviour&) {
        const std::string operation = request.get_param_value("operation");
        if (operation == "validate")
            response.set_content(m_Accounts.Validate(request.get_param_value("privateId"),
                                                     request.get_param_value("canAssignNewId") == "True"),
                                 "text/plain");
        else if (operation == "doesidexist")
            SetJson(response, m_Accounts.Exists(request.get_param_value("userId")));
        else
            response.status = kBadRequest;
    }

    void UseTable(const Request& request, Response& response, const Behaviour&) {
        const json body = json::parse(request.body);
        // The table travels as JSON inside a JSON string, so it takes a second parse.
        const json table = json::parse(body.at("content").get<std::string>());
        if (body.at("operation") == "read")
            SetJson(response, m_Accounts.Read(body.at("userId"), table));
        else if (body.at("operation") != "update")
            response.status = kBadRequest;
        else if (const auto stored = m_Accounts.Update(body.at("userId"), body.at("privateId"), table))
            SetJson(response, *stored);
        else
            response.status = kForbidden;
    }

    /// Knows nothing of any player, so it answers with the properties that it was told.
    void UserProperties(const Request& request, Response& response, const Behaviour&) {
        if (request.get_header_value("x-api-key").empty())
            response.status = kForbidden;
        else
            SetJson(response, json::parse(request.body));
    }

    void Content(const Request& request, Response& response, const Behaviour&) {
        // The match leaves out the leading slash, so "/a/b.png" asks for the relative path
        // a/b.png.
        if (const auto bytes = m_Content.Read(request.matches[1].str()))
            response.set_content(*bytes, "application/octet-stream");
        else
            response.status = kNotFound;
    }

    // Guards the behaviour and the listener. The other members are set up before the server thread
    // starts, or do their own locking.
    std::mutex m_Mutex;
    std::condition_variable m_BehaviourChanged;
    Behaviour m_Behaviour;
    std::function<void(const ServedRequest&)> m_Listener;

    // Declared before the accounts, because making the key also makes the private folder, which
    // SQLite would not create.
    RsaPrivateKey m_Key;
    Accounts m_Accounts;
    ServedFolders m_Content;
    // Optional because it needs the address, which is known only once the port is bound.
    std::optional<DataServer> m_Data;
    TimeServer m_Time;
    httplib::Server m_Server;
    std::thread m_Thread;
};

Services::Services(const fs::path& folder, int port, Behaviour behaviour)
    : m_Implementation(std::make_unique<Implementation>(folder, port, std::move(behaviour))) {}

// Defined where Implementation is a complete type, which unique_ptr needs to delete it.
Services::~Services() = default;

const std::string& Services::Origin() const {
    return m_Implementation->origin;
}

fs::path Services::SettingsFile() const {
    return m_Implementation->settingsFile;
}

void Services::SetBehaviour(Behaviour behaviour) {
    m_Implementation->SetBehaviour(std::move(behaviour));
}

void Services::SetListener(std::function<void(const ServedRequest&)> listener) {
    m_Implementation->SetListener(std::move(listener));
}

} // namespace plumette::services
