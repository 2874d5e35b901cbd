/*
 * Reads the ways a script can name a place: a pixel, or an object's path with an optional index
 * and an optional point in its box. Suffixes are cut from the end, and what is left is the path.
 */
#include "drive/Target.h"

#include <charconv>

namespace plumette {
namespace {

std::optional<Vec2> ReadPoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = ReadNumber(text.substr(0, comma)), y = ReadNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

} // namespace

std::optional<float> ReadNumber(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    // Reads `inf` and `nan` too, and stops at the first character it can't use, so both are tested
    // afterwards.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() && std::isfinite(value) ? std::optional(value)
                                                                             : std::nullopt;
}

Target::Target(Vec2 pixel) : text(fmt::format("{:.0f},{:.0f}", pixel.x, pixel.y)), point(pixel) {}

Target::Target(std::string_view rest) : text(rest), point(ReadPoint(rest)) {
    if (point)
        return;
    const auto require = [this](bool holds) {
        if (!holds)
            throw std::invalid_argument(
                fmt::format("'{}' is not a target: write PATH, PATH[N], PATH@U,V or X,Y", text));
    };
    // `Tray/Item[2]@0.5,0.9` loses `@0.5,0.9` first, then `[2]`. With a path, `point` holds
    // fractions of the box, not a pixel.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        point = ReadPoint(rest.substr(at + 1));
        require(point.has_value());
        rest = rest.substr(0, at);
    }
    if (const std::size_t open = rest.rfind('['); open != std::string_view::npos && rest.ends_with(']')) {
        const auto number = ReadNumber(rest.substr(open + 1, rest.size() - open - 2));
        // The upper limit keeps the cast to int in range.
        require(number && *number >= 0 && *number < 1e6f);
        index = static_cast<int>(*number);
        rest = rest.substr(0, open);
    }
    require(!rest.empty());
    path = rest;
}

} // namespace plumette
