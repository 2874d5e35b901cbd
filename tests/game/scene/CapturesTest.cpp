/*
 * Tests the effects that draw part of a scene into a texture: grab passes, outlines, text glow,
 * scene blur, screenshots, the pool of render textures and an animated texture. The usual path is
 * to load a YAML scene, trigger the effect, and then read either the texture it produced or a shot
 * of the whole frame. Several effects borrow objects by changing their layer, position or
 * material, so the tests also check that these are given back. Expected areas are measured from
 * the centre of the picture.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/cameras/CameraUtilities.h"
#include "game/scene/cameras/GrabPass.h"
#include "game/scene/effects/Outline.h"
#include "game/scene/effects/SceneBlur.h"
#include "game/scene/effects/TextOutline.h"
#include "platform/device/Clock.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"
#include "toolkit/timing/UpdateRunner.h"

namespace plumette {
namespace {

using namespace CameraUtilities;

class Captures : public PixelTest {
protected:
    // Skin lies behind the polish but isn't a target, so it would show up in a grab that took too
    // much. Gone exists to be destroyed while the grab still lists it. Polish sits on the GUI
    // layer, which makes it visible if a layer isn't restored.
    static void LoadNail() {
        LoadTestScene(R"(
- name: Nail
  position: [200, 0]
  children:
    - {name: Polish, layer: GUI, components: {SpriteRenderer: {size: [150, 100], color: "#FF0000"}}}
    - {name: Gone}
    - {name: Skin, position: [0, 0, 1], components: {SpriteRenderer: {size: 400}}}
    - {name: Receiver, components: {MeshRenderer: {}, GrabPassRenderer: {m_Renderer: .}}}
    - name: Grab
      template: Prefabs/Effects/GrabPass
      components:
        BoxCollider2D: {size: [300, 200]}
        GrabPass: {m_Targets: [../Gone, ../Polish], m_Renderers: [../Receiver]}
)");
    }

    static GrabPass& Grab() { return ComponentAt<GrabPass>("Nail/Grab"); }
    // What the grab has handed to its receiver, read from the receiver's material. It is null
    // while nothing has been grabbed.
    static std::shared_ptr<Texture> Received() {
        return ComponentAt<Renderer>("Nail/Receiver").SharedMaterial()->MainTexture();
    }
};

TEST_F(Captures, AGrabHoldsOnlyItsTargets) {
    LoadNail();
    // The grab has to pass over a target that no longer exists and still draw the other one.
    DestroyNow(&ObjectAt("Nail/Gone"));
    Grab().RenderOnShot();

    EXPECT_EQ(Received()->Name, "RenderTexture_GrabPass");
    EXPECT_EQ(Received()->Size(), IVec2(256));
    // The polish is 150 by 100 in a box of 300 by 200, half of it each way, and so covers 128 of
    // the 256 pixels in both directions.
    EXPECT_EQ(CoveredArea(Received()->Pixels(), Color::Clear()), (Rect{-64, -64, 128, 128}));
    EXPECT_THAT(PixelAt(Received()->Pixels(), {0, 0}), IsColor("#FF0000"));
    EXPECT_EQ(ObjectAt("Nail/Polish").Layer(), Layers::FromName("GUI"));
}

TEST_F(Captures, AContinuousGrabFollowsTheNailAndItsCopyStartsIdle) {
    LoadNail();
    Grab().ContinuousRendering(true);
    ComponentAt<SpriteRenderer>("Nail/Polish").SetColor({0, 0, 1});
    // Box and polish grow together, so the covered area stays the same. A grab that kept its old
    // framing would show a larger polish.
    ObjectAt("Nail").GetTransform().SetLocalScale(Vec3(2, 2, 1));
    StepFrames();
    EXPECT_EQ(CoveredArea(Received()->Pixels(), Color::Clear()), (Rect{-64, -64, 128, 128}));
    EXPECT_THAT(PixelAt(Received()->Pixels(), {0, 0}), IsColor("#0000FF"));

    // The copy is made while the grab is running. Its polish must have its own layer and not the
    // one borrowed for the capture.
    const auto copy = Instantiate(ObjectAt("Nail"));
    EXPECT_EQ(copy->Find("Polish")->Layer(), Layers::FromName("GUI"));
    Grab().ContinuousRendering(false);
    EXPECT_EQ(ObjectAt("Nail/Polish").Layer(), Layers::FromName("GUI"));
    // The scene has no camera of its own, so one left over from the grab would show here.
    EXPECT_THAT(Camera::All(), testing::IsEmpty());
}

TEST_F(Captures, AnEmptyGrabBoxDrawsNothingAnywhere) {
    LoadNail();
    // A width of zero leaves the box without an area to capture, for the single shot as well as
    // for the continuous one.
    ObjectAt("Nail/Grab").GetTransform().SetLocalScale({0, 1, 1});
    Grab().RenderOnShot();
    Grab().ContinuousRendering(true);
    EXPECT_FALSE(Received());
    EXPECT_EQ(CoveredArea(Shot(), Color::Black()), Rect{});
}

TEST_F(Captures, AnOutlineGlowsAroundItsTargetsAndCastsItsShadows) {
    LoadTestScene(R"(
- {name: Eye, position: [0, 0, -100], components: {Camera: {layers: Default}}}
- name: Item
  components: {SpriteRenderer: {size: [500, 100], color: "#0000FF"}}
  children:
    - name: Outline
      template: Prefabs/Effects/Outline
      components:
        Outline:
          m_OutlineColor: "#FF0000"
          m_Shadows: [{m_ShadowColor: "#00FF00", m_ShadowOffset: [0, -200, 1]}, {m_ShadowOffset: [0, 200, 1]}]
)");
    auto& outline = ComponentAt<Outline>("Item/Outline");
    // Initialised twice on purpose: the second call must replace the first, or the renderers
    // counted below would exceed three, the glow and its two shadows.
    outline.Initialize(ObjectAt("Item"), true, true);
    outline.Initialize(ObjectAt("Item"), true, true,
                       [](BlurEffect& blur, float width) { blur.BlurSize = width / 128; });

    const auto& glow = ComponentAt<Renderer>("Item/Outline/Glow");
    // The glow is a tenth larger than the 500 by 100 item, and its texture has sides that are
    // powers of two close to that, 512 and 128.
    EXPECT_LT(glm::distance(glow.WorldBounds().size, Vec3(550, 110, 0)), 0.01f);
    EXPECT_EQ(glow.SharedMaterial()->MainTexture()->Size(), IVec2(512, 128));
    EXPECT_EQ(glow.GetComponentsInChildren<Renderer>().size(), 3u);
    // The callback divides the width by 128, so a blur size of 2 means that it was given 256.
    EXPECT_EQ(ComponentAt<BlurEffect>("Item/Outline/Camera").BlurSize, 2);

    const Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor("#0000FF"));
    // The item ends at x = 250. The glow is strong at that edge, weaker 5 units further out and
    // gone at 270, still inside its quad, which ends at 275, so no hard border shows.
    EXPECT_THAT(PixelAt(shot, {250, 0}), IsColor("#E80000", 24));
    EXPECT_THAT(PixelAt(shot, {255, 0}), IsColor("#700000", 32));
    EXPECT_THAT(PixelAt(shot, {270, 0}), IsColor("#000000"));
    EXPECT_THAT(PixelAt(shot, {0, -200}), IsColor("#00FF00"));

    // The new colour has to show without another call of Initialize.
    outline.SetOutlineColor({0, 1, 0});
    EXPECT_THAT(PixelAt(Shot(), {250, 0}), IsColor("#00E800", 24));
}

TEST_F(Captures, AnOutlineInTestModePhotographsItsTargetsInEveryFrame) {
    LoadTestScene(R"(
- name: Item
  components: {SpriteRenderer: {size: [500, 100], color: "#0000FF"}}
  children: [{name: Outline, template: Prefabs/Effects/Outline}]
)");
    auto& outline = ComponentAt<Outline>("Item/Outline");
    // Nothing has been initialised yet, so this call has to report the lack of a target instead of
    // starting the mode.
    outline.ToggleTestMode();
    EXPECT_TRUE(m_Log.Contains("Outline not initialized with valid target"));

    outline.Initialize(ObjectAt("Item"), true, true);
    const auto centreOfCapture = [] {
        const Image& picture =
            ComponentAt<Renderer>("Item/Outline/Glow").SharedMaterial()->MainTexture()->Pixels();
        return picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
    };
    outline.ToggleTestMode();
    // In test mode the item stays on the capture layer between frames and returns to layer 0 when
    // the mode ends.
    EXPECT_EQ(ObjectAt("Item").Layer(), Layers::FromName("GrabPass"));
    ComponentAt<SpriteRenderer>("Item").SetColor({0, 1, 0});
    StepFrames(1);
    EXPECT_NEAR(centreOfCapture().g, 1, 0.02f);

    outline.ToggleTestMode();
    EXPECT_EQ(ObjectAt("Item").Layer(), 0);
    ComponentAt<SpriteRenderer>("Item").SetColor({1, 0, 0});
    StepFrames(1);
    // The item is red by now, but the picture is still the green one, because captures have
    // stopped.
    EXPECT_NEAR(centreOfCapture().g, 1, 0.02f);
}

TEST_F(Captures, ATextsGlowFollowsItsText) {
    LoadTestScene(R"(
- name: Title
  components: {TextMesh: {}, TextOutline: {m_Outlines: [./Outline], m_KeepLocalBlurValues: false}}
  children: [{name: Outline, template: Prefabs/Effects/Outline}]
)");
    const auto& glow = ComponentAt<Renderer>("Title/Outline/Glow");
    // The second text is much longer, so bounds or a texture kept from the first would fail the
    // checks.
    for (const char* text : {"Hi", "Well done"}) {
        ComponentAt<TextOutline>("Title").UpdateText(text);
        EXPECT_NEAR(glow.WorldBounds().size.x, ComponentAt<Renderer>("Title").WorldBounds().size.x * 1.1f,
                    0.01f);
        const Image& picture = glow.SharedMaterial()->MainTexture()->Pixels();
        // With a glow 1.1 times as wide as the text, the text fills about 1 / 1.1 = 91 percent of
        // the picture. The limit of 80 leaves room for the letters' own margins.
        EXPECT_GT(CoveredArea(picture, Color::Clear()).width, picture.Width() * 0.8f);
    }
}

TEST_F(Captures, TheSceneBlurPeaksMidwayAndEndsSharp) {
    LoadTestScene(R"(
- {name: Eye, position: [0, 0, -100], components: {Camera: {layers: GUI}}}
- {name: Quad, layer: GUI, components: {MeshRenderer: {enabled: false}}}
- {name: LeftHalf, position: [-500, 0], components: {SpriteRenderer: {size: 1000}}}
- name: Blur
  position: [0, 0, -100]
  components:
    Camera: {layers: Default}
    BlurEffect: {}
    SceneBlur: {m_Camera: ., m_BlurOptimized: .}
)");
    auto& blur = ComponentAt<SceneBlur>("Blur");
    const auto& effect = ComponentAt<BlurEffect>("Blur");
    auto& quad = ComponentAt<Renderer>("Quad");
    const auto original = quad.SharedMaterial();
    blur.Activate(quad);
    // The blur is timed to last exactly eight test frames, which the two calls of StepFrames below
    // split into three and five.
    blur.DoBlur(8 * kTestFrameSeconds, Ease::InOutQuad);

    StepFrames(3);
    // The white half ends at x = 0, so a sharp picture would be black here. Grey means that the
    // blur has carried white 25 units over the edge.
    EXPECT_THAT(PixelAt(Shot(), {25, 0}), IsColor("#484848", 24));
    EXPECT_EQ(effect.Downsample, 3);
    EXPECT_NEAR(effect.BlurSize, 8, 0.01);
    EXPECT_EQ(effect.Iterations, 4);

    StepFrames(5);
    // Sharp again: white covers precisely the left half of the 1024 by 768 view.
    EXPECT_EQ(CoveredArea(Shot(), Color::Black()), (Rect{-512, -384, 512, 768}));

    blur.Cleanup();
    // The quad was disabled in the scene and had its own material, and Cleanup has to restore
    // both.
    EXPECT_FALSE(quad.IsEnabled());
    EXPECT_EQ(quad.SharedMaterial(), original);
}

TEST_F(Captures, AScreenshotLeavesItsSubjectsAsItFoundThem) {
    LoadTestScene(R"(
- {name: Eye, position: [0, 0, -100], components: {Camera: {enabled: false, layers: Screenshot}}}
- name: Subject
  components: {SpriteRenderer: {size: [100, 60], color: "#FF0000"}}
  children: [{name: Top, position: [0, 60], components: {SpriteRenderer: {size: [100, 60]}}}]
- {name: Print, components: {MeshRenderer: {}}}
)");
    CameraUtilityParams parameters(ComponentAt<Camera>("Eye"), "Shot");
    parameters.RootObject = &ObjectAt("Subject");
    parameters.TargetRenderer = &ComponentAt<Renderer>("Print");
    // The subject is moved far away for the picture. The positions checked below show that it has
    // come back.
    parameters.ScreenshotOffset = Vec3(5000, 0, 0);
    std::shared_ptr<RenderTexture> texture;
    TakeScreenshot(texture, parameters);

    EXPECT_EQ(texture->Size(), IVec2(128));
    // The child lies above its parent, so the top of the picture is white and the bottom red.
    EXPECT_THAT(PixelAt(texture->Pixels(), {60, 60}), IsColor("#FFFFFF"));
    EXPECT_THAT(PixelAt(texture->Pixels(), {-60, -60}), IsColor("#FF0000"));
    // Parent and child together reach from y = -30 to 90, so the print is centred at 30.
    EXPECT_EQ(parameters.TargetRenderer->GetTransform().Position(), Vec3(0, 30, 0));
    EXPECT_EQ(ObjectAt("Subject/Top").GetTransform().Position(), Vec3(0, 60, 0));
    EXPECT_EQ(ObjectAt("Subject/Top").Layer(), Layers::kDefault);
}

TEST(RenderTexturePool, ReusesWhatFitsUntilItsCapOrItsTimeIsReached) {
    const TestPlatform platform;
    UpdateRunner::CreateInstance();
    std::shared_ptr<RenderTexture> first, second;
    AssignRenderTexture(first, "A", 4096, 2048, true);
    AssignRenderTexture(second, "B", 4096, 2048, true);
    // Weak pointers watch the textures without keeping them alive. The checks on expiry therefore
    // also show that a release empties the caller's pointer.
    const std::weak_ptr older = first, newer = second;
    ReleaseRenderTexture(first);
    ReleaseRenderTexture(second);
    // Two textures of this size are more than the pool keeps, so releasing the second drops the
    // one that was released first.
    EXPECT_TRUE(older.expired());

    AssignRenderTexture(first, "C", 4096, 2048, true);
    AssignRenderTexture(first, "D", 4096, 2048, true);
    // C took the pooled texture and D, being of the same size, kept it and changed just the name.
    EXPECT_EQ(first, newer.lock());
    EXPECT_EQ(first->Name, "RenderTexture_D");

    ReleaseRenderTexture(first);
    StepFrames();
    EXPECT_FALSE(newer.expired());
    // A frame after the release the texture is still waiting for reuse. After 301 seconds without
    // use, the next frame frees it.
    Clock::Advance(TimeSpan::FromSeconds(301));
    StepFrames();
    EXPECT_TRUE(newer.expired());
}

TEST(TextureAnimation, HoldsTheFirstPictureTwiceAsLongThenLoops) {
    LoadTestScene(R"(
- name: Water
  components:
    MeshRenderer: {}
    ShaderTextureAnimation: {m_Renderer: ., m_Textures: [Backdrops/Mint, Backdrops/Sky], m_FramePerSecond: 8}
)");
    std::string shown;
    for (int i = 0; i < 8; ++i) {
        // At 8 pictures a second each one lasts two of these steps. The first lasts four, and as
        // it is read after each step it shows three times before the fourth step brings the next:
        // MMM, SS, MM, S.
        World::Step(1.0f / 16);
        shown += ComponentAt<Renderer>("Water").SharedMaterial()->MainTexture()->Name.front();
    }
    EXPECT_EQ(shown, "MMMSSMMS");
}

} // namespace
} // namespace plumette
