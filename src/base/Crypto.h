#pragma once

// Hashes, ciphers and signatures over raw bytes. See Encoding.h for their text forms.

#include <optional>
#include <string>
#include <string_view>

namespace plumette {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Sha512(std::string_view bytes);
/// Sets up what the first hash would, which takes the crypto library some milliseconds; on any thread.
void PrepareHashes();

/// From the system's generator, which no seed repeats.
std::string RandomBytes(std::size_t count);
/// A random (version 4) identifier: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", in lower case.
std::string NewGuid();

/// RC2 (RFC 2268) in CBC mode with PKCS #7 padding; every bit of the key is effective. The vector has 8
/// bytes. It is a stored format of ours, and too weak for anything new.
std::string Rc2Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> Rc2Decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// Checks RSASSA-PKCS1-v1_5 signatures made with SHA-256.
struct RsaPublicKey {
    /// Big-endian bytes.
    std::string modulus, exponent;

    /// <RSAKeyValue><Modulus>Base64</Modulus><Exponent>Base64</Exponent></RSAKeyValue>
    static std::optional<RsaPublicKey> FromXml(std::string_view xml);
    std::string ToXml() const;
    bool Verify(std::string_view message, std::string_view signature) const;
};

/// Makes the signatures that RsaPublicKey checks. Its operations throw when the PEM text is no RSA key.
struct RsaPrivateKey {
    std::string pem;

    static RsaPrivateKey Generate(int bits = 2048);
    RsaPublicKey PublicKey() const;
    std::string Sign(std::string_view message) const;
};

} // namespace plumette
