/*
 * Tests two debugging aids: a list of the textures in memory and a view of the game in grey. The
 * list is checked as text, both from the direct call and from the log after its button is
 * submitted. The grey view is switched through static calls that add and remove a camera, so its
 * tests compare pixels and count cameras. The case of a shader that can't be compiled runs in a
 * separate process.
 */
#include "game/scene/debug/DebugTools.h"
#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/PixelTest.h"
#include "ui/buttons/VUIButton.h"

namespace plumette {
namespace {

using GrayscaleContrast::GrayscaleContrastRendering;
using testing::HasSubstr;

// The list names textures by Name, so each gets one that can be searched for. A texture stays
// listed while the returned pointer is held.
std::shared_ptr<Texture> Named(std::string name, int side) {
    auto texture = Texture::Create(Image(side, side));
    texture->Name = std::move(name);
    return texture;
}

TEST(TextureMemoryProfiler, ListsEveryTextureLargestFirstFromItsButton) {
    LoadTestScene("");
    const LogCapture log;
    // 4 MiB, 1 MiB, 1 KiB, and a freed one.
    const auto big = Named("Big", 1024), half = Named("Half", 512), tiny = Named("Tiny", 16);
    // The result isn't kept, so this texture is gone again by the end of the statement and must
    // not be listed.
    Named("Freed", 2048);

    const std::string profile = TextureMemoryProfiler::Profile();
    // Gives the position of a line in the list, so that comparing two positions compares their
    // order.
    const auto at = [&profile](std::string_view line) { return profile.find(line); };
    EXPECT_NE(at("Big: 4mb\n"), std::string::npos) << profile;
    EXPECT_LT(at("Big: 4mb\n"), at("Half: 1mb\n"));
    // A side of 16 at 4 bytes a pixel makes 1024 bytes, or 1/1024 of a megabyte, printed with
    // three decimals and without the leading zero.
    EXPECT_LT(at("Half: 1mb\n"), at("Tiny: .001mb\n"));
    EXPECT_EQ(at("Freed"), std::string::npos);

    const Ref<SceneObject> profiler = Templates::Instantiate("Debug/TextureMemoryProfiler");
    StepFrames();
    profiler->Find("ProfileButton")->GetComponent<VUIButton>()->OnSubmit();
    ASSERT_FALSE(log.lines.empty());
    EXPECT_THAT(log.lines.back(), HasSubstr("Big: 4mb\nHalf: 1mb\n"));
}

class GrayscaleContrastView : public PixelTest {
protected:
    GrayscaleContrastView() {
        LoadTestScene(R"(
- {name: Eye, position: [0, 0, -100], components: {Camera: {layers: Default, background: "#FFFFFF"}}}
- {name: Red, components: {SpriteRenderer: {size: [200, 200], color: "#E03030"}}}
)");
    }
};

TEST_F(GrayscaleContrastView, ShowsTheGameInGreyUntilItIsSwitchedOff) {
    // Taken before the view is switched on, as the colour that must return unchanged at the end.
    const Color32 coloured = PixelAt(Shot(), {0, 0});
    EXPECT_GT(coloured.r, coloured.g + 100);

    GrayscaleContrastRendering::Toggle();
    EXPECT_TRUE(GrayscaleContrastRendering::IsActive());
    const Color32 grey = PixelAt(Shot(), {0, 0});
    EXPECT_NEAR(grey.r, grey.g, 2);
    EXPECT_NEAR(grey.g, grey.b, 2);
    // The red square reaches 100 units from the centre, so this is background, and white has to
    // stay white in grey.
    EXPECT_THAT(PixelAt(Shot(), {300, 300}), IsColor("#FFFFFF"));

    // One camera, however often it is asked for, and it outlives the screen.
    GrayscaleContrastRendering::Activate();
    EXPECT_EQ(Camera::All().size(), 2u);
    // Living in the persistent scene is what keeps the camera when another scene is loaded.
    EXPECT_EQ(&Camera::All().back()->Object().GetScene(), &Scenes::Persistent());

    GrayscaleContrastRendering::Toggle();
    // The camera is counted after a frame has passed, which gives its removal time to take effect.
    StepFrames();
    EXPECT_FALSE(GrayscaleContrastRendering::IsActive());
    EXPECT_EQ(Camera::All().size(), 1u);
    EXPECT_EQ(PixelAt(Shot(), {0, 0}), coloured);
}

// A shader is compiled once and kept for the rest of the process, so this looks at a process of its own: the
// program again, with this test alone.
TEST(GrayscaleContrastEffect, WithoutItsShaderCopiesThePictureAndSaysSo) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style the death test starts the program anew instead of going on from a fork, so no
    // shader compiled by an earlier test is there. The flag applies to the whole program, hence
    // the saved value.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, and its text on stderr is matched against the pattern.
    // The effect is loaded disabled and switched on once the log is being captured, so that its
    // error is caught. _Exit ends the child at once with code 0, without running destructors or
    // the tests that follow.
    EXPECT_EXIT(
        {
            AddTestAsset("shaders/Velto Studios/Value Contrast.glsl", "#include \"Missing.inc\"\n");
            LoadTestScene(
                "- {name: Grey, components: {GrayscaleContrast::GrayscaleContrastEffect: {enabled: false}}}");
            const LogCapture log;
            auto& effect = ComponentAt<GrayscaleContrast::GrayscaleContrastEffect>("Grey");
            effect.SetEnabled(true);
            fmt::print(stderr, "material {}, errors: {};\n", effect.HasMaterial(), Join(log.errors, " / "));
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "material false, errors: Could not create value-contrast material\\.;");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
} // namespace plumette
