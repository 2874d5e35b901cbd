// How the content cache names its files, apart from the requests so that it can be fuzzed on its own.

#include "crosspromo/cache/CachedDownloadRequest.h"

#include "base/Text.h"
#include "base/Uri.h"

#include <cctype>

namespace plumette {
namespace {

/// What may stand in an address unescaped.
bool IsAddressCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

} // namespace

std::optional<std::string> CachedDownloadRequest::AbsoluteUri(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAddressCharacter(c))
            escaped += c;
        else
            escaped += Uri::Escape({&c, 1});
    }
    const auto uri = Uri::Parse(escaped);
    if (!uri || uri->scheme.empty() || !uri->hasAuthority)
        return std::nullopt;
    return uri->ToString();
}

std::optional<std::filesystem::path> CachedDownloadRequest::LocalPathOf(std::string_view text,
                                                                        const std::filesystem::path& root) {
    const auto absolute = AbsoluteUri(text);
    const auto uri = absolute ? Uri::Parse(*absolute) : std::nullopt;
    if (!uri)
        return std::nullopt;
    std::filesystem::path local = root;
    bool hasSegment = false;
    for (const std::string& escaped : Split(uri->path, "/", EmptyPieces::Drop)) {
        // The path comes from a server document: nothing in it may climb out of the data folder.
        const std::string segment = Uri::Unescape(escaped);
        if (segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
            return std::nullopt;
        local /= segment;
        hasSegment = true;
    }
    if (!hasSegment)
        return std::nullopt;
    return local;
}

} // namespace plumette
