// No served bytes crash the content cache's search for the end of a picture. The end that it finds lies
// inside them, and is found again in the bytes up to it: what follows a picture plays no part.
// Sources: crosspromo/cache/PictureExtent.cpp

#include "crosspromo/cache/CachedDownloadRequest.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view bytes(data, size);
    const auto end = CachedDownloadRequest::PictureExtent(bytes);
    if (end && (*end > size || CachedDownloadRequest::PictureExtent(bytes.substr(0, *end)) != end))
        std::abort();
    return 0;
}
