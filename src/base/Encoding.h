#pragma once

// Bytes as text. Throughout the program, raw bytes travel in std::string.

#include <optional>
#include <string>
#include <string_view>

namespace plumette {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// White space is skipped; anything else that is out of place gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace plumette
