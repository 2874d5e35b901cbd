#pragma once

#include "engine/scene/Fields.h"

namespace plumette {

/// A fill colour with its outline.
struct ColorPalette {
    static void Describe(Fields<ColorPalette>& fields) {
        fields.Add("m_ColourBase", &ColorPalette::m_ColourBase)
            .Add("m_ColourOutline", &ColorPalette::m_ColourOutline);
    }

    ColorPalette() = default;
    /// With `normalizeValues`, the channels are given as 0..255.
    ColorPalette(Color baseColor, Color outlineColor, bool normalizeValues)
        : m_ColourBase(baseColor * (normalizeValues ? 1 / 255.0f : 1)),
          m_ColourOutline(outlineColor * (normalizeValues ? 1 / 255.0f : 1)) {}

    bool operator==(const ColorPalette&) const = default;

    Color m_ColourBase{0.5f, 0.5f, 0.5f, 1};
    Color m_ColourOutline = Color::Black();
};

} // namespace plumette
