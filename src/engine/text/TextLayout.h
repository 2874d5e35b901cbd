#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <boost/describe/enum.hpp>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(FontStyle, Normal, Bold, Italic, BoldAndItalic)
BOOST_DEFINE_ENUM_CLASS(TextAlignment, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight)

/// The anchor's place in a box, 0..1 from the bottom left.
Vec2 AnchorPoint(TextAnchor anchor);

/// All that decides where the characters of a text go.
struct TextStyle {
    /// Null for the default font.
    std::shared_ptr<Font> font;
    /// An em is `fontSize * scale` units high; a <size> tag replaces `fontSize`.
    float fontSize = 48;
    float scale = 1;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Left;
    /// Times the font's line height.
    float lineSpacing = 1;
    /// Lines are broken to fit this; with 0, only at line feeds.
    float wrapWidth = 0;
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// The colours of a text, which can change without a new layout.
struct TextPaint {
    Color color;
    /// The width of a rim around the letters, in ems.
    float outline = 0;
    Color outlineColor;
};

/// A text set in lines. It fills a box of `Size()` whose top left corner is the origin; y is up.
/// Characters are counted in code points, tags included. Only drawing needs a window.
class TextLayout {
public:
    struct Character {
        /// Where it starts, on the baseline.
        Vec2 pen{};
        float advance = 0;
    };

    struct Line {
        size_t start = 0;
        /// One past its last character, which is the line feed or blank that ended it.
        size_t end = 0;
        float left = 0;
        /// Without the blanks at which it was wrapped.
        float width = 0;
        float top = 0;
        float baseline = 0;
        float height = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    /// The layout at the greatest whole font size, from `style.fontSize` down to `smallestSize`, that fits
    /// the box without splitting a word.
    static TextLayout BestFit(std::string_view text, TextStyle style, Vec2 box, float smallestSize);

    const TextStyle& Style() const { return m_Style; }
    /// Zero for an empty text.
    Vec2 Size() const { return m_Size; }
    const std::vector<Line>& Lines() const { return m_Lines; }
    const std::vector<Character>& Characters() const { return m_Characters; }

    /// `pixelsPerUnit` is the camera's; with `toWorld` it decides how fine the glyphs must be.
    void Draw(DrawList& list, DrawState state, const Mat4& toWorld, const TextPaint& paint,
              float pixelsPerUnit, size_t mostLines = SIZE_MAX) const;
    /// Draws without the GPU, a unit to a pixel, into `image`, whose rows run upwards as this layout's y
    /// does: the layout's top left corner lies at `corner`. Outlines and slant are left out.
    void Paint(Image& image, Vec2 corner, Color color) const;

private:
    struct Glyph {
        Font* font;
        unsigned index;
        size_t character;
        /// From its character's pen.
        Vec2 offset;
    };

    void Shape(std::u32string_view text);
    void BreakLines(std::u32string_view text);
    void AddLine(std::u32string_view text, size_t start, size_t end, bool wasWrapped);
    void PlaceLines();

    TextStyle m_Style;
    std::vector<CharacterStyle> m_Styles;
    std::vector<Character> m_Characters;
    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
    Vec2 m_Size{};
    bool m_SplitsAWord = false;
};

} // namespace plumette
