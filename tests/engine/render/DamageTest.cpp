/*
 * Checks that redrawing only the changed parts of the screen gives the same pixels as drawing all
 * of it, and that little enough is drawn. The Damage fixture builds a scene with a main camera, an
 * overlay and a third camera that draws into a picture shown by the first. Tests change something,
 * run a frame, and read the drawn pixels or triangles from the graphics statistics. They usually
 * end by asking for the count of mismatches. Further tests cover how long the loop may rest after
 * slow motion, and the boxes that DamageRegion builds.
 */
#include <malloc.h>

#include "engine/motion/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/PixelTest.h"

namespace plumette {
namespace {

constexpr IVec2 kScreen{200, 120};

/// Every frame is drawn only where it changed and then compared, pixel for pixel, with a whole drawing;
/// any difference is logged, which fails the test.
class Damage : public PixelTest {
protected:
    Damage() : PixelTest(kScreen) {
        Rendering::SetChecksDamage(true);
        // A camera size of 60 is half the visible height, so 120 units fill the 120 pixels and one
        // unit is one pixel. That lets the tests read sizes in the scene as pixels. The stage
        // stands at y = 3000, far outside the main camera's view, so its actor reaches the screen
        // only through the picture.
        LoadTestScene(R"(
- {name: Eye, position: [0, 0, -100], components: {Camera: {size: 60, layers: Default, background: "#203040"}}}
- name: Overlay
  position: [0, 0, -100]
  components: {Camera: {size: 60, depth: 1, layers: GUI, clear: Nothing}}
- {name: Ground, position: [0, 0, 5], components: {SpriteRenderer: {size: [180, 100], color: "#80C080"}}}
- {name: Red, position: [-40, 10, 1], components: {SpriteRenderer: {size: 30, color: "#FF0000C0"}}}
- {name: Blue, position: [-30, 0, 2], components: {SpriteRenderer: {size: 30, color: "#0000FFC0"}}}
- {name: Far, position: [60, -30, 0], components: {SpriteRenderer: {size: 12, color: "#FFFF00"}}}
- {name: Stroke, position: [0, 0, 0.5], components: {LineRenderer: {points: [[-50, 20]], startWidth: 3, endWidth: 3, startColor: "#FFFFFF", endColor: "#FF00FF"}}}
- {name: Picture, position: [50, 20, 0.5], components: {MeshRenderer: {}}}
- {name: Canvas, position: [-60, -30, 0.5], scale: [32, 16], components: {MeshRenderer: {}}}
- name: Popup
  active: false
  layer: GUI
  children:
    - {name: Veil, components: {SpriteRenderer: {size: [120, 80], color: "#00000080"}}}
    - {name: Panel, position: [0, 0, -1], components: {SpriteRenderer: {size: [90, 60], color: "#FFFFFF"}}}
- {name: Stage, position: [0, 3000]}
- {name: StageEye, position: [0, 3000, -100], components: {Camera: {size: 20, aspect: 1, background: "#000000FF"}}}
- {name: Actor, position: [0, 3000], components: {SpriteRenderer: {size: 10, color: "#00FFFF"}}}
)");
        // A camera draws into the picture, and the canvas is painted pixel by pixel.
        auto& stage = ComponentAt<Camera>("StageEye");
        // The stage camera sees 40 by 40 units and draws them into 32 by 32 texels: 0.8 texels for
        // each unit. Scaled to 32 below, the picture shows one texel per pixel.
        stage.TargetTexture = RenderTexture::Create(32, 32);
        auto& picture = ComponentAt<MeshRenderer>("Picture");
        picture.GetMaterial()->SetMainTexture(stage.TargetTexture);
        picture.GetTransform().SetLocalScale({32, 32, 1});
        // Low alpha lets the ground show through, so painting on the canvas also needs what lies
        // behind it drawn again.
        m_Canvas = Texture::Create(Image(32, 16, Color::FromBytes(255, 255, 255, 60)));
        ComponentAt<MeshRenderer>("Canvas").GetMaterial()->SetMainTexture(m_Canvas);
    }

    static Transform& Place(std::string_view name) { return ComponentAt<Transform>(name); }
    static SpriteRenderer& Sprite(std::string_view name) { return ComponentAt<SpriteRenderer>(name); }

    /// Runs a frame and tells how many pixels of the screen it drew.
    static long long DrawnPixels() {
        // Each call moves the world on by a frame. Tests also call it and drop the result, to have
        // earlier changes drawn before they measure the next one.
        StepFrames();
        return Graphics::Stats().drawnPixels;
    }

    std::shared_ptr<Texture> m_Canvas;
};

constexpr long long kWhole = static_cast<long long>(kScreen.x) * kScreen.y;

TEST_F(Damage, EachChangeIsDrawnWhereItIsAndMatchesAWholeDrawing) {
    ASSERT_EQ(DrawnPixels(), kWhole);
    EXPECT_TRUE(Rendering::TakeScreenChanged());
    // Nothing has changed since the first frame, so nothing at all is drawn, not even the
    // background.
    EXPECT_EQ(DrawnPixels(), 0);
    EXPECT_FALSE(Rendering::TakeScreenChanged());

    struct Change {
        const char* what;
        std::function<void(int round)> make;
    };
    // Starts at 1, so that round 0 already differs from the scene as it was loaded.
    const auto step = [](int round) { return static_cast<float>(round + 1); };
    // The changes build on each other and are made in this order: what is hidden is shown next,
    // and the popup is open for the change under it. Each must alter something in every round,
    // because a frame that draws nothing fails the check.
    const std::vector<Change> changes{
        {"a move",
         [&](int round) {
             Place("Red").SetPosition({-20 + 3 * step(round), 5, 1});
         }},
        {"a move behind another",
         [&](int round) {
             Place("Blue").SetPosition({-10, -5 - step(round), 2});
         }},
        {"a swap of depth",
         [](int round) {
             // Red lies at depth 1, so Blue passes in front of it at 0.9 and goes behind it again
             // at 2.
             Place("Blue").SetPosition({-10, -5, round % 2 ? 2 : 0.9f});
         }},
        {"a fade", [&](int round) { Sprite("Red").SetAlpha(0.9f - 0.2f * step(round)); }},
        {"a tint",
         [&](int round) {
             Sprite("Far").SetColor({1, 0.2f * step(round), 0});
         }},
        {"a pinch, turning and growing",
         [&](int round) {
             Place("Far").SetLocalScale({1 + 0.3f * step(round), 1 + 0.3f * step(round), 1});
             Place("Far").SetAngle(25 * step(round));
         }},
        {"hiding", [](int) { Place("Blue").Object().SetActive(false); }},
        {"showing", [](int) { Place("Blue").Object().SetActive(true); }},
        {"a stroke that grows",
         [&](int round) {
             // The stroke is loaded with a single point, so it first becomes a line in round 0 and
             // then gets longer and turns up and down.
             ComponentAt<LineRenderer>("Stroke").Points.emplace_back(-40 + 15 * step(round),
                                                                     30 - 7 * (round % 2), 0);
         }},
        {"a canvas painted",
         [&](int round) {
             // A fresh patch each round, at x = 0, 4 and 8 of the canvas.
             m_Canvas->SetPixels({4 * round, 4}, Image(4, 4, Color::FromBytes(255, 0, 128)));
         }},
        {"a picture drawn by another camera",
         [&](int round) {
             // Nothing on the main stage moves here. The picture's camera has to draw first, and
             // its new pixels must then count as a change on the screen.
             Place("Actor").SetPosition({step(round), 3003, 0});
         }},
        {"a popup over the screen", [](int) { Place("Popup").Object().SetActive(true); }},
        {"a change under the popup",
         [&](int round) {
             // Here Red lies wholly behind the panel, which spans 45 to each side and 30 up and
             // down. Its move is still expected to draw something.
             Place("Red").SetPosition({-25, step(round), 1});
         }},
        {"the popup closed", [](int) { Place("Popup").Object().SetActive(false); }},
        {"a material changed",
         [&](int round) {
             ComponentAt<MeshRenderer>("Picture").GetMaterial()->SetColor({1, 1 - 0.1f * step(round), 1});
         }},
    };
    const auto expectDrawnInPart = [] {
        const long long drawn = DrawnPixels();
        EXPECT_GT(drawn, 0);
        // Even the popup's veil stays below this limit: 120 by 80 is 9600 pixels, against half a
        // screen of 12000.
        EXPECT_LT(drawn, kWhole / 2);
        // A second frame without a change must be empty, or damage would be carried along from
        // frame to frame.
        EXPECT_EQ(DrawnPixels(), 0) << "an unchanged frame draws nothing";
    };
    for (int round = 0; round < 3; ++round) {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            change.make(round);
            expectDrawnInPart();
        }
    }
    SCOPED_TRACE("something gone");
    Destroy(&Place("Far").Object());
    expectDrawnInPart();
    // The count covers every frame compared so far, so one check at the end is enough.
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, ParticlesAreDrawnWhereTheyFly) {
    LoadTestScene(R"(
- {name: Sparks, position: [30, 0], components: {ParticleSystem: {rate: 20, lifetime: 0.5, speed: 30, size: 4}}}
)");
    DrawnPixels();
    for (int frame = 0; frame < 40; ++frame) {
        // Speed 30 over a lifetime of 0.5 s takes a particle 15 units from its source, so the area
        // around them stays far below half the screen.
        const long long drawn = DrawnPixels();
        EXPECT_LT(drawn, kWhole / 2);
    }
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, AFewSparklesFarApartAreEachDrawnAgainWhereTheyAre) {
    // Sparkles that come and go along a strip, growing and shrinking, as a card's do.
    LoadTestScene(R"(
- name: Sparks
  components:
    ParticleSystem:
      {playOnAwake: true, loop: true, shape: Box, area: [180, 8], rate: 5, lifetime: [0.6, 1.1], size: 6,
       spin: 60, seed: 7, sizeOverLife: {0: 0, 0.35: 1, 1: 0}}
)");
    StepSeconds(1);
    // The pixels drawn against the box of all the sparkles, which was drawn again before.
    long long drawn = 0, spanned = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Summed over 30 frames, as a single frame depends on which sparkles are just then at
        // their largest.
        drawn += DrawnPixels();
        DrawList list;
        std::vector<Camera::DrawnItem> items;
        // Asks the camera for what it would draw now. Each item carries its renderer's serial
        // number and the box of pixels it covers; the list itself is not needed here.
        ComponentAt<Camera>("Eye").Collect(list, items);
        const auto sparks = std::ranges::find(items, ComponentAt<ParticleSystem>("Sparks").Serial(),
                                              &Camera::DrawnItem::renderer);
        // Stops the test before the iterator is used, should the system have no item in this
        // frame.
        ASSERT_NE(sparks, items.end());
        spanned += sparks->pixels.Area();
    }
    EXPECT_GT(drawn, 0);
    // The same as saying that less than 40 percent of the boxes' area was drawn. Reckoned in whole
    // numbers, it needs no division.
    EXPECT_LT(drawn * 5, spanned * 2);
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, ACameraOrScreenChangeAndAResizeDrawEverything) {
    DrawnPixels();
    Place("Eye").SetPosition({5, 0, -100});
    // A moved camera shifts everything it shows, so there is no smaller area to find.
    EXPECT_EQ(DrawnPixels(), kWhole);
    // The color alone is of no use while the overlay clears nothing; together with the new clear
    // mode it fills the whole screen.
    ComponentAt<Camera>("Overlay").BackgroundColor = Color::Black();
    ComponentAt<Camera>("Overlay").Clear = ClearMode::SolidColor;
    EXPECT_EQ(DrawnPixels(), kWhole);
    ComponentAt<Camera>("Overlay").Clear = ClearMode::Nothing;
    // Draws the return to the old mode, so that it is not mixed up with the resize.
    DrawnPixels();

    Screen::SetSize({160, 90});
    StepFrames();
    EXPECT_EQ(Graphics::Stats().drawnPixels, 160 * 90);
    // Drawing in part must work again after the resize, measured against the new size of 14400
    // pixels.
    Place("Red").SetPosition({0, 0, 1});
    const long long drawn = DrawnPixels();
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 160 * 90 / 2);
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, APictureThatNothingShowsWaitsAndIsCurrentWhenItShowsAgain) {
    const auto& stage = ComponentAt<Camera>("StageEye");
    StepFrames();
    Place("Picture").Object().SetActive(false);
    // Lets the hiding itself be drawn before the picture's version is noted.
    StepFrames(2);
    const std::uint64_t hidden = stage.TargetTexture->Version();
    Place("Actor").SetPosition({4, 3002, 0});
    StepFrames(3);
    EXPECT_EQ(stage.TargetTexture->Version(), hidden) << "drawn while nothing shows it";

    Place("Picture").Object().SetActive(true);
    StepFrames();
    const Image shown = Screen::Target().ReadPixels();
    // Without tracking the next frame is drawn whole, which makes it the reference for the picture
    // taken just before.
    Rendering::SetTracksDamage(false);
    StepFrames();
    EXPECT_TRUE(shown == Screen::Target().ReadPixels())
        << "the picture shows what it was before it was hidden";

    // Its pixels are read as they are now, while nothing shows it.
    Rendering::SetTracksDamage(true);
    Place("Picture").Object().SetActive(false);
    StepFrames(2);
    Place("Actor").SetPosition({-6, 2996, 0});
    StepFrames();
    // Reading is what must bring the picture up to date here, as the frame before had no reason to
    // draw it. The result is then compared with a drawing made without tracking.
    const Image read = stage.TargetTexture->ReadPixels();
    Rendering::SetTracksDamage(false);
    StepFrames();
    EXPECT_TRUE(read == stage.TargetTexture->ReadPixels());
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, PicturesDrawnWhileNoScreenIsDrawnDoNotGrowTheHeap) {
    // The comparison drawings would use memory of their own, so they are switched off, and with
    // the screen off only the picture is drawn.
    Rendering::SetChecksDamage(false);
    Rendering::SetDrawsScreen(false);
    auto& stage = ComponentAt<Camera>("StageEye");
    stage.TargetTexture = RenderTexture::Create(512, 512);
    const auto heapInUse = [] {
        // The function hides the type of the same name, hence the word struct. Large blocks are
        // mapped separately and counted in hblkhd, so both fields are needed for the memory in
        // use.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The place changes in each frame, running through 0 to 7, so the picture has to be
            // drawn every time.
            Place("Actor").SetPosition({static_cast<float>(frame % 8), 3000, 0});
            StepFrames();
        }
    };
    // Software GL's first drawings into a new picture set up what it keeps for good.
    play(300);
    const double before = heapInUse();
    play(600);
    // 4 MiB over 600 frames is about 7 KiB a frame; anything larger kept from each drawing fails.
    EXPECT_LT(heapInUse() - before, 4.0) << "MiB more after 600 frames";
}

TEST_F(Damage, APictureDrawnAgainInPartIsDrawnAgainOnTheScreenOnlyWhereThatPartShows) {
    LoadTestScene(
        "[{name: Dot, position: [6, 3006], components: {SpriteRenderer: {size: 2, color: '#FF00FF'}}}]");
    auto& picture = ComponentAt<MeshRenderer>("Picture");
    // Twice the texture's size, turned: the whole picture covers more than 80 pixels square.
    Place("Picture").SetLocalScale({64, 64, 1});
    Place("Picture").SetAngle(30);
    // Has the bigger, turned picture drawn once, so that the loop measures only the dot.
    DrawnPixels();
    for (int frame = 0; frame < 6; ++frame) {
        Place("Dot").SetPosition({6 - frame, 3006 - 0.5f * frame, 0});
        // The dot is 1.6 texels wide and so about 3 pixels on the screen. The limit of 1600 leaves
        // room for its old and new place, but not for the box around the picture, about 87 by 87.
        EXPECT_LT(DrawnPixels(), 40 * 40) << "frame " << frame;
    }
    // The same with the picture at its edge, which stretches on beyond the texture in place.
    picture.GetMaterial()->SetTextureOffset(Material::kMainTexture, {0.6f, 0});
    DrawnPixels();
    for (const float y : {3000.0f, 3001.0f, 2999.0f}) {
        // The stage ends at x = 20, so the dot lies in the last column of texels. With the offset
        // of 0.6 that column is stretched over more than half of the picture, and a change in it
        // must be drawn all along the stretch. The check is the mismatch count at the end.
        Place("Dot").SetPosition({19.5f, y, 0});
        DrawnPixels();
    }

    // A picture whose writer paints a part of it, as a canvas is painted, likewise: also at its corners,
    // past which the edge texels go on.
    Place("Canvas").SetPosition({0, 0, 0.4f});
    Place("Canvas").SetLocalScale({96, 48, 1});
    Place("Canvas").SetAngle(-20);
    DrawnPixels();
    // Each texel is 3 pixels wide here, so a patch of 2 by 2 covers about 6 by 6. (0, 0) and (30,
    // 14) are the patches in two opposite corners of the 32 by 16 canvas.
    for (const IVec2 at : {IVec2(14, 6), IVec2(3, 10), IVec2(0, 0), IVec2(30, 14)}) {
        m_Canvas->SetPixels(at, Image(2, 2, Color::FromBytes(40, 200, 90, 255 - 10 * at.x)));
        EXPECT_LT(DrawnPixels(), 20 * 20) << at.x << ", " << at.y;
    }

    // A shader that reads around each pixel shows a change anywhere in all that it covers.
    picture.GetMaterial()->SetShader(std::make_shared<Shader>("Around", R"(
        uniform sampler2D _MainTex;
        vec4 Shade() { return texture(_MainTex, _MainTexUv + vec2(4.0 * _MainTexTexel.x, 0.0)); })"));
    DrawnPixels();
    Place("Dot").SetPosition({0, 3000, 0});
    // Each pixel shows a texel four steps away, so the dot's own place says nothing about where
    // the change appears. The picture alone covers 4096 pixels, and the box around it more.
    EXPECT_GT(DrawnPixels(), 64 * 64);
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, ASpriteThatItsMaterialFadedToNothingIsNotDrawn) {
    LoadTestScene("[{name: Cover, position: [0, 0, -1], components: {SpriteRenderer: {size: [200, 120]}}}]");
    const std::shared_ptr<Material>& cover = Sprite("Cover").GetMaterial();
    DrawnPixels();
    // What one small move draws, in triangles.
    float x = -40;
    // Moves the square on by 2 each time, since x is captured by reference and keeps its value.
    // Calls before and after a change therefore draw areas of the same size.
    const auto trianglesOfAMove = [&] {
        Place("Red").SetPosition({x += 2, 10, 1});
        StepFrames();
        return Graphics::Stats().triangles;
    };
    for (const float alpha : {0.5f, 0.0f, 0.3f, 0.0f}) {
        SCOPED_TRACE(alpha);
        // Going to 0 and back also has to be drawn in full: the cover's old pixels must go
        // although the cover itself is no longer drawn.
        cover->SetColor({1, 1, 1, alpha});
        EXPECT_EQ(DrawnPixels(), kWhole) << "a fade over all of it";
    }
    const int faded = trianglesOfAMove();
    Place("Cover").Object().SetActive(false);
    DrawnPixels();
    // Equal counts mean that the faded cover costs as little as one that is not active at all.
    EXPECT_EQ(faded, trianglesOfAMove()) << "the faded cover was drawn";
    Place("Cover").Object().SetActive(true);
    // Showing a cover that cannot be seen changes no pixel.
    EXPECT_EQ(DrawnPixels(), 0);

    // A tint that leaves some alpha, or another shader, still draws.
    cover->SetColor({1, 1, 1, 0.01f});
    DrawnPixels();
    EXPECT_GT(trianglesOfAMove(), faded);
    // Alpha is back at 0, so only the other shader can account for the extra triangles.
    cover->SetColor({1, 1, 1, 0});
    cover->SetShader(Shader::Find("Additive"));
    DrawnPixels();
    EXPECT_GT(trianglesOfAMove(), faded);
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(Damage, WhatABackdropDrawnOverAWholeBoxHidesThereIsLeftOut) {
    // Between the ground and the squares.
    LoadTestScene(
        "[{name: Backdrop, position: [0, 0, 3], components: {SpriteRenderer: {size: [200, 120]}}}]");
    SpriteRenderer& backdrop = Sprite("Backdrop");
    // The square's move draws x from -55 to -23 and y from -5 to 25. At scale 0.7 the backdrop
    // spans 70 to each side and 42 up and down, so it hides the ground there but not at the
    // screen's edges. A turned or blended backdrop does not count as hiding anything, even where
    // it covers the screen.
    const struct {
        const char* what;
        Vec3 scale;
        float angle;
        const char* shader;
        /// Where a move of the red square is drawn, and on all of the screen.
        bool hidesGroundThere, hidesAllOfIt;
    } kCases[] = {
        {"over the whole screen", {1, 1, 1}, 0, "Opaque", true, true},
        // Each frame drawn in part is then compared with one drawn whole, which draws the ground.
        {"over the box that the move draws, not the whole screen", {0.7f, 0.7f, 1}, 0, "Opaque", true, false},
        {"over part of that box", {0.2f, 0.7f, 1}, 0, "Opaque", false, false},
        {"turned, though it covers the screen", {2, 2, 1}, 10, "Opaque", false, false},
        {"blended", {1, 1, 1}, 0, "Sprite", false, false},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        backdrop.GetTransform().SetLocalScale(test.scale);
        backdrop.GetTransform().SetLocalAngle(test.angle);
        backdrop.GetMaterial()->SetShader(Shader::Find(test.shader));
        // What a small move of the red square draws, and what the screen then shows.
        const auto move = [] {
            // Each measurement starts from the same place, and this first frame takes in whatever
            // was changed before it. The counts with and without the ground then differ only by
            // the ground.
            Place("Red").SetPosition({-40, 10, 1});
            StepFrames();
            Place("Red").SetPosition({-38, 10, 1});
            // Only that frame's own triangles.
            Rendering::SetChecksDamage(false);
            StepFrames();
            Rendering::SetChecksDamage(true);
            const int triangles = Graphics::Stats().triangles;
            return std::pair(triangles, Shot());
        };
        // The case before left the ground hidden.
        Sprite("Ground").Object().SetActive(true);
        StepFrames();
        const auto [withGround, shown] = move();
        Sprite("Ground").Object().SetActive(false);
        StepFrames();
        const auto [withoutGround, shownWithout] = move();
        // The same number of triangles with and without the ground means that the ground was left
        // out of the drawing.
        EXPECT_EQ(withGround == withoutGround, test.hidesGroundThere)
            << withGround << " against " << withoutGround;
        // Elsewhere the ground shows beside or through the backdrop, so the two pictures may
        // differ.
        if (test.hidesAllOfIt) {
            EXPECT_TRUE(shown == shownWithout);
        }
        EXPECT_EQ(Rendering::DamageMismatches(), 0);
    }
}

TEST_F(Damage, SlowMotionMayBeDrawnLessOftenButNotFastMotionOrAWholeScreen) {
    DrawnPixels();
    // Moves by `pixels` a frame for a few frames, and tells how long the loop may then wait.
    float x = -40;
    // The place is carried on from call to call: after all the moves and the jump the square is at
    // about x = 53, still well inside the screen.
    const auto calmAfter = [&](float pixels) {
        for (int frame = 0; frame < 4; ++frame) {
            Place("Red").SetPosition({x += pixels, 10, 1});
            DrawnPixels();
        }
        return Rendering::SecondsOfCalm();
    };
    constexpr double kFrame = kTestFrameSeconds;
    EXPECT_GT(calmAfter(0.3f), kFrame);
    // 12 pixels a frame would be seen to stutter if frames were left out, so the calm must be
    // shorter than a frame.
    EXPECT_LT(calmAfter(12), kFrame);
    // Slow motion soon counts as slow again; the fast frames must not weigh on it for long.
    EXPECT_GT(calmAfter(0.3f), kFrame);
    SCOPED_TRACE("a jump is not a motion");
    Place("Red").SetPosition({x += 40, 10, 1});
    DrawnPixels();
    EXPECT_GT(Rendering::SecondsOfCalm(), kFrame);
    EXPECT_GT(calmAfter(0.3f), kFrame);
    SCOPED_TRACE("the whole screen drawn again");
    for (int frame = 0; frame < 2; ++frame) {
        // Two camera moves in a row, to x = 1 and then 2, so that both frames draw the whole
        // screen.
        Place("Eye").SetPosition({frame + 1.0f, 0, -100});
        DrawnPixels();
    }
    EXPECT_LT(Rendering::SecondsOfCalm(), kFrame);

    // The rest after a calm frame still ends when something is due.
    calmAfter(0.3f);
    // The calm is longer than a frame of 0.033 s, so the 0.02 s asked for here comes first and
    // sets the rest.
    World::WakeIn(0.02);
    EXPECT_NEAR(World::SecondsToRest(true, Rendering::SecondsOfCalm()), 0.02, 1e-6);
    // With no calm to go by, a changed screen allows no rest, whatever is due later.
    EXPECT_EQ(World::SecondsToRest(true, 0), 0);
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST(DamageRegions, CoverWhatWasAddedWithBoxesThatNeverOverlap) {
    struct Case {
        std::vector<PixelBox> added;
        size_t mostBoxes;
    };
    // The cases are two boxes that overlap; one inside another with a third reaching out of the
    // area; four that cross, with a limit of three boxes; and two that lie partly outside.
    const std::vector<Case> cases{
        {{{{0, 0}, {10, 10}}, {{5, 5}, {15, 15}}}, 8},
        {{{{0, 0}, {10, 10}}, {{2, 2}, {4, 4}}, {{8, -5}, {30, 3}}}, 8},
        {{{{0, 0}, {100, 10}}, {{0, 0}, {10, 100}}, {{50, 50}, {60, 60}}, {{55, -20}, {58, 200}}}, 3},
        {{{{-10, -10}, {5, 5}}, {{90, 90}, {300, 300}}}, 8},
    };
    const PixelBox area{{0, 0}, {100, 100}};
    for (const Case& test : cases) {
        DamageRegion region(area, test.mostBoxes);
        for (const PixelBox& box : test.added)
            region.Add(box);
        EXPECT_LE(region.Boxes().size(), test.mostBoxes);
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) {
                // A box includes its min but not its max, so this one is exactly one pixel and
                // does not touch its neighbors.
                const PixelBox pixel{{x, y}, {x + 1, y + 1}};
                const bool wanted =
                    std::ranges::any_of(test.added, [&](const PixelBox& b) { return b.Overlaps(pixel); });
                const auto covering = std::ranges::count_if(
                    region.Boxes(), [&](const PixelBox& b) { return b.Overlaps(pixel); });
                // A pixel that was added must lie in exactly one box. For any other the count is
                // compared with itself and passes, because joining boxes to stay within the limit
                // may take in pixels that nobody added.
                ASSERT_EQ(covering, wanted ? 1 : covering) << "at " << x << "," << y;
                // This holds for the extra pixels too: two boxes over one pixel would draw it
                // twice.
                ASSERT_LE(covering, 1) << "at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace plumette
