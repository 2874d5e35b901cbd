/*
 * Tests the engine's drawing from end to end: a test writes pictures, scenes or shaders as test
 * assets, loads them, steps frames and compares pixels, or the area covered, with known colours.
 * Others follow a picture from its decoding on another thread to its upload within a frame and the
 * later release of its GPU copy, or count draw calls, skipped levels and compiled programs. Assets
 * must be in place before what names them is loaded, and one already read needs
 * Resources::UnloadAll before a change to it shows. Waits for decoding are bounded, so that a
 * stuck one fails a test instead of hanging it.
 */
#include "base/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReducedCopies.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "support/PixelTest.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <GLES3/gl3.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace plumette {
namespace {

constexpr Color32 kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// A 200x100 screen with a camera on it, to which a unit is a pixel.
class Drawing : public PixelTest {
protected:
    // The camera's size is half the height of its view: 100 units on 100 pixels, with the origin
    // in the middle of the screen. So x runs from -100 to 100 and y, upwards, from -50 to 50.
    // Scenes that a test loads later join this one and need no camera of their own.
    Drawing() : PixelTest({200, 100}) {
        LoadTestScene(
            "[{name: Eye, position: [0, 0, -100], components: {Camera: {size: 50, layers: Default}}}]");
    }

    static Camera& Eye() { return ComponentAt<Camera>("Eye"); }

    /// A 64-pixel picture with two packed reduced copies, each level its own colour: red, green, blue.
    static void AddTileWithReducedCopies() {
        // The colour read back tells which level was sampled. Drawn 64 wide, one texel falls on a
        // pixel and it is red; 32 wide, two do and it is green; 16 wide, four do and it is blue.
        // Sizes in between may mix two levels.
        AddTestAsset("art/Tile.png", Image(64, 64, kRed).EncodePng());
        AddTestAsset("art/Tile.mip1.png", Image(32, 32, kGreen).EncodePng());
        AddTestAsset("art/Tile.mip2.png", Image(16, 16, kBlue).EncodePng());
        // The count of mipmaps has to agree with the files beside the picture: .mip1 halves each
        // side and .mip2 quarters it. One copy of the wrong size makes the engine drop the packed
        // copies and have the GPU make its own.
        AddTestAsset("art/Tile.yaml", "{size: [64, 64], pivot: [32, 32], border: [0, 0, 0, 0], exact: false,"
                                      " textures: [{pixels: [64, 64], format: rgba, mipmaps: 2}]}");
    }

    /// Red 8-pixel pictures, drawn at any size.
    static void AddRedSquares(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            AddTestAsset(fmt::format("art/{}.png", name), Image(8, 8, kRed).EncodePng());
            AddTestAsset(fmt::format("art/{}.yaml", name),
                         "{size: [8, 8], pivot: [4, 4], border: [0, 0, 0, 0], exact: true}");
        }
    }

    /// Steps frames until the picture is on the GPU: frames pass quicker than a busy machine decodes.
    static bool ComesUp(const Texture& texture) {
        // At most 1000 rounds of 5 ms, about five seconds. The sleep gives the decoding threads
        // time and the frame does the upload, so a wait that stepped no frames would not see the
        // picture arrive.
        for (int frames = 0; !texture.IsResident() && frames < 1000; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            StepFrames();
        }
        return texture.IsResident();
    }
};

/// Lets a test add geometry as particles and canvases do.
class CustomRenderer : public Renderer {
public:
    // Stays empty whatever draw adds, so the quads of a test may reach far outside these bounds
    // without widening them.
    Bounds LocalBounds() const override { return {}; }
    void Draw(DrawList& list, const Camera&) override { draw(list); }

    // Must be set before the first frame that draws the renderer, since calling an empty
    // std::function throws. What it captures by reference has to live as long as frames are drawn
    // with it.
    std::function<void(DrawList&)> draw;
};

// The order within the scene text is mixed on purpose: the veil comes first but is nearest, and
// the green square lies farthest but has the higher sorting order. The last two parts are big
// enough to cover the screen, so either would show in every check if the camera drew what is
// behind it or on a layer it does not name.
TEST_F(Drawing, BlendsFromFarToNearWithinTheSortingOrder) {
    LoadTestScene(R"(
- {name: Veil, position: [0, 0, -1], components: {SpriteRenderer: {size: [80, 80], color: "#0000FF80"}}}
- {name: Wall, components: {SpriteRenderer: {size: [160, 80], color: "#FF0000"}}}
- {name: Twin, position: [-70, 0], components: {SpriteRenderer: {size: 10, color: "#FFFF00"}}}
- {name: Raised, position: [0, 20, 9], components: {SpriteRenderer: {size: 10, color: "#00FF00", order: 1}}}
- {name: BehindTheEye, position: [0, 0, -101], components: {SpriteRenderer: {size: 500}}}
- {name: OtherLayer, layer: GUI, position: [0, 0, -9], components: {SpriteRenderer: {size: 500}}}
)");
    const Image shot = Shot();
    // The veil's alpha is 0x80, 128 of 255: of the red wall beneath remains 255 * 127 / 255 = 127,
    // or 7F, and the blue adds 128, or 80. Drawn before the wall, the veil would be hidden and the
    // pixel plain red.
    EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor("#7F0080"));
    EXPECT_THAT(PixelAt(shot, {60, 0}), IsColor("#FF0000"));
    // The twin is at the same depth as the wall, so the later of the two in the scene has to end
    // up on top.
    EXPECT_THAT(PixelAt(shot, {-70, 0}), IsColor("#FFFF00"));
    // The veil covers this point as well, and both it and the wall are nearer than the green
    // square; the sorting order outweighs the depth.
    EXPECT_THAT(PixelAt(shot, {0, 20}), IsColor("#00FF00"));
    EXPECT_EQ(CoveredArea(shot, kBlack), (Rect{-80, -40, 160, 80}));

    ComponentAt<Renderer>("Veil").SetEnabled(false);
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
}

// The overlay camera has the right half of the screen, 100 by 100 pixels, and clears nothing, so
// the red of the first camera must stay around the bar. The scenery is nearer than the bar, but
// the bar still comes on top because its camera's depth is higher.
TEST_F(Drawing, LaterCamerasDrawOverEarlierOnesInsideTheirViewports) {
    LoadTestScene(R"(
- name: Overlay
  position: [0, 0, -100]
  components: {Camera: {size: 50, depth: 1, layers: GUI, clear: Nothing, viewport: [0.5, 0, 0.5, 1]}}
- {name: Scenery, position: [0, 0, -50], components: {SpriteRenderer: {size: 500, color: "#FF0000"}}}
- {name: Bar, layer: GUI, components: {SpriteRenderer: {size: [500, 20]}}}
)");
    // Measures whatever is not red. The bar is 500 wide but is cut off at the viewport, which
    // leaves x 0 to 100, and its height of 20 gives y -10 to 10.
    EXPECT_EQ(CoveredArea(Shot(), kRed), (Rect{0, -10, 100, 20}));
}

// Sprites can share a draw call here because they have one texture and one sorting order. What
// differs between them, the colour, the part of the page and the place, must travel with the
// vertices rather than with the material.
TEST_F(Drawing, AThousandSpritesOfOneAtlasTakeOneDrawCall) {
    const auto atlas = Resources::Load<Atlas>("Ui");
    // Takes sprites of the first page alone, as a second page would be a second texture, and those
    // without borders, as a bordered one may need more than one quad. The shipped atlas has to
    // hold at least one such sprite, for the loop below indexes by the remainder of their count.
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& name : atlas->SpriteNames())
        if (atlas->Find(name)->texture == atlas->Pages().front() &&
            atlas->Find(name)->border == Sprite::Border{})
            sprites.push_back(atlas->Find(name));
    for (int i = 0; i < 1000; ++i) {
        const auto renderer = Spawn<SpriteRenderer>();
        renderer->SetSprite(sprites[i % sprites.size()]);
        renderer->SetSize({10, 10});
        renderer->SetColor({1, i / 1000.0f, 1});
        // The seven depths repeat along the rows, so that sorting by depth shuffles the sprites of
        // the atlas and the single draw call has to survive it.
        renderer->GetTransform().SetPosition({i % 100, i / 100, i % 7});
    }
    StepFrames();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Two triangles for each plain quad: 1000 * 2.
    EXPECT_EQ(Graphics::Stats().triangles, 2000);
}

// Follows one packed sprite through its description, first stretched with a border and then tiled
// and mirrored. The rest of the page is green, so a wrong frame would show at once.
TEST_F(Drawing, PackedSpritesKeepTheirPlacePivotAndBorders) {
    // On the page, the sprite is the bottom right 4x4: blue, under a red top row.
    Image page(8, 8, kGreen);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            page.At(x, y) = y == 3 ? kRed : kBlue;
    AddTestAsset("art/Set/atlas-0.png", page.EncodePng());
    // Frame and pivot count from the top, while Image counts y from the bottom. Frame y 4 on a
    // page of 8 is therefore rows 0 to 3 of the image, and pivot y 4 of 4 is the sprite's lower
    // edge. The second number of the border is the top one.
    AddTestAsset("art/Set/atlas.yaml", R"(
pages: [[8, 8]]
sprites: {Box: {page: 0, frame: [4, 4, 4, 4], size: [4, 4], pivot: [0, 4], border: [0, 1, 0, 0]}})");
    LoadTestScene("[{name: Box, components: {SpriteRenderer: {sprite: Set/Box, size: [40, 30]}}}]");
    auto& box = ComponentAt<SpriteRenderer>("Box");
    // Blending between texels would mix red with blue at their seam and let in the green beside
    // the frame, and the exact comparisons below would fail.
    box.GetSprite()->texture->Filter = TextureFilter::Nearest;

    // With its pivot at the bottom left, the box fills x 0 to 40 and y 0 to 30. The top border
    // keeps its height of one pixel, so y 29 is red and 28 already blue; stretched without a
    // border, red would take a quarter of the height, 7.5 rows.
    Image shot = Shot();
    EXPECT_EQ(CoveredArea(shot, kBlack), (Rect{0, 0, 40, 30}));
    EXPECT_EQ(PixelAt(shot, {20, 29}), kRed);
    EXPECT_EQ(PixelAt(shot, {20, 28}), kBlue);

    // Mirrored about the pivot on its left edge, the box moves to x -12 to 0. Tiling repeats the
    // 4-pixel sprite three times in 12 rows, so the red row comes back at y 3, 7 and 11.
    box.Fill = SpriteFill::Tiled;
    box.SetSize({12, 12});
    box.FlipX = true;
    shot = Shot();
    EXPECT_EQ(CoveredArea(shot, kBlack), (Rect{-12, 0, 12, 12}));
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(PixelAt(shot, {-6, y}), y % 4 == 3 ? kRed : kBlue) << y;

    // Loaded as a texture by its own path, the packed sprite is a picture of 4x4 cut out of the
    // page, not the page itself.
    EXPECT_EQ(Resources::Load<Texture>("Set/Box")->Pixels(), page.Cropped({4, 0}, {4, 4}));
}

// Blending wants colour already multiplied by alpha, while whoever reads the pixels expects them
// as the file has them. Both uses are checked after a decoding ahead, so that neither form is
// mistaken for the other.
TEST_F(Drawing, APictureDecodedAheadDrawsPremultipliedAndReadsBackStraight) {
    AddTestAsset("art/Glass.png", Image(4, 4, Color32(255, 0, 0, 128)).EncodePng());
    AddTestAsset("art/Glass.yaml", "{size: [4, 4], pivot: [0, 4], border: [0, 0, 0, 0], exact: true}");
    const auto glass = Resources::Load<Texture>("Glass");
    glass->Preload();
    EXPECT_EQ(glass->Pixels().At(1, 1), Color32(255, 0, 0, 128));

    // Drawing decodes it ahead again, on another thread, before it is bound.
    Resources::UnloadAll();
    LoadTestScene("[{name: Pane, components: {SpriteRenderer: {sprite: Glass, size: [40, 30]}}}]");
    // Over black, red at alpha 128 leaves 255 * 128 / 255 = 128, or 80. Multiplied twice it would
    // come out near 40, and not at all at FF.
    EXPECT_THAT(PixelAt(Shot(), {20, 15}), IsColor("#800000"));
    EXPECT_EQ(ComponentAt<SpriteRenderer>("Pane").GetSprite()->texture->Pixels().At(1, 1),
              Color32(255, 0, 0, 128));
}

// Watches the screen stay black through decoding and through a partial upload, then open with
// everything in place. Each Shot steps a frame, so the number of calls between the checks matters.
TEST_F(Drawing, AScreenThatWaitsForItsPicturesOpensOnceTheyReachTheGpuAPartEachFrame) {
    // Larger than what a frame brings to the GPU, so that it takes two.
    constexpr IVec2 kSize{1200, 900};
    // Two colours, so that a picture whose second part did not arrive, or went to the wrong rows,
    // would be noticed: the lower half is red and the upper half blue.
    Image picture(kSize.x, kSize.y, kRed);
    for (int y = kSize.y / 2; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x)
            picture.At(x, y) = kBlue;
    AddTestAsset("art/Tall.png", picture.EncodePng());
    AddTestAsset("art/Tall.yaml",
                 "{size: [1200, 900], pivot: [600, 450], border: [0, 0, 0, 0], exact: true}");
    // A part that the screen shows only as it opens is made ready with the rest.
    AddTestAsset("art/Badge.png", Image(4, 4, kGreen).EncodePng());
    AddTestAsset("art/Badge.yaml", "{size: [4, 4], pivot: [2, 2], border: [0, 0, 0, 0], exact: true}");
    AddTestAsset("scenes/Waiting.yaml", R"(
- {name: Pane, components: {SpriteRenderer: {sprite: Tall, size: [40, 30]}}}
- {name: Badge, active: false, position: [60, 0], components: {SpriteRenderer: {sprite: Badge, size: 10}}}
)");

    Scenes::Load("Waiting", LoadMode::Additive, Reveal::WhenPicturesReady);
    // The pane covers y -15 to 15, so -7 lies in the red half and 7 in the blue one. Black here
    // means that the scene is loaded but held back.
    EXPECT_EQ(PixelAt(Shot(), {0, -7}), kBlack);
    // A scene loaded by name runs the game's load hooks, which find no platform here.
    m_Log.errors.clear();
    const auto texture = Resources::Load<Texture>("Tall"), badge = Resources::Load<Texture>("Badge");
    // Waits without stepping frames: the pictures become ready, that is decoded, while nothing
    // goes to the GPU yet. That lets the frames of the upload be counted from here on.
    for (int tries = 0; !(texture->IsReady() && badge->IsReady()) && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    // The first frame after decoding brings up a part of the picture, which does not count as
    // resident, so the screen remains closed.
    EXPECT_EQ(PixelAt(Shot(), {0, -7}), kBlack);
    EXPECT_FALSE(texture->IsResident());
    // One shot serves the checks below, as another would step a further frame and could hide an
    // upload that came one frame late.
    const Image shot = Shot();
    EXPECT_TRUE(texture->IsResident());
    EXPECT_FALSE(Scenes::Find("Waiting")->WaitsForPictures());
    EXPECT_EQ(PixelAt(shot, {0, -7}), kRed);
    EXPECT_EQ(PixelAt(shot, {0, 7}), kBlue);
    // The badge is inactive and has not been drawn, so its upload can have come from the waiting
    // alone.
    EXPECT_TRUE(badge->IsResident());
}

// At four bytes a pixel, 4096 * 4096 is 64 MiB. The test checks that the screen neither opens on a
// half uploaded picture nor gives up waiting after a few frames.
TEST_F(Drawing, AScreenWaitsForAllItsPicturesHoweverManyFramesTheyTake) {
    // Larger than what a dozen frames bring to the GPU.
    constexpr IVec2 kSize{4096, 4096};
    AddTestAsset("art/Huge.png", Image(kSize.x, kSize.y, kRed).EncodePng());
    AddTestAsset("art/Huge.yaml",
                 "{size: [4096, 4096], pivot: [2048, 2048], border: [0, 0, 0, 0], exact: true}");
    AddTestAsset("scenes/Waiting.yaml",
                 "[{name: Pane, components: {SpriteRenderer: {sprite: Huge, size: 40}}}]");
    // Decoded before the screen comes, so that only the upload is left to its frames: the screen's wait is
    // bounded in time too, which a decoding that a busy machine draws out would use up.
    const auto texture = Resources::Load<Texture>("Huge");
    texture->Preload();
    // Up to 30,000 tries of 2 ms, a minute, as decoding a picture this large may be slow. The
    // assertion after it keeps a failed decoding from being taken for a fault of the upload.
    for (int tries = 0; !texture->IsReady() && tries < 30'000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(texture->IsReady());
    Scenes::Load("Waiting", LoadMode::Additive, Reveal::WhenPicturesReady);
    StepFrames();
    m_Log.errors.clear();

    int frames = 0;
    // Checks before each step that the scene waits exactly as long as the picture is incomplete.
    // The limit of 100 frames ends the loop if the scene does not open.
    for (; Scenes::Find("Waiting")->WaitsForPictures() && frames < 100; ++frames) {
        EXPECT_FALSE(texture->IsResident());
        StepFrames();
    }
    // Fewer frames would mean more than 64 / 15, about 4.3 MiB, in one frame, which is what
    // spreading the upload is there to prevent.
    EXPECT_GE(frames, 15);
    EXPECT_TRUE(texture->IsResident());
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
}

// Two pictures in one waiting scene: the one in view must come up, and the far one must neither
// come up nor hold the scene back until the camera approaches.
TEST_F(Drawing, PartsFarBesideTheViewGetTheirPicturesOnlyAsTheViewNearsThem) {
    AddRedSquares({"Here", "There"});
    // The view is 200 wide: There lies eight views round a room that the view scrolls through.
    AddTestAsset("scenes/Room.yaml", R"(
- {name: Here, components: {SpriteRenderer: {sprite: Here, size: 20}}}
- {name: There, position: [1600, 0], components: {SpriteRenderer: {sprite: There, size: 20}}}
)");
    Scenes::Load("Room", LoadMode::Additive, Reveal::WhenPicturesReady);
    StepFrames();
    m_Log.errors.clear();
    const auto here = Resources::Load<Texture>("Here"), there = Resources::Load<Texture>("There");
    ASSERT_TRUE(ComesUp(*here));
    // Further frames give the far picture a chance to come up by mistake, so that its absence is
    // not just a matter of being checked too early.
    StepFrames(10);
    EXPECT_FALSE(there->IsResident());

    // A fifth of a view from coming in, it is brought up before it shows.
    Eye().GetTransform().SetPosition({1600 - 100 - 10 - 40, 0, -100});
    ASSERT_FALSE(Eye().Sees(ComponentAt<Renderer>("There").WorldBounds()));
    EXPECT_TRUE(ComesUp(*there));
    Eye().GetTransform().SetPosition({1600, 0, -100});
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
}

// Each of the four pictures has another reason to stay or go: in view, far away, named both near
// and far, and named by a hidden part. Far away alone must lead to release, and after some idle
// time rather than at once.
TEST_F(Drawing, APictureThatOnlyPartsFarBesideTheViewNameIsLetGoOnceIdleAndComesBackAsTheViewNears) {
    AddRedSquares({"Here", "There", "Shared", "Hidden"});
    // The view is 200 wide: There lies eight views round the room, one far part shares a picture with one
    // in view, and a hidden one may show at any time.
    AddTestAsset("scenes/Room.yaml", R"(
- {name: Here, components: {SpriteRenderer: {sprite: Here, size: 20}}}
- {name: Beside, position: [30, 0], components: {SpriteRenderer: {sprite: Shared, size: 20}}}
- {name: There, position: [1600, 0], components: {SpriteRenderer: {sprite: There, size: 20}}}
- {name: Also, position: [1630, 0], components: {SpriteRenderer: {sprite: Shared, size: 20}}}
- {name: Hidden, active: false, position: [1660, 0], components: {SpriteRenderer: {sprite: Hidden, size: 20}}}
)");
    Scenes::Load("Room", LoadMode::Additive, Reveal::WhenPicturesReady);
    StepFrames();
    m_Log.errors.clear();
    const auto here = Resources::Load<Texture>("Here"), there = Resources::Load<Texture>("There"),
               shared = Resources::Load<Texture>("Shared"), hidden = Resources::Load<Texture>("Hidden");
    ASSERT_TRUE(ComesUp(*here));
    // Lets time pass before the camera moves, so that what follows is not the work of the scene's
    // opening.
    StepSeconds(1);
    // As a screen scrolls to a far section of its room and back again.
    Eye().GetTransform().SetPosition({1600, 0, -100});
    // The camera jumps here without nearing first, so the picture must be brought up for the very
    // frame that draws it.
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
    Eye().GetTransform().SetPosition({0, 0, -100});
    // Ten frames after the camera left, the picture is still there: a short look away and back
    // costs no second upload.
    StepFrames(10);
    EXPECT_TRUE(there->IsResident());

    // Now the idle time is over. Shared stays because Beside, at x 30, is in view, although Also
    // is far off; Hidden stays although its place is far off too.
    StepSeconds(4);
    EXPECT_FALSE(there->IsResident());
    EXPECT_TRUE(here->IsResident());
    EXPECT_TRUE(shared->IsResident());
    EXPECT_TRUE(hidden->IsResident());

    // The same approach as before the first release, a fifth of a view away, so a picture let go
    // of must come back as early as one not yet loaded.
    Eye().GetTransform().SetPosition({1600 - 100 - 10 - 40, 0, -100});
    ASSERT_FALSE(Eye().Sees(ComponentAt<Renderer>("There").WorldBounds()));
    EXPECT_TRUE(ComesUp(*there));
    Eye().GetTransform().SetPosition({1600, 0, -100});
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
}

// Uses two pictures whose decoders merely sleep, so that the times are known: one ends well inside
// the limit of 300 ms and the other well past it.
TEST_F(Drawing, StagedPicturesCanBeWaitedForUpToATimeAndNoLonger) {
    using namespace std::chrono_literals;
    const auto slowly = [](std::chrono::milliseconds time) {
        // The decoder runs later on another thread, after this lambda has returned, so it holds
        // the time by value.
        return Texture::Deferred(
            [time]() -> std::optional<Image> {
                std::this_thread::sleep_for(time);
                return Image(8, 8, kRed);
            },
            {8, 8}, 1);
    };
    const auto soon = slowly(30ms), late = slowly(800ms);
    soon->Stage();
    late->Stage();
    // The budget of 1 MiB would be plenty for 8x8 pixels. The picture stays out because it is not
    // decoded yet, and this call uploads what is there without waiting.
    Texture::UploadStaged(1 << 20);
    EXPECT_FALSE(soon->IsResident());

    const auto start = std::chrono::steady_clock::now();
    Texture::UploadStagedWithin(300ms);
    EXPECT_TRUE(soon->IsResident());
    EXPECT_FALSE(late->IsResident());
    // Half the tolerance is slack for a busy machine, but 600 ms still lies below the 800 ms of
    // the late picture, so a wait for that one would be caught.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 600ms);
    // The late picture keeps its place among the staged ones after the time ran out, so a later
    // frame can still bring it up.
    EXPECT_EQ(Texture::StagedCount(), 1u);
}

// The test itself holds both textures throughout, so it is the GPU copy that comes and goes while
// the Texture objects stay alive.
TEST_F(Drawing, APictureThatNoLoadedSceneNamesLosesItsGpuCopyOnceTheScreensSettleAndComesBackTheSame) {
    for (const std::string_view name : {"Left", "Kept"}) {
        AddTestAsset(fmt::format("art/{}.png", name), Image(8, 8, kRed).EncodePng());
        AddTestAsset(fmt::format("art/{}.yaml", name),
                     "{size: [8, 8], pivot: [4, 4], border: [0, 0, 0, 0], exact: true}");
    }
    AddTestAsset("scenes/Shown.yaml",
                 "[{name: Pane, components: {SpriteRenderer: {sprite: Left, size: 20}}}]");
    // A part that is hidden for now still names its picture.
    LoadTestScene("[{name: Badge, active: false, components: {SpriteRenderer: {sprite: Kept, size: 20}}}]");
    Scenes::Load("Shown", LoadMode::Additive);
    m_Log.errors.clear();
    const auto left = Resources::Load<Texture>("Left"), kept = Resources::Load<Texture>("Kept");
    // The badge is shown for one drawing so that its picture reaches the GPU, then hidden again.
    // Its scene stays loaded, which is what has to keep the copy.
    ObjectAt("Badge").SetActive(true);
    Shot();
    ObjectAt("Badge").SetActive(false);
    ASSERT_TRUE(left->IsResident() && kept->IsResident());

    // What a kept template would do: hold the picture after its screen has gone.
    Scenes::Unload("Shown");
    // Shortly after the scene has gone the copy is still there, as the next screen may name the
    // same picture; it goes once things have been quiet for a while.
    StepFrames(10);
    EXPECT_TRUE(left->IsResident());
    StepSeconds(2);
    EXPECT_FALSE(left->IsResident());
    EXPECT_TRUE(kept->IsResident());

    Scenes::Load("Shown", LoadMode::Additive);
    m_Log.errors.clear();
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
    // The same Texture object serves the scene again: its GPU copy was made anew rather than a
    // second texture loaded beside it.
    EXPECT_TRUE(left->IsResident());
}

// Three fates in one scene: Hand is named by the departing object alone, Shared by another object
// too, and Backdrop belongs to an object destroyed without letting go of its pictures.
TEST_F(Drawing, PicturesLetGoOfWithTheirObjectLoseTheirGpuCopiesAtOnceUnlessSomethingElseNamesThem) {
    for (const std::string_view name : {"Hand", "Shared", "Backdrop"}) {
        AddTestAsset(fmt::format("art/{}.png", name), Image(8, 8, kRed).EncodePng());
        AddTestAsset(fmt::format("art/{}.yaml", name),
                     "{size: [8, 8], pivot: [4, 4], border: [0, 0, 0, 0], exact: true}");
    }
    LoadTestScene(R"(
- {name: Design, children: [
    {name: Hand, position: [-40, 0], components: {SpriteRenderer: {sprite: Hand, size: 20}}},
    {name: Badge, position: [0, 0], components: {SpriteRenderer: {sprite: Shared, size: 20}}}]}
- {name: Tray, position: [40, 0], components: {SpriteRenderer: {sprite: Shared, size: 20}}}
- {name: Room, position: [0, 30], components: {SpriteRenderer: {sprite: Backdrop, size: 20}}})");
    m_Log.errors.clear();
    // Held by the cache, as by a kept template, after their objects have gone.
    const auto hand = Resources::Load<Texture>("Hand"), shared = Resources::Load<Texture>("Shared"),
               backdrop = Resources::Load<Texture>("Backdrop");
    Shot();
    ASSERT_TRUE(hand->IsResident() && shared->IsResident() && backdrop->IsResident());

    // Has to come before Destroy, while the object and its children can still be asked which
    // pictures they name. The call covers the children, since Design itself has no renderer.
    Rendering::LetGoOfPictures(ObjectAt("Design"));
    Destroy(&ObjectAt("Design"));
    Destroy(&ObjectAt("Room"));
    // Two frames are far fewer than the settling takes, so a copy missing now was released by the
    // call above and not by the idle release.
    StepFrames(2);
    EXPECT_FALSE(hand->IsResident());
    EXPECT_TRUE(shared->IsResident()) << "the tray still shows it";
    EXPECT_TRUE(backdrop->IsResident()) << "not let go of: it waits for the screens to settle";
    const Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, {40, 0}), IsColor("#FF0000"));
    EXPECT_THAT(PixelAt(shot, {-40, 0}), IsColor("#000000"));

    // Shown again, it comes back the same.
    LoadTestScene("[{name: Hand, components: {SpriteRenderer: {sprite: Hand, size: 20}}}]");
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
    EXPECT_TRUE(hand->IsResident());
}

// The reduced copies are taken when they fit and refused when they do not, and the colour on the
// screen tells the two apart.
TEST_F(Drawing, APictureDrawnSmallUsesTheReducedCopiesThatCameWithIt) {
    // Each level its own colour, unlike any that the GPU would make from the first.
    AddTileWithReducedCopies();
    LoadTestScene(R"(
- {name: Full, position: [-50, 0], components: {SpriteRenderer: {sprite: Tile}}}
- {name: Quarter, position: [60, 0], components: {SpriteRenderer: {sprite: Tile, size: [16, 16]}}})");
    const Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, {-50, 0}), IsColor("#FF0000"));
    // 64 texels on 16 pixels are four to a pixel, and log2 of 4 is 2, the blue level. Full is
    // drawn at 64 and stays on level 0.
    EXPECT_THAT(PixelAt(shot, {60, 0}), IsColor("#0000FF"));

    // A quarter of 64 is 16, so a copy 15 wide does not fit. The cache must be emptied for the new
    // file to be read, and the levels that the GPU then makes from the red picture are red as
    // well.
    AddTestAsset("art/Tile.mip2.png", Image(15, 16, kBlue).EncodePng());
    Resources::UnloadAll();
    LoadTestScene("[{name: Quarter, components: {SpriteRenderer: {sprite: Tile, size: [16, 16]}}}]");
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000")) << "made by the GPU instead";
    // Takes the expected error out of the log as it checks it, and by naming one element also
    // checks that the mismatch was reported once.
    EXPECT_THAT(std::exchange(m_Log.errors, {}), testing::ElementsAre(testing::HasSubstr("do not match")));
}

// A path ending in .mip1 loads the picture from its first reduced copy on. The texture has the
// smaller pixel size but keeps the world size of the whole, so that layout does not change with
// it.
TEST_F(Drawing, AReducedCopyStandsInForItsPictureWhereThatIsDrawnSmallAndShowsTheSamePixels) {
    AddTileWithReducedCopies();
    const auto reduced = Resources::Load<Texture>("Tile.mip1");
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->Size(), IVec2(32, 32));
    EXPECT_EQ(reduced->WorldSize(), Vec2(64, 64));
    // Level 0 is no reduced copy and yields null, while a level past the two that exist is an
    // error and throws.
    EXPECT_FALSE(Resources::Load<Texture>("Tile.mip0"));
    EXPECT_THROW(Resources::Load<Texture>("Tile.mip3"), std::exception);

    // At 24, between the two reduced copies, and shrunk so little for the reduced one alone that, were it
    // taken for a picture of its own size, it would be drawn from its own first level only.
    const auto draw = [](std::string_view picture, int size) {
        LoadTestScene(fmt::format("[{{name: Quad, scale: {}, components: {{MeshRenderer: {{material: "
                                  "{{shader: Velto Studios/Unlit Transparent, _MainTex: {}}}}}}}}}]",
                                  size, picture));
        return PixelAt(Shot(), {0, 0});
    };
    // For the whole picture, 64 / 24 is 2.67 texels to a pixel, log2 about 1.4, a mix of green and
    // blue. The copy alone has 32 / 24, or 1.33, about 0.4 on its own scale, which is the same
    // place one level further down. At 30 and 12 the check lies near green and past the last
    // level.
    for (const int size : {30, 24, 12})
        EXPECT_EQ(draw("Tile.mip1", size), draw("Tile", size)) << size;
    // Pure green would mean that the copy was drawn from its first level alone. Without this
    // check, two equal but wrong results could pass above.
    EXPECT_THAT(draw("Tile.mip1", 24), testing::Not(IsColor("#00FF00", 20)));
    EXPECT_THAT(draw("Tile.mip1", 12), IsColor("#0000FF"));

    // As a sprite, of the picture's size.
    const auto sprite = [](std::string_view picture) {
        LoadTestScene(fmt::format(
            "[{{name: Badge, components: {{SpriteRenderer: {{sprite: {}, size: 24}}}}}}]", picture));
        return PixelAt(Shot(), {0, 0});
    };
    ASSERT_TRUE(Resources::Load<Sprite>("Tile.mip1"));
    // The sprite's size comes from the description, not from the pixels read, so a sprite without
    // a size of its own would be as large from either path.
    EXPECT_EQ(Resources::Load<Sprite>("Tile.mip1")->size, Resources::Load<Sprite>("Tile")->size);
    EXPECT_EQ(sprite("Tile.mip1"), sprite("Tile"));
}

// Compares the drawing before and after ReadReducedCopies has exchanged the material's texture.
// SkippedLevels tells how many levels were left out, and the equal pixels prove that none of them
// was needed.
TEST_F(Drawing, ARendererDrawnSmallReadsTheDeepestReducedCopyThatShowsTheSamePixelsThere) {
    AddTileWithReducedCopies();
    struct Case {
        float size, angle = 0;
        Vec2 scale{1};
        int mostLevels = 2, levels;
    };
    // 64 texels over the size, times the scale, to a pixel. A copy N levels down shows the same pixels
    // from 2^N on, but the GPU may measure a turned picture by its largest step along one axis.
    const Case cases[] = {{.size = 64, .levels = 0},
                          {.size = 30, .levels = 0},
                          {.size = 28, .levels = 1},
                          {.size = 12, .levels = 2},
                          {.size = 4, .levels = 2},
                          {.size = 12, .mostLevels = 1, .levels = 1},
                          {.size = 12, .scale = {0.5f, 0.5f}, .levels = 1},
                          {.size = 12, .scale = {2, 0.25f}, .levels = 2},
                          {.size = 16, .angle = 45, .levels = 1}};
    for (const Case& each : cases) {
        // The index, from the address of the case within the array, gives each quad a name of its
        // own, so ComponentAt cannot find one from an earlier case. The loop must therefore run
        // over references, not copies.
        const std::string name = fmt::format("Quad{}", &each - cases);
        LoadTestScene(
            fmt::format("[{{name: {}, scale: {}, rotation: {}, components: {{MeshRenderer: {{material: "
                        "{{shader: Velto Studios/Unlit Transparent, _MainTex: {{texture: Tile, "
                        "scale: [{}, {}]}}}}}}}}}}]",
                        name, each.size, each.angle, each.scale.x, each.scale.y));
        const Color32 whole = PixelAt(Shot(), {0, 0});
        auto& quad = ComponentAt<MeshRenderer>(name);
        ReadReducedCopies(quad, Eye(), each.mostLevels);
        const Texture& read = *quad.SharedMaterial()->MainTexture();
        EXPECT_EQ(read.SkippedLevels, each.levels) << each.size;
        // The reduced texture still goes by the path of the whole, so whoever asks for the
        // picture's name gets the same answer.
        EXPECT_EQ(read.ResourcePath, "Tile");
        EXPECT_EQ(PixelAt(Shot(), {0, 0}), whole) << each.size;

        // Drawn larger again, it goes back to the whole picture.
        quad.GetTransform().SetLocalScale(Vec3(64));
        ReadReducedCopies(quad, Eye(), each.mostLevels);
        EXPECT_EQ(quad.SharedMaterial()->MainTexture(), Resources::Load<Texture>("Tile")) << each.size;
        // Keeps this quad out of the next case's drawing, where it would lie over the same pixel.
        quad.Object().SetActive(false);
    }
}

// Once a renderer reads a smaller copy, the decoded pixels of the whole picture would sit in
// memory unused. They may be dropped if they were merely preloaded, but a staged picture is still
// awaited by someone and must remain ready.
TEST_F(Drawing, APictureReadFromAReducedCopyInsteadLetsGoOfWhatWasDecodedAheadUnlessItIsStaged) {
    AddTileWithReducedCopies();
    for (const bool staged : {false, true}) {
        // The second round needs a texture that has not been through the first.
        Resources::UnloadAll();
        const auto tile = Resources::Load<Texture>("Tile");
        // As loading it for a renderer does, or a screen that waits for it as well.
        tile->Preload();
        if (staged)
            tile->Stage();
        for (int tries = 0; !tile->IsReady() && tries < 500; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(tile->IsReady());

        LoadTestScene("[{name: Quad, scale: 12, components: {MeshRenderer: {material: {shader: Velto "
                      "Studios/Unlit Transparent, _MainTex: {texture: Tile}}}}}]");
        auto& quad = ComponentAt<MeshRenderer>("Quad");
        // At 12 pixels there are 5.3 texels to a pixel, enough for both levels, so the material
        // moves to another texture and the whole one becomes free to drop its pixels.
        ReadReducedCopies(quad, Eye(), 2);
        EXPECT_NE(quad.SharedMaterial()->MainTexture(), tile);
        // Ready after the exchange exactly if it was staged.
        EXPECT_EQ(tile->IsReady(), staged);
        EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#0000FF"));
    }
}

// Whether a texture may be exchanged depends on how the chosen variant of the shader samples it. A
// plain texture() call picks its level by size on the screen; textureLod names a level, and
// skipping levels would change what it means.
TEST_F(Drawing, APictureThatAShaderReadsOtherThanPlainlyKeepsItsWholeSelf) {
    AddTileWithReducedCopies();
    AddTestAsset("art/Plain.png", Image(20, 20, kRed).EncodePng());
    AddTestAsset("art/Plain.yaml", "{size: [20, 20], pivot: [10, 10], border: [0, 0, 0, 0], exact: false}");
    // Its comments name _MainTex, and only one variant reads it at a chosen level.
    AddTestAsset("shaders/Reads.glsl", R"(
#pragma keywords EXACT
uniform sampler2D _MainTex;
uniform sampler2D _MeshTex;
uniform sampler2D _PlainTex;
vec4 Shade() {
#ifdef EXACT
    return textureLod(_MainTex, _MainTexUv, 0.0); // not texture(_MainTex, v_Uv)
#else
    return texture(_MainTex, _MainTexUv) * texture(_MeshTex, v_Uv) * texture(_PlainTex, _PlainTexUv);
#endif
})");
    // Loads the same material with the given keywords and returns how many levels the named
    // texture skips afterwards. The counter lives in the lambda, hence mutable, and gives each
    // quad a fresh name; the quad is switched off before the next one comes.
    auto read = [loaded = 0](std::string_view keywords, std::string_view property) mutable {
        const std::string name = fmt::format("Reader{}", loaded++);
        LoadTestScene(fmt::format("[{{name: {}, scale: 12, components: {{MeshRenderer: {{material: {{shader: "
                                  "Reads, keywords: [{}], _MainTex: Tile, _PlainTex: Plain, _MeshTex: "
                                  "{{texture: Tile, scale: [0.25, 0.25]}}}}}}}}}}]",
                                  name, keywords));
        auto& quad = ComponentAt<MeshRenderer>(name);
        ReadReducedCopies(quad, Eye(), 2);
        quad.Object().SetActive(false);
        return quad.SharedMaterial()->GetTexture(property)->SkippedLevels;
    };
    EXPECT_EQ(read("", "_MainTex"), 2);
    // With EXACT the sole live read is the textureLod one. The plain read named in the comment
    // beside it, and the one in the other branch, must not count.
    EXPECT_EQ(read("EXACT", "_MainTex"), 0);
    // At the mesh's coordinates, whatever scale the material gives.
    EXPECT_EQ(read("", "_MeshTex"), 2);
    // Without reduced copies on disk.
    EXPECT_EQ(read("", "_PlainTex"), 0);
    // Asked for a copy that does not exist, the picture answers with itself, so callers need not
    // handle a missing one.
    EXPECT_EQ(Resources::Load<Texture>("Plain")->ReducedCopy(2), Resources::Load<Texture>("Plain"));
}

// Tells by the memory used whether reduced levels were made: with none it is exactly the first
// level, and with any it is more. The shader's coordinates hold a nested call with a comma of its
// own, so finding the level argument takes more than looking for the first comma.
TEST_F(Drawing, APictureThatAShaderReadsAtItsFullSizeAloneGetsNoReducedCopiesHoweverSmallItIsDrawn) {
    AddTileWithReducedCopies();
    AddTestAsset("shaders/Exact.glsl", R"(
uniform sampler2D _MainTex;
vec4 Shade() { return textureLod(_MainTex, vec2(_MainTexUv.x, max(_MainTexUv.y, 0.0)), 0.0); })");
    const auto draw = [](std::string_view name, std::string_view shader) {
        // Both draws use the same picture, so without this the second would find the texture as
        // the first had left it.
        Resources::UnloadAll();
        LoadTestScene(fmt::format("[{{name: {}, scale: 12, components: {{MeshRenderer: {{material: "
                                  "{{shader: {}, _MainTex: Tile}}}}}}}}]",
                                  name, shader));
        const Color32 pixel = PixelAt(Shot(), {0, 0});
        ObjectAt(name).SetActive(false);
        return std::pair(pixel, Resources::Load<Texture>("Tile")->MemorySize());
    };
    // 64 * 64 pixels of four bytes, 16384 in all.
    constexpr std::size_t kFullSize = 64 * 64 * 4;
    // Level 0 is red even at 12 pixels, where a plain read would give the blue of the last copy.
    EXPECT_EQ(draw("Exact", "Exact"), std::pair(Color32(kRed), kFullSize));
    EXPECT_GT(draw("Plain", "Velto Studios/Unlit Transparent").second, kFullSize);
}

// The same rule as for single pictures, for a whole atlas: Set.mip2 holds the pages from their
// second copy on, while the sprites keep their names.
TEST_F(Drawing, AnAtlasReadFromItsLastReducedCopyDrawsItsSpritesSmallWithTheSamePixels) {
    // The last copy a checkerboard, which any level that the GPU made below it would blur.
    Image last(16, 16, kBlue);
    for (int y = 0; y < 16; ++y)
        for (int x = (y % 2); x < 16; x += 2)
            last.At(x, y) = kRed;
    AddTestAsset("art/Set/atlas-0.png", Image(64, 64, kRed).EncodePng());
    AddTestAsset("art/Set/atlas-0.mip1.png", Image(32, 32, kGreen).EncodePng());
    AddTestAsset("art/Set/atlas-0.mip2.png", last.EncodePng());
    // The sprite covers the whole page, and mipmaps gives one count for each page, here the single
    // one.
    AddTestAsset("art/Set/atlas.yaml", R"(
pages: [[64, 64]]
mipmaps: [2]
sprites: {Tile: {page: 0, frame: [0, 0, 64, 64], size: [64, 64], pivot: [32, 32], border: [0, 0, 0, 0]}})");
    const auto reduced = Resources::Load<Atlas>("Set.mip2");
    ASSERT_TRUE(reduced);
    const auto tile = reduced->Find("Tile");
    EXPECT_EQ(tile->texture->Size(), IVec2(16, 16));
    // The coordinates are fractions of the page, so they stay the same although the page shrank
    // from 64 to 16 pixels.
    EXPECT_EQ(tile->uv, Resources::Load<Atlas>("Set")->Find("Tile")->uv);
    // A suffix that is not a number names no copy and gives null, not an exception.
    EXPECT_FALSE(Resources::Load<Atlas>("Set.mipx"));

    const auto draw = [](std::string_view atlas, int size) {
        LoadTestScene(fmt::format(
            "[{{name: Tile, components: {{SpriteRenderer: {{sprite: {}/Tile, size: [{}, {}]}}}}}}]", atlas,
            size, size));
        // Long enough for levels made on another thread to arrive, were there any.
        Image shot = Shot();
        for (int frames = 0; frames < 10; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            shot = Shot();
        }
        return PixelAt(shot, {1, 1});
    };
    // At 16 the checkerboard is drawn texel for pixel, while 9 and 4 have more texels than pixels
    // and would call for further levels. Both paths must stop at the last packed copy; a level
    // below it would average red and blue.
    for (const int size : {16, 9, 4})
        EXPECT_EQ(draw("Set.mip2", size), draw("Set", size)) << size;
}

// The proof lies in replacing a file at the right moment: once the picture counts as ready, its
// reduced copies must already be in memory.
TEST_F(Drawing, AScreenThatWaitsForItsPicturesHasTheirReducedCopiesDecodedBeforeItOpens) {
    AddTileWithReducedCopies();
    AddTestAsset("scenes/Waiting.yaml",
                 "[{name: Quarter, components: {SpriteRenderer: {sprite: Tile, size: [16, 16]}}}]");
    Scenes::Load("Waiting", LoadMode::Additive, Reveal::WhenPicturesReady);
    // Also steps the frame in which the waiting scene begins to have its picture decoded.
    EXPECT_EQ(PixelAt(Shot(), {0, 0}), kBlack);
    m_Log.errors.clear();
    const auto tile = Resources::Load<Texture>("Tile");
    for (int tries = 0; !tile->IsReady() && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    // Read from here on, the copies would no longer match.
    AddTestAsset("art/Tile.mip2.png", Image(15, 16, kGreen).EncodePng());
    Image shot = Shot();
    // The upload may take more than a frame, so shots are taken until the scene opens, 20 at most,
    // and the last one is the one checked.
    for (int frames = 0; Scenes::Find("Waiting")->WaitsForPictures() && frames < 20; ++frames)
        shot = Shot();
    // Blue comes from the copy read before the exchange. A copy read now would be refused for its
    // size, and the picture would be red.
    EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor("#0000FF"));
}

// Copies decoded ahead cost memory, so they are wanted just where the drawing is likely to need
// them. The test sets up four cases, exchanges the files afterwards and tells by the colours which
// copies had been read before.
TEST_F(Drawing, AWaitingScreenDecodesAheadTheReducedCopiesOnlyOfThePicturesThatItDrawsSmall) {
    struct Case {
        std::string name;
        int size;
        bool isDecodedAhead;
        bool isHidden = false;
    };
    // Pictures like the tile, just beside the view as the screen opens: at a quarter of their size, at
    // little more than half of it, as a part growing into place may be, and at their own; and one of a
    // hidden part, which may never show, and whose copies would then wait in memory for good.
    const Case cases[] = {
        {"Small", 16, true}, {"Nearly", 40, true}, {"Large", 64, false}, {"Hidden", 16, false, true}};
    std::string scene;
    for (const Case& each : cases) {
        AddTestAsset(fmt::format("art/{}.png", each.name), Image(64, 64, kRed).EncodePng());
        AddTestAsset(fmt::format("art/{}.mip1.png", each.name), Image(32, 32, kGreen).EncodePng());
        AddTestAsset(fmt::format("art/{}.mip2.png", each.name), Image(16, 16, kBlue).EncodePng());
        AddTestAsset(fmt::format("art/{}.yaml", each.name),
                     "{size: [64, 64], pivot: [32, 32], border: [0, 0, 0, 0], exact: false,"
                     " textures: [{pixels: [64, 64], format: rgba, mipmaps: 2}]}");
        // The parts stand at x 140, one above the other: even the largest, 64 wide, begins at 108,
        // past the view's edge at 100 but near enough to be made ready. Drawn within the view,
        // they could read their copies by themselves and spoil the test.
        scene +=
            fmt::format("- {{name: {0}, active: {3}, position: [140, {1}], components: {{SpriteRenderer: "
                        "{{sprite: {0}, size: [{2}, {2}]}}}}}}\n",
                        each.name, 30 * (&each - cases) - 30, each.size, !each.isHidden);
    }
    AddTestAsset("scenes/Waiting.yaml", scene);
    Scenes::Load("Waiting", LoadMode::Additive, Reveal::WhenPicturesReady);
    StepFrames();
    m_Log.errors.clear();
    // The scene must be open and the four pictures resident, the hidden one's too: its picture is
    // brought up like the others, and just its reduced copies are left out.
    const auto isShown = [&] {
        return !Scenes::Find("Waiting")->WaitsForPictures() &&
               std::ranges::all_of(
                   cases, [](const Case& each) { return Resources::Load<Texture>(each.name)->IsResident(); });
    };
    // The pictures are decoded on other threads, which a busy machine may keep waiting for seconds.
    for (int frames = 0; !isShown() && frames < 2500; ++frames) {
        StepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(isShown());
    // Let the copies decoded ahead arrive, however busy the machine.
    for (int tries = 0; !Texture::IsDecodingIdle() && tries < 2500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(Texture::IsDecodingIdle());

    // Read from here on, the copies no longer match, and the picture is drawn from its whole size.
    for (const Case& each : cases) {
        AddTestAsset(fmt::format("art/{}.mip2.png", each.name), Image(15, 16, kGreen).EncodePng());
        ObjectAt(each.name).SetActive(true);
        auto& sprite = ComponentAt<SpriteRenderer>(each.name);
        // Brings the parts into view at x -60, -20, 20 and 60. At 16 wide they leave 24 between
        // them, so no part covers another's middle, and at that size each wants its second copy.
        sprite.GetTransform().SetLocalPosition({40 * (&each - cases) - 60, 0, 0});
        sprite.SetSize({16, 16});
    }
    const Image shot = Shot();
    for (const Case& each : cases)
        EXPECT_THAT(PixelAt(shot, {40 * (&each - cases) - 60, 0}),
                    IsColor(each.isDecodedAhead ? "#0000FF" : "#FF0000"))
            << each.name;
    // An error for each picture whose copies are read now and no longer fit. None for the other
    // two confirms that they did not go back to their files.
    EXPECT_THAT(std::exchange(m_Log.errors, {}),
                testing::UnorderedElementsAre(testing::HasSubstr("Large"), testing::HasSubstr("Hidden")));
}

// The format of a packed picture comes from its description and not from what its PNG holds, and a
// picture stored at half its size is still drawn at the full one.
TEST_F(Drawing, APackedPictureKeepsTheFormatAndPixelsThatItsDescriptionGives) {
    // Soft art at half its size, in colours that 5, 6 and 5 bits hold exactly.
    AddTestAsset("art/Sky.png", Image(20, 10, Color32(255, 130, 132)).EncodePng());
    AddTestAsset("art/Sky.yaml", "{size: [40, 20], pivot: [20, 10], border: [0, 0, 0, 0], exact: false,"
                                 " textures: [{pixels: [20, 10], format: rgb565, mipmaps: 0}]}");
    AddTestAsset("art/Mask.png", Image(4, 4, Color32(255, 255, 255, 102)).EncodePng());
    AddTestAsset("art/Mask.yaml", "{size: [4, 4], pivot: [2, 2], border: [0, 0, 0, 0], exact: true,"
                                  " textures: [{pixels: [4, 4], format: alpha, mipmaps: 0}]}");
    const auto sky = Resources::Load<Texture>("Sky");
    EXPECT_EQ(sky->Format, TextureFormat::Rgb565);
    EXPECT_EQ(sky->Size(), IVec2(20, 10));
    EXPECT_EQ(sky->WorldSize(), Vec2(40, 20));
    EXPECT_EQ(Resources::Load<Texture>("Mask")->Format, TextureFormat::Alpha8);

    LoadTestScene(R"(
- {name: Sky, components: {SpriteRenderer: {sprite: Sky}}}
- {name: Mask, position: [50, 0], components: {SpriteRenderer: {sprite: Mask, size: [20, 20]}}})");
    const Image shot = Shot();
    // The sky, 40 by 20 from its description, spans x -20 to 20, and the mask, 20 wide around 50,
    // reaches to 60: 80 in all. Drawn at its pixel size, the sky would span -10 to 10.
    EXPECT_EQ(CoveredArea(shot, kBlack), (Rect{-20, -10, 80, 20}));
    EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor("#FF8284"));
    // The alpha of 102 over black gives white at 102 of 255, or 66.
    EXPECT_THAT(PixelAt(shot, {50, 0}), IsColor("#666666"));
}

// Drawing works with colour multiplied by alpha, and files hold it straight. The capture has to
// undo the one, and loading it has to do it again, without losing a step on the way.
TEST_F(Drawing, ACaptureKeepsItsAlphaAndComesBackFromAFileUnchanged) {
    LoadTestScene(R"(
- {name: Top, position: [0, 25], components: {SpriteRenderer: {size: 40, color: "#FF800080"}}}
- {name: Top2, position: [10, 25], components: {SpriteRenderer: {size: [20, 40], color: "#FF800080"}}}
)");
    const auto texture = RenderTexture::Create(100, 100);
    // Takes the camera out of the ordinary frames, so that the explicit Render below is the one
    // drawing that fills the texture.
    Eye().SetEnabled(false);
    Eye().TargetTexture = texture;
    Eye().Render();

    const Image captured = texture->ReadPixels();
    EXPECT_THAT(PixelAt(captured, {-10, 25}), IsColor("#FF800080"));
    // Where the two overlap, alpha is 128 + 128 * 127 / 255 = 191.75, rounded to 192, or C0. The
    // colour stays the same, as both layers have it.
    EXPECT_THAT(PixelAt(captured, {10, 25}), IsColor("#FF8000C0"));
    // Nothing is drawn in the lower half, so the background of a capture is transparent and not
    // black.
    EXPECT_THAT(PixelAt(captured, {0, -25}), IsColor("#00000000"));

    const TempFolder folder;
    ASSERT_TRUE(captured.SavePng(folder / "shot.png"));
    RenderTexture restored(100, 100);
    Graphics::Blit(*Texture::LoadFile(folder / "shot.png"), restored);
    EXPECT_EQ(restored.ReadPixels(), captured);
}

// Setting up a texture's storage may bind it as the target. If that happens in the middle of a
// copy, the former target must be bound again, or the copy would land in the blank picture.
TEST_F(Drawing, ABlankPictureFirstReadMidwayThroughADrawingIsTransparentAndLeavesTheDrawingWhereItWas) {
    RenderTexture canvas(4, 2);
    Graphics::Clear(canvas, Color(1, 0, 0, 1));
    // Made ready only as the copy binds it, with the canvas as the target already.
    const RenderTexture blank(4, 2);
    // The copy replaces what the canvas held instead of blending over it: transparent pixels
    // blended over red would leave it red.
    Graphics::Blit(blank, canvas);
    EXPECT_THAT(canvas.ReadPixels().Pixels(), testing::Each(IsColor("#00000000")));
    EXPECT_THAT(blank.ReadPixels().Pixels(), testing::Each(IsColor("#00000000")));
}

// With the screen switched off, cameras that have a texture as their target must go on working, as
// other parts may use what they draw.
TEST_F(Drawing, SkippingTheScreenStillDrawsIntoTextures) {
    LoadTestScene(R"(
- {name: Spy, position: [0, 0, -100], components: {Camera: {size: 50}}}
- {name: Dot, components: {SpriteRenderer: {size: 10}}}
)");
    const auto texture = ComponentAt<Camera>("Spy").TargetTexture = RenderTexture::Create(100, 100);
    Rendering::SetDrawsScreen(false);
    StepFrames();
    // The one call is the dot in Spy's texture. Eye sees the dot as well and would have made a
    // second one on the screen.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_THAT(PixelAt(texture->ReadPixels(), {0, 0}), IsColor("#FFFFFF"));
    // An explicit capture draws the screen although the frames skip it.
    EXPECT_THAT(PixelAt(Screen::Capture(), {0, 0}), IsColor("#FFFFFF"));
}

// Measures the memory of the whole process before, during and after holding eight pictures. The
// bounds are wide, as the driver and the allocator keep some memory of their own.
TEST_F(Drawing, PicturesFreedWhileNoScreenIsDrawnGiveTheirMemoryBack) {
    // As the game's decoding of pictures sets it: large buffers in pages of their own.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    Rendering::SetDrawsScreen(false);
    const auto residentMiB = [] {
        std::ifstream statm("/proc/self/statm");
        double pages = 0, resident = 0;
        // The second number in statm is the resident size in pages. The first, the total size, is
        // read just to get past it.
        statm >> pages >> resident;
        return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    const auto target = RenderTexture::Create(8, 8);
    // The first drawing's own memory (the driver's compiled code) comes before the measure.
    Graphics::Blit(*Texture::Create(Image(4, 4, kRed)), *target);
    StepFrames();
    Graphics::Finish();
    const double before = residentMiB();
    {
        // As a screen that leaves: its pictures drawn, then freed in a frame that draws nothing.
        std::vector<std::shared_ptr<Texture>> pictures;
        for (int count = 0; count < 8; ++count) {
            pictures.push_back(Texture::Create(Image(1024, 1024, kRed)));
            Graphics::Blit(*pictures.back(), *target);
        }
        StepFrames();
        Graphics::Finish();
        // At least their copies on the GPU, 4 MiB each; their decoded pixels may be gone already.
        ASSERT_GT(residentMiB(), before + 28);
    }
    // Software GL gives a picture back once the drawing that read it is done, which its threads may finish
    // after the frame's end, and later still on a busy machine.
    for (int frames = 0; frames < 100 && residentMiB() >= before + 12; ++frames) {
        StepFrames();
        Graphics::Finish();
        std::this_thread::sleep_for(std::chrono::milliseconds(frames < 3 ? 0 : 20));
    }
    // Less than 12 MiB above the start is less than three pictures of the eight.
    EXPECT_LT(residentMiB(), before + 12);
}

// One shader goes through the loader's own syntax: an include from its folder, a default followed
// by a comment, a keyword and a blend factor taken from a property. Three draws each change one
// thing, and each leaves its mark on its own pixel.
TEST_F(Drawing, AShaderTakesDefaultsKeywordsIncludesAndBlendFactors) {
    AddTestAsset("shaders/Half.inc", "vec4 Half(vec4 color) { return vec4(color.rgb / 2.0, color.a); }");
    AddTestAsset("shaders/Brush.glsl", R"(
#include "Half.inc"
#pragma keywords DIM
uniform float _SrcBlend = 1.0;
uniform vec4 _Ink = vec4(1.0, 0.0, 0.0, 1.0); // Red.
#pragma blend _SrcBlend OneMinusSrcAlpha
vec4 Shade() {
#ifdef DIM
    return Half(_Ink);
#endif
    return _Ink;
})");
    RenderTexture canvas(3, 1);
    const auto brush = Material::Create("Brush");
    // Paints the three pixels with the default red. The source factor is one and the alpha 1, so
    // the canvas beneath is replaced.
    Graphics::DrawQuad(canvas, *brush, MakeQuad({0, 0, 3, 1}));
    brush->SetKeyword("DIM", true);
    Graphics::DrawQuad(canvas, *brush, MakeQuad({1, 0, 1, 1}));
    // With a source factor of zero, and one minus an alpha of 1 for the canvas, nothing of either
    // remains, so the last pixel turns transparent.
    brush->SetInt("_SrcBlend", static_cast<int>(BlendFactor::Zero));
    Graphics::DrawQuad(canvas, *brush, MakeQuad({2, 0, 1, 1}));

    const Image painted = canvas.ReadPixels();
    EXPECT_THAT(painted.Pixels(),
                testing::ElementsAre(IsColor("#FF0000"), IsColor("#800000"), IsColor("#00000000")));
}

// Leaving out blending is an optimisation that must not be seen. Each case is drawn with the
// default shader, which may skip it, and with the same code as another shader, which may not, and
// the canvases must be equal.
TEST_F(Drawing, AnOpaquePictureUnderAnOpaqueColourIsDrawnUnblendedWithTheSamePixels) {
    // The default shader's code, under another name, so that it is always blended.
    const auto blended = std::make_shared<Shader>("Blended", R"(
        uniform sampler2D _MainTex;
        uniform vec4 _Color = vec4(1.0);
        vec4 Shade() { return texture(_MainTex, _MainTexUv) * v_Tint; })");
    Image picture(4, 2);
    for (int i = 0; i < 8; ++i)
        picture.At(i % 4, i / 4) =
            Color32(static_cast<std::uint8_t>(37 * i), static_cast<std::uint8_t>(255 - 30 * i), 90);
    struct Case {
        std::string_view name;
        TextureFormat format;
        Color32 vertexColor;
        Color color;
        bool unblended;
    };
    // Blending may be left out if the format has no alpha, the vertices are opaque and the
    // material's colour is too; each of the last three cases breaks one of these. It is the format
    // that counts: the pixels of the last case are opaque as well.
    for (const auto& [name, format, vertexColor, color, unblended] : {
             Case{"white", TextureFormat::Rgb565, {}, Color::White(), true},
             Case{"white, 24 bits", TextureFormat::Rgb24, {}, Color::White(), true},
             Case{"tinted", TextureFormat::Rgb565, {255, 128, 0}, {0.5f, 1, 0.25f, 1}, true},
             Case{"see-through vertices", TextureFormat::Rgb565, {255, 255, 255, 128}, Color::White(), false},
             Case{"faded", TextureFormat::Rgb24, {}, {1, 1, 1, 0.5f}, false},
             Case{"a picture with alpha", TextureFormat::Rgba32, {}, Color::White(), false},
         }) {
        SCOPED_TRACE(name);
        const auto texture = Texture::Create(picture);
        texture->Format = format;
        const auto draw = [&](std::shared_ptr<Shader> shader) {
            Material material(std::move(shader));
            material.SetMainTexture(texture);
            material.SetColor(color);
            RenderTexture canvas(6, 4);
            // A half transparent background, with a margin of one pixel around the quad, shows a
            // difference in the alpha written as well as in the colour.
            Graphics::Clear(canvas, {0.2f, 0.4f, 0.6f, 0.5f});
            Graphics::DrawQuad(canvas, material, MakeQuad({1, 1, 4, 2}, kWholeTexture, vertexColor));
            // Asks GL for the state that the draw left behind, so it must come before ReadPixels
            // or anything else that may change it.
            const bool blends = glIsEnabled(GL_BLEND);
            return std::pair(canvas.ReadPixels(), blends);
        };
        const auto [drawn, blends] = draw(Shader::Default());
        EXPECT_EQ(blends, !unblended);
        EXPECT_EQ(drawn, draw(blended).first);
    }
}

// A picture can be decoded ahead for one format and given another before its upload. The upload
// must follow the later one, for preloaded and staged pictures alike.
TEST_F(Drawing, APictureDecodedAheadGoesToTheGpuInTheFormatItHasThen) {
    AddTestAsset("shaders/Show.glsl",
                 "uniform sampler2D _MainTex;\nvec4 Shade() { return texture(_MainTex, _MainTexUv); }");
    const auto show = Material::Create("Show");
    // Colours that 5, 6 and 5 bits round, so that a picture kept in 16 bits reads otherwise.
    const Image picture(3, 2, Color32(255, 131, 133, 255));
    struct Case {
        TextureFormat decodedAs, uploadedAs;
        bool isStaged;
        std::string_view colour;
    };
    // The last two cases change the format in between. Going from 16 bits to 32 must give the
    // unrounded colour, and going from alpha alone to 16 bits must bring back a colour that the
    // first format does not hold.
    for (const auto& [decodedAs, uploadedAs, isStaged, colour] : {
             Case{TextureFormat::Rgb565, TextureFormat::Rgb565, false, "#FF8284"},
             Case{TextureFormat::Rgb565, TextureFormat::Rgb565, true, "#FF8284"},
             Case{TextureFormat::Rgb24, TextureFormat::Rgb24, true, "#FF8385"},
             Case{TextureFormat::Alpha8, TextureFormat::Alpha8, false, "#FFFFFF"},
             Case{TextureFormat::Rgb565, TextureFormat::Rgba32, false, "#FF8385"},
             Case{TextureFormat::Alpha8, TextureFormat::Rgb565, true, "#FF8284"},
         }) {
        SCOPED_TRACE(fmt::format("{} then {}{}", EnumName(decodedAs), EnumName(uploadedAs),
                                 isStaged ? ", staged" : ""));
        // The decoder refers to the picture rather than copying it. That holds because the picture
        // outlives the loop in which the textures are used.
        const auto texture = Texture::Deferred([&] { return std::optional(picture); }, picture.Size(), 1);
        texture->Format = decodedAs;
        if (isStaged)
            texture->Stage();
        else
            texture->Preload();
        for (int tries = 0; !texture->IsReady() && tries < 500; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        texture->Format = uploadedAs;
        if (isStaged) {
            // With no limit on the amount, the staged picture goes up in this one call. One that
            // was merely preloaded goes up as the draw binds it.
            Texture::UploadStaged(std::numeric_limits<std::size_t>::max());
            EXPECT_EQ(Texture::StagedCount(), 0);
        }
        show->SetMainTexture(texture);
        RenderTexture canvas(3, 2);
        Graphics::DrawQuad(canvas, *show, MakeQuad({0, 0, 3, 2}));
        EXPECT_THAT(canvas.ReadPixels().Pixels(), testing::Each(IsColor(colour)));
    }
}

// The format decides how the GPU reads the pixels, but the texture keeps the colours it was given,
// so the change can be undone.
TEST_F(Drawing, AnAlphaOnlyTextureReadsAsWhiteOfItsAlphaUntilItIsColouredAgain) {
    AddTestAsset("shaders/Show.glsl",
                 "uniform sampler2D _MainTex;\nvec4 Shade() { return texture(_MainTex, _MainTexUv); }");
    Image picture(2, 1);
    picture.At(0, 0) = kRed;
    picture.At(1, 0) = {0, 0, 255, 102};
    const auto texture = Texture::Create(picture);
    texture->Filter = TextureFilter::Nearest;
    const auto show = Material::Create("Show");
    show->SetMainTexture(texture);
    const auto drawn = [&] {
        RenderTexture canvas(2, 1);
        Graphics::DrawQuad(canvas, *show, MakeQuad({0, 0, 2, 1}));
        return canvas.ReadPixels();
    };

    texture->Format = TextureFormat::Alpha8;
    EXPECT_THAT(drawn().Pixels(), testing::ElementsAre(IsColor("#FFFFFF"), IsColor("#FFFFFF66")));
    // Changes one pixel while the texture is alpha alone. The new alpha, 204 or CC, must show at
    // once, and the black that came with it must be remembered for later.
    texture->SetPixels({1, 0}, Image(1, 1, Color32(0, 0, 0, 204)));
    EXPECT_THAT(drawn().Pixels(), testing::ElementsAre(IsColor("#FFFFFF"), IsColor("#FFFFFFCC")));
    texture->Format = TextureFormat::Rgba32;
    // Red is back, although it was not visible in the meantime, and the second pixel has the
    // colour that was set while it could not be seen.
    EXPECT_THAT(drawn().Pixels(), testing::ElementsAre(IsColor("#FF0000"), IsColor("#000000CC")));
}

// Drawing is what compiles a variant, so each shader is drawn on a single pixel. A failure
// surfaces as an error in the log, not as an exception.
TEST_F(Drawing, EveryShippedShaderCompiles) {
    RenderTexture canvas(1, 1);
    const std::vector<std::string> names = Resources::List("shaders", "", ".glsl");
    // With an empty list the loop would do nothing and the test would pass without having tried a
    // shader.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto material = Material::Create(name);
        Graphics::DrawQuad(canvas, *material, MakeQuad({0, 0, 1, 1}));
        for (const std::string& keyword : material->GetShader()->Keywords()) {
            // Keywords are added and not taken back: with A and B, the variants tried are none, A,
            // and A with B, but not B alone.
            material->SetKeyword(keyword, true);
            Graphics::DrawQuad(canvas, *material, MakeQuad({0, 0, 1, 1}));
        }
    }
}

// Follows the count of waiting variants from frame to frame, as the warm-up must finish without
// making one frame long.
TEST_F(Drawing, TheShaderWarmUpDrawsAFewVariantsEachFrameUntilEveryShippedOneIsDone) {
    LoadTestScene("[{name: Movie, components: {ShaderWarmUp: {m_VariantsPerFrame: 3}}}]");
    // The first frame is left alone.
    StepFrames();
    EXPECT_EQ(ShaderWarmUp::Waiting(), 0u);
    StepFrames();
    // The second frame has gathered the variants and drawn three already, so these are added back
    // to get the total.
    const std::size_t waiting = ShaderWarmUp::Waiting() + 3;
    // Each shader at least with its defaults, and with a texture of alpha alone.
    EXPECT_GE(waiting, 2 * Resources::List("shaders", "", ".glsl").size());
    // Rounding down is enough, as three are done already. Of 20 in all, 17 are left and need six
    // frames, and 20 / 3 is 6.
    StepFrames(static_cast<int>(waiting / 3));
    EXPECT_EQ(ShaderWarmUp::Waiting(), 0u);

    // Another screen that warms up has nothing left to draw.
    LoadTestScene("[{name: Next, components: {ShaderWarmUp: {}}}]");
    EXPECT_EQ(ShaderWarmUp::Waiting(), 0u);
}

// A program is let go of when nothing has drawn with it between two settlings in a row. Red is
// left alone after one draw, green is drawn in each frame, and the broken one does not compile at
// all.
TEST_F(Drawing, ACompiledShaderThatNothingDrewWithOverTwoScreenChangesIsLetGoAsTheSecondSettles) {
    AddTestAsset("shaders/Red.glsl", "vec4 Shade() { return vec4(1.0, 0.0, 0.0, 1.0); }");
    AddTestAsset("shaders/Green.glsl", "vec4 Shade() { return vec4(0.0, 1.0, 0.0, 1.0); }");
    AddTestAsset("scenes/Next.yaml", "[{name: Empty}]");
    AddTestAsset("scenes/Last.yaml", "[{name: Empty}]");
    const auto red = Material::Create("Red"), green = Material::Create("Green");
    const Material broken(std::make_shared<Shader>("Broken", "vec4 Shade() { return missing; }"));
    RenderTexture canvas(1, 1);
    const auto draw = [&](const Material& material) {
        Graphics::DrawQuad(canvas, material, MakeQuad({0, 0, 1, 1}));
    };
    // Loads a scene as a change of screens and steps 60 frames, enough for it to settle. Green is
    // drawn before each of them so that it counts as used.
    const auto changeScreensDrawingGreen = [&](std::string_view scene) {
        Scenes::Load(scene, LoadMode::Additive);
        for (int frame = 0; frame < 60; ++frame) {
            draw(*green);
            StepFrames();
        }
        m_Log.errors.clear();
    };
    // Lets the screen of the fixture settle first. Otherwise that would fall after the draws below
    // and count as the first of the two changes.
    StepFrames(60);
    draw(*red);
    draw(broken);
    ASSERT_EQ(std::exchange(m_Log.errors, {}).size(), 1u);

    // Drawn with since the screens settled before: a child may go back to that screen.
    changeScreensDrawingGreen("Next");
    EXPECT_EQ(red->GetShader()->ProgramCount(), 1u);
    changeScreensDrawingGreen("Last");
    EXPECT_EQ(red->GetShader()->ProgramCount(), 0u);
    EXPECT_EQ(green->GetShader()->ProgramCount(), 1u);
    // One that does not compile is kept, so that its error is not logged again.
    EXPECT_EQ(broken.GetShader()->ProgramCount(), 1u);

    // Drawn again, it compiles again and draws the same.
    draw(*red);
    EXPECT_THAT(canvas.ReadPixels().Pixels(), testing::Each(IsColor("#FF0000")));
    draw(broken);
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

// The text begins with two empty lines, so the fault is on its third. The report must count lines
// in the shader's own text, whatever else is compiled along with it, and the second draw must not
// repeat it.
TEST_F(Drawing, AShaderThatDoesNotCompileIsReportedOnceWithItsLine) {
    const Material broken(std::make_shared<Shader>("Broken", "\n\nvec4 Shade() { return missing; }"));
    RenderTexture canvas(1, 1);
    for (int i = 0; i < 2; ++i)
        Graphics::DrawQuad(canvas, broken, MakeQuad({0, 0, 1, 1}));
    EXPECT_THAT(std::exchange(m_Log.errors, {}),
                testing::ElementsAre(testing::ContainsRegex("Broken.*0:3\\(")));
}

// The clip is a plain rectangle given with the geometry, while masks are shapes drawn beforehand
// that nest by depth. Geometry that names a depth shows only where that many masks lie over one
// another.
TEST_F(Drawing, ClipsAndNestedMasksLimitWhatIsDrawn) {
    const Quad everything = MakeQuad({-100, -50, 200, 100});
    const auto custom = Spawn<CustomRenderer>();
    custom->draw = [&](DrawList& list) { list.Add({.clip = Rect{-20, 10, 30, 15}}, everything); };
    EXPECT_EQ(CoveredArea(Shot(), kBlack), (Rect{-20, 10, 30, 15}));

    const Quad outer = MakeQuad({0, 0, 40, 40}), inner = MakeQuad({20, -20, 40, 40});
    // The inner mask is pushed, popped and pushed again, so that red at depth 1 is drawn without
    // it and white at depth 2 with it. A mask has to be popped with the shape it was pushed with.
    // The quads are captured by reference and must outlive the shot.
    custom->draw = [&](DrawList& list) {
        list.Add({.mask = MaskUse::Push}, outer);
        // A shape that is wholly transparent adds nothing to the mask. If it did, red would also
        // cover x -40 to 0 and the area below would be twice as wide.
        list.Add({.mask = MaskUse::Push}, MakeQuad({-40, 0, 40, 40}, kWholeTexture, Color::Clear()));
        list.Add({.mask = MaskUse::Push, .maskDepth = 1}, inner);
        list.Add({.mask = MaskUse::Pop, .maskDepth = 1}, inner);
        list.Add({.maskDepth = 1}, MakeQuad({-100, -50, 200, 100}, kWholeTexture, kRed));
        list.Add({.mask = MaskUse::Push, .maskDepth = 1}, inner);
        list.Add({.maskDepth = 2}, everything);
    };
    const Image shot = Shot();
    EXPECT_EQ(CoveredArea(shot, kBlack), (Rect{0, 0, 40, 40}));
    EXPECT_EQ(PixelAt(shot, {10, 10}), kRed);
    // The masks share x 20 to 40 and y 0 to 20, and this point lies there. The rest of the inner
    // one, outside the outer, stays black, as the area above confirms.
    EXPECT_THAT(PixelAt(shot, {30, 10}), IsColor("#FFFFFF"));
}

// The white square, 200 wide around x -100, ends at x 0, the middle of the screen. A blur that is
// symmetric leaves the middle grey at that edge; one that moved the picture would make it lighter
// or darker.
TEST_F(Drawing, BlurSoftensAnEdgeWithoutMovingIt) {
    LoadTestScene("[{name: Half, position: [-100, 0], components: {SpriteRenderer: {size: 200}}}]");
    const auto blur = Eye().Object().AddComponent<BlurEffect>();
    blur->BlurSize = 6;
    const Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, {-60, 0}), IsColor("#FFFFFF"));
    EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor("#808080", 12));
    // Ten pixels out, some light is left, 28 or 40 of 255, while at 60 on either side the picture
    // is as sharp as before. The tolerances allow for the steps in which the blur is made.
    EXPECT_THAT(PixelAt(shot, {10, 0}), IsColor("#282828", 16));
    EXPECT_THAT(PixelAt(shot, {60, 0}), IsColor("#000000"));

    blur->SetEnabled(false);
    EXPECT_EQ(PixelAt(Shot(), {0, 0}), kBlack);
}

// Half the width of 4 lies on either side of the path. The first stretch covers y -2 to 2 and the
// second x 28 to 32, and the ends are cut off at their points, so the whole is x -30 to 32 and y
// -2 to 40.
TEST_F(Drawing, ALineHasItsWidthAndASquareCorner) {
    LoadTestScene(R"(
- name: Line
  components: {LineRenderer: {points: [[-30, 0], [30, 0], [30, 40]], startWidth: 4, endWidth: 4}}
)");
    const Image shot = Shot();
    EXPECT_EQ(CoveredArea(shot, kBlack), (Rect{-30, -2, 62, 42}));
    // The outermost pixel of the corner, which a round or bevelled joint would leave black.
    EXPECT_THAT(PixelAt(shot, {31, -2}), IsColor("#FFFFFF"));
    EXPECT_EQ(PixelAt(shot, {0, 3}), kBlack);
}

} // namespace
} // namespace plumette
