#pragma once

#include <pugixml.hpp>

#include <array>

namespace plumette::pack {

/// The fonts that the game ships, in the order that it falls back through them for letters that one lacks.
constexpr std::array<const char*, 3> kFonts = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

/// Replaces every <text> below `root` by a <path> of its letters, shaped in the first of the game's fonts
/// that has them all, so that a picture does not depend on the fonts of the machine that builds it.
///
/// A <text> takes `x`, `y` (the baseline), `font-size`, `text-anchor` and `data-fit`, a width that the words
/// shrink to fit; its other attributes, such as its paint, go to the path. Its font-family must be the
/// game's, "Quicksand".
void DrawWordsAsPaths(pugi::xml_node root);

} // namespace plumette::pack
