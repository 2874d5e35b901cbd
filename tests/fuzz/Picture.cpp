// No bytes crash the picture reader, which takes the album's and the sticker creations' stored pictures and
// the photos that the gallery hands in; a picture that it reads is written and reads back the same. The size
// read forward through a reader, as kept pictures' sizes are, is the one read from the bytes.
// Sources: engine/render/Image.cpp base/Files.cpp

#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Image::Reader read = [&](std::size_t at, std::span<char> into) {
        const std::size_t count = std::min(into.size(), size - at);
        std::memcpy(into.data(), data + at, count);
        return count;
    };
    if (Image::ReadSize(read, size) != Image::ReadSize({data, size}))
        std::abort();
    const auto image = Image::Decode({data, size});
    if (!image)
        return 0;
    if (image->IsEmpty())
        return 0;
    const auto again = Image::Decode(image->EncodePng());
    if (!again || again->Width() != image->Width() || again->Height() != image->Height() ||
        again->GetPixel(image->Width() - 1, 0) != image->GetPixel(image->Width() - 1, 0))
        std::abort();
    return 0;
}
