#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumette {

/// An absolute URI taken apart: scheme://userInfo@host:port/path?query#fragment. Scheme and host are in
/// lower case; the other members are as written, still escaped, without their delimiters.
struct Uri {
    std::string scheme, userInfo, host;
    std::optional<int> port;
    std::string path, query, fragment;
    /// False for forms such as "mailto:name".
    bool hasAuthority = true;

    static std::optional<Uri> Parse(std::string_view text);
    /// It parses, and holds no character that should have been escaped.
    static bool IsWellFormed(std::string_view text);

    /// Percent-encodes every byte except letters, digits and "-._~" (RFC 3986).
    static std::string Escape(std::string_view text);
    /// A malformed escape is kept as it stands.
    static std::string Unescape(std::string_view text);

    /// The query's unescaped names and values.
    OrderedMap<std::string, std::string> QueryParameters() const;
    std::string ToString() const;
    bool operator==(const Uri&) const = default;
};

} // namespace plumette
