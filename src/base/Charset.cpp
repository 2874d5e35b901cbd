#include "base/Charset.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace plumette {

std::optional<std::string> DecodeCharset(std::string_view bytes, const std::string& charset) {
    UErrorCode status = U_ZERO_ERROR;
    // The name may come from outside. One that is no known alias would be tried as a converter file's path.
    if (ucnv_countAliases(charset.c_str(), &status) == 0)
        return std::nullopt;
    std::string text;
    return icu::UnicodeString(bytes.data(), static_cast<int>(bytes.size()), charset.c_str())
        .toUTF8String(text);
}

} // namespace plumette
