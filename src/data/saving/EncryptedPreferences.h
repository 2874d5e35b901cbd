#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where secure values live while the signed save file cannot be opened: stored preferences with hashed
/// names and enciphered values, both tied to this device.
namespace plumette::EncryptedPreferences {

void SetValue(std::string_view key, std::string_view value);
/// Nothing for an entry that is missing or damaged.
std::optional<std::string> GetValue(std::string_view key);
void RemoveKey(std::string_view key);

/// The name of a key's entry: 40 hexadecimal digits.
std::string GetHashString(std::string_view key);

} // namespace plumette::EncryptedPreferences
