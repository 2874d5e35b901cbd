#pragma once

#include "base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace plumette {

/// How one character is set.
struct CharacterStyle {
    float size = 0;
    bool bold = false;
    bool italic = false;
    /// Replaces the colour of the whole text.
    std::optional<Color> color;
    /// Part of a tag: it takes no room and is not drawn.
    bool isMarkup = false;

    bool operator==(const CharacterStyle&) const = default;
};

/// The style of each character of a text with <b>, <i>, <size=N> and <color=#RRGGBB> tags.
/// `sizeScale` turns N into the units of `base.size`. Anything else in angle brackets is plain text.
std::vector<CharacterStyle> ReadRichText(std::u32string_view text, const CharacterStyle& base,
                                         float sizeScale);

} // namespace plumette
