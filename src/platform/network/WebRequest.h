#pragma once

#include "engine/scene/Operation.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace plumette {

/// One HTTP or HTTPS exchange. It ends on the main thread in a later frame than it was sent, and keeps
/// itself alive until then. In a routine: `co_await request;`.
class WebRequest : public Operation, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);
    WebRequest(std::string method, std::string url, std::string body);
    ~WebRequest() override;

    /// Loads the network library, which the first request would otherwise wait for. Safe on any thread.
    static void LoadLibrary();

    /// Throws for a name or value with a line break in it.
    void SetRequestHeader(std::string_view name, std::string_view value);
    /// An empty or malformed address ends as a network error without touching the network, and so does one
    /// that redirects went round in circles from earlier in the run.
    void Send();
    /// Ends the request as a network error. Completed still follows, in a later frame.
    void Abort();

    const std::string& Url() const { return m_Url; }
    /// No whole answer came: no connection, a refused certificate, a time-out, too many bytes, an abort.
    bool IsNetworkError() const { return m_IsNetworkError; }
    /// The server answered with a status of 400 or more.
    bool IsHttpError() const { return !m_IsNetworkError && m_ResponseCode >= 400; }
    /// Empty unless there is an error of either kind.
    const std::string& Error() const { return m_Error; }
    /// 0 until the server has answered.
    int ResponseCode() const { return m_ResponseCode; }
    /// The bytes of the answer so far.
    const std::string& Body() const { return m_Body; }
    /// The answer's bytes, moved out of the ended request: for a reader that keeps a large answer, which a
    /// copy would make the frame wait for.
    std::string TakeBody() {
        FinishReadying();
        return std::exchange(m_Body, {});
    }
    std::size_t DownloadedBytes() const { return m_Body.size(); }
    /// The name is compared without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const {
        return m_ResponseHeaders;
    }

    Event<WebRequest&> Completed;

    /// Redirects followed before the request fails. Each one is followed only to a host that the request
    /// could have been sent to in the first place.
    static constexpr int kMostRedirects = 4;
    /// What all answers together take in during one frame. Taking in a body costs the game's thread its
    /// copying, and loopback or a fast network delivers tens of megabytes at once; the rest waits in the
    /// connection for the next frame, which still passes hundreds of megabytes a second.
    static constexpr std::size_t kMostBytesPerFrame = 8 << 20;

    /// For the whole exchange; with 0 only a connection that stalls is given up.
    float timeoutSeconds = 0;
    std::size_t maxBodyBytes = 64 << 20;
    /// When set, it alone judges the server's certificate (DER bytes), and only HTTPS is spoken.
    std::function<bool(std::string_view)> validateCertificate;

private:
    class Transfer;

    bool Poll();
    /// Faults in pages of a large body's buffer on a thread of its own, a little ahead of the bytes: the
    /// frame would otherwise take a fault for each page that they fill. It keeps no further ahead than the
    /// bytes that have come, so that an answer holds about what it has received, never what it announced.
    void ReadyBody();
    /// Waits for that, before the buffer can be moved, grown or freed.
    void FinishReadying();
    /// Whether a new transfer goes on to the address that the last one was sent to.
    bool FollowRedirect(const std::string& url);
    void Fail(std::string error);

    std::string m_Method;
    std::string m_Url;
    std::string m_RequestBody;
    std::vector<std::pair<std::string, std::string>> m_RequestHeaders;
    std::unique_ptr<Transfer> m_Transfer;
    /// Where the transfer goes, and how, once redirects have changed them.
    std::string m_HopUrl;
    std::string m_HopMethod;
    int m_Redirects = 0;
    std::chrono::steady_clock::time_point m_SentAt;
    bool m_IsSent = false;
    bool m_IsNetworkError = false;
    int m_ResponseCode = 0;
    std::string m_Error;
    std::string m_Body;
    std::thread m_Readying;
    /// How far from the buffer's start its pages have been readied, or are being readied.
    std::size_t m_ReadiedBytes = 0;
    std::shared_ptr<std::atomic<bool>> m_IsReadying;
    std::vector<std::pair<std::string, std::string>> m_ResponseHeaders;
};

/// The public key of a DER certificate, as the upper-case hexadecimal of its DER form; empty when unreadable.
std::string CertificatePublicKey(std::string_view certificate);

} // namespace plumette
