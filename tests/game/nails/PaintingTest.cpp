/*
 * Paints on a nail through simulated touches and checks the result in three places: pixels of the
 * rendered frame, the canvas texture read back, and the shares kept by the coverage checkpoints. A
 * test picks a polish with Dip, moves fingers with Stroke or with Input calls in world positions
 * turned to screen ones by OnScreen, and then compares. Dip has to come before the touch, since
 * the stroke takes its colour and brush from it. Glitter and brush sound depend on time, so those
 * tests also step the clock.
 */
#include "NailFixture.h"
#include "game/nails/ShaderClock.h"
#include "media/audio/AudioManager.h"

#include <set>

namespace plumette {
namespace {

using testing::Not;
using Painting = NailTest;

/// On the nail, clear of its shading and its highlights.
constexpr IVec2 kPlainSpot{20, 150};

TEST_F(Painting, EveryBasicAndNeonColourShowsAsItsIdAndEveryPearlDiffers) {
    const Image bare = Shot();
    for (const std::string& id : ColorUtilities::CollectionPolishColors()) {
        Dip(id, -1);
        Canvas().FillCanvas();
        // The last six characters of an id are its colour: "Blue_002482" gives "#002482", compared
        // with a tolerance of 3.
        EXPECT_THAT(PixelAt(Shot(), kPlainSpot), IsColor("#" + id.substr(id.size() - 6), 3)) << id;
    }
    // Inside the canvas, but outside the almond shape.
    EXPECT_EQ(PixelAt(Shot(), {120, 220}), PixelAt(bare, {120, 220}));

    // Equal looks collapse in the set, so its size reaches 32 only if no two of the pearls look
    // alike.
    std::set<std::string> looks;
    for (const std::string& id : ColorUtilities::PearlescentColors()) {
        Dip(id, -1);
        Canvas().FillCanvas();
        // With the clock component off, the shot doesn't depend on the moment at which it is
        // taken.
        Canvas().GetRenderer()->GetComponent<ShaderClock>()->SetEnabled(false);
        const Image shot = Shot();
        // One spot could match between two pearls, so a look is the pair of colours near both ends
        // of the nail.
        looks.insert(testing::PrintToString(std::pair(PixelAt(shot, kPlainSpot), PixelAt(shot, {20, -150}))));
    }
    EXPECT_EQ(looks.size(), 32u);
}

TEST_F(Painting, AStrokeShowsInTheFrameOfItsTouchWithoutGaps) {
    Dip("Blue_002482", kSmall);
    Input::Press(0, OnScreen({20, 180}));
    EXPECT_THAT(PixelAt(Shot(), {20, 180}), IsColor("#002482", 4));

    // The finger jumps 360 units in a single move, so the pixels between the two touches have to
    // be filled in by the canvas.
    Input::Move(0, OnScreen({20, -180}));
    const Image shot = Shot();
    for (int y = -180; y <= 180; ++y)
        ASSERT_THAT(PixelAt(shot, {20, y}), IsColor("#002482", 45)) << y;
    // The brush is round, although the canvas is stretched over the nail.
    EXPECT_THAT(PixelAt(shot, {20, 194}), IsColor("#002482", 45));
    // The stroke ends at (20, 180). Paint still shows 14 units above that point but not 24 above
    // it, nor 24 to its side, so both directions give a radius between 14 and 24.
    EXPECT_THAT(PixelAt(shot, {20, 204}), Not(IsColor("#002482", 45)));
    EXPECT_THAT(PixelAt(shot, {44, 150}), Not(IsColor("#002482", 45)));
}

TEST_F(Painting, TwoFingersPaintAndMarkTwoStrokesWithNothingBetween) {
    Dip("Red_E51937", kSmall);
    Input::Press(0, OnScreen({-80, -100}));
    Input::Press(1, OnScreen({80, -100}));
    StepFrames();
    Input::Move(0, OnScreen({-80, 50}));
    Input::Move(1, OnScreen({80, 50}));
    StepFrames();

    const Image paint = Canvas().CanvasTexture()->ReadPixels();
    int marked = 0;
    for (const auto& checkpoint : Coverage().Checkpoints()) {
        bool inside = false;
        const IVec2 at = Canvas().WorldPositionToTexturePosition({checkpoint.Position, 0}, inside);
        if (checkpoint.IsHit) {
            EXPECT_EQ(paint.At(at.x, at.y).a, 255) << checkpoint.Position.x << ", " << checkpoint.Position.y;
            // Two counters in one number: hits on the right add 100, hits on the left add 1. 3540
            // would mean 35 on the right and 40 on the left, which holds while the left has fewer
            // than 100 hits.
            marked += checkpoint.Position.x > 0 ? 100 : 1;
        }
    }
    EXPECT_GT(marked / 100, 30);
    EXPECT_GT(marked % 100, 30);
    // The texture is 512 wide, so column 256 is its middle, between the two strokes.
    EXPECT_EQ(paint.At(256, 230).a, 0);
}

TEST_F(Painting, ASeamShowsOnlyMixturesOfItsTwoColours) {
    Dip("Red_E51937", -1);
    Canvas().FillCanvas();
    Dip("Black_000000");
    Stroke({{-30, 100}, {-25, 200}});

    // Every band of the ramp between the two has more green or blue than these.
    const Image shot = Shot();
    // The scan runs from the black stroke across its edge into the red. Red is #E51937, with 0x19
    // green and 0x37 blue, so a mixture with black stays below 0x40 in both.
    for (int y = 140; y < 160; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_LT(std::max(PixelAt(shot, {x, y}).g, PixelAt(shot, {x, y}).b), 0x40) << x << ", " << y;
    EXPECT_THAT(PixelAt(shot, {0, 150}), IsColor("#000000", 8));
    EXPECT_THAT(PixelAt(shot, {39, 150}), IsColor("#E51937", 8));
}

TEST_F(Painting, GlitterSparklesUntilItIsPaintedOverOrErased) {
    // The cropped piece is 60 by 200 pixels from x = -20 to 40, which the two strokes of paint, at
    // x = -5 and 25, cover together.
    const auto area = [] { return Shot().Cropped(IVec2(OnScreen({-20, -100})), {60, 200}); };
    const auto moves = [&] {
        const Image before = area();
        StepSeconds(0.5f);
        return before != area();
    };
    const auto paint = [&](const std::string& id) {
        Dip(id);
        Stroke({{-5, -150}, {-5, 150}});
        Stroke({{25, -150}, {25, 150}});
    };
    const Image bare = area();
    paint("GlitterRed_E51937");
    EXPECT_TRUE(moves());

    // The album keeps only the polish texture.
    GlitterMask().Clear();
    // With the mask cleared, what remains is the glitter polish as the polish texture alone shows
    // it. Plain red must look different from this further down.
    const Image glitterAlone = area();
    paint("GlitterRed_E51937");
    paint("Red_E51937");
    EXPECT_FALSE(moves());
    EXPECT_FALSE(area() == glitterAlone);

    paint("Prismatic_Sunset");
    // Unlike the glitter, this polish still moves with an empty mask, so its motion can't come
    // from there.
    GlitterMask().Clear();
    EXPECT_TRUE(moves());

    paint("GlitterRed_E51937");
    paint("ERASE");
    // Erasing has to bring back the exact pixels of the bare nail, while the checkpoints record
    // the eraser as an id like any other.
    EXPECT_TRUE(area() == bare);
    EXPECT_EQ(Coverage().GetHighestPointValue().id, "ERASE");
}

TEST_F(Painting, SharesFollowThePaintAlsoAfterTheNailHasMoved) {
    Dip("Green_00A950");
    // Down at x = -44 and back up at x = -110 fills the left half of the nail, hence a share near
    // 0.5.
    Stroke({{-44, 250}, {-44, -250}, {-110, -250}, {-110, 250}});
    EXPECT_NEAR(Coverage().GetPointValues()["Green_00A950"], 0.5f, 0.06f);

    Transform& anchor = *m_Nail->GetTransform().Parent();
    anchor.SetPosition(anchor.Position() + Vec3(200, 0, 0));
    Dip("Red_E51937");
    // The nail now sits 200 to the right, so 244 and 310 are 44 and 110 on the nail itself: the
    // right half, still free of green.
    Stroke({{244, 250}, {244, -250}, {310, -250}, {310, 250}});
    EXPECT_NEAR(Coverage().GetPointValues()["Green_00A950"], 0.5f, 0.06f);
    EXPECT_NEAR(Coverage().GetPointValues()["Red_E51937"], 0.5f, 0.06f);

    Canvas().SetForcedCheckpointID("Grey_FFFFFF");
    Canvas().SetForcedCheckpointID("");
    EXPECT_EQ(Coverage().GetHighestPointValue().share, 1);
}

TEST_F(Painting, PaintingWhatShowsOfAnyShapeMeetsAClubDesign) {
    for (int shape = 0; shape < 10; ++shape) {
        m_Nail->SetShape(shape);
        const std::string color = ColorUtilities::PolishColors()[shape];
        Dip(color);
        // The brush of a short nail, whose middle keeps well inside the edge.
        Canvas().Canvas::SetBrushScale(m_Drawing->SolidBrush->GetSize(kMedium) * 0.9f);
        // A point is dabbed only if the points 25 units to its left, right, top and bottom are
        // also on the shape, which keeps the brush centre away from the edge. Passing the same
        // point twice to TestHits makes a dab without length.
        const auto shows = [&](Vec2 point) { return m_Nail->ShapeCollider()->OverlapPoint(point); };
        for (float x = -150; x <= 150; x += 10)
            for (float y = -250; y <= 250; y += 10)
                if (shows({x - 25, y}) && shows({x + 25, y}) && shows({x, y - 25}) && shows({x, y + 25}))
                    Coverage().TestHits({x, y, 0}, {x, y, 0}, color);
        EXPECT_GE(Coverage().GetPointValues()[color], 0.85f) << shape;
    }
}

TEST_F(Painting, TheBrushSoundsOnlyWhileItMovesAndTheEraserNever) {
    const auto sounds = [] {
        StepSeconds(0.5f);
        return AudioManager::Instance().IsLoopingSFXPlaying(GlitterCanvas::kLoopingDrawingSfx);
    };
    // Asks right after the move, whereas the helper above waits half a second first, long enough
    // for the sound of a resting finger to end.
    const auto startsOnMove = [](float y) {
        Input::Move(0, OnScreen({0, y}));
        StepFrames();
        return AudioManager::Instance().IsLoopingSFXPlaying(GlitterCanvas::kLoopingDrawingSfx);
    };
    Dip("Red_E51937");
    Input::Press(0, OnScreen({0, 0}));
    EXPECT_FALSE(sounds());
    EXPECT_TRUE(startsOnMove(20));
    EXPECT_FALSE(sounds());
    // The polish is swapped while the finger is still down, so the next move belongs to the
    // eraser.
    Dip("ERASE");
    EXPECT_FALSE(startsOnMove(40));
    Input::Release(0);
    StepFrames();

    // The brush sound is shared by every nail, so removing any one of them ends it.
    const Ref<Nail> other = AddNail("Nails/Prefabs/FingerNail", {300, 0});
    StepFrames();
    Dip("Red_E51937");
    Input::Press(0, OnScreen({0, 0}));
    EXPECT_TRUE(startsOnMove(20));
    Destroy(&other->Object());
    // Still painting, but with a fading sound that nothing starts again.
    for (float y = 20; y < 80; y += 2)
        startsOnMove(y);
    EXPECT_FALSE(AudioManager::Instance().IsLoopingSFXPlaying(GlitterCanvas::kLoopingDrawingSfx));
}

TEST_F(Painting, NothingIsDrawnWhileSwitchedOffOrByAFingerWithoutASlot) {
    Dip("Red_E51937");
    TouchEvent stray;
    // No Input call ever pressed finger 99. The handlers are called directly with their class
    // name, so any override is bypassed and they meet a finger they don't know.
    stray.fingerId = 99;
    stray.position = OnScreen({0, 0});
    Canvas().TouchableCanvas::OnTouchBegan(stray);
    Canvas().TouchableCanvas::OnTouchMoved(stray);
    Canvas().SetTouchEnabled(false);
    Stroke({{0, 0}, {0, 100}});
    EXPECT_TRUE(Canvas().CanvasTexture()->ReadPixels() == Image(512, 512));
    EXPECT_EQ(Coverage().GetHighestPointValue().share, 0);
}

TEST_F(Painting, AFingerThatSweepsAcrossTheNailFromBesideItPaintsAndMarksNothing) {
    Dip("Red_E51937", kSmall);
    // Each of these points lies beside the nail, although the lines between them cross it.
    Stroke({{-400, 0}, {400, 0}, {400, 300}, {-400, -300}});
    EXPECT_TRUE(Canvas().CanvasTexture()->ReadPixels() == Image(512, 512));
    EXPECT_EQ(Coverage().GetHighestPointValue().share, 0);

    // Once it lands on the nail, its way there counts as painted.
    Stroke({{-400, 0}, {0, 0}});
    EXPECT_GT(Coverage().GetHighestPointValue().share, 0);
}

} // namespace
} // namespace plumette
