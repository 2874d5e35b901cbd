/*
 * Checks digests, Base64, RC2, RSA signatures and GUIDs against fixed values, round trips and
 * input that must be refused. The tests share no state. Decoding and decryption refuse with an
 * empty optional, a signature check with false.
 */
#include "base/Crypto.h"
#include "base/Checksum.h"

#include "base/Encoding.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace std::string_literals;

TEST(Crypto, HashesMatchThePublishedValues) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(ToHex(Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));
    EXPECT_THAT(ToHex(Sha512("abc")), testing::StartsWith("ddaf35a193617aba"));
    EXPECT_EQ(Checksum("123456789"), "cbf43926");
    // The digits are padded to eight, so a checksum of zero keeps its leading zeros.
    EXPECT_EQ(Checksum(""), "00000000");
}

TEST(Crypto, Base64RoundTripsAndRefusesDamage) {
    // Lengths 0 to 4 meet each padding case: "f" needs two `=`, "fo" one, "foo" none. The `s`
    // suffix keeps the NUL bytes.
    for (const std::string& bytes : {""s, "f"s, "fo"s, "foo"s, "\0\xFF\0\0"s})
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    // A line break between groups is skipped: "Zm9v" gives "foo" and "Yg==" gives "b".
    EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Crypto, Rc2UsesTheKeysOwnLengthAsItsEffectiveLength) {
    // RFC 2268's vector for 64 effective bits. A zero vector leaves the first block as the bare cipher's.
    const std::string ones(8, '\xFF'), zeros(8, '\0');
    const std::string cipher = Rc2Encrypt(ones, ones, zeros);
    EXPECT_EQ(ToHex(cipher.substr(0, 8)), "278b27e42e2f0d49");
    EXPECT_EQ(Rc2Decrypt(cipher, ones, zeros), ones);
    // Twelve bytes end inside the second 8-byte block.
    EXPECT_EQ(Rc2Decrypt(cipher.substr(0, 12), ones, zeros), std::nullopt);
}

TEST(Crypto, ASignatureHoldsOnlyForItsMessageAndKey) {
    const RsaPrivateKey signer = RsaPrivateKey::Generate(1024);
    // Passing the key through XML makes the checks below cover its export and import too.
    const RsaPublicKey key = RsaPublicKey::FromXml(signer.PublicKey().ToXml()).value();
    const std::string signature = signer.Sign("message");
    EXPECT_TRUE(key.Verify("message", signature));
    EXPECT_FALSE(key.Verify("massage", signature));
    EXPECT_FALSE(key.Verify("message", ""));
    EXPECT_FALSE(RsaPrivateKey::Generate(1024).PublicKey().Verify("message", signature));
    EXPECT_FALSE(RsaPublicKey().Verify("message", signature));
}

TEST(Crypto, GuidsAreVersionFour) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace
} // namespace plumette
