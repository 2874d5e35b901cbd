/*
 * Runs an HTTP or HTTPS server on the loopback address for as long as the object lives, with its
 * accept loop on a thread of its own. The constructor binds first, builds the origin from the port
 * it got, and returns once the loop runs, so a request can follow at once. For HTTPS a fresh RSA
 * key signs its own certificate, and the key's hexadecimal text is kept for callers to compare.
 */
#include "support/LocalServer.h"

#include "base/Encoding.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace plumette {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

std::string PublicKeyText(EVP_PKEY* key) {
    // The first call only measures the encoding; the second writes it and moves the pointer it is
    // given, hence the separate cursor.
    std::string bytes(i2d_PublicKey(key, nullptr), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
    i2d_PublicKey(key, &cursor);
    return ToUpper(ToHex(bytes));
}

} // namespace

LocalServer::LocalServer(Scheme scheme) {
    if (scheme == Scheme::Https) {
        const Key key(EVP_RSA_gen(2048), EVP_PKEY_free);
        m_PublicKey = PublicKeyText(key.get());
        m_Server = std::make_unique<httplib::SSLServer>(SelfSigned(key.get()).get(), key.get());
    } else {
        m_Server = std::make_unique<httplib::Server>();
    }
    // An idle connection would hold up the server's end.
    m_Server->set_keep_alive_max_count(1);

    const int port = m_Server->bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, since destroying a joinable thread would end the program.
    if (port < 0)
        throw std::runtime_error("No loopback port is free");
    m_Origin = fmt::format("{}://127.0.0.1:{}", scheme == Scheme::Https ? "https" : "http", port);
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // The stop has to come first: it makes the listening call return, which the join waits for.
    m_Server->stop();
    m_Thread.join();
}

} // namespace plumette
