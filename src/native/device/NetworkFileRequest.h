#pragma once

#include "data/config/FilterableConfiguration.h"
#include "engine/scene/Routine.h"

namespace plumette {

/// Where the studio's marker file is served, and the key that the server must show.
class NetworkConfiguration : public FilterableConfiguration {
public:
    NetworkConfiguration();

    std::string Key() const override { return "LocalNetwork"; }
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    const std::string& PublicKey() const { return m_PublicKey; }
    const std::vector<std::string>& HostUrls() const { return m_HostUrls; }

protected:
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

private:
    bool m_Enabled = true;
    std::string m_PublicKey;
    std::vector<std::string> m_HostUrls;
};

/// Accepts exactly the certificates that carry one public key.
class CertificateHandler {
public:
    /// The key's DER form in upper-case hexadecimal.
    explicit CertificateHandler(std::string publicKey) : m_PublicKey(std::move(publicKey)) {}

    bool ValidateCertificate(std::string_view data) const;

private:
    std::string m_PublicKey;
};

/// One attempt to fetch the marker file from the studio's network. Hold it in a shared_ptr.
class NetworkFileRequest : public std::enable_shared_from_this<NetworkFileRequest> {
public:
    /// Fails at once when the check is disabled or the device is on no local network.
    void Send();

    Event<bool> RequestComplete;

private:
    static Routine Download(std::shared_ptr<NetworkFileRequest> self, CertificateHandler handler,
                            std::vector<std::string> urls);
};

} // namespace plumette
