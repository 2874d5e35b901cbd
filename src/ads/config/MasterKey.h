#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumette {

/// The digest that a master-key record is checked with.
namespace AdKeyEncryption {
/// SHA-512 of the salted text, in lower-case hexadecimal (128 characters).
std::string Digest(std::string_view text, std::string_view salt);
/// The salt of a resource path.
std::string SaltFor(std::string_view path);
} // namespace AdKeyEncryption

/// A wrapper's record of its network keys, the text resource {"ids": [...], "hash": "..."}. It is carried
/// for the networks that sign their keys; nothing here depends on it.
class MasterKey {
public:
    struct KeyInfo {
        std::vector<std::string> ids;
        std::string hash;
    };

    /// Reads the resource; a missing or unreadable one leaves the record unsupported.
    explicit MasterKey(std::string path);

    /// Computes the digest of the ids with the salt.
    void Load(std::string_view salt);
    void Load() { Load(AdKeyEncryption::SaltFor(m_Path)); }

    /// A record was read.
    bool IsSupported() const { return m_Info.has_value(); }
    /// False without a record or an expected digest.
    bool SecuritySignMatch() const;
    const std::vector<std::string>& AppKeys() const;

private:
    std::string m_Path;
    std::optional<KeyInfo> m_Info;
    std::string m_Digest;
};

} // namespace plumette
