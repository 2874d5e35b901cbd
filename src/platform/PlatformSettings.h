#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The addresses, keys and salts of assets/platform/settings.yaml, named "section.key".
/// A key that the shipped file does not list throws.
namespace plumette::PlatformSettings {

std::string Text(std::string_view key);
/// "https://HOST" for a host name. A value that has a scheme, or is empty, stays as it is.
std::string Origin(std::string_view key);
std::vector<std::string> List(std::string_view key);
/// Nothing for an empty value. Throws when the value is not a whole number.
std::optional<std::int64_t> Number(std::string_view key);

/// Replaces a value for the rest of the run.
void Set(std::string_view key, std::string text);
void SetList(std::string_view key, std::vector<std::string> texts);

/// Reads the shipped file, then the values that each of `overrides` names, in order; empty paths are skipped.
void Load(const std::filesystem::path& shipped, std::initializer_list<std::filesystem::path> overrides);

} // namespace plumette::PlatformSettings
