// Whatever the reader accepts can be written, and what was written reads back unchanged.
// Sources: data/json/VeltoJson.cpp base/Format.cpp base/Text.cpp base/Value.cpp

#include "data/json/VeltoJson.h"

#include <cstdlib>

using namespace plumette;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The first writing may still mend malformed UTF-8.
    const Value value =
        VeltoJson::jsonDecode(VeltoJson::jsonEncode(VeltoJson::jsonDecode({data, size})).value());
    if (!VeltoJson::lastDecodeSuccessful() ||
        VeltoJson::jsonDecode(*VeltoJson::jsonEncode(value, true)) != value)
        std::abort();
    return 0;
}
