/*
 * Looks for a file on the studio's network by trying a list of addresses until one answers with
 * HTTP 200. Send reads the configuration, which is loaded once per run, and either reports failure
 * at once or starts Download as a routine. Each request checks the server's certificate against
 * the configured key, and the outcome goes out through RequestComplete.
 */
#include "native/device/NetworkFileRequest.h"

#include "framework/extensions/Extensions.h"
#include "platform/PerRun.h"
#include "platform/PlatformSettings.h"
#include "platform/network/Network.h"
#include "platform/network/WebRequest.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace {

constexpr int kHttpOk = 200;

std::string ShippedPublicKey() {
    return PlatformSettings::Text("staff.publicKey");
}

const NetworkConfiguration& SharedConfiguration() {
    auto& configuration = PerRun<std::shared_ptr<NetworkConfiguration>>();
    if (!configuration) {
        configuration = DynamicConfiguration::Create<NetworkConfiguration>();
        configuration->Load();
    }
    return *configuration;
}

} // namespace

NetworkConfiguration::NetworkConfiguration()
    : m_PublicKey(ShippedPublicKey()), m_HostUrls(PlatformSettings::List("staff.hostUrls")) {}

// An empty file leaves the shipped settings as they are. In a filled one, "HostUrls" replaces the
// shipped addresses only if it is a list.
void NetworkConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    if (jsonFile.Values().empty())
        return;
    m_Enabled = jsonFile.GetBoolValue("Enabled", true);
    m_PublicKey = jsonFile.GetStringValue("PublicKey", ShippedPublicKey()).value_or("");
    if (const Value urls = jsonFile.GetObjectValue("HostUrls"); urls.Is<ValueList>())
        m_HostUrls = ToList<std::string>(urls.As<ValueList>());
}

bool CertificateHandler::ValidateCertificate(std::string_view data) const {
    const std::string key = CertificatePublicKey(data);
    // An empty key is refused first, or it would match an empty configured one.
    return !key.empty() && key == m_PublicKey;
}

// The object must already be held by a shared_ptr, as shared_from_this needs one. Listeners must
// be added beforehand, since RequestComplete may fire during this call.
void NetworkFileRequest::Send() {
    const NetworkConfiguration& configuration = SharedConfiguration();
    if (!configuration.Enabled() || Network::Reachability() != NetworkReachability::LocalNetwork) {
        RequestComplete(false);
        return;
    }
    UpdateRunner::Instance().StartRoutine(Download(
        shared_from_this(), CertificateHandler(configuration.PublicKey()), configuration.HostUrls()));
}

// The parameters are taken by value because the routine outlives the call to Send; self keeps the
// request alive until its event has been raised.
Routine NetworkFileRequest::Download(std::shared_ptr<NetworkFileRequest> self, CertificateHandler handler,
                                     std::vector<std::string> urls) {
    bool success = false;
    // Addresses are tried one after another. If the second of three answers 200, the third isn't
    // asked; an empty list ends in failure.
    for (std::size_t i = 0; i < urls.size() && !success; ++i) {
        const auto request = WebRequest::Get(urls[i]);
        request->validateCertificate = std::bind_front(&CertificateHandler::ValidateCertificate, handler);
        request->Send();
        co_await request;
        success = request->ResponseCode() == kHttpOk;
    }
    self->RequestComplete(success);
}

} // namespace plumette
