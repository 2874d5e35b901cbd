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
        : m_ColourBase(normalizeValues ? FromBytes(baseColor) : baseColor),
          m_ColourOutline(normalizeValues ? FromBytes(outlineColor) : outlineColor) {}

    bool operator==(const ColorPalette&) const = default;

    Color m_ColourBase{0.5f, 0.5f, 0.5f, 1};
    Color m_ColourOutline = Color::Black();

private:
    /// Divided, not multiplied by a 255th, so that a channel equals the same fraction written out.
    static constexpr Color FromBytes(Color color) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    }
};

} // namespace plumette
