#pragma once

// Shades of a colour, and colours as text.

#include "engine/render/Image.h"

#include <string>
#include <string_view>

namespace plumette {

/// Truncates, so 0.5 becomes 127; the generated colours of the UI styles count on that.
Color32 ToColor32(Color color);

// An amount of 1 is the full effect; a negative amount works the other way.
Color Lighten(Color color, float amount);
Color Darken(Color color, float amount);
Color32 Lighten(Color32 color, float amount);
Color32 Darken(Color32 color, float amount);
Color Saturate(Color color, float amount);
Color Desaturate(Color color, float amount);
Color ToLuminosity(Color color);

namespace ColorExtensions {

/// Reads "RGBA(r, g, b, a)". Anything else gives white and a warning.
Color Parse(std::string_view colorString);

/// Reads "RRGGBB". Another length gives transparent black and an error; a bad digit throws.
Color FromHex(std::string_view hex, float alpha = 1);
std::string ToHex(Color color);

} // namespace ColorExtensions
} // namespace plumette
