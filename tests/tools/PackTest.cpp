/*
 * Writes small source assets into a temporary folder, runs the packer's executable over them as a
 * shell command, and checks the pictures, yaml, sounds and report that come out. Source() puts a
 * file under in, Build() runs the tool and keeps what it printed in report, and the test then
 * reads from out. These folders and the cache live as long as the test, so a second Build() works
 * on top of the first, which the tests of changes and mistakes depend on.
 */
#include "base/Files.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A picture whose left half is `fill` and whose right half is empty.
std::string HalfFilled(int side, std::string_view fill, std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>)"
                       R"(<rect width="{2}" height="{0}" fill="{3}"/></svg>)",
                       side, attributes, side / 2, fill);
}

class PackTest : public testing::Test {
protected:
    void Source(const fs::path& file, std::string_view text) { Files::Write(folder / "in" / file, text); }

    bool Build() {
        const fs::path tool = Resources::PackedFolder() / "../../bin/plumette-pack";
        // Running inside the temporary folder lets in, out, cache and report be plain relative
        // names, and the quotes keep a space in either path from splitting it. The redirection
        // starts report afresh, so it holds the latest run alone, with errors and ordinary output
        // together.
        const auto command = fmt::format("cd '{}' && '{}' build in out --cache cache -j2 >report 2>&1",
                                         folder.Path().string(), tool.lexically_normal().string());
        const bool succeeded = std::system(command.c_str()) == 0;
        report = Files::ReadOrThrow(folder / "report");
        return succeeded;
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    fs::path out = folder / "out";
    std::string report;
};

TEST_F(PackTest, PicturesHaveStraightAlphaWithTheirColourBledOutwards) {
    Source("art/Glass.svg", HalfFilled(8, "rgba(255,0,0,0.5)", R"(data-pivot="1 2")"));
    Source("art/Mask.svg", HalfFilled(8, "white", R"(data-exact="true")"));
    ASSERT_TRUE(Build()) << report;

    // At double scale the 8 units become 16 pixels, of which columns 0 to 7 are filled. An opacity
    // of 0.5 is 127.5 of 255, stored as 128, and the red stays 255 because it is not multiplied by
    // the alpha. Column 15 is clear yet still red, so filtering across the edge mixes in no other
    // colour.
    const Image glass = Image::Load(out / "art/Glass@2x.png").value();
    EXPECT_EQ(glass.Size(), IVec2(16, 16));
    EXPECT_EQ(glass.At(7, 0), Color32(255, 0, 0, 128));
    EXPECT_EQ(glass.At(15, 0), Color32(255, 0, 0, 0));
    EXPECT_THAT(Files::ReadOrThrow(out / "art/Glass.yaml"), HasSubstr("pivot: [1, 2]"));
    EXPECT_TRUE(fs::exists(out / "art/Mask.png"));
    EXPECT_FALSE(fs::exists(out / "art/Mask@2x.png"));
}

/// How many pixels of the picture are mostly opaque.
int InkedPixels(const Image& image) {
    return int(std::ranges::count_if(image.Pixels(), [](Color32 pixel) { return pixel.a > 128; }));
}

TEST_F(PackTest, WordsAreDrawnInTheGamesFontsOnAPictureForEachLanguage) {
    Source("art/Header.svg", HalfFilled(200, "none"));
    // The {0} stands for the words of one language. The ampersand has to be escaped on its way
    // into the markup, and the empty words of XX must still give a picture.
    Source("art/Header.words.yaml", R"(picture: Header.svg
words: '<text x="100" y="120" font-family="Quicksand" font-size="80" text-anchor="middle" data-fit="180">{0}</text>'
languages: {EN: "Hi & bye", RU: Ещё, JA: もっと, XX: ""})");
    ASSERT_TRUE(Build()) << report;

    EXPECT_FALSE(fs::exists(out / "art/Header.png"));
    for (const char* language : {"EN", "RU", "JA"}) {
        const Image words = Image::Load(out / fmt::format("art/Header_{}.png", language)).value();
        EXPECT_GT(InkedPixels(words), 1000) << language;
        // Within the width that they were fitted to, and around the baseline.
        EXPECT_EQ(InkedPixels(words.Cropped({0, 0}, {9, 200})), 0) << language;
        // Centred on 100 and fitted to 180, the words may reach from 10 to 190, which leaves the
        // nine outermost columns on each side clear.
        EXPECT_EQ(InkedPixels(words.Cropped({191, 0}, {9, 200})), 0) << language;
        EXPECT_EQ(InkedPixels(words.Cropped({0, 0}, {200, 60})), 0) << language;
    }
    EXPECT_EQ(InkedPixels(Image::Load(out / "art/Header_XX.png").value()), 0);

    // The builds below reuse the folder and change the words file alone. Sans is not one of the
    // game's fonts, and the message has to name one that is.
    Source("art/Header.words.yaml", R"(picture: Header.svg
words: '<text x="0" y="100" font-family="Sans" font-size="80">{0}</text>'
languages: {EN: Hi})");
    EXPECT_FALSE(Build());
    EXPECT_THAT(report, HasSubstr("font-family=\"Quicksand\""));
    Source("art/Header.words.yaml", R"(picture: Header.svg
words: '<text x="0" y="100" font-family="Quicksand" font-size="80">{0}</text>'
languages: {EN: "\U0001F600"})");
    EXPECT_FALSE(Build());
    EXPECT_THAT(report, HasSubstr("no font of the game has every letter"));
}

/// The bytes of a PNG's header that say whether it has alpha (6) or colour alone (2).
int PngColourType(const fs::path& file) {
    // The colour type follows the signature of 8 bytes, the chunk's length and name of 4 each, the
    // width and height of 4 each and one byte of bit depth: 8 + 8 + 8 + 1 = 25. A shorter file
    // makes at() throw.
    return static_cast<unsigned char>(Files::ReadOrThrow(file).at(25));
}

TEST_F(PackTest, EachPictureTakesTheCheapestFormThatLooksTheSame) {
    const auto svg = [](int width, int height, std::string_view attributes, std::string_view body) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>{}</svg>)",
                           width, height, attributes, body);
    };
    // The longer delimiter is needed because url(#g) followed by a quote would end a plain raw
    // string. The glow is white throughout and varies in alpha alone.
    const std::string glow =
        R"svg(<defs><radialGradient id="g"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" )svg"
        R"svg(stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="32" fill="url(#g)"/>)svg";
    const std::string sky =
        R"svg(<defs><linearGradient id="s" x2="0" y2="1"><stop stop-color="#C4E8FF"/>)svg"
        R"svg(<stop offset="1" stop-color="#FFF8EE"/></linearGradient></defs>)svg"
        R"svg(<rect width="100%" height="100%" fill="url(#s)"/><circle cx="30" cy="20" r="9" fill="#fff"/>)svg";
    // Each row gives a name, its source, the expected format and the expected size at scale 1. The
    // smooth Glow is kept at half its 64 pixels, while the hard-edged Mask keeps its 32. Sky and
    // Ramp are the same drawing, so data-exact alone decides between 16 bits and full colour.
    const std::tuple<std::string, std::string, std::string, IVec2> cases[] = {
        {"Glow", svg(64, 64, "", glow), "alpha", {32, 32}},
        {"Sky", svg(120, 61, "", sky), "rgb565", {120, 61}},
        {"Ramp", svg(120, 61, R"(data-exact="true")", sky), "rgb", {120, 61}},
        {"Mask", HalfFilled(32, "white"), "alpha", {32, 32}},
        {"Glass", HalfFilled(32, "rgba(255,0,0,0.5)"), "rgba", {32, 32}},
    };
    for (const auto& [name, text, format, pixels] : cases)
        Source("art/" + name + ".svg", text);
    ASSERT_TRUE(Build()) << report;
    EXPECT_THAT(report, testing::ContainsRegex("pictures on the GPU: .* MiB instead of .* at scale 1"));

    for (const auto& [name, text, format, pixels] : cases) {
        const DataNode texture = DataNode::ParseFile(out / ("art/" + name + ".yaml"))["textures"].Items()[0];
        EXPECT_EQ(texture["format"].Text(), format) << name;
        const Image image = Image::Load(out / ("art/" + name + ".png")).value();
        EXPECT_EQ(image.Size(), pixels) << name;
        EXPECT_EQ(texture["pixels"].Items()[0].Integer(), pixels.x) << name;
        // PNG has no form with alpha alone, so an alpha picture is still a file of type 6 and its
        // yaml tells it apart.
        EXPECT_EQ(PngColourType(out / ("art/" + name + ".png")),
                  format == "rgb" || format == "rgb565" ? 2 : 6)
            << name;
    }
    EXPECT_THAT(report, HasSubstr("Glow.png: alpha at half size"));

    // Colours in 16 bits are widened back as the GPU reads them.
    const Image rounded = Image::Load(out / "art/Sky.png").value();
    for (const Color32 pixel : rounded.Pixels()) {
        // Five bits are widened by repeating their top three below them. The sky's first red, 0xC4
        // or 196, is not such a value: 192 | 6 gives 198, so a picture that had skipped the
        // rounding would fail here.
        ASSERT_EQ(pixel.r, (pixel.r & 0xF8) | pixel.r >> 5);
        ASSERT_EQ(pixel.g, (pixel.g & 0xFC) | pixel.g >> 6);
    }
}

TEST_F(PackTest, ReducedCopiesHalveEachSideRoundingDownAndDataHasNone) {
    Source("art/Odd.svg", HalfFilled(21, "red"));
    Source("art/Ramp.svg", HalfFilled(21, "red", R"(data-exact="true")"));
    Source("art/Set/atlas.yaml", "");
    Source("art/Set/Dot.svg", HalfFilled(10, "blue"));
    ASSERT_TRUE(Build()) << report;

    // Odd is 21 pixels wide, then 10, then 5; at double scale 42, 21, 10. The atlas page is 14,
    // the sprite's 10 with 2 of padding on each side, and 28 at double scale, so 7 is the first
    // reduction of one and the second of the other.
    const std::tuple<std::string, IVec2> levels[] = {
        {"Odd.mip1.png", {10, 10}},    {"Odd.mip2.png", {5, 5}},         {"Odd@2x.mip1.png", {21, 21}},
        {"Odd@2x.mip2.png", {10, 10}}, {"Set/atlas-0.mip1.png", {7, 7}}, {"Set/atlas-0@2x.mip2.png", {7, 7}},
    };
    for (const auto& [file, size] : levels)
        EXPECT_EQ(Image::Load(out / "art" / file).value().Size(), size) << file;
    EXPECT_EQ(DataNode::ParseFile(out / "art/Odd.yaml")["textures"].Items()[1]["mipmaps"].Integer(), 2);
    EXPECT_EQ(DataNode::ParseFile(out / "art/Set/atlas.yaml")["mipmaps"].Items()[0].Integer(), 2);
    EXPECT_FALSE(fs::exists(out / "art/Ramp.mip1.png"));
    // The red half shades into the clear one as the GPU filters it.
    const Image half = Image::Load(out / "art/Odd.mip1.png").value();
    EXPECT_EQ(half.At(2, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(half.At(8, 5).a, 0);
}

TEST_F(PackTest, AnAtlasSpillsOntoMorePagesAndPadsEachSprite) {
    const std::tuple<std::string, int, std::string, Color32> sprites[] = {
        {"Big", 1100, "red", {255, 0, 0}},
        {"Large", 1000, "lime", {0, 255, 0}},
        {"Small", 10, "blue", {0, 0, 255}}};
    Source("art/Set/atlas.yaml", "");
    for (const auto& [name, side, fill, colour] : sprites)
        Source("art/Set/" + name + ".svg", HalfFilled(side, fill));
    ASSERT_TRUE(Build()) << report;

    const DataNode atlas = DataNode::ParseFile(out / "art/Set/atlas.yaml");
    EXPECT_EQ(atlas["pages"].Items().size(), 2);
    for (const auto& [name, side, fill, colour] : sprites) {
        const DataNode& sprite = atlas["sprites"][name];
        const Image page = Image::Load(out / ("art/Set/atlas-" + sprite["page"].Text() + ".png")).value();
        const int left = sprite["frame"].Items()[0].Integer();
        // The frame and At() count rows from opposite ends of the page, hence the flip. Seen
        // through At(), the sprite covers the rows from top down to top - side + 1.
        const int top = page.Height() - 1 - sprite["frame"].Items()[1].Integer();
        EXPECT_EQ(page.At(left - 2, top + 2), colour) << name;
        EXPECT_EQ(page.At(left + side / 2 - 1, top - side + 1), colour) << name;
        EXPECT_EQ(page.At(left + side / 2, top).a, 0) << name;
    }
}

TEST_F(PackTest, AnAtlasPutsTheSpritesOfEachGroupOnPagesOfTheirOwnAfterTheRest) {
    // Small enough to share one page, were they not grouped.
    const std::tuple<std::string, std::string, Color32, int> sprites[] = {
        {"Desk", "red", {255, 0, 0}, 0},         {"Door", "lime", {0, 255, 0}, 0},
        {"CabinetSea", "blue", {0, 0, 255}, 1},  {"CabinetSky", "blue", {0, 0, 255}, 1},
        {"SignSea", "yellow", {255, 255, 0}, 2}, {"Sign", "red", {255, 0, 0}, 0},
    };
    // The ? demands one more character, so Sign?* takes SignSea and leaves Sign among the
    // ungrouped sprites on page 0. The groups get their pages in the order in which they are
    // listed.
    Source("art/Set/atlas.yaml", "padding: 2\ngroups:\n  Cabinets: [Cabinet*]\n  Signs: ['Sign?*']\n");
    for (const auto& [name, fill, colour, page] : sprites)
        Source("art/Set/" + name + ".svg", HalfFilled(20, fill));
    ASSERT_TRUE(Build()) << report;

    const DataNode atlas = DataNode::ParseFile(out / "art/Set/atlas.yaml");
    ASSERT_EQ(atlas["pages"].Items().size(), 3);
    for (const auto& [name, fill, colour, page] : sprites) {
        const DataNode& sprite = atlas["sprites"][name];
        EXPECT_EQ(sprite["page"].Integer(), page) << name;
        const Image image = Image::Load(out / ("art/Set/atlas-" + sprite["page"].Text() + ".png")).value();
        const int left = sprite["frame"].Items()[0].Integer();
        const int top = image.Height() - 1 - sprite["frame"].Items()[1].Integer();
        EXPECT_EQ(image.At(left + 2, top - 2), colour) << name;
    }
    // A group's page is no larger than its own sprites need.
    EXPECT_EQ(atlas["pages"].Items()[2].Items()[0].Integer(), 24);
}

TEST_F(PackTest, OnlyChangesAreBuiltAndStaleOutputsGo) {
    Source("art/Kept.svg", HalfFilled(8, "red"));
    Source("art/Changed.svg", HalfFilled(8, "red"));
    Source("configs/Old/Gone.json", "{}");
    ASSERT_TRUE(Build()) << report;
    EXPECT_TRUE(fs::exists(out / "configs/Old/Gone.json"));

    Source("art/Changed.svg", HalfFilled(8, "blue"));
    fs::remove_all(folder / "in/configs");
    fs::remove(out / "art/Kept.png");
    ASSERT_TRUE(Build()) << report;
    // Kept is put back without being built again, so its source does not appear in the report.
    EXPECT_THAT(report, testing::AllOf(HasSubstr("Changed.svg"), testing::Not(HasSubstr("Kept.svg"))));
    EXPECT_EQ(Image::Load(out / "art/Changed.png").value().At(0, 0), Color32(0, 0, 255));
    EXPECT_TRUE(fs::exists(out / "art/Kept.png")) << "restored from the cache";
    EXPECT_FALSE(fs::exists(out / "configs"));
}

TEST_F(PackTest, ALoopHasItsExactLengthAndItsLevel) {
    Source("audio/hum.sounds.yaml", "Hum: {sox: synth 0.5 sine 1000, loop: 0.25, level: -20}");
    ASSERT_TRUE(Build()) << report;
    const auto clip = AudioClip::FromFile(out / "audio/Hum.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Length(), 0.25f);
    std::vector<float> samples(clip->Samples() * clip->Channels());
    clip->Open()->Read(samples);
    // A level of -20 dB is an RMS amplitude of 0.1, and a sine peaks at the square root of 2 times
    // that, about 0.141. The tolerance leaves room for lossy compression.
    EXPECT_NEAR(std::ranges::max(samples), 0.1f * std::sqrt(2.0f), 0.015f);
}

TEST_F(PackTest, AMistakeFailsTheBuildAndIsNamed) {
    const std::array<std::string, 3> cases[] = {
        {"art/Torn.svg", "<svg>\n<g></svg>", "art/Torn.svg: error: line 2"},
        {"audio/a.sounds.yaml", "Pop:\n  sox: synth 1\n  lvel: 3", "line 3, column 3: unknown key lvel"},
        {"audio/b.sounds.yaml", "Pop: {sox: synth 1 wobble}", "audio/Pop.ogg: error: sox failed"},
        {"art/Twin.yaml", "", "art/Twin.yaml is also made from"},
        {"art/Set/atlas.yaml", "groups: {Shelves: [Dot, Shelf*]}", "Shelf* of Shelves names no sprite"},
        {"art/Set/atlas.yaml", "groups: {Round: [D*], Small: [Dot]}", "Dot is in both Round and Small"},
        {"art/Set/atlas.yaml", "group: {Round: [Dot]}", "art/Set/atlas.yaml: error: unknown key group"},
        {"art/Set/atlas.yaml", "groups: [Dot]", "groups must give"},
    };
    // Both must exist before the loop. Twin.svg already produces an art/Twin.yaml, so a source of
    // that name collides with it, and Dot is the sprite that the groups refer to.
    Source("art/Twin.svg", HalfFilled(8, "red"));
    Source("art/Set/Dot.svg", HalfFilled(8, "red"));
    for (const auto& [file, text, message] : cases) {
        Source(file, text);
        EXPECT_FALSE(Build()) << file;
        EXPECT_THAT(report, HasSubstr(message));
        fs::remove(folder / "in" / file);
    }
    // With the mistakes gone the same folders build, so no failed run has left anything behind
    // that blocks the next.
    EXPECT_TRUE(Build()) << report;
}

TEST_F(PackTest, AFolderOfOtherFilesIsNotTakenOver) {
    Source("configs/A.json", "{}");
    Files::Write(out / "Homework.txt", "precious");
    EXPECT_FALSE(Build());
    EXPECT_TRUE(fs::exists(out / "Homework.txt"));
}

} // namespace
} // namespace plumette
