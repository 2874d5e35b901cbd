/*
 * Stores each value in the preferences under a hashed name, enciphered with a key and vector cut
 * from the device identifier. SetValue wraps the value and GetValue removes the same wrapping by
 * length, so the two must change together.
 */
#include "data/saving/EncryptedPreferences.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Text.h"
#include "platform/PlatformSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Preferences.h"

namespace plumette::EncryptedPreferences {
namespace {

constexpr std::size_t kKeyLength = 10;
constexpr std::size_t kVectorLength = 8;

// Each operation passes through here when it hashes the name, so a short identifier makes them all
// throw.
const std::string& DeviceId() {
    const std::string& id = DeviceInfo::Facts().uniqueId;
    if (id.size() < kKeyLength)
        throw std::length_error("The device identifier is too short to make a cipher key from");
    return id;
}

std::string CipherKey() {
    return DeviceId().substr(0, kKeyLength);
}

// Takes the first 8 of the last 10 characters: 0123456789abcdef gives 6789abcd.
std::string CipherVector() {
    return DeviceId().substr(DeviceId().size() - kKeyLength, kVectorLength);
}

std::string LengthPrefix(std::string_view key) {
    return std::to_string(ToUtf16(key).size());
}

} // namespace

void SetValue(std::string_view key, std::string_view value) {
    // For the key "coins" and the value "12" this is 5, then 12, then the identifier.
    const std::string plain = LengthPrefix(key).append(value).append(DeviceId());
    Preferences::SetString(GetHashString(key), ToBase64(Rc2Encrypt(plain, CipherKey(), CipherVector())));
}

std::optional<std::string> GetValue(std::string_view key) {
    const std::string cipher = FromBase64(Preferences::GetString(GetHashString(key))).value_or("");
    const auto plain = cipher.empty() ? std::nullopt : Rc2Decrypt(cipher, CipherKey(), CipherVector());
    const std::size_t prefix = LengthPrefix(key).size(), wrapping = prefix + DeviceId().size();
    // A length equal to the wrapping is valid and yields an empty value, not nothing.
    if (!plain || plain->size() < wrapping)
        return std::nullopt;
    return plain->substr(prefix, plain->size() - wrapping);
}

void RemoveKey(std::string_view key) {
    Preferences::DeleteKey(GetHashString(key));
}

// Changing the salts or the identifier changes the names, and existing entries are no longer
// found.
std::string GetHashString(std::string_view key) {
    return ToUpper(ToHex(Sha1(PlatformSettings::Text("encryptedPreferences.saltPrefix") + DeviceId() +
                              std::string(key) + PlatformSettings::Text("encryptedPreferences.saltSuffix"))));
}

} // namespace plumette::EncryptedPreferences
