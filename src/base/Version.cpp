/*
 * Reads dotted version numbers into the struct's fields, in order, and writes them back without
 * those that are negative.
 */
#include "base/Version.h"

#include "base/Format.h"
#include "base/Text.h"

namespace plumette {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    int* const numbers[] = {&version.major, &version.minor, &version.build, &version.revision};
    const auto pieces = Split(text, ".");
    if (pieces.size() < 2 || pieces.size() > std::size(numbers))
        return std::nullopt;
    // A piece that does not parse turns into -1, so one test rejects it along with negative
    // numbers. Fields beyond the last piece keep their defaults.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        *numbers[i] = ParseInt(pieces[i]).value_or(-1);
        if (*numbers[i] < 0)
            return std::nullopt;
    }
    return version;
}

std::string Version::ToString() const {
    std::string text = std::to_string(major);
    for (const int number : {minor, build, revision}) {
        if (number >= 0)
            text += '.' + std::to_string(number);
    }
    return text;
}

} // namespace plumette
