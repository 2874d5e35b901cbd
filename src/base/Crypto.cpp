/*
 * Wraps OpenSSL's hashes, RC2, random bytes and RSA signatures so that callers handle only byte
 * strings. OpenSSL objects sit in owning pointers, which free them on an early return or a throw
 * as well. The RSA structs hold plain data: Import builds an OpenSSL key from it anew for each
 * operation, and KeyNumber reads the numbers back out. Require turns a failure into an exception,
 * while a failed decryption, public key or signature check is reported in the return value.
 */
#include "base/Crypto.h"

#include "base/Encoding.h"
#include "base/Xml.h"

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

namespace plumette {
namespace {

// The freeing function is a template argument, so the pointer has no state to carry. unique_ptr
// calls it only when it holds something.
template <class T, auto Free>
struct Deleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Number = Owned<BIGNUM, BN_free>;
using Stream = Owned<BIO, BIO_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The action completes "Could not ...", so it has to be a verb phrase such as "hash".
void Require(bool succeeded, std::string_view action) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("Could not {}", action));
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr), "hash");
    return digest;
}

std::optional<std::string> Rc2(bool encrypt, std::string_view input, std::string_view key,
                               std::string_view vector) {
    constexpr std::size_t kBlock = 8;
    // OpenSSL 3 keeps RC2 in its legacy provider, loaded here by the first call and held until the
    // program ends. The last argument keeps the default provider available as a fallback; without
    // it, loading one by name would turn that off for the other functions.
    static const Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(
        OSSL_PROVIDER_try_load(nullptr, "legacy", 1));

    // RC2 has an effective strength apart from its key length, so both are set: a key of 16 bytes
    // gives 128 bits.
    std::size_t keyLength = key.size(), keyBits = key.size() * 8;
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_KEYLEN, &keyLength),
                                     OSSL_PARAM_construct_size_t(OSSL_CIPHER_PARAM_RC2_KEYBITS, &keyBits),
                                     OSSL_PARAM_construct_end()};
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // The first call picks the cipher and sets the key's length, the second hands over the key,
    // which is read by the length then in force. The vector's size is checked first because
    // OpenSSL gets a bare pointer and reads a whole block from it.
    Require(legacy && !key.empty() && vector.size() == kBlock &&
                EVP_CipherInit_ex2(context.get(), EVP_rc2_cbc(), nullptr, nullptr, encrypt, parameters) &&
                EVP_CipherInit_ex2(context.get(), nullptr, In(key), In(vector), encrypt, nullptr),
            "set up RC2");

    // Padding adds 1 to 8 bytes, so 16 bytes of plain text become 24, within the 32 reserved here.
    std::string output(input.size() + 2 * kBlock, '\0');
    int body = 0, tail = 0;
    // When decrypting, the final step fails if the input is not whole blocks or its padding is
    // wrong, which is how a wrong key usually shows.
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

Key Import(const RsaPublicKey& key) {
    const Number modulus(BN_bin2bn(In(key.modulus), static_cast<int>(key.modulus.size()), nullptr));
    const Number exponent(BN_bin2bn(In(key.exponent), static_cast<int>(key.exponent.size()), nullptr));
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    // The builder only refers to the numbers until it is turned into parameters, so they have to
    // live that long.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    // Stays null if OpenSSL refuses the numbers. The empty Key then makes Verify return false,
    // whereas the private Import throws.
    EVP_PKEY* imported = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) > 0)
        EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    return Key(imported);
}

Key Import(const RsaPrivateKey& key) {
    // The stream reads the PEM text in place, without copying it.
    const Stream stream(BIO_new_mem_buf(key.pem.data(), static_cast<int>(key.pem.size())));
    Key imported(PEM_read_bio_PrivateKey(stream.get(), nullptr, nullptr, nullptr));
    Require(imported != nullptr, "read the private key");
    return imported;
}

std::string KeyNumber(const Key& key, const char* name) {
    // Null asks OpenSSL to allocate the number, which is ours to free from then on.
    BIGNUM* found = nullptr;
    Require(EVP_PKEY_get_bn_param(key.get(), name, &found), "read the key as RSA");
    const Number number(found);
    // The size counts no leading zero bytes: 65537 becomes the three bytes 01 00 01.
    std::string bytes(BN_num_bytes(found), '\0');
    BN_bn2bin(found, Out(bytes));
    return bytes;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Sha512(std::string_view bytes) {
    return Digest(EVP_sha512(), bytes);
}

void PrepareHashes() {
    Sha1({});
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "draw random bytes");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // The high half of this byte becomes the version, so 0xAB turns into 0x4B. The next line sets
    // the top two bits of byte 8 to 10, which makes its first digit 8, 9, a or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = ToHex(bytes);
    // Working from the back keeps the earlier positions valid while the text grows from 32 to 36
    // characters.
    for (const int position : {20, 16, 12, 8})
        text.insert(position, "-");
    return text;
}

std::string Rc2Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Rc2(true, plain, key, vector).value();
}

std::optional<std::string> Rc2Decrypt(std::string_view cipher, std::string_view key,
                                      std::string_view vector) {
    return Rc2(false, cipher, key, vector);
}

std::optional<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
    const auto root = XmlElement::TryParse(xml);
    // Unreadable XML, a missing element and bad Base64 all end as an empty string, so one test
    // below covers them.
    const auto number = [&](std::string_view name) {
        const XmlElement* element = root ? root->Child(name) : nullptr;
        return element ? FromBase64(element->text).value_or("") : "";
    };
    const RsaPublicKey key{number("Modulus"), number("Exponent")};
    return key.modulus.empty() || key.exponent.empty() ? std::nullopt : std::optional(key);
}

std::string RsaPublicKey::ToXml() const {
    return fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>{}</Exponent></RSAKeyValue>",
                       ToBase64(modulus), ToBase64(exponent));
}

bool RsaPublicKey::Verify(std::string_view message, std::string_view signature) const {
    const Key key = Import(*this);
    const DigestContext context(EVP_MD_CTX_new());
    // OpenSSL answers 0 for a mismatch and may answer below zero for an error, so only 1 counts as
    // a match.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
}

RsaPrivateKey RsaPrivateKey::Generate(int bits) {
    const Key key(EVP_RSA_gen(bits));
    const Stream stream(BIO_new(BIO_s_mem()));
    // No cipher is given, so the PEM is written unencrypted; Import supplies no passphrase when it
    // reads it.
    Require(key && PEM_write_bio_PrivateKey(stream.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr),
            "make an RSA key");
    // Points into the stream's own buffer, so the text is copied before the stream goes.
    char* text = nullptr;
    const long length = BIO_get_mem_data(stream.get(), &text);
    return {std::string(text, length)};
}

RsaPublicKey RsaPrivateKey::PublicKey() const {
    const Key key = Import(*this);
    return {KeyNumber(key, OSSL_PKEY_PARAM_RSA_N), KeyNumber(key, OSSL_PKEY_PARAM_RSA_E)};
}

std::string RsaPrivateKey::Sign(std::string_view message) const {
    const Key key = Import(*this);
    const DigestContext context(EVP_MD_CTX_new());
    // The key's size is the upper bound for a signature, 256 bytes for 2048 bits. Signing replaces
    // it with the length written, to which the string is then cut.
    std::size_t length = EVP_PKEY_get_size(key.get());
    std::string signature(length, '\0');
    Require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
                EVP_DigestSign(context.get(), Out(signature), &length, In(message), message.size()) == 1,
            "sign");
    signature.resize(length);
    return signature;
}

} // namespace plumette
