// How the content cache names its files, apart from the requests so that it can be fuzzed on its own.

#include "crosspromo/cache/CachedDownloadRequest.h"

#include "base/Text.h"
#include "base/Uri.h"

#include <algorithm>
#include <cctype>

namespace plumette {
namespace {

/// What may stand in an address unescaped.
bool IsAddressCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

/// What a segment of a cached file's path may hold: no separator of any system, and no control character.
bool IsNameCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code != 0x7f && c != '/' && c != '\\';
}

/// A segment of a cached file's path, which stays in its folder and which the list of written files can hold
/// on a line.
bool IsPlainName(std::string_view segment) {
    return !segment.empty() && segment != "." && segment != ".." &&
           std::ranges::all_of(segment, IsNameCharacter) && ToUtf8(ToCodePoints(segment)) == segment;
}

constexpr std::string_view kFolderName = "prod";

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

std::filesystem::path CachedDownloadRequest::FolderOf(const std::filesystem::path& root) {
    return root / kFolderName;
}

std::optional<std::filesystem::path> CachedDownloadRequest::LocalPathOf(std::string_view text,
                                                                        const std::filesystem::path& root) {
    const auto absolute = AbsoluteUri(text);
    const auto uri = absolute ? Uri::Parse(*absolute) : std::nullopt;
    if (!uri)
        return std::nullopt;
    std::vector<std::string> segments = Split(uri->path, "/", EmptyPieces::Drop);
    if (!segments.empty() && Uri::Unescape(segments.front()) == kFolderName)
        segments.erase(segments.begin());
    if (segments.empty())
        return std::nullopt;
    std::filesystem::path local = FolderOf(root);
    for (const std::string& escaped : segments) {
        // The path comes from a server document: nothing in it may climb out of the cache's folder.
        const std::string segment = Uri::Unescape(escaped);
        if (!IsPlainName(segment))
            return std::nullopt;
        local /= segment;
    }
    return local;
}

bool CachedDownloadRequest::IsLocalName(std::string_view path) {
    return std::ranges::all_of(Split(path, "/"), IsPlainName);
}

bool CachedDownloadRequest::LiesPlainlyIn(const std::filesystem::path& file,
                                          const std::filesystem::path& folder) {
    const std::filesystem::path inner = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (inner.empty() || inner == "." || *inner.begin() == "..")
        return false;
    std::filesystem::path step = folder;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(step, error)))
        return false;
    for (const auto& part : inner) {
        step /= part;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(step, error)))
            return false;
    }
    return true;
}

} // namespace plumette
