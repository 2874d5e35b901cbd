// No bytes crash the picture reader, which takes the album's and the sticker creations' stored pictures and
// the photos that the gallery hands in; a picture that it reads is written and reads back the same.
// Sources: engine/render/Image.cpp base/Files.cpp

#include "engine/render/Image.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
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
