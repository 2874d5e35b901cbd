/*
 * Checks colour conversion, shading, text parsing and a generated ramp texture against values
 * worked out by hand. The HSL tests go from RGB to hue and back and average hues around the
 * circle. The text tests separate input that is logged and replaced by a fallback colour from
 * input that throws. The last test loads a scene and follows a ramp into the renderer's material
 * and out again.
 */
#include "engine/render/MeshRenderer.h"
#include "support/TestScene.h"
#include "toolkit/color/ColorExtensions.h"
#include "toolkit/color/ColorRamp.h"
#include "toolkit/color/HSLColor.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

// The hue comes from the strongest channel and the difference of the other two. For (0.2, 0.8,
// 0.5), green leads: 60 * (2 + (0.5 - 0.2) / 0.6) = 150. A grey has no difference to divide by and
// gets hue 0.
TEST(HSLColor, FindsTheHueAndComesBack) {
    const std::pair<Color, float> cases[] = {{{1, 0, 0}, 0},        {{0.2f, 0.8f, 0.5f}, 150},
                                             {{0, 0, 1}, 240},      {{1, 0, 1}, 300},
                                             {{1, 0.9f, 0.8f}, 30}, {{0.5f, 0.5f, 0.5f}, 0}};
    for (const auto& [color, hue] : cases) {
        const HSLColor hsl = color;
        EXPECT_NEAR(hsl.h(), hue, 1e-3);
        // The factor moves channels off whole byte values: 0.2 is exactly 51 of 255, where a tiny
        // error in the way back could tip it to 50, while 0.2 * 0.99 gives 50.49.
        EXPECT_EQ(Color32(hsl.ToRGBA() * 0.99f), Color32(color * 0.99f));
    }
}

// 350 and 30 are 40 degrees apart across 0, so their middle is 10 and not 190. The second colour
// has no saturation, yet its hue counts in full. At weight 1 the result is 350 itself, not -10. An
// empty list averages to white.
TEST(HSLColor, AveragesTheShortWayRound) {
    const HSLColor hues[] = {{350, 1, 0.5f}, {30, 0, 0.5f}};
    EXPECT_NEAR(HSLUtility::Average(hues[0], hues[1], 0.5f).h(), 10, 1e-3);
    EXPECT_NEAR(HSLUtility::Average(hues[1], hues[0], 1).h(), 350, 1e-3);
    EXPECT_NEAR(HSLUtility::Average(hues).h(), 10, 1e-3);
    EXPECT_EQ(HSLUtility::AverageColor({}), Color::White());
}

// Darken leaves alpha as it was. Bytes are cut off, not rounded: half of 255 gives 127, and 0.05 *
// 255 = 12.75 is written as 0C.
TEST(ColorExtensions, ShadesAndTruncates) {
    EXPECT_EQ(Lighten(Color::Black(), 0.5f), (Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Darken(Color{1, 0.5f, 0, 0.25f}, 1), (Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(Darken(Color32(255, 0, 0), 0.5f), Color32(127, 0, 0));
    EXPECT_EQ(ColorExtensions::ToHex({0, 0.05f, 1}), "000CFF");
}

TEST(ColorExtensions, ReadsTextAndReportsBadText) {
    LogCapture log;
    EXPECT_EQ(ColorExtensions::Parse("RGBA(1, 0.5, 0, 1)"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(ColorExtensions::FromHex("FF8000"), Color::FromBytes(255, 128, 0));
    // Digits are read in pairs, and a space may stand for the leading one, so " 8" is 8. The
    // second argument is the alpha.
    EXPECT_EQ(ColorExtensions::FromHex("ff 8 0", 0.5f), (Color{1, 8 / 255.0f, 0, 0.5f}));
    for (const char* bad : {"RGB(1, 0, 0)", "RGBA(1, x, 0, 1)", "(", ""})
        EXPECT_EQ(ColorExtensions::Parse(bad), Color::White());
    EXPECT_EQ(ColorExtensions::FromHex("#FF8000"), Color::Clear());
    // One line for each of the four bad texts and one for the leading #. Digits that are not
    // hexadecimal throw and add no line to this count.
    EXPECT_EQ(log.lines.size(), 5u);
    EXPECT_THROW(ColorExtensions::FromHex("FF80ZZ"), std::invalid_argument);
}

// With a width of 255 and a gradient from black to full red, column x has the red value x, so the
// last column ends at 254. Checking row 1 shows that the second row is filled too.
TEST(ColorRamp, FillsEveryColumnAndIsTakenBackWhenDisabled) {
    LoadTestScene(R"(
- name: Bar
  components:
    MeshRenderer: {}
    DynamicColorRamp:
      m_TexturePropertyName: _MainTex
      m_Resource: {type: ColorRampResource, m_Gradient: ["#000000", "#FF0000"], m_TextureWidth: 255, m_TextureHeight: 2}
)");
    const auto& renderer = ComponentAt<MeshRenderer>("Bar");
    const Image& ramp = renderer.SharedMaterial()->MainTexture()->Pixels();
    for (int x = 0; x < 255; ++x)
        ASSERT_EQ(ramp.At(x, 1), Color32(x, 0, 0));

    // Disabling must hand the renderer back its earlier material, here the default one.
    ComponentAt<DynamicColorRamp>("Bar").SetEnabled(false);
    EXPECT_EQ(renderer.SharedMaterial(), Material::Default());
}

} // namespace
} // namespace plumette
