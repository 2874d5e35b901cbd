// No text crashes the address reader, which takes links from other apps and addresses from server
// documents; what it reads is written so that it reads back the same; and no address names a file of the
// content cache outside its folder.
// Sources: crosspromo/cache/CacheAddresses.cpp base/Uri.cpp base/Format.cpp base/Text.cpp base/Value.cpp

#include "base/Uri.h"
#include "crosspromo/cache/CachedDownloadRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

using namespace plumette;

namespace {

bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto inner = path.lexically_normal().lexically_relative(folder);
    return !inner.empty() && inner != "." && *inner.begin() != ".." && inner.is_relative();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    if (const auto uri = Uri::Parse(text)) {
        // Blanks at the ends are trimmed, so only a well-formed address keeps them all.
        if (Uri::IsWellFormed(text) && Uri::Parse(uri->ToString()) != uri)
            std::abort();
        uri->QueryParameters();
    }
    if (Uri::Unescape(Uri::Escape(text)) != text)
        std::abort();

    const std::filesystem::path root = "/data/persistent";
    if (const auto absolute = CachedDownloadRequest::AbsoluteUri(text)) {
        // A stray "%" stays as it was written, but nothing that a request line cannot carry does.
        const bool sendable = std::ranges::all_of(*absolute, [](unsigned char c) {
            return std::isalnum(c) ||
                   std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
        });
        if (!sendable || CachedDownloadRequest::AbsoluteUri(*absolute) != absolute || !Uri::Parse(*absolute))
            std::abort();
    }
    const std::filesystem::path folder = CachedDownloadRequest::FolderOf(root);
    if (const auto local = CachedDownloadRequest::LocalPathOf(text, root); local && !Inside(*local, folder))
        std::abort();
    return 0;
}
