/*
 * Loads small scenes from YAML, lets frames or seconds pass, and compares what the text, dialog
 * and mask widgets have done with figures worked out by hand. The text tests read bounds, words
 * and line points from the components. Most of the mask tests draw the screen and look at its
 * pixels, counted from the middle of the screen at one pixel to a world unit. Many widgets act as
 * frames pass, so a check on them follows a step or a shot.
 */
#include "base/Text.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/text/TextMesh.h"
#include "support/PixelTest.h"
#include "ui/widgets/CanvasHelpers.h"
#include "ui/widgets/DialogView.h"
#include "ui/widgets/masks/WorldSpaceMask.h"
#include "ui/widgets/text/BoundedText.h"
#include "ui/widgets/text/TextArea.h"

namespace plumette {
namespace {

TEST(BoundedText, ASingleLineShrinksToItsBoxAtAnyScaleAndGrowsBack) {
    LoadTestScene("- {name: T, scale: 0, rotation: 30, components: {TextMesh: {text: Polish}, BoxCollider: "
                  "{}, BoundedText: {}}}");
    TextMesh& mesh = ComponentAt<TextMesh>("T");
    // The box is half as wide as the text at its first size of 10, so the fitted size is 10 / 2 =
    // 5. The local bounds are needed here: at scale 0 the world bounds would have no width.
    ComponentAt<BoxCollider>("T").Size = {mesh.LocalBounds().size.x / 2, 10, 1};
    StepFrames();
    EXPECT_NEAR(mesh.CharacterSize, 5, 0.01f);
    mesh.Text = "a";
    StepFrames();
    EXPECT_EQ(mesh.CharacterSize, 10);
}

TEST(BoundedText, SeveralLinesAreWrappedAndShrunkUntilTheyFit) {
    LoadTestScene(R"(
- name: T
  components:
    TextMesh: {}
    BoxCollider: {size: [300, 100]}
    BoundedTextShadow: {m_IsMultiline: true, m_EnableShadow: true, m_ShadowOffset: [2, -2, 1], m_ShadowColor: "#FF0000"}
)");
    ComponentAt<BoundedText>("T").UpdateText("Paint every nail in the colour that you like best");
    StepFrames(3);
    const TextMesh& mesh = ComponentAt<TextMesh>("T");
    EXPECT_GT(mesh.Layout().Lines().size(), 1u);
    EXPECT_LE(mesh.LocalBounds().size.x, 300.01f);
    // The upper limit is the box's height. The lower one fails a text that was shrunk much further
    // than the box asks.
    EXPECT_THAT(mesh.LocalBounds().size.y, testing::AllOf(testing::Gt(60), testing::Le(100)));

    // The search counts T itself, so two meshes mean the text and one shadow, which is T's first
    // child.
    ASSERT_EQ(ObjectAt("T").GetComponentsInChildren<TextMesh>().size(), 2u);
    const TextMesh& shadow = *ObjectAt("T").Child(0).GetComponent<TextMesh>();
    // T stands at the origin, so the shadow's centre is the bare offset.
    EXPECT_EQ(shadow.WorldBounds(), (Bounds{{2, -2, 1}, mesh.WorldBounds().size}));
    EXPECT_EQ(shadow.SharedMaterial()->GetColor(), (Color{1, 0, 0, 1}));
    // A new text keeps the shadow's own colour.
    ComponentAt<BoundedText>("T").UpdateText("Paint");
    StepFrames(2);
    EXPECT_EQ(shadow.Text, "Paint");
    EXPECT_EQ(shadow.SharedMaterial()->GetColor(), (Color{1, 0, 0, 1}));
}

TEST(TextArea, FollowsItsMarksAndCanBeBuiltAgain) {
    AddTestAsset("templates/Word.yaml", "components: {TextMesh: {anchor: LowerLeft, fontSize: 20}}");
    AddTestAsset("templates/Bold.yaml",
                 "components: {TextMesh: {anchor: LowerLeft, fontSize: 20, fontStyle: Bold}}");
    LoadTestScene(R"(
- {name: Star, scale: 30, components: {MeshRenderer: {}}}
- name: Area
  components:
    BoxCollider: {size: [200, 1]}
    TextArea: {defaultText: "^@one two / #0 #7 #x enormouslylongword", m_TextBounds: ., m_TextObjects: [/Star],
               m_NormalTextTemplate: "@Word", m_BoldTextTemplate: "@Bold"}
)");
    // "#0" gives way to the first of m_TextObjects, while "#7" points past that list and "#x"
    // holds no number, so both stay as words. With "one", "two" and the long word that makes five.
    const auto words = ObjectAt("Area").GetComponentsInChildren<TextMesh>();
    ASSERT_EQ(words.size(), 5u);
    const auto place = [&](int i) { return Vec2(words[i]->GetTransform().Position()); };
    EXPECT_EQ(words[0]->Text, "one");
    EXPECT_EQ(words[0]->Emphasis, FontStyle::Bold);
    // The box is 200 wide around 0, so a line that starts flush left starts at -100. This one is
    // set in from there.
    EXPECT_GT(place(0).x, -90);
    EXPECT_EQ(place(1).y, 0);
    const Ref<SceneObject> star = &ObjectAt("Area/Line-1/Star");
    // The slash opens a second line, 50 lower. The star is 30 wide and begins at the left edge:
    // -100 + 30 / 2 = -85.
    EXPECT_EQ(star->GetTransform().Position(), Vec3(-85, -50, 0));
    EXPECT_EQ(words[2]->Text, "#7");
    // The long word does not fit beside the others and opens a third line, flush left.
    EXPECT_EQ(place(4), Vec2(-100, -100));
    // The collider is also m_TextBounds. It began 1 high, with its top at 0.5, and now reaches one
    // line of 50 above the first line's 0.
    EXPECT_EQ(ComponentAt<BoxCollider>("Area").WorldBounds().Max().y, 50);

    ComponentAt<TextArea>("Area").SetText("short");
    EXPECT_EQ(ComponentAt<TextArea>("Area").GetFlowTextHeight(), 100);
    EXPECT_EQ(ObjectAt("Area").GetComponentsInChildren<TextMesh>().size(), 1u);
    // The star belongs to the scene and was merely placed in the text, so it must outlive the line
    // it stood in.
    EXPECT_TRUE(star);
}

TEST(UnderlineText, FollowsTheText) {
    LoadTestScene("- {name: T, components: {TextMesh: {text: a}, LineRenderer: {}, UnderlineText: "
                  "{m_SpaceBetweenLineAndText: 3}}}");
    StepFrames();
    ComponentAt<TextMesh>("T").Text = "a longer one";
    StepFrames();
    const Bounds text = ComponentAt<TextMesh>("T").WorldBounds();
    // The line starts at the lower left corner of the new text's bounds, 3 below it. Left as it
    // was for "a", it would start too far right.
    EXPECT_EQ(ComponentAt<LineRenderer>("T").Points.at(0), text.Min() - Vec3(0, 3, 0));
}

TEST(CanvasHelpers, FadeLowerAndUnderline) {
    LoadTestScene(R"(
- name: Page
  components: {Canvas: {mode: World}, Rect: {size: [400, 300]}}
  children:
    - {name: List, components: {Picture: {}, UIImageAlpha: {m_TargetImage: .}, Rect: {}, UIResizeScrollRect: {m_ScrollRect: .}}}
    - {name: Link, components: {Rect: {size: 300}, Label: {text: mmmm}, LineRenderer: {}, UnderlineResizer: {m_Text: ., m_UnderlineRenderer: .}}}
)");
    ComponentAt<UIImageAlpha>("Page/List").StartFadeIn();
    ComponentAt<canvas::AnchoredRect>("Page/Link").SetSize({50, 300});
    StepSeconds(3);
    // The link is now 50 wide, so the line's right end is at 50 / 2 = 25. At the old width of 300
    // it would be at 150.
    EXPECT_EQ(ComponentAt<LineRenderer>("Page/Link").Points.at(1), Vec3(25, 5, -1));
    EXPECT_EQ(ComponentAt<canvas::AnchoredRect>("Page/List").Height(), 300 + 275);
    // The fade is still under way after three seconds, which lets the next check cut it short.
    EXPECT_NEAR(ComponentAt<canvas::Graphic>("Page/List").Alpha(), 0.63f, 0.02f);
    ObjectAt("Page/List").SetActive(false);
    // Switching the object off in the middle of a fade gives the picture its full opacity back.
    EXPECT_EQ(ComponentAt<canvas::Graphic>("Page/List").Alpha(), 1);
}

TEST(DialogView, ATitleOrMessageThatComesAloneTakesTheSingleMesh) {
    // A MESSAGE of 3 is not a string and counts as none, so the title moves to the single mesh, C.
    // With both present, A and B are used, and a backslash followed by n becomes a line break.
    const std::pair<ValueTable, std::string_view> cases[] = {
        {{{"TITLE", "Oops"}, {"MESSAGE", 3}}, "||Oops|"},
        {{{"TITLE", "Oops"}, {"MESSAGE", "one\\ntwo"}, {"YES_BUTTON", "OK"}}, "Oops|one\ntwo||OK"}};
    for (const auto& [parameters, expected] : cases) {
        // Each mesh starts as "x", so an empty place in the result shows that the dialog cleared
        // it. The places follow the children's order, A to D.
        const auto dialog = LoadTestScene(R"(
- name: Dialog
  components: {DialogView: {m_Title: ./A, m_Message: ./B, m_SingleMessage: ./C, m_YesButton: ./D}}
  children: [{name: A, components: &mesh {TextMesh: {text: x}}}, {name: B, components: *mesh},
             {name: C, components: *mesh}, {name: D, components: *mesh}]
)")
                                ->Find("Dialog");
        dialog->GetComponent<DialogView>()->OnViewLoaded(parameters);
        std::vector<std::string> texts;
        for (const auto& mesh : dialog->GetComponentsInChildren<TextMesh>())
            texts.push_back(mesh->Text);
        EXPECT_EQ(Join(texts, "|"), expected);
    }
}

TEST(WorldSpaceMask, AnAlphaSetAtOnceEndsAFadeUnderWay) {
    LoadTestScene(
        "- {name: Sheet, components: {MeshRenderer: {}, WorldSpaceMask: {m_UseBinaryAlpha: true}}}");
    WorldSpaceMask& mask = ComponentAt<WorldSpaceMask>("Sheet");
    const auto alpha = [] {
        return ComponentAt<MeshRenderer>("Sheet").GetMaterial()->GetFloat("_MaskAlpha");
    };
    mask.SetAlpha(1);
    mask.SetAlpha(0, 1);
    StepSeconds(0.5f);
    // With binary alpha, 0.3 counts as 1 and applies at once, whatever the duration.
    mask.SetAlpha(0.3f, 1);
    EXPECT_EQ(alpha(), 1);
    // The first fade had half a second left. Were it still running, the alpha would be 0 by now.
    StepSeconds(1);
    EXPECT_EQ(alpha(), 1);
}

class MaskWidgets : public PixelTest {
protected:
    MaskWidgets() {
        LoadTestScene(
            R"(- {name: Camera, position: [0, 0, -9], components: {Camera: {background: "#000000"}}})");
    }
    // The background is black, so this is the box around whatever else was drawn.
    static Rect Covered() { return CoveredArea(Shot(), Color::Black()); }
};

TEST_F(MaskWidgets, AWorldSpaceMaskFollowsItsAnchor) {
    LoadTestScene(R"(
- {name: Sheet, scale: [-900, 700], components: {MeshRenderer: {}, WorldSpaceMask: {}}}
- {name: Hand, position: [100, 0], children: [{name: Anchor}]}
)");
    // Only the top right quarter lets anything through.
    Image picture(40, 20);
    // Fills columns 20 to 39 of rows 10 to 19, counted from the bottom.
    for (int i = 0; i < 200; ++i)
        picture.At(20 + i % 20, 10 + i / 20) = Color::White();
    const auto texture = Texture::Create(picture);
    // Smoothing would blur the quarter's edges and spoil the exact pixel boxes below.
    texture->Filter = TextureFilter::Nearest;

    WorldSpaceMask& mask = ComponentAt<WorldSpaceMask>("Sheet");
    Transform& anchor = ObjectAt("Hand/Anchor").GetTransform();
    mask.SetMask(&anchor, texture);
    // The 40x20 mask is centred on x 100, so its lit quarter runs from 100 to 120 and from 0 to
    // 10. The sheet's negative scale must not mirror it.
    EXPECT_EQ(Covered(), (Rect{100, 0, 20, 10}));
    anchor.SetLocalAngle(90);
    anchor.SetLocalScale({3, 2, 1});
    // Scaled, the quarter is 60x20. A quarter turn puts its length upwards and its height to the
    // left, from 100 back to 80.
    EXPECT_EQ(Covered(), (Rect{80, 0, 20, 60}));
    anchor.Parent()->SetLocalScale({-1, 1, 1});
    // The parent stands at x 100, so mirroring it swaps 80 to 100 for 100 to 120.
    EXPECT_EQ(Covered(), (Rect{100, 0, 20, 60}));

    mask.SetAlpha(0.2f, 0.5f);
    StepSeconds(0.6f);
    // Outside the mask the white sheet shows at the alpha: 0.2 * 255 = 51, or 33 in hex.
    EXPECT_THAT(PixelAt(Shot(), {-200, 0}), IsColor("#333333"));
    mask.SetIsActive(false);
    EXPECT_THAT(PixelAt(Shot(), {-200, 0}), IsColor("#FFFFFF"));
}

TEST_F(MaskWidgets, APictureThatShowsNothingOutsideItsMaskIsDrawnOverTheMasksBoxAlone) {
    LoadTestScene(R"(
- {name: Camera, position: [0, 0, -9], components: {Camera: {background: "#000000"}}}
- {name: Sheet, scale: [900, 700], components: {MeshRenderer: {}, WorldSpaceMask: {}}}
- {name: Anchor, position: [100, 40], rotation: 30, scale: [3, -2]}
)");
    // Solid to its edges, and smooth, so that a box cut too tight would lose the edges' pixels.
    Image picture(40, 20);
    std::ranges::fill(picture.Pixels(), Color::White());
    WorldSpaceMask& mask = ComponentAt<WorldSpaceMask>("Sheet");
    mask.SetMask(&ObjectAt("Anchor").GetTransform(), Texture::Create(picture));
    const Image cut = Shot();

    // The turned mask's box: 120x40 at 30 degrees.
    const Vec2 reach{60 * std::cos(glm::radians(30.0f)) + 20 * std::sin(glm::radians(30.0f)),
                     60 * std::sin(glm::radians(30.0f)) + 20 * std::cos(glm::radians(30.0f))};
    Camera& camera = ComponentAt<Camera>("Camera");
    DrawList list;
    std::vector<Camera::DrawnItem> items;
    camera.Collect(list, items);
    ASSERT_EQ(items.size(), 1u);
    const IVec2 centre = Screen::Size() / 2 + IVec2(100, 40);
    // The reach is about 61.96 by 47.32, rounded up to 62 by 48. Two more pixels on each side
    // leave room for the smoothed edges.
    EXPECT_EQ(items[0].pixels.min, centre - IVec2(glm::ceil(reach)) - 2);
    EXPECT_EQ(items[0].pixels.max, centre + IVec2(glm::ceil(reach)) + 2);
    EXPECT_EQ(CoveredArea(cut, Color::Black()), CoveredArea(Shot(), Color::Black()));

    // Drawn whole, it shows the same pixels, the mask's edges too.
    ComponentAt<MeshRenderer>("Sheet").SetClip(std::nullopt);
    // Rendered directly, because a shot also lets a frame pass, in which the mask could set its
    // clip again.
    Rendering::RenderScreen();
    EXPECT_EQ(Screen::Capture(), cut);
    // Once something shows outside the mask, the whole picture is drawn.
    mask.SetAlpha(0.5f);
    EXPECT_THAT(PixelAt(Shot(), {-400, 300}), IsColor("#808080"));
}

TEST_F(MaskWidgets, ClipShadersCutAlongTheirAxis) {
    LoadTestScene(R"(
- name: Sheet
  scale: 100
  components: {MeshRenderer: {material: {shader: Velto Studios/Clip Height Alpha, _PositionTop: 20, _PositionBottom: -10}}}
)");
    // The sheet spans -50 to 50 both ways, and the clip keeps heights from -10 to 20.
    EXPECT_EQ(Covered(), (Rect{-50, -10, 100, 30}));
    ComponentAt<Renderer>("Sheet").GetMaterial()->SetShader(Shader::Find("Velto Studios/Clip Width Alpha"));
    // The same two properties survive the change of shader and now bound x instead of y.
    EXPECT_EQ(Covered(), (Rect{-10, -50, 30, 100}));
}

TEST_F(MaskWidgets, AShineSweepsAfterThreeSecondsAndAgainLater) {
    LoadTestScene(R"(
- name: Gift
  scale: 100
  components:
    MeshRenderer: {material: {shader: Effects/Shine, _Color: "#FF0000"}}
    UIShineEffect: {m_Renderer: .}
)");
    std::vector<int> litSeconds;
    for (int frame = 0; frame < 8 * 30; ++frame) {
        // Each shot advances the scene by a thirtieth of a second. The sheet is pure red, so green
        // at its middle can come from the shine alone.
        if (PixelAt(Shot(), {0, 0}).g > 50)
            litSeconds.push_back(frame / 30);
    }
    EXPECT_EQ(std::set(litSeconds.begin(), litSeconds.end()), (std::set{3, 6}));
}

} // namespace
} // namespace plumette
