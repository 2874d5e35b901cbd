#include "platform/network/WebRequest.h"

#include "base/Encoding.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Time.h"
#include "platform/AppInfo.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/network/Curl.h"
#include "platform/network/Network.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <set>

namespace plumette {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;
constexpr const char* kNoConnection = "Cannot connect to destination host";

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

template <auto Curl::*Free>
struct CurlFree {
    void operator()(auto* handle) const { (Libcurl().*Free)(handle); }
};

/// The connections that all requests share. Transfers keep it alive.
using Connections = std::shared_ptr<CURLM>;

struct SharedConnections {
    Connections connections{Libcurl().curl_multi_init(), CurlFree<&Curl::curl_multi_cleanup>()};
};

/// The addresses that a server sent round in circles. A loop is the server's fault, which each request to
/// them would repeat, hop by hop, so they are not asked again in the run; and saying so once is enough.
/// What the transfers may still take in this frame.
struct FrameIntake {
    int frame = -1;
    std::size_t bytesLeft = 0;

    std::size_t& Left() {
        if (const int now = Time::FrameCount(); now != frame) {
            frame = now;
            bytesLeft = WebRequest::kMostBytesPerFrame;
        }
        return bytesLeft;
    }
};

struct RedirectLoops {
    std::set<std::string, std::less<>> addresses;
    bool told = false;
};

constexpr const char* kTooManyRedirects = "Too many redirects";

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, CurlFree<&Curl::curl_url_cleanup>> parts(Libcurl().curl_url());
    char* host = nullptr;
    if (Libcurl().curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        Libcurl().curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    return std::unique_ptr<char, CurlFree<&Curl::curl_free>>(host).get();
}

} // namespace

/// The part of a request that libcurl works on; it exists while the exchange is under way.
class WebRequest::Transfer {
public:
    explicit Transfer(WebRequest& request) : m_Request(request) {
        SetRoute();
        SetContent();
        SetTrust();
        Libcurl().curl_multi_add_handle(m_Connections.get(), m_Handle.get());
    }

    ~Transfer() { Libcurl().curl_multi_remove_handle(m_Connections.get(), m_Handle.get()); }

    /// Moves all transfers on, and answers whether this one has ended.
    bool Advance() {
        using std::chrono::steady_clock;
        const auto until =
            steady_clock::now() + std::chrono::milliseconds(Network::WaitPerFrameMilliseconds());
        Resume();
        Perform();
        // One held for the next frame cannot end in this one.
        while (!m_Result && !m_IsHeld && steady_clock::now() < until) {
            Libcurl().curl_multi_poll(m_Connections.get(), nullptr, 0, 1, nullptr);
            Perform();
        }
        long code = 0;
        Libcurl().curl_easy_getinfo(m_Handle.get(), CURLINFO_RESPONSE_CODE, &code);
        m_Request.m_ResponseCode = static_cast<int>(code);
        return m_Result.has_value();
    }

    /// The address that an answer sends the request on to, if it is a redirect.
    std::optional<std::string> Redirect() const {
        long code = 0;
        char* location = nullptr;
        if (*m_Result != CURLE_OK ||
            Libcurl().curl_easy_getinfo(m_Handle.get(), CURLINFO_RESPONSE_CODE, &code) != CURLE_OK ||
            code < 300 || code >= 400 ||
            Libcurl().curl_easy_getinfo(m_Handle.get(), CURLINFO_REDIRECT_URL, &location) != CURLE_OK ||
            !location)
            return std::nullopt;
        return location;
    }

    /// Empty for a transfer that ended with a whole answer.
    std::string Failure() const {
        switch (*m_Result) {
        case CURLE_OK: return {};
        case CURLE_COULDNT_CONNECT: return kNoConnection;
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_WRITE_ERROR:
            return fmt::format("The answer is larger than {} bytes", m_Request.maxBodyBytes);
        default: return Libcurl().curl_easy_strerror(*m_Result);
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        Libcurl().curl_easy_setopt(m_Handle.get(), option, value);
    }

    void SetRoute() {
        const bool secureOnly =
            m_Request.validateCertificate || ToLower(m_Request.m_Url).starts_with("https:");
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, m_Request.m_HopUrl.c_str());
        Set(CURLOPT_PROTOCOLS_STR, secureOnly ? "https" : "http,https");
        // The request follows redirects itself, so that each host is checked before anything is sent to it.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        if (m_Request.timeoutSeconds > 0) {
            const auto spent = std::chrono::steady_clock::now() - m_Request.m_SentAt;
            const auto left = std::chrono::milliseconds(static_cast<long>(m_Request.timeoutSeconds * 1000)) -
                              std::chrono::duration_cast<std::chrono::milliseconds>(spent);
            Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(left.count()), 1L));
        }
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort would block the frame until a slow name look-up has ended.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (Network::IsLoopback(HostOf(m_Request.m_HopUrl)))
            Set(CURLOPT_PROXY, "");
    }

    void SetContent() {
        Set(CURLOPT_USERAGENT, fmt::format("Plumette/{}", AppInfo::kVersion).c_str());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        if (m_Request.m_HopMethod != "GET") {
            Set(CURLOPT_POSTFIELDS, m_Request.m_RequestBody.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.m_RequestBody.size()));
            if (m_Request.m_HopMethod != "POST")
                Set(CURLOPT_CUSTOMREQUEST, m_Request.m_HopMethod.c_str());
        }
        for (const auto& [name, value] : m_Request.m_RequestHeaders)
            m_Headers.reset(Libcurl().curl_slist_append(m_Headers.release(), (name + ": " + value).c_str()));
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, &m_Request);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetTrust() {
        // Reading the whole bundle of authorities costs several frames; their folder is read on demand.
        char* folder = nullptr;
        if (Libcurl().curl_easy_getinfo(m_Handle.get(), CURLINFO_CAPATH, &folder) == CURLE_OK && folder)
            Set(CURLOPT_CAINFO, nullptr);

        if (!m_Request.validateCertificate)
            return;
        Set(CURLOPT_SSL_CTX_FUNCTION, &OnSecureContext);
        Set(CURLOPT_SSL_CTX_DATA, &m_Request);
        Set(CURLOPT_SSL_VERIFYHOST, 0L);
        // A connection or session that another request opened would skip the check.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }

    void Perform() {
        int count = 0;
        Libcurl().curl_multi_perform(m_Connections.get(), &count);
        while (const CURLMsg* message = Libcurl().curl_multi_info_read(m_Connections.get(), &count)) {
            Transfer* ended = nullptr;
            Libcurl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
            ended->m_Result = message->data.result;
        }
    }

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t size, void* request) {
        auto& headers = static_cast<WebRequest*>(request)->m_ResponseHeaders;
        const std::string_view line(bytes, size);
        if (line.starts_with("HTTP/"))
            headers.clear(); // Those of a redirect.
        else if (const auto [name, value] = SplitOnce(line, ":"); !value.empty())
            headers.emplace_back(name, Trim(value));
        return size;
    }

    /// Takes in again what waited for this frame; curl hands the held bytes over at once.
    void Resume() {
        if (m_IsHeld && PerRun<FrameIntake>().Left() > 0) {
            m_IsHeld = false;
            Libcurl().curl_easy_pause(m_Handle.get(), CURLPAUSE_CONT);
        }
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        auto& request = transfer.m_Request;
        if (request.m_Body.size() + size > request.maxBodyBytes)
            return 0;
        // A piece larger than a whole frame's share is taken in a frame of its own.
        std::size_t& left = PerRun<FrameIntake>().Left();
        if (size > left && left < WebRequest::kMostBytesPerFrame) {
            transfer.m_IsHeld = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        left -= std::min(size, left);
        // Room for what the server announced, within the bound, so that a large answer is not copied
        // again each time that it outgrows its buffer. The room is only addresses until the bytes come:
        // its pages are readied as they draw near.
        if (request.m_Body.empty() && request.m_Body.capacity() < AnnouncedLength(request)) {
            request.FinishReadying();
            request.m_Body.reserve(std::min(AnnouncedLength(request), request.maxBodyBytes));
            request.m_ReadiedBytes = 0;
        }
        if (request.m_Body.size() + size > request.m_Body.capacity()) {
            request.FinishReadying();
            request.m_ReadiedBytes = 0;
        }
        request.m_Body.append(bytes, size);
        request.ReadyBody();
        return size;
    }

    /// The length that the answer's header announces; 0 when it announces none.
    static std::size_t AnnouncedLength(const WebRequest& request) {
        const std::string text = request.GetResponseHeader("Content-Length").value_or("");
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
        return error == std::errc() && end == text.data() + text.size() ? length : 0;
    }

    static CURLcode OnSecureContext(CURL*, void* context, void* request) {
        SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &OnCertificate, request);
        return CURLE_OK;
    }

    static int OnCertificate(X509_STORE_CTX* chain, void* request) noexcept {
        const X509* certificate = X509_STORE_CTX_get0_cert(chain);
        std::string bytes(std::max(i2d_X509(certificate, nullptr), 0), '\0');
        auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
        i2d_X509(certificate, &cursor);
        if (!bytes.empty() && static_cast<WebRequest*>(request)->validateCertificate(bytes))
            return 1;
        X509_STORE_CTX_set_error(chain, X509_V_ERR_CERT_REJECTED);
        return 0;
    }

    WebRequest& m_Request;
    Connections m_Connections = PerRun<SharedConnections>().connections;
    std::unique_ptr<curl_slist, CurlFree<&Curl::curl_slist_free_all>> m_Headers;
    std::unique_ptr<CURL, CurlFree<&Curl::curl_easy_cleanup>> m_Handle{Libcurl().curl_easy_init()};
    std::optional<CURLcode> m_Result;
    /// Paused until a later frame, having had no share of this one's intake.
    bool m_IsHeld = false;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url), "");
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto request = std::make_shared<WebRequest>("PUT", std::move(url), std::move(body));
    request->SetRequestHeader("Content-Type", "application/octet-stream");
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::make_shared<WebRequest>("POST", std::move(url), std::move(body));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : m_Method(std::move(method)), m_Url(std::move(url)), m_RequestBody(std::move(body)) {}

WebRequest::~WebRequest() {
    FinishReadying();
}

void WebRequest::ReadyBody() {
    // Below this, what faulting in a body's pages takes is not worth a thread.
    constexpr std::size_t kLeastBytes = 256 << 10;
    const std::size_t received = m_Body.size();
    // The pages ahead are readied as far again as the bytes that have come, a frame's share at the most,
    // and anew once the bytes have used up half of that.
    if (received < kLeastBytes || m_ReadiedBytes >= m_Body.capacity() ||
        m_ReadiedBytes - std::min(m_ReadiedBytes, received) > std::min(received, kMostBytesPerFrame) / 2)
        return;
    if (m_IsReadying && m_IsReadying->load())
        return;
    FinishReadying();
    const std::size_t from = std::max(m_ReadiedBytes, received);
    const std::size_t to = std::min(m_Body.capacity(), received + std::min(received, kMostBytesPerFrame));
    if (to <= from)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(m_Body.data());
    const std::uintptr_t first = (begin + from + page - 1) / page * page;
    const std::uintptr_t end = (begin + to) / page * page;
    m_ReadiedBytes = to;
    if (end <= first)
        return;
    // Only the kernel's page tables change, never a byte of the buffer, which the transfer fills meanwhile.
    // Where the kernel cannot do it, the transfer faults the pages in itself, as without this.
    m_IsReadying = std::make_shared<std::atomic<bool>>(true);
    m_Readying = std::thread([first, end, busy = m_IsReadying] {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
        busy->store(false);
    });
}

void WebRequest::FinishReadying() {
    if (m_Readying.joinable())
        m_Readying.join();
    m_IsReadying.reset();
}

void WebRequest::LoadLibrary() {
    LoadCurl();
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (name.find_first_of("\r\n:") != name.npos || value.find_first_of("\r\n") != value.npos)
        throw std::invalid_argument("A request header must be one line");
    std::erase_if(m_RequestHeaders, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    m_RequestHeaders.emplace_back(name, value);
}

void WebRequest::Send() {
    if (std::exchange(m_IsSent, true))
        throw std::logic_error("A web request can be sent only once");

    m_HopUrl = m_Url;
    m_HopMethod = m_Method;
    m_SentAt = std::chrono::steady_clock::now();
    if (!LoadCurl())
        Fail(kNoConnection);
    else if (const std::string host = HostOf(m_Url); host.empty())
        Fail("Malformed URL");
    else if (!Network::MayContact(host))
        Fail(kNoConnection);
    else if (PerRun<RedirectLoops>().addresses.contains(m_Url))
        Fail(kTooManyRedirects);
    else if (!m_IsNetworkError)
        m_Transfer = std::make_unique<Transfer>(*this);
    Platform::Poll([self = shared_from_this()] { return self->Poll(); });
}

void WebRequest::Abort() {
    if (!IsDone() && !m_IsNetworkError)
        Fail("Request aborted");
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [header, value] : m_ResponseHeaders) {
        if (EqualsIgnoreCase(header, name))
            return value;
    }
    return std::nullopt;
}

bool WebRequest::Poll() {
    if (m_Transfer && Network::IsSwitchedOff())
        Fail(kNoConnection);
    if (m_Transfer) {
        const bool ended = m_Transfer->Advance();
        if (const auto length = ParseFloat(GetResponseHeader("Content-Length").value_or("")); length > 0.0f)
            SetProgress(std::min(static_cast<float>(m_Body.size()) / *length, 1.0f));
        if (!ended)
            return false;
        if (const auto next = m_Transfer->Redirect(); next && FollowRedirect(*next))
            return false;
        if (m_Transfer) {
            if (std::string failure = m_Transfer->Failure(); !failure.empty())
                Fail(std::move(failure));
            m_Transfer.reset();
        }
    }
    if (IsHttpError())
        m_Error = fmt::format("HTTP/1.1 {}", m_ResponseCode);
    FinishReadying();
    Complete();
    Completed(*this);
    // A listener that holds the request would otherwise keep it for ever.
    Completed.Clear();
    return true;
}

bool WebRequest::FollowRedirect(const std::string& url) {
    const std::string host = HostOf(url);
    if (++m_Redirects > kMostRedirects) {
        RedirectLoops& loops = PerRun<RedirectLoops>();
        loops.addresses.insert(m_Url);
        if (!std::exchange(loops.told, true))
            Log::Warning("Gave up {} after {} redirects, at {}, and will not ask again", m_Url,
                         kMostRedirects, url);
        Fail(kTooManyRedirects);
        return false;
    }
    if (host.empty() || !Network::MayContact(host)) {
        Fail(kNoConnection);
        return false;
    }
    // As browsers do: a 303 is always fetched, and the answer to a form's POST that has moved too.
    const int status = m_ResponseCode;
    if (status == 303 || ((status == 301 || status == 302) && m_HopMethod == "POST"))
        m_HopMethod = "GET";
    m_HopUrl = url;
    m_Body.clear();
    m_ResponseHeaders.clear();
    m_ResponseCode = 0;
    m_Transfer = std::make_unique<Transfer>(*this);
    return true;
}

void WebRequest::Fail(std::string error) {
    m_Transfer.reset();
    m_IsNetworkError = true;
    m_Error = std::move(error);
}

std::string CertificatePublicKey(std::string_view certificate) {
    const auto* cursor = reinterpret_cast<const unsigned char*>(certificate.data());
    const std::unique_ptr<X509, FreeWith<X509_free>> parsed(
        d2i_X509(nullptr, &cursor, std::ssize(certificate)));
    const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
    if (!key)
        return {};
    return ToUpper(ToHex(std::string(key->data, key->data + key->length)));
}

} // namespace plumette
