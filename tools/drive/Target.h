#pragma once

#include "base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumette {

/// Where a finger goes.
///
///   "Tray/Red"           the object whose path ends so; it must be the only active one
///   "Tray/Slot[2]"       the third of several that match, in hierarchy order
///   "Nail@0.5,0.1"       a place in the object's screen box, in fractions from its top left
///   "512,300"            a pixel, from the top left as in a screenshot
struct Target {
    /// Throws std::invalid_argument when malformed.
    Target(std::string_view text);
    Target(const char* text) : Target(std::string_view(text)) {}
    Target(const std::string& text) : Target(std::string_view(text)) {}
    Target(Vec2 pixel);

    /// As written.
    std::string text;
    /// Empty for a pixel.
    std::string path;
    std::optional<int> index;
    /// The pixel, or the fractions of the box.
    std::optional<Vec2> point;
};

/// The whole of `text` as a finite number.
std::optional<float> ReadNumber(std::string_view text);

} // namespace plumette
