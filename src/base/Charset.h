#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumette {

/// Bytes in a named character set, such as "ISO-8859-1", as UTF-8. Nothing for a name that is not known.
std::optional<std::string> DecodeCharset(std::string_view bytes, const std::string& charset);

} // namespace plumette
