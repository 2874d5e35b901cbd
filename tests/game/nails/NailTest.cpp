/*
 * Checks nails from their colour tables up to the finished picture: placement, shapes, polish,
 * patterns, top coats, stickers and storage. Most tests dress a nail through its layers, let
 * simulated time pass for fades and loading, and then compare pixels of a shot or values in a
 * material. Positions in shots are world units from the middle of the screen. Layers change over
 * several frames, so the steps between a request and its check are part of the test.
 */
#include "NailFixture.h"
#include "engine/render/Damage.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Time.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/layers/NailTopCoatLayer.h"
#include "game/nails/steps/trays/ColorScrollData.h"
#include "game/trays/stickers/Sticker.h"
#include "toolkit/sprites/VeltoSprite.h"

#include <thread>

namespace plumette {
namespace {

using enum eExtremityType;
using enum eFingerType;

TEST(Colors, IdsHaveTheirKindAndTheirStoredBand) {
    using enum eNailColorType;
    // The last number is the colour's band in a ramp of 77, read at the band's middle to keep
    // clear of its neighbours: band 76 gives 76.5 / 77, about 0.994. A glitter colour shares the
    // band of its plain twin, and the two ids that are not valid colours fall back to band 0.
    const std::tuple<const char*, eNailColorType, bool, int> cases[]{
        {"Red_E77480", Polish, true, 76},          {"GlitterRed_E77480", Glitter, true, 76},
        {"Black_000000", Polish, true, 42},        {"Neon_F24E69", Neon, true, 41},
        {"GlitterNeon_F24E69", Glitter, true, 41}, {"Prismatic_MilkyWay", Pearlescent, true, 1},
        {"CLEAR_COLOR", Pearlescent, false, 0},    {"ERASE", Polish, false, 0}};
    for (const auto& [id, kind, valid, band] : cases) {
        EXPECT_EQ(ColorUtilities::ColorType(id), kind) << id;
        EXPECT_EQ(ColorUtilities::IsValidColor(id), valid) << id;
        EXPECT_FLOAT_EQ(ColorUtilities::GetRampTextureValue(id), (band + 0.5f) / 77) << id;
    }
    EXPECT_TRUE(ColorUtilities::AreColorsCloseEnough("GlitterRed_E77480", "GlitterRed_E77480"));
    // Equal hex digits are not enough, since the kind of polish differs. The two greys are of one
    // kind but 25 levels apart in each channel, which is already too far.
    EXPECT_FALSE(ColorUtilities::AreColorsCloseEnough("Red_E77480", "GlitterRed_E77480"));
    EXPECT_FALSE(ColorUtilities::AreColorsCloseEnough("Grey_FFFFFF", "Grey_E6E6E6"));
}

TEST(TrayPictures, AChosenSwatchTiltsInTheWorldAndTakingItUpOnlySizesIt) {
    LoadTestScene(R"(
- name: Petal
  rotation: 90
  children:
    - name: Bottle
      components: {ColorScrollDataItemVisual: {m_ActiveOnSelection: [./Sparkle]}}
      children: [{name: Sparkle, active: false}]
)");
    auto& bottle = ComponentAt<ColorScrollDataItemVisual>("Petal/Bottle");
    const SceneObject& sparkle = *bottle.Object().Find("Sparkle");
    bottle.OnSelection(true);
    // 345 is -15 degrees in the world. Had the tilt been set as a local angle, the parent's 90
    // degrees would have been added and the bottle would stand at 75.
    EXPECT_NEAR(bottle.GetTransform().Angle(), 345, 1e-3);
    // Taken up again from the pool, it is sized at rest and keeps the rest of its look.
    bottle.Initialize(ColorUtilities::PolishColors().front());
    EXPECT_EQ(bottle.GetTransform().LocalScale(), Vec3(0.9f));
    EXPECT_TRUE(sparkle.IsActive());
    EXPECT_NEAR(bottle.GetTransform().Angle(), 345, 1e-3);

    bottle.OnSelection(false);
    EXPECT_FALSE(sparkle.IsActive());
    // The remainder brings an angle such as 359.9999 to nearly 0, so that a rest position just
    // below a full turn passes as well.
    EXPECT_NEAR(std::remainder(bottle.GetTransform().Angle(), 360.0f), 0, 1e-3);
}

TEST(Extremities, DigitOffsetsTolerateAnyShapeIndex) {
    EXPECT_EQ(ExtremityUtilities::DigitOffset(HAND, THUMB, 9), -240);
    EXPECT_EQ(ExtremityUtilities::DigitOffset(HAND, INDEX_FINGER, 0), -100);
    EXPECT_EQ(ExtremityUtilities::DigitOffset(FOOT, THUMB, 2), -200);
    // Index 9 still has a value of its own, -240, while 10 and -2 lie beyond either end and share
    // the fallback of -160.
    EXPECT_EQ(ExtremityUtilities::DigitOffset(HAND, THUMB, 10), -160);
    EXPECT_EQ(ExtremityUtilities::DigitOffset(HAND, THUMB, -2), -160);
}

TEST_F(NailTest, AModelKeepsThePlaceOfTheScreenThatItFirstMetWhenTheWindowChanges) {
    Camera& camera = *CameraManager::Instance().MainCamera();
    camera.SetAspect(1.5f);
    // These values are asked for while the aspect is 1.5, and must come back unchanged at 21:9
    // below. Neither the scale nor the offset may therefore be worked out afresh from the camera's
    // present shape.
    EXPECT_FLOAT_EQ(ExtremityUtilities::Scale(HAND), 0.828125f);
    const Vec3 foot = ExtremityUtilities::GetOffset(FOOT, 3, false);
    EXPECT_NEAR(foot.x, 3.125f, 1e-4f);
    EXPECT_NEAR(foot.y, -228.125f, 1e-4f);
    // The depth passed in comes back as z untouched.
    EXPECT_EQ(foot.z, 3);
    const Vec3 hand = ExtremityUtilities::GetOffset(HAND, -1, true);
    EXPECT_EQ(hand.x, 0);
    EXPECT_NEAR(hand.y, -187.5f, 1e-4f);

    camera.SetAspect(21.0f / 9);
    EXPECT_FLOAT_EQ(ExtremityUtilities::Scale(HAND), 0.828125f);
    EXPECT_EQ(ExtremityUtilities::GetOffset(FOOT, 3, false), foot);
}

TEST_F(NailTest, TheCoverageGridReadsTheMaskWithoutKeepingItsPixels) {
    const std::shared_ptr<Texture> mask = Canvas().GetRenderer()->SharedMaterial()->GetTexture("_SrcTex");
    ASSERT_TRUE(mask && mask->GetDecoder());
    // The fixture has already built its checkpoints from this mask. Binding puts the texture on
    // the GPU, so there is something to release; a copy of the pixels kept for reading would show
    // up in the memory size afterwards.
    mask->Bind();
    // The GPU's copy is the only one, and can be let go, to be decoded again if it is drawn.
    EXPECT_GT(mask->ReleaseIfIdle(0), 0u);
    EXPECT_EQ(mask->MemorySize(), 0u);
}

TEST_F(NailTest, EveryShapeOfEveryNailIsDrawnWithinItsCollider) {
    // The fixture's own nail has to go at once, as the background is sampled in the middle of the
    // screen, where it stood, and the covered area must belong to the nail under test alone.
    DestroyNow(&m_Nail->Object());
    const Color32 background = PixelAt(Shot(), {0, 0});
    for (const auto& [extremity, finger] : {std::pair(HAND, THUMB), {HAND, RING_FINGER}, {FOOT, THUMB}}) {
        const Ref<Nail> nail = ExtremityUtilities::GetNailTemplate(extremity, finger);
        nail->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
        for (int shape = 0; shape < ExtremityUtilities::NailShapeCount(extremity); ++shape) {
            nail->SetShape(shape, extremity);
            const Rect drawn = CoveredArea(Shot(), background);
            const Bounds outline = nail->ShapeCollider()->WorldBounds();
            // Only the upper right corners are compared, with 6 units of tolerance. A collider
            // left over from the previous shape would show here as a gap.
            EXPECT_LT(glm::distance(drawn.Max(), Vec2(outline.Max())), 6)
                << nail->GetNailShapesLayer()->NailShape;
        }
        // Destroyed at once and not at the end of a frame, because the next nail is shot without
        // stepping a frame in between.
        DestroyNow(&nail->Object());
    }
}

TEST_F(NailTest, AFingerOutsideTheTableGetsThePreviewWindowsDefaultNailAndSaysSo) {
    // The capture has to exist before the call whose error it is to collect.
    const LogCapture log;
    const Ref<Nail> nail = ExtremityUtilities::GetNailTemplate(HAND, eFingerType(7));
    ASSERT_TRUE(nail);
    EXPECT_THAT(nail->Object().Name(), testing::HasSubstr("PreviewNail"));
    // The nail keeps the number it was asked for, even though its looks come from the default.
    EXPECT_EQ(nail->NailType(), eFingerType(7));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("HAND-7")));
}

TEST_F(NailTest, APreviewNailTakesAColourWholeAndLosesItOnReset) {
    const Ref<Nail> nail = AddNail("PreviewWindow/Prefabs/Nails/FingerNail", {300, 0});
    // The point lies on the nail, 20 right of its middle and 150 above it. Its bare colour is kept
    // so that the reset can be compared with what was there before, whatever that colour is.
    const Color32 bare = PixelAt(Shot(), {320, 150});
    nail->UpdateRenderers(DrawingService::GetDefaultTexture("Blue_0279C2", false),
                          DrawingService::GetDefaultGlitterMaskTexture(false), m_Drawing->MainColorRamp,
                          "Blue_0279C2");
    EXPECT_THAT(PixelAt(Shot(), {320, 150}), IsColor("#0279C2"));
    nail->ResetNailLayers();
    EXPECT_EQ(PixelAt(Shot(), {320, 150}), bare);
}

TEST_F(NailTest, APolishAppliedWholeIsDrawnAgainOnlyWhereItShiftsOrTwinkles) {
    // Each frame is also compared with a whole drawing. The plain nail lies apart, so that the boxes of
    // the other two, merged, cannot take it in.
    Rendering::SetChecksDamage(true);
    m_Nail->Object().SetActive(false);
    // The flag says whether the nail is expected to change from one frame to the next with nothing
    // touched.
    const std::tuple<const char*, float, bool> kNails[] = {
        {"Prismatic_MilkyWay", -300, true}, {"GlitterRed_E77480", 0, true}, {"Blue_0279C2", 300, false}};
    std::vector<PixelBox> places;
    for (const auto& [color, x, changes] : kNails) {
        const Ref<Nail> nail = AddNail("PreviewWindow/Prefabs/Nails/FingerNail", {x, 0});
        // AddNail placed the anchor for a scale of 0.5. At 0.3 the nail keeps that anchor and its
        // middle drops below the row, so the place of each nail is measured from its renderer and
        // not taken from x.
        nail->GetTransform().Parent()->SetLocalScale({0.3f, 0.3f, 1});
        nail->UpdateRenderers(DrawingService::GetDefaultTexture(color, false),
                              DrawingService::GetDefaultGlitterMaskTexture(false), m_Drawing->MainColorRamp,
                              color);
        const Bounds box = nail->Object().Find("Polish/Whole")->GetComponent<Renderer>()->WorldBounds();
        places.push_back(PixelBox::Around(OnScreen(box.Min()), OnScreen(box.Max())));
    }
    StepFrames(3);
    // The first call throws away the changes made by the setup. What the second returns then
    // belongs to the single frame between them.
    Rendering::TakeScreenChanges();
    StepFrames();
    const std::vector<PixelBox> changed = Rendering::TakeScreenChanges();
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(std::ranges::any_of(changed, [&](const PixelBox& box) { return box.Overlaps(places[i]); }),
                  std::get<2>(kNails[i]))
            << std::get<0>(kNails[i]);
    EXPECT_EQ(Rendering::DamageMismatches(), 0);
}

TEST_F(NailTest, TheSliderSizesAPatternAndMovesATip) {
    NailPatternsLayer& layer = *m_Nail->NailPatternLayer();
    const Material& material = *layer.MainRenderer()->GetMaterial();
    layer.SetSliderRatio(0);
    layer.UpdatePatternTexture("PatternDots", ePatternType::PATTERN, false, false);
    StepSeconds(0.2f);
    // With the slider at 0 the pattern repeats three times along y.
    EXPECT_FLOAT_EQ(material.GetTextureScale("_MainTex").y, 3);

    // The first of two requests never shows.
    layer.SetSliderRatio(1);
    layer.UpdatePatternTexture("PatternStars", ePatternType::PATTERN, false, false);
    layer.UpdatePatternTexture("TipFrench", ePatternType::TIP, false, false);
    layer.UpdateColor("Green_00A950", false);
    // The wait ends when the offset of the tip picture appears in the material, which shows that
    // the later request has won over the stars.
    ASSERT_TRUE(StepUntil([&] { return material.GetTextureOffset("_MainTex").x == 1; }));
    EXPECT_FLOAT_EQ(material.GetTextureOffset("_MainTex").y, 0.2f);
    EXPECT_THAT(PixelAt(Shot(), {0, 200}), IsColor("#00A950", 6));
    // The tip colours the end of the nail and leaves the middle alone. The wide tolerance of 60
    // makes the middle differ clearly from green, not just by a shade.
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), testing::Not(IsColor("#00A950", 60)));
    // The slider does not move here, yet the offset goes from 0.2 to 0.25 and on to 0.3 for the
    // foot. A change of shape or extremity has to work the offset out again.
    m_Nail->SetShape(0);
    EXPECT_FLOAT_EQ(material.GetTextureOffset("_MainTex").y, 0.25f);
    m_Nail->SetShape(0, FOOT);
    EXPECT_FLOAT_EQ(material.GetTextureOffset("_MainTex").y, 0.3f);

    // A first argument of 0 lifts the half to about 0.685, and one of 1 returns it unchanged.
    EXPECT_NEAR(NailPatternsLayer::ConvertRatio(0, FOOT, 0.5f), 0.685f, 0.001f);
    EXPECT_EQ(NailPatternsLayer::ConvertRatio(1, FOOT, 0.5f), 0.5f);
}

TEST_F(NailTest, ANailFilmedSmallReadsReducedCopiesAndShowsTheSamePixels) {
    // Two nails dressed alike at the size of the club-design card's, the second from reduced copies; each
    // has a sun for its stickers' layer.
    constexpr float kSmall = 0.06f;
    // The template starts inactive, so the first shot shows the nails without a sun.
    AddTestAsset("templates/Sun.yaml", R"(
name: Sun
active: false
components: {TransformableController: {}, VeltoSprite: {sprite: Stickers/Sun}, WorldSpaceMask: {}})");
    LoadTestScene(R"(
- {name: Whole, position: [-420, -200], scale: 0.06, children: [{name: Nail, template: PreviewWindow/Prefabs/Nails/FingerNail, components: {Nail: {m_NailType: INDEX_FINGER}}}, {template: Sun}]}
- {name: Reduced, position: [420, -200], scale: 0.06, children: [{name: Nail, template: PreviewWindow/Prefabs/Nails/FingerNail, components: {Nail: {m_NailType: INDEX_FINGER, m_ReducedCopy: 2}}}, {template: Sun}]})");
    std::vector<Ref<Nail>> nails;
    for (const std::string_view name : {"Whole/Nail", "Reduced/Nail"}) {
        Nail& nail = ComponentAt<Nail>(name);
        // Called before Initialize on both nails, so that the choice is known before their
        // textures are assigned. The whole nail has no m_ReducedCopy and must go on reading its
        // textures in full, as the checks for 0 below confirm.
        nail.ReadReducedCopiesFor(*CameraManager::Instance().MainCamera());
        nail.Initialize();
        nail.UpdateRenderers(DrawingService::GetDefaultTexture("GlitterRed_E77480", false),
                             DrawingService::GetDefaultGlitterMaskTexture(false), m_Drawing->MainColorRamp,
                             "GlitterRed_E77480");
        nail.NailPatternLayer()->UpdatePatternTexture("PatternStripes", ePatternType::PATTERN, false, false);
        nail.NailPatternLayer()->UpdateColor("Green_00A950", false);
        nail.SetShape(4, HAND);
        nails.push_back(&nail);
    }
    // A missing texture gives -1, which keeps it from passing for one read in full, where no level
    // is skipped.
    const auto read = [](const Nail& nail, std::string_view layer, std::string_view property) {
        const auto& texture =
            nail.Object().Find(layer)->GetComponent<Renderer>()->SharedMaterial()->GetTexture(property);
        return texture ? texture->SkippedLevels : -1;
    };
    // The pattern's picture arrives some frames after the request, so the wait is for it, on the
    // reduced nail.
    ASSERT_TRUE(StepUntil([&] { return read(*nails[1], "Pattern/Picture", "_MainTex") > 0; }));
    StepFrames(2);

    for (const auto& [layer, property] : {std::pair{"Shape/Bed", "_SrcTex"},
                                          {"Shape/Bed", "_MainTex"},
                                          {"Polish/Whole", "_MainTex"},
                                          {"Polish/Whole", "_WetTex"},
                                          {"Polish/Glitter", "_TwinkleTex"},
                                          {"Pattern/Picture", "_MainTex"}}) {
        EXPECT_EQ(read(*nails[0], layer, property), 0) << layer << property;
        // Two skipped levels halve each side twice, which leaves a quarter of the width and
        // height.
        EXPECT_EQ(read(*nails[1], layer, property), 2) << layer << property;
    }
    // The nail's quad, 600 x 1024 in nail space, is centred 228 above its anchor; the shot's rows run up.
    const Image shot = Shot();
    // At 0.06 the quad is 36 by 61.44 pixels; rounded up, with 4 more for a margin, the crop is 40
    // by 66. The name hides the fixture's brush size of the same name.
    const IVec2 size(glm::ceil(Vec2(600, 1024) * kSmall) + 4.0f);
    const auto around = [&](const Image& image, float x) {
        const IVec2 centre(glm::round(Vec2(512 + x, 384 - 200 + 228 * kSmall)));
        return image.Cropped(centre - size / 2, size);
    };
    // The nails stand at whole pixels, 420 to either side of the middle, so they meet the pixel
    // grid alike and can be compared exactly.
    EXPECT_EQ(around(shot, 420), around(shot, -420));
    const Color32 background = PixelAt(shot, {0, -380});
    // Two empty crops would be equal too, so this makes sure that there is a nail in them.
    EXPECT_NE(around(shot, 420), Image(size.x, size.y, background));

    // A sun over each nail's right edge, as a stored design places its stickers.
    for (const Ref<Nail>& nail : nails) {
        SceneObject& sun = *nail->GetTransform().Parent()->Object().Find("Sun");
        NailStickersLayer& layer = *nail->GetNailStickersLayer();
        // The sun first moves over in its world pose, and its local place and size are then set
        // outright, so nothing of the old pose is left in them.
        sun.SetParent(&layer.Object(), Keep::WorldPose);
        sun.GetTransform().SetLocalPosition({240, 228, 0});
        sun.GetTransform().SetLocalScale(Vec3(2));
        layer.OnStickerLoaded(sun.GetComponent<TransformableController>());
    }
    StepSeconds(BaseNailLayer::kFadeSeconds + 0.1f);
    EXPECT_EQ(read(*nails[0], "Stickers/Sun", "_MaskTex"), 0);
    EXPECT_EQ(read(*nails[1], "Stickers/Sun", "_MaskTex"), 2);
    const Image suns = Shot();
    for (const float x : {-420, 420}) {
        // 240 * 0.06 is 14.4 pixels from the nail's middle, near its edge. Two pixels further in
        // the sun must show, yellow having far more red than blue; six further out lies beyond the
        // quad's half width of 18, where only background may be seen.
        const IVec2 sun(x + 240 * kSmall, -200 + 228 * kSmall);
        EXPECT_GT(PixelAt(suns, sun - IVec2(2, 0)).r - PixelAt(suns, sun - IVec2(2, 0)).b, 80) << x;
        EXPECT_EQ(PixelAt(suns, sun + IVec2(6, 0)), background) << x << ": not cut beyond the edge";
    }
    // The reduced nail's sun is cut by the bed's copy of the shape, whose edge is a little softer than the
    // whole shape's: the two nails may differ there, and there alone, and only a little.
    const Image whole = around(suns, -420), reduced = around(suns, 420);
    int differing = 0, most = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color32 a = whole.At(x, y), b = reduced.At(x, y);
            // The channel that differs most decides for the pixel, so a shift in hue counts as
            // much as one in brightness.
            const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += difference > 0;
            most = std::max(most, difference);
        }
    }
    // With a crop 66 rows high this allows 33 differing pixels, about one for every second row
    // along the cut edge, and none may be off by more than 51 levels.
    EXPECT_LE(differing, size.y / 2);
    EXPECT_LE(most, 255 / 5);
}

TEST_F(NailTest, OnlyTheChosenTopCoatShowsAndItsShineComesAgain) {
    m_Nail->SetTopCoat("TopCoatGlitter");
    m_Nail->SetTopCoat("TopCoatShine");
    const auto coats = m_Nail->GetComponentsInChildren<NailTopCoatLayer>();
    // No frame passes between the two calls, so the first coat must already be out of the way when
    // the second is in place.
    ASSERT_EQ(coats.size(), 1u);
    EXPECT_EQ(m_Nail->GetActiveTopCoatId(), "TopCoatShine");

    const auto offset = [&] {
        return coats[0]->MainRenderer()->GetMaterial()->GetTextureOffset("_MainTex").y;
    };
    // The shine runs down to -0.8. Only after that point does a value above 0 mean a new sweep;
    // before it, the wait below could end on the first one.
    ASSERT_TRUE(StepUntil([&] { return offset() <= -0.8f; }, 2));
    const double sweptAt = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return offset() > 0; }, 8.1f));
    // The pause between sweeps is part of the look, so the shine must neither return early nor
    // stay away longer than the limit of the wait.
    EXPECT_GT(Time::Now() - sweptAt, 1.9);

    m_Nail->SetTopCoat("TopCoatNone");
    EXPECT_EQ(m_Nail->GetActiveTopCoatId(), "");
}

TEST_F(NailTest, StickersAreCutToEachShapeAndCountedOnTheirOutlines) {
    LoadTestScene(R"(
- name: Sun
  position: [0, 180, -6]
  components: {Sticker: {}, VeltoSprite: {sprite: Stickers/Sun}, WorldSpaceMask: {}}
  children: [{name: Ray, components: {VeltoSprite: {sprite: Stickers/Sun}, WorldSpaceMask: {}}}]
- {name: Outline, position: [0, -100, -6], scale: 1.3, components: {VeltoSprite: {sprite: Stickers/Sun}}}
)");
    const Ref<SceneObject> sun = &ObjectAt("Sun"), outline = &ObjectAt("Outline");
    NailStickersLayer& layer = *m_Nail->GetNailStickersLayer();
    layer.AddSticker(sun, 0, false, false);
    // Shape 1 reaches the point at 190, so the sun is seen there. Shape 0, below, ends lower, and
    // the same point must match the background, sampled well to the side of the nail.
    EXPECT_GT(PixelAt(Shot(), {0, 190}).r - PixelAt(Shot(), {0, 190}).b, 80);
    m_Nail->SetShape(0);
    EXPECT_EQ(PixelAt(Shot(), {0, 190}), PixelAt(Shot(), {400, 0}));

    layer.AddStickerOutline(*outline);
    layer.PairWithOutline(*sun, *outline);
    EXPECT_EQ(layer.StickerOutlines[0].count, 1);
    EXPECT_FLOAT_EQ(layer.MaxOutlineScale(), 1.3f);
    layer.RemoveSticker(sun);
    // The second removal is deliberate: the count must stay at 0 and not fall to -1. The object
    // itself survives removal and is added again below.
    layer.RemoveSticker(sun);
    EXPECT_EQ(layer.StickerOutlines[0].count, 0);

    // Switching off fades the first picture of each object and then hides the layer with the rest.
    layer.AddSticker(sun, 0, false, false);
    const Ref<VeltoSprite> ray = ObjectAt("Sun/Ray").GetComponent<VeltoSprite>();
    layer.SetEnabled(false);
    StepSeconds(0.15f);
    // Partway through, only the sun's own picture has lost alpha; its child keeps 1 and disappears
    // when the layer is switched off at the end of the fade.
    EXPECT_LT(sun->GetComponent<VeltoSprite>()->Alpha(), 0.9f);
    EXPECT_EQ(ray->Alpha(), 1);
    StepSeconds(0.25f);
    EXPECT_FALSE(layer.Object().IsActive());
    layer.SetEnabled(true);
    // The layer gets time to come back fully, so that the reset starts from a layer that is shown.
    StepSeconds(0.4f);

    layer.ResetLayer(false);
    StepFrames();
    // The reset destroys the sticker within a frame, while the outline outlives it for a moment
    // and is gone only after the wait. A Ref turns false once its object is destroyed, which is
    // what both checks rely on.
    EXPECT_TRUE(!sun && outline);
    StepSeconds(0.4f);
    EXPECT_FALSE(outline);
}

TEST_F(NailTest, APlacementIsStoredForItsExtremityAlone) {
    // The parent is the anchor from AddNail, made with a depth scale of 1. A depth of 0.5 after
    // loading can therefore only have come from the stored size.
    Transform& parent = *m_Nail->GetTransform().Parent();
    parent.SetPosition({30, -40, 0});
    parent.SetLocalAngle(25);
    m_Nail->GetTransform().SetLocalScale({1.2f, 1, 1});
    m_Nail->Save();

    // Nothing was saved for the foot, so loading it puts the holder back at the origin. This also
    // proves that the position found afterwards for the hand was read from the store and had not
    // simply stayed.
    m_Nail->Load(FOOT);
    EXPECT_EQ(parent.Position(), Vec3(0));
    m_Nail->Load(HAND);
    EXPECT_EQ(parent.Position(), Vec3(30, -40, 0));
    EXPECT_FLOAT_EQ(parent.LocalAngle(), 25);
    EXPECT_FLOAT_EQ(parent.LocalScale().y, kScale);
    // The stored size is the holder's in every direction, depth included.
    EXPECT_FLOAT_EQ(parent.WorldScale().z, kScale);
    EXPECT_FLOAT_EQ(m_Nail->GetTransform().LocalScale().x, 1.2f);
}

// Uses the plain pixel fixture, without a nail, so that the tray is the only thing in the scene
// that could bring its atlas in.
TEST_F(PixelTest, ATrayBringsItsAtlasToTheGpuBeforeItsEntriesAreMade) {
    const std::pair<std::string_view, std::string_view> kTrays[] = {
        {"StickerScrollData: {m_SpriteData: [Stickers]}", "Stickers"},
        {"PatternScrollData: {m_PatternSpriteData: Patterns/Icons}", "Patterns/Icons"}};
    for (const auto& [tray, atlasName] : kTrays) {
        SCOPED_TRACE(atlasName);
        // Doubled braces are literal ones for the formatter, and the single pair in their midst
        // takes the tray's component.
        LoadTestScene(fmt::format("[{{name: List, components: {{{}}}}}]", tray));
        const auto atlas = Resources::Load<VeltoSpriteAtlasData>(atlasName);
        const auto& page = atlas->GetCurrentResolutionSpriteDatas().front()->texture;
        // Checked straight after loading: the page must not be uploaded as part of making the
        // scene.
        EXPECT_FALSE(page->IsResident());
        // Nothing draws it; the tray's first showing would otherwise upload it whole in one frame.
        for (int frame = 0; frame < 1000 && !page->IsResident(); ++frame) {
            // Stepping frames need not take real time, so the sleep gives the loading a chance to
            // finish. The limit of 1000 rounds means some 10 seconds before the test fails, and it
            // goes on as soon as the page has arrived.
            StepFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(page->IsResident());
    }
}

} // namespace
} // namespace plumette
