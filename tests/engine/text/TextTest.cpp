/*
 * Checks how text is broken into lines, measured, fitted to a box and drawn. The layout tests
 * compare texts with one another through WidthOf and LinesOf, so they hold no pixel widths of a
 * particular font. The drawing tests load a scene with a camera and a label, take a shot and read
 * its pixels at places worked out from the label's own layout. That works because the label is
 * anchored at its lower left, which puts layout positions and screen positions on the same scale
 * and origin.
 */
#include "base/Text.h"
#include "engine/render/Graphics.h"
#include "engine/text/TextMesh.h"
#include "support/PixelTest.h"

namespace plumette {
namespace {

using testing::ElementsAre;

// Measures with the default style and no wrap width, so the result can serve as the wrap width of
// another text.
float WidthOf(std::string_view text) {
    return TextLayout(text, {}).Size().x;
}

// Line bounds count code points, not bytes, so the text is decoded before it is cut and encoded
// again afterwards. Cutting the UTF-8 directly would split the Chinese and Japanese samples in the
// wrong places.
std::vector<std::string> LinesOf(std::string_view text, float wrapWidth) {
    const TextLayout layout(text, {.wrapWidth = wrapWidth});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines())
        lines.push_back(ToUtf8(ToCodePoints(text).substr(line.start, line.end - line.start)));
    return lines;
}

TEST(TextLayouts, WrapAtTheBreaksOfEachScript) {
    // The blank at the break stays on the line it ends, although the wrap width has no room for
    // it.
    EXPECT_THAT(LinesOf("one two three", WidthOf("one two")), ElementsAre("one two ", "three"));
    // A wrap width of 0 means no wrapping. Each newline belongs to the line that it ends, and one
    // at the very end opens an empty last line.
    EXPECT_THAT(LinesOf("a\n\nb\n", 0), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(LinesOf("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
    // A width too small for a single letter still puts one letter on each line, so the layout
    // moves forward.
    EXPECT_THAT(LinesOf("ab", 1), ElementsAre("a", "b"));
    // Three characters fit, but the full stop may not begin a line, so the character before it
    // goes down with it.
    EXPECT_THAT(LinesOf("你好吗。再见", WidthOf("你好吗")), ElementsAre("你好", "吗。再", "见"));
    // Where spaces stand between phrases, a line breaks at one rather than inside a word...
    EXPECT_THAT(LinesOf("あいう えおか", WidthOf("あいう えお")), ElementsAre("あいう ", "えおか"));
    // ...unless that would leave it less than half full.
    EXPECT_THAT(LinesOf("あ いうえおかき", WidthOf("あ いうえ")), ElementsAre("あ いうえ", "おかき"));
    // Tags take no width and offer no break, yet they count in the line bounds, which is why they
    // appear in the piece cut out.
    EXPECT_THAT(LinesOf("a m<i>m</i>m", WidthOf("mmm")), ElementsAre("a ", "m<i>m</i>m"));
}

TEST(TextLayouts, MeasureTagsAsNothingAndOtherBracketsAsText) {
    EXPECT_FLOAT_EQ(WidthOf("<color=#FF0000>nail</color>"), WidthOf("nail"));
    // The default size is 48, so 96 doubles the width.
    EXPECT_FLOAT_EQ(WidthOf("<size=96>nail</size>"), 2 * WidthOf("nail"));
    EXPECT_GT(WidthOf("<b>nail</b>"), WidthOf("nail"));
    EXPECT_GT(WidthOf("<nail>"), WidthOf("nail"));
    EXPECT_GT(TextLayout("<i></i>", {.richText = false}).Size().x, 0);
}

TEST(TextLayouts, BestFitTakesTheGreatestSizeThatKeepsWordsWhole) {
    // The width of the word at 48 is scaled to what it would be at 30.5, so 30 fits and 31 does
    // not.
    const float width = WidthOf("polish") * 30.5f / 48;
    EXPECT_EQ(TextLayout::BestFit("polish", {.wrapWidth = width}, {width, 500}, 10).Style().fontSize, 30);
    // A height of 1 has room for no size at all, and the least size, 10, is the answer then.
    EXPECT_EQ(TextLayout::BestFit("polish", {.wrapWidth = width}, {width, 1}, 10).Style().fontSize, 10);
}

TEST(Fonts, FallBackForOtherScripts) {
    for (const char32_t character : std::u32string(U"éßğЖ你あ한"))
        EXPECT_TRUE(Font::Default()->FontFor(character).HasCharacter(character)) << int(character);
}

class TextDrawing : public PixelTest {};

TEST_F(TextDrawing, FillsItsBoundsInItsColoursWithOneDrawCall) {
    LoadTestScene(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
- name: Label
  components:
    TextMesh: {text: "I<color=#00FF00>I</color>Ж你", fontSize: 50, characterSize: 20, anchor: LowerLeft,
               color: "#FF0000", outline: 0.05, outlineColor: "#0000FF"}
)");
    const auto& label = ComponentAt<TextMesh>("Label");
    const Image shot = Shot();
    // Two colours, an outline and letters of three scripts must still share a single draw call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);

    const Rect ink = CoveredArea(shot, Color::Black());
    const Vec3 size = label.WorldBounds().size;
    EXPECT_NEAR(ink.x, 0, 8);
    EXPECT_NEAR(ink.Max().x, size.x, 8);
    EXPECT_NEAR(ink.Center().y, size.y / 2, 12);

    const auto stemOf = [&](size_t index) {
        const TextLayout::Character& letter = label.Layout().Characters()[index];
        return IVec2(letter.pen.x + letter.advance / 2, size.y / 2);
    };
    EXPECT_THAT(PixelAt(shot, stemOf(0)), IsColor("#FF0000"));
    // Nine pixels left of the middle of the stem is past its fill and inside the outline.
    EXPECT_THAT(PixelAt(shot, stemOf(0) - IVec2(9, 0)), IsColor("#0000FF"));
    EXPECT_THAT(PixelAt(shot, stemOf(16)), IsColor("#00FF00"));
}

TEST_F(TextDrawing, ShowsGlyphsMadeAfterTheirSheetReachedTheGpuAndKeepsOnlyTheirAlpha) {
    LoadTestScene(R"(
- {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
- name: Label
  components:
    TextMesh: {text: "I", fontSize: 50, characterSize: 20, anchor: LowerLeft, color: "#FF0000"}
)");
    auto& label = ComponentAt<TextMesh>("Label");
    const float alone = CoveredArea(Shot(), Color::Black()).width;
    ASSERT_GT(alone, 0);
    label.Text = "IWM";
    const Image shot = Shot();
    EXPECT_GT(CoveredArea(shot, Color::Black()).width, 4 * alone);
    const TextLayout::Character& doubleU = label.Layout().Characters()[1];
    const IVec2 middle(doubleU.pen.x + doubleU.advance / 2, label.WorldBounds().size.y / 2);
    // Counts red pixels along a short row of 17 across the middle of the W, so the test does not
    // depend on the exact place of its strokes.
    int red = 0;
    for (int dx = -8; dx <= 8; ++dx)
        red += PixelAt(shot, middle + IVec2(dx, 0)).r > 200;
    EXPECT_GT(red, 2);

    for (const Texture* texture : Texture::Loaded()) {
        if (texture->Name == "Glyphs") {
            // A byte a pixel on the GPU, and in main memory a byte a pixel of the three glyphs alone, not of
            // the whole sheet.
            EXPECT_LE(texture->MemorySize(), (std::size_t(1) << 20) + (64 << 10));
            // With nothing but alpha kept, the colour reads back as white, and the corner holds no
            // glyph.
            EXPECT_EQ(texture->GetPixel(0, 0), Color32(255, 255, 255, 0));
        }
    }
}

} // namespace
} // namespace plumette
