/*
 * Takes absolute URIs apart by cutting at the delimiters: first the scheme, then fragment, query
 * and authority, with the path as what remains. Parse leaves escapes as they are, and
 * QueryParameters decodes them once the pieces are separated. IsWellFormed adds character and
 * escape checks on top of Parse. ToString joins the members again without encoding or decoding
 * them.
 */
#include "base/Uri.h"

#include "base/Format.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace plumette {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsMadeOf(std::string_view text, std::string_view punctuation) {
    return std::ranges::all_of(
        text, [&](char c) { return IsAsciiLetter(c) || IsDigit(c) || punctuation.find(c) != text.npos; });
}

/// The byte that `text` opens with, when it opens with an escape.
std::optional<std::uint32_t> LeadingEscape(std::string_view text) {
    return text.size() >= 3 && text.front() == '%' ? ParseDigits(text.substr(1, 2), 16) : std::nullopt;
}

bool ReadAuthority(std::string_view authority, Uri& uri) {
    // The last "@" ends the user info, so "a@b@host" gives "a@b" and "host".
    if (const std::size_t at = authority.rfind('@'); at != authority.npos) {
        uri.userInfo = authority.substr(0, at);
        authority.remove_prefix(at + 1);
    }
    const bool bracketed = authority.starts_with('[');
    // In "[::1]:8080" the search starts at the "]", so the colons inside the address are not taken
    // for the port's.
    const std::size_t colon = authority.find(':', bracketed ? authority.find(']') : 0);
    uri.host = ToLower(authority.substr(0, colon));
    // A bare trailing colon, as in "host:", is accepted and leaves the port unset.
    if (colon != authority.npos && colon + 1 < authority.size()) {
        const auto port = ParseDigits(authority.substr(colon + 1));
        if (!port || *port > UINT16_MAX)
            return false;
        uri.port = *port;
    }
    if (uri.host.empty())
        return uri.scheme != "http" && uri.scheme != "https";
    return bracketed ? uri.host.ends_with(']') && IsMadeOf(uri.host, "[]:.") : IsMadeOf(uri.host, "-._~");
}

} // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    text = Trim(text);
    const auto [scheme, afterScheme] = SplitOnce(text, ":");
    // Equal sizes mean that there was no colon. This also catches empty text before front() reads
    // it.
    if (scheme.size() == text.size() || !IsAsciiLetter(text.front()) || !IsMadeOf(scheme, "+-."))
        return std::nullopt;
    // The fragment is cut off first, since a "?" after the "#" belongs to it.
    const auto [beforeFragment, fragment] = SplitOnce(afterScheme, "#");
    auto [path, query] = SplitOnce(beforeFragment, "?");

    Uri uri{.scheme = ToLower(scheme), .query = std::string(query), .fragment = std::string(fragment)};
    uri.hasAuthority = path.starts_with("//");
    if (uri.hasAuthority) {
        const std::size_t slash = std::min(path.find('/', 2), path.size());
        if (!ReadAuthority(path.substr(2, slash - 2), uri))
            return std::nullopt;
        path.remove_prefix(slash);
    }
    uri.path = path;
    return uri;
}

bool Uri::IsWellFormed(std::string_view text) {
    // The character list below admits "%", so each one must first prove to begin an escape.
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        if (!LeadingEscape(text.substr(at)))
            return false;
    }
    return IsMadeOf(text, "-._~:/?#[]@!$&'()*+,;=%") && Parse(text);
}

std::string Uri::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsMadeOf({&c, 1}, "-._~"))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Uri::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto escape = LeadingEscape(text);
        // Decoded bytes are not looked at again: "%2541" becomes "%41", not "A".
        plain += escape ? static_cast<char>(*escape) : text.front();
        text.remove_prefix(escape ? 3 : 1);
    }
    return plain;
}

OrderedMap<std::string, std::string> Uri::QueryParameters() const {
    OrderedMap<std::string, std::string> parameters;
    for (const std::string& parameter : Split(query, "&", EmptyPieces::Drop)) {
        // Splitting comes before unescaping, so an escaped "%26" stays inside its value. A
        // repeated name keeps the last value.
        const auto [name, value] = SplitOnce(parameter, "=");
        parameters[Unescape(name)] = Unescape(value);
    }
    return parameters;
}

std::string Uri::ToString() const {
    std::string text = scheme + ':';
    if (hasAuthority)
        text += "//" + (userInfo.empty() ? "" : userInfo + '@') + host;
    if (port)
        text += ':' + std::to_string(*port);
    return text + path + (query.empty() ? "" : '?' + query) + (fragment.empty() ? "" : '#' + fragment);
}

} // namespace plumette
