/*
 * Sets a text in lines and draws the result. The constructor gives each code point a style, then
 * Shape() makes glyphs and advances, BreakLines() turns the advances into lines, and PlaceLines()
 * aligns these once the widest is known; each step needs the one before. `m_Styles` and
 * `m_Characters` share the text's indices, and a glyph is placed from its character's pen, so
 * moving a line touches characters alone. Draw() queues quads, while Paint() blends into an image.
 */
#include "engine/text/TextLayout.h"

#include "base/Text.h"
#include "engine/render/Texture.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

namespace plumette {
namespace {

// The fonts come in one weight and stand upright, so these styles are made from them. In ems.
constexpr float kBoldGrowth = 0.016f;
constexpr float kItalicSlant = 0.2f;
/// A text set again at its own measured width must not wrap over a rounding error.
constexpr float kWrapTolerance = 1.0001f;

bool IsInvisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_charType(code) == U_CONTROL_CHAR ||
           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// For each character, whether a line may start with it, by Unicode's rules.
std::vector<bool> FindBreaks(std::u32string_view text, const std::vector<CharacterStyle>& styles) {
    // Tags are left out, so that a word with a tag inside is still one word. ICU counts UTF-16
    // units, so each unit remembers its character; one beyond U+FFFF has two units.
    std::u16string shown;
    std::vector<size_t> characterOfUnit;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!styles[i].isMarkup)
            shown += ToUtf16(ToUtf8(text.substr(i, 1)));
        characterOfUnit.resize(shown.size(), i);
    }

    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    ubrk_setText(breaker.getAlias(), shown.data(), static_cast<int>(shown.size()), &status);
    std::vector<bool> breaks(text.size());
    // In "ab cd" the boundaries are 3 and 5: the first marks the "c", the second is the text's end
    // and starts nothing.
    for (int unit; (unit = ubrk_next(breaker.getAlias())) != UBRK_DONE && unit < std::ssize(shown);)
        breaks[characterOfUnit[unit]] = true;
    return breaks;
}

} // namespace

Vec2 AnchorPoint(TextAnchor anchor) {
    // The anchors are listed in rows of three from the top: MiddleRight is 5, giving column 2 and
    // row 1, so (1, 0.5).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_Style(style) {
    const std::u32string characters = ToCodePoints(text);
    if (characters.empty())
        return;
    const CharacterStyle base{
        .size = style.fontSize * style.scale,
        .bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic,
        .italic = style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic,
    };
    m_Styles =
        style.richText ? ReadRichText(characters, base, style.scale) : std::vector(characters.size(), base);
    Shape(characters);
    BreakLines(characters);
    PlaceLines();
}

TextLayout TextLayout::BestFit(std::string_view text, TextStyle style, Vec2 box, float smallestSize) {
    const auto fits = [&](const TextLayout& layout) {
        return !layout.m_SplitsAWord && glm::all(glm::lessThanEqual(layout.Size(), box * kWrapTolerance));
    };
    // At or below the smallest size the layout is returned even if it does not fit.
    if (TextLayout full(text, style); fits(full) || style.fontSize <= smallestSize)
        return full;

    // Halves the range between a size taken to fit and one known not to. `smallestSize` itself is
    // not tested: it is the answer when nothing larger fits.
    float fitting = smallestSize, tooLarge = style.fontSize;
    while (std::floor(fitting) + 1 < tooLarge) {
        // The lower limit keeps a fractional start moving: between 10.5 and 11.2 the middle rounds
        // down to 10, so 11 is tried instead.
        style.fontSize = std::max(std::floor((fitting + tooLarge) / 2), std::floor(fitting) + 1);
        (fits(TextLayout(text, style)) ? fitting : tooLarge) = style.fontSize;
    }
    style.fontSize = fitting;
    return {text, style};
}

void TextLayout::Shape(std::u32string_view text) {
    Font& mainFont = m_Style.font ? *m_Style.font : *Font::Default();
    std::u32string spaced(text);
    // Tabs are control characters and would get no glyph; as spaces they keep a width.
    std::ranges::replace(spaced, U'\t', U' ');
    std::vector<Font*> fonts;
    for (size_t i = 0; i < spaced.size(); ++i)
        fonts.push_back(m_Styles[i].isMarkup || IsInvisible(spaced[i]) ? nullptr
                                                                       : &mainFont.FontFor(spaced[i]));

    m_Characters.resize(text.size());
    // A run shares one font and one style. As a style holds the colour too, a colour tag also
    // splits a run, and there is no kerning across the split.
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        const CharacterStyle& style = m_Styles[start];
        while (end < text.size() && fonts[end] == fonts[start] && m_Styles[end] == style)
            ++end;
        if (!fonts[start])
            continue;
        // A bold glyph is grown on both sides, so it moves right by one growth and takes two more
        // of room: at size 50, 0.8 and 1.6.
        const float growth = style.bold ? kBoldGrowth : 0;
        for (const Font::Glyph& glyph :
             fonts[start]->Shape(std::u32string_view(spaced).substr(start, end - start))) {
            const size_t character = start + glyph.character;
            float& advance = m_Characters[character].advance;
            const Vec2 offset = Vec2(advance, 0) + (glyph.offset + Vec2(growth, 0)) * style.size;
            m_Glyphs.push_back({fonts[start], glyph.index, character, offset});
            advance += (glyph.advance + 2 * growth) * style.size;
        }
    }
}

void TextLayout::BreakLines(std::u32string_view text) {
    const bool wraps = m_Style.wrapWidth > 0;
    const std::vector<bool> breaks = wraps ? FindBreaks(text, m_Styles) : std::vector<bool>(text.size());
    // Texts that mix spaces with places where any character may start a line (Japanese written with
    // spaces between its phrases, or Chinese with a name in Latin letters) break at a space when one
    // leaves the line at least half full, so that a word is not cut in two.
    size_t start = 0, lastBreak = 0, lastSpace = 0;
    float width = 0, widthAtSpace = 0;
    for (size_t i = 0; i < text.size();) {
        if (breaks[i]) {
            lastBreak = i;
            if (i > 0 && IsWhiteSpace(text[i - 1])) {
                lastSpace = i;
                widthAtSpace = width;
            }
        }
        const float advance = m_Characters[i].advance;
        // A line must hold something with width before it can overflow, so even a letter wider
        // than the limit gets a line and the loop moves on. Blanks may hang over the edge.
        const bool overflows = wraps && width > 0 && advance > 0 && !IsWhiteSpace(text[i]) &&
                               width + advance > m_Style.wrapWidth * kWrapTolerance;
        if (!overflows && text[i] != '\n') {
            width += advance;
            ++i;
            continue;
        }

        // A line feed belongs to the line it ends. On overflow the line goes back to a break after
        // its own start: with a limit of 200, a space at 120 wins over a later break at 190, but
        // one at 80 does not. With no break the word is cut here, which BestFit() refuses.
        if (!overflows)
            ++i;
        else if (lastSpace > start && widthAtSpace >= m_Style.wrapWidth / 2)
            i = lastSpace;
        else if (lastBreak > start)
            i = lastBreak;
        else
            m_SplitsAWord = true;
        AddLine(text, start, i, overflows);
        start = i;
        width = 0;
    }
    // Added even when nothing is left, so a text that ends in a line feed has an empty last line.
    AddLine(text, start, text.size(), false);
}

void TextLayout::AddLine(std::u32string_view text, size_t start, size_t end, bool wasWrapped) {
    Line line{.start = start, .end = end};
    float pen = 0, size = 0;
    for (size_t i = start; i < end; ++i) {
        m_Characters[i].pen.x = pen;
        pen += m_Characters[i].advance;
        size = std::max(size, m_Styles[i].size);
        // On a wrapped line the width stops at the last visible character, so trailing blanks do
        // not shift centred or right-aligned text.
        if (!wasWrapped || (m_Characters[i].advance > 0 && !IsWhiteSpace(text[i])))
            line.width = pen;
    }
    if (size == 0)
        size = m_Style.fontSize * m_Style.scale;

    const Font& font = m_Style.font ? *m_Style.font : *Font::Default();
    // y falls from line to line: with height 60 and spacing 1.5 the tops are 0, -90 and -180. The
    // block is then 180 + 60 = 240 high, as the last line counts without its spacing.
    line.top = m_Lines.empty() ? 0 : m_Lines.back().top - m_Lines.back().height * m_Style.lineSpacing;
    line.baseline = line.top - font.Ascent() * size;
    line.height = font.LineHeight() * size;
    m_Size = {std::max(m_Size.x, line.width), line.height - line.top};
    m_Lines.push_back(line);
}

void TextLayout::PlaceLines() {
    for (Line& line : m_Lines) {
        // The alignment counts 0, 1, 2 for left, centre, right, so half of it is the share of the
        // spare room: a centred line of 140 in 200 starts at 30.
        line.left = (m_Size.x - line.width) * static_cast<float>(m_Style.alignment) / 2;
        for (size_t i = line.start; i < line.end; ++i)
            m_Characters[i].pen += Vec2(line.left, line.baseline);
    }
}

void TextLayout::Draw(DrawList& list, DrawState state, const Mat4& toWorld, const TextPaint& paint,
                      float pixelsPerUnit, size_t mostLines) const {
    if (paint.color.a <= 0)
        return;
    const float pixelsPerLocalUnit =
        pixelsPerUnit * std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    const size_t end = mostLines < m_Lines.size() ? m_Lines[mostLines].start : m_Characters.size();

    const auto drawGlyphs = [&](bool asOutline) {
        for (const Glyph& glyph : m_Glyphs) {
            // Relies on the glyphs being in the order of their characters: the rest lie beyond the
            // shown lines too.
            if (glyph.character >= end)
                break;
            const CharacterStyle& style = m_Styles[glyph.character];
            const float growth = (style.bold ? kBoldGrowth : 0) + (asOutline ? paint.outline : 0);
            const Font::Picture& picture =
                glyph.font->GetPicture(glyph.index, style.size * pixelsPerLocalUnit, growth);
            if (!picture.texture)
                continue;

            // Colour tags do not reach the outline, but the paint's alpha fades both.
            const std::optional<Color> own = asOutline ? paint.outlineColor : style.color;
            Quad quad = MakeQuad(picture.area, picture.uv,
                                 own ? own->WithAlpha(own->a * paint.color.a) : paint.color);
            const Vec3 pen(m_Characters[glyph.character].pen + glyph.offset, 0);
            for (Vertex& corner : quad) {
                // Still in ems from the baseline: a corner 0.7 up leans 0.14 right, one 0.2 below
                // leans 0.04 left.
                corner.position.x += style.italic ? corner.position.y * kItalicSlant : 0;
                corner.position = pen + corner.position * style.size;
            }
            state.texture = picture.texture;
            list.Add(state, quad, toWorld);
        }
    };
    // All rims go first, so that none covers a neighbour's letter.
    if (paint.outline > 0)
        drawGlyphs(true);
    drawGlyphs(false);
}

void TextLayout::Paint(Image& image, Vec2 corner, Color color) const {
    // All are drawn first, as a sheet that gains a glyph makes its pixels anew when next read.
    std::vector<const Font::Picture*> pictures;
    for (const Glyph& glyph : m_Glyphs) {
        const CharacterStyle& style = m_Styles[glyph.character];
        pictures.push_back(&glyph.font->GetPicture(glyph.index, style.size, style.bold ? kBoldGrowth : 0));
    }
    for (size_t i = 0; i < m_Glyphs.size(); ++i) {
        const Glyph& glyph = m_Glyphs[i];
        const CharacterStyle& style = m_Styles[glyph.character];
        const Font::Picture& picture = *pictures[i];
        if (!picture.texture)
            continue;
        const Color ink = style.color.value_or(color);
        const Image& sheet = picture.texture->Pixels();
        const Vec2 pen = corner + m_Characters[glyph.character].pen + glyph.offset;
        const Rect area =
            Rect::FromMinMax(pen + picture.area.Min() * style.size, pen + picture.area.Max() * style.size);
        const IVec2 from = glm::max(IVec2(glm::floor(area.Min())), IVec2(0));
        const IVec2 to = glm::min(IVec2(glm::ceil(area.Max())), image.Size());
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Vec2 within = (Vec2(x, y) + 0.5f - area.Min()) / area.Size();
                const float alpha =
                    sheet.GetPixelBilinear(picture.uv.Min() + within * picture.uv.Size()).a * ink.a;
                if (alpha <= 0)
                    continue;
                const Color under = image.At(x, y).ToColor();
                // Ink of alpha 0.5 over a pixel of alpha 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
                image.At(x, y) = Color{Lerp(under.r, ink.r, alpha), Lerp(under.g, ink.g, alpha),
                                       Lerp(under.b, ink.b, alpha), under.a + (1 - under.a) * alpha};
            }
        }
    }
}

} // namespace plumette
