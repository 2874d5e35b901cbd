/*
 * Checks painting on a zoned canvas, the scoring of that paint by checkpoints, the autofill
 * overlay, texture copies and stroke smoothing. The fixture builds one scene whose page is 100 by
 * 50 world units and as many pixels, so a world x of 25 is pixel column 75. Strokes enter either
 * as touches, which pick the zone under the first press, or through RenderLine after the zone's
 * green value has been set by hand. Results are read back as pixels or as checkpoint counts. The
 * last test needs no scene: it records the pieces that a smoothed line is cut into.
 */
#include "engine/render/Renderer.h"
#include "game/nails/drawing/DrawingHelper.h"
#include "game/nails/drawing/ZoneCanvas.h"
#include "game/scene/cameras/CameraManager.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"

namespace plumette {
namespace {

/// A page of 100 by 50 with two zones one green level apart, and a strip on the right that is in no zone.
class Colouring : public PixelTest {
protected:
    Colouring() {
        CameraManager::Init();
        // The canvas colour is fully transparent, so an alpha of 0 in later checks means that no
        // paint reached the pixel. The Autofill child repeats the page's canvas settings through
        // the YAML alias, which keeps the two the same size.
        LoadTestScene(R"(
- name: Page
  scale: [100, 50]
  components:
    MeshRenderer: {}
    BoxCollider: {}
    ZoneCanvas: &canvas
      m_Renderer: .
      m_CanvasSize: 100
      m_Height: 50
      m_CanvasColor: "#00000000"
      m_BrushTexture: Nails/Brushes/StampSolid
      m_BrushScale: 0.25
      m_CustomBrush: {shader: Velto Studios/Drawing Brushes/Zones, _Color: "#FF0000"}
    ZoneCanvasEvaluation: {m_Canvas: ., m_TextureRenderer: ., m_TextureName: _SrcTex}
    ZoneCanvasProgressionHelper: {m_AutofillCanvas: ./Autofill}
  children:
    - {name: Autofill, components: {MeshRenderer: {}, ZoneCanvas: *canvas}}
)");
        // Only the green channel tells zones apart: 128 for columns 0 to 74, 129 for 75 to 94, and
        // 0, no zone, for the last five. Neighbouring zones differ by a single level, so a
        // comparison that is loose by 1/255 would let paint leak across column 75.
        Image zones(100, 50);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                zones.At(x, y) = Color32(0, x < 75 ? 128 : x < 95 ? 129 : 0, 0);
        Page().SetDrawingZones(Texture::Create(zones));
        StepFrames();
    }

    static ZoneCanvas& Page() { return ComponentAt<ZoneCanvas>("Page"); }
    static ZoneCanvasEvaluation& Evaluation() { return ComponentAt<ZoneCanvasEvaluation>("Page"); }

    TestPlatform m_Platform;
};

TEST_F(Colouring, AStrokeStaysInTheZoneWhereItBegan) {
    // The press lands in the middle of the screen, which is column 50 in the zone of 128. The move
    // to 558 goes 46 units right, to column 96, and so crosses the whole second zone and enters
    // the strip.
    Input::Press(0, {512, 384});
    StepFrames();
    Input::Move(0, {558, 384});
    StepFrames();
    const Image paint = Page().GetTexture2D()->Pixels();
    EXPECT_THAT(paint.At(74, 25), IsColor("#FF0000"));
    EXPECT_EQ(paint.At(75, 25).a, 0);

    // The same stroke in world units. The border at column 75 is x = 25, so points beyond it must
    // stay unhit although the line passes over them.
    Evaluation().TestHits({0, 0, 0}, {46, 0, 0});
    EXPECT_GT(Evaluation().HitCount(), 0);
    for (const auto& checkpoint : Evaluation().Checkpoints())
        EXPECT_FALSE(checkpoint.IsHit && checkpoint.Position.x > 25);
    // Taking the same segment back has to undo exactly what it hit, leaving a count of 0.
    Evaluation().ReverseHits({0, 0, 0}, {46, 0, 0});
    EXPECT_EQ(Evaluation().HitCount(), 0);
}

TEST_F(Colouring, ItCompletesAtFourFifthsAndNeverWithoutCheckpoints) {
    // The count fits a spacing of 10 with both edges included: 11 columns by 6 rows, less the
    // column at the right edge, which lies in the strip without a zone.
    ASSERT_EQ(Evaluation().CheckPointCount(), 10 * 6);
    Page().SetCurrentZoneGreenValue(129 / 255.0f);
    // The zone of 129 holds the columns at 80 and 90, 12 of the 60 points. That is a fifth of
    // them, and against the four fifths needed it gives 0.2 / 0.8 = 0.25.
    Evaluation().SetHits("Small");
    EXPECT_FLOAT_EQ(Evaluation().Percentage(), 0.25f);
    EXPECT_FALSE(Evaluation().IsCompleted());

    Evaluation().Reset();
    Page().SetCurrentZoneGreenValue(128 / 255.0f);
    // The zone of 128 holds the eight columns from 0 to 70, so 48 of 60 points, which is exactly
    // the four fifths that complete the page. Without the Reset before it, the points from "Small"
    // would count as well.
    Evaluation().SetHits("Large");
    EXPECT_TRUE(Evaluation().IsCompleted());
    EXPECT_EQ(Evaluation().GetHighestPointValue().id, "Large");
    // The page is complete and the point in the middle is already hit, so a late test reports
    // nothing new.
    EXPECT_FALSE(Evaluation().TestHits({0, 0, 0}, {0, 0, 0}, "Late"));

    Evaluation().Reset();
    // The new object has nothing to lay points over, which leaves a total of zero. The percentage
    // must then be 0 and not the result of a division by zero, and an empty set must not pass for
    // a finished one.
    Evaluation().GenerateDynamicCheckpoints(*SceneObject::Create("Nothing"), -1);
    Evaluation().TestHits({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Evaluation().Percentage(), 0);
    EXPECT_FALSE(Evaluation().IsCompleted());
}

TEST(Checkpoints, LieOnAGridOfTheGivenSpacingOverEachBoxBoundsIncluded) {
    LoadTestScene(R"(
- name: Box
  scale: [1, 2]
  components: {BoxCollider: {}, CanvasEvaluation: {m_Interval: 0.5, m_IsGeneratePointsAtStart: false}}
- name: Flat
  scale: [2, 2]
  components: {BoxCollider: {}, CanvasEvaluation: {m_Interval: 0, m_IsGeneratePointsAtStart: false}}
)");
    // Each side has one more point than it has steps: 1 / 0.5 + 1 = 3 and 2 / 0.5 + 1 = 5. An
    // interval of 0 must not loop or divide by zero; the flat box gets 3 by 3 points, as a spacing
    // of 1 would give.
    for (const auto& [name, count] : {std::pair{"Box", 3 * 5}, {"Flat", 3 * 3}}) {
        auto& evaluation = ComponentAt<CanvasEvaluation>(name);
        evaluation.GenerateCheckpoints();
        EXPECT_EQ(evaluation.CheckPointCount(), count) << name;
    }
}

// The paint is complete in the texture at once, while the fade happens only in the alpha of the
// material that shows it. That is why the pixels can be checked before time moves on.
TEST_F(Colouring, TheAutofillCoversEveryZoneAndFadesIn) {
    auto& helper = ComponentAt<CanvasProgressionHelper>("Page");
    helper.Initialize(Color::Clear(), false);
    helper.InitiateCanvasAutofill();
    const Image paint = helper.AutofillCanvas()->DrawnTexture()->ReadPixels();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(paint.At(x, y).a > 200, x < 95) << x << ", " << y;

    const Material& material = *helper.AutofillCanvas()->GetRenderer()->GetMaterial();
    EXPECT_EQ(material.GetColor().a, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(material.GetColor().a, 1);
}

// CanvasTexture gives only what was set from outside and is empty until then, whereas DrawnTexture
// gives whatever is painted on. Setting a texture must switch the canvas and its material
// together, or strokes would land in a texture that is not shown.
TEST_F(Colouring, APlainCanvasTellsOnlyOfATextureThatItWasGiven) {
    EXPECT_FALSE(Page().CanvasTexture());
    const std::shared_ptr<RenderTexture> own = Page().DrawnTexture();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Size(), IVec2(100, 50));
    EXPECT_EQ(Page().GetRenderer()->SharedMaterial()->MainTexture(), own);

    const auto given = RenderTexture::Create(100, 50);
    Page().SetCanvasTexture(given);
    EXPECT_EQ(Page().CanvasTexture(), given);
    EXPECT_EQ(Page().DrawnTexture(), given);
    EXPECT_EQ(Page().GetRenderer()->SharedMaterial()->MainTexture(), given);
}

TEST_F(Colouring, OnlyARenderTextureIsCopiedToBeRead) {
    Page().Clear(Color(0, 1, 0, 1));
    const std::shared_ptr<Texture> copy = DrawingHelper::TextureToTexture2D(Page().DrawnTexture());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(dynamic_cast<RenderTexture*>(copy.get()));
    EXPECT_THAT(copy->GetPixel(50, 25), IsColor("#00FF00"));
    // Clearing the canvas after the copy shows that the copy has its own pixels. A plain texture,
    // below, comes back as the very same pointer, so a caller must not write to the result as if
    // it were always a copy.
    Page().Clear();
    EXPECT_THAT(copy->GetPixel(50, 25), IsColor("#00FF00"));

    const auto plain = Texture::Create(Image(2, 2));
    EXPECT_EQ(DrawingHelper::TextureToTexture2D(plain), plain);
    EXPECT_FALSE(DrawingHelper::TextureToTexture2D(nullptr));
}

TEST_F(Colouring, AStampWithoutAPictureIsAsLargeAsTheLastOne) {
    // RenderLine is called without a touch to pick a zone, so the zone is set first. Both stamps
    // lie in columns below 75.
    Page().SetCurrentZoneGreenValue(128 / 255.0f);
    const int half = RoundToInt(Page().BrushTexture()->Width() * 0.25f / 2);
    // Below 20, the first stamp ends before column 40 and cannot reach the pixels checked to the
    // right of column 50, and the second stays inside its zone and the page.
    ASSERT_LT(half, 20);
    Page().RenderLine({20, 25}, {20, 25});
    Page().SetBrushTexture(nullptr);
    Page().RenderLine({50, 25}, {50, 25});
    // Unset, the stamp's picture is white: a square of the size last known.
    const Image paint = Page().GetTexture2D()->Pixels();
    // A point near the corner is checked because a round stamp of the same size would leave it
    // bare. The next check, just past the side, bounds the size from above.
    EXPECT_THAT(paint.At(50 + half - 2, 25 + half - 2), IsColor("#FF0000"));
    EXPECT_EQ(paint.At(50 + half + 2, 25).a, 0);
}

TEST(SmoothLines, OnlyLongPiecesAfterAModerateTurnAreBent) {
    struct Recorder : drawing::Canvas {
        void RenderLine(Vec2, Vec2 end) override { ends.push_back(end); }
        std::vector<Vec2> ends;
    };
    // The stroke was heading along x. {18, 18} is about 25 long and turns by 45 degrees, so it is
    // bent; {30, 1} turns by only 2 degrees, {7, 7} is just 10 long, and {-30, 10} turns by more
    // than 160.
    const std::pair<Vec2, size_t> cases[]{{{18, 18}, 2}, {{30, 1}, 1}, {{7, 7}, 1}, {{-30, 10}, 1}};
    for (const auto& [end, pieces] : cases) {
        Recorder canvas;
        drawing::StrokeHeading heading{{1, 0}, {1, 0}};
        canvas.RenderSmoothLine({0, 0}, end, heading);
        ASSERT_EQ(canvas.ends.size(), pieces);
        EXPECT_EQ(canvas.ends.back(), end);
        if (pieces > 1) {
            // The first piece must still lean towards the old heading along x, below the diagonal
            // that leads straight to the end.
            EXPECT_GT(canvas.ends[0].x, canvas.ends[0].y);
        }
    }
}

} // namespace
} // namespace plumette
