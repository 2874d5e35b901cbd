/*
 * Loads small scenes written as text, steps frames so that layout settles, and then checks
 * rectangles, text, input and pixels. Children passed to LoadCanvas hang under a root named C,
 * which is why object paths start with it. The canvas is 1024 by 768 units with its origin in the
 * centre and y pointing up, and the expected numbers follow from that. Input tests tap, drag or
 * press keys and read the resulting clicks from one shared string, while the last test renders an
 * image and samples its colours.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/layout/Layout.h"
#include "support/PixelTest.h"
#include "support/TestCanvas.h"

namespace plumette::canvas {
namespace {

// The children are pasted in behind the key, so the text must begin with a line break and be
// indented deeper than it. Doubled braces are fmt's escape for single ones.
void LoadCanvas(std::string_view children) {
    LoadTestScene(
        fmt::format("- name: C\n  components: {{Canvas: {{}}, EventSystem: {{}}}}\n  children:{}", children));
    StepFrames(2);
}

// The view is 200 high, from -100 to 100, and each button takes 100. At the start A and B fill it,
// and C and the labels lie below its lower edge.
constexpr std::string_view kList = R"(
    - name: List
      components: {Rect: {size: [300, 200]}, ClipMask: {}, ScrollView: {content: ./Content}}
      children:
        - name: Content
          components: {Rect: {anchor: TopEdge}, Column: {}, SizeFitter: {height: true}}
          children:
            - {name: A, components: {Rect: {size: [0, 100]}, Picture: {color: "#FF0000"}, Button: {}}}
            - {name: B, components: {Rect: {size: [0, 100]}, Picture: {color: "#00FF00"}, Button: {}}}
            - {name: C, components: {Rect: {size: [0, 100]}, Picture: {color: "#0000FF"}, Button: {}}}
            - {name: Latin, components: {Label: {text: "Words that are far too many for one line"}}}
            - {name: Chinese, components: {Label: {text: "这是一段很长的文字，一行里面肯定放不下。"}}})";

// Names are appended in the order of the clicks, so one comparison checks both which buttons were
// hit and when.
std::string g_Clicks;

/// Records the clicks of the buttons loaded now, from none.
void RecordClicks() {
    g_Clicks.clear();
    for (const auto& button : Scenes::FindComponents<Button>())
        button->Clicked.Add([name = button->Object().Name()] { g_Clicks += name; });
}

TEST(Canvas, RectanglesFollowTheirAnchorsAndKeepTheirOffsetsWhenCopiedOrResized) {
    LoadCanvas(R"(
    - name: Box
      components: {Rect: {size: [400, 200]}}
      children:
        - {name: Inset, components: {Rect: {margin: [10, 20, 30, 40]}}}
        - {name: Corner, position: [-5, -5], components: {Rect: {anchor: TopRight, size: 50}}})");
    // The root fills the canvas.
    EXPECT_EQ(AreaOf("C"), (Rect{-512, -384, 1024, 768}));
    // The margins run left, top, right, bottom: from a box starting at (-200, -100), x is -200 +
    // 10 and y is -100 + 40, with a size of 400 - 40 by 200 - 60.
    EXPECT_EQ(AreaOf("C/Box/Inset"), (Rect{-190, -60, 360, 140}));
    EXPECT_EQ(AreaOf("C/Box/Corner"), (Rect{145, 45, 50, 50}));

    Instantiate(ObjectAt("C/Box/Corner"), &ObjectAt("C/Box"))->SetName("Copy");
    // The box now ends at (100, 100), so the corner starts at 100 - 5 - 50 = 45 both ways. The
    // copy was made before the change and has to follow as well.
    ComponentAt<AnchoredRect>("C/Box").SetSize({200, 200});
    EXPECT_EQ(AreaOf("C/Box/Corner"), (Rect{45, 45, 50, 50}));
    EXPECT_EQ(AreaOf("C/Box/Copy"), AreaOf("C/Box/Corner"));
}

TEST(Canvas, LayoutsShareTheirRoomAndRestWhileNothingChanges) {
    LoadCanvas(R"(
    - name: Row
      components: {Rect: {size: [400, 100]}, Row: {padding: 10, spacing: 20}}
      children:
        - {name: Fixed, components: {Rect: {size: [100, 40]}}}
        - {name: Rest, components: {LayoutElement: {flexible: [1, -1]}}}
    - name: Grid
      components: {Rect: {size: [230, 0]}, Grid: {cell: 100, spacing: 10}, SizeFitter: {height: true}}
      children: [{name: A, components: {Rect: {}}}, {name: B, components: {Rect: {}}}, {name: C, components: {Rect: {}}}]
    - {name: Wide, components: {AspectFitter: {ratio: 2}}})");
    EXPECT_EQ(AreaOf("C/Row/Fixed"), (Rect{-190, -20, 100, 40}));
    // The row has 400 - 2 * 10 = 380 to share. The fixed child and the spacing take 120 of it and
    // leave 260, starting at -190 + 120 = -70.
    EXPECT_EQ(AreaOf("C/Row/Rest"), (Rect{-70, -40, 260, 80}));
    // Two cells and a gap need 210 of the 230 units and a third does not fit, so C opens the
    // second row. The 210 are centred, which puts the left edge at -105 and not at -115.
    EXPECT_EQ(AreaOf("C/Grid/C"), (Rect{-105, -105, 100, 100}));
    EXPECT_EQ(AreaOf("C/Wide").Size(), Vec2(1024, 512));

    // The count runs on for the whole process, so only differences from this value mean anything.
    const int rebuilds = Layout::RebuildCount();
    StepFrames(10);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);

    ObjectAt("C/Row/Fixed").SetActive(false);
    StepFrames();
    // The hidden child gives back its width and its spacing, at the cost of a single rebuild.
    EXPECT_EQ(AreaOf("C/Row/Rest").width, 380);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds + 1);
}

TEST(Canvas, TextWrapsToItsColumnAndShrinksToItsBox) {
    LoadCanvas(kList);
    // The Latin text can break at its spaces; the Chinese has none and must break between
    // characters.
    for (const char* path : {"C/List/Content/Latin", "C/List/Content/Chinese"}) {
        const TextLayout& layout = ComponentAt<Label>(path).Layout();
        EXPECT_GT(layout.Lines().size(), 1u) << path;
        EXPECT_LE(layout.Size().x, 300) << path;
        EXPECT_NEAR(AreaOf(path).height, layout.Size().y, 1) << path;
    }

    LoadTestScene("- {name: Fit, components: {Rect: {size: [120, 40]}, Label: {text: Marvellous, fontSize: "
                  "60, minSize: 8}}}");
    // One unit of tolerance over the box's 120.
    EXPECT_LE(ComponentAt<Label>("Fit").Layout().Size().x, 121);
}

TEST(Canvas, AListTakesTapsOnlyInViewAndADragScrollsItWithoutAClick) {
    LoadCanvas(kList);
    RecordClicks();
    TapOn("C/List/Content/B");
    // C's middle lies at -150, below the view, so this tap must not reach it.
    TapOn("C/List/Content/C");
    EXPECT_EQ(g_Clicks, "B");

    FingerDown({0, -80});
    for (float y = -60; y <= 40; y += 20)
        FingerTo({0, y});
    // The finger travels 120 units but the list follows for 100, from an upper edge of 100 to 200.
    // The first 20 go into turning the press into a drag.
    EXPECT_FLOAT_EQ(AreaOf("C/List/Content").Max().y, 200);
    FingerUp();
    // Time for the list to run on after the release; 0 is its lower end.
    StepSeconds(4);
    EXPECT_EQ(g_Clicks, "B");
    EXPECT_NEAR(ComponentAt<ScrollView>("C/List").VerticalNormalizedPosition(), 0, 0.001)
        << "flung to its end";
}

TEST(Canvas, ArrowKeysPassOverDisabledButtonsAndScrollToTheSelection) {
    LoadCanvas(kList);
    RecordClicks();
    ComponentAt<Button>("C/List/Content/B").SetInteractable(false);
    // The first Down selects A and the second passes over B to C, with a Submit after each.
    for (const Key key : {Key::Down, Key::Submit, Key::Down, Key::Submit})
        HitKey(key);
    EXPECT_EQ(g_Clicks, "AC");
    // The view ends at -100, so C has been scrolled fully into sight.
    EXPECT_GE(AreaOf("C/List/Content/C").y, -100);
}

TEST(Canvas, GroupsAndCanvasesInFrontDecideWhoIsTapped) {
    LoadCanvas(R"(
    - {name: Under, components: {Picture: {}, Button: {}}})");
    LoadTestScene("- {name: Over, position: [0, 0, -1], components: {Canvas: {}, CanvasGroup: {}, Picture: "
                  "{}, Button: {}}}");
    RecordClicks();
    auto& group = ComponentAt<CanvasGroup>("Over");

    // Over is nearer the camera and takes the first tap. Without Interactable it still blocks the
    // second, which clicks nothing. Without TakesHits the third falls through to Under.
    TapOn("C");
    group.Interactable = false;
    TapOn("C");
    group.TakesHits = false;
    TapOn("C");
    EXPECT_EQ(g_Clicks, "OverUnder");
}

TEST(Canvas, OneToggleOfAGroupStaysOnAndASliderFollowsTheFinger) {
    LoadCanvas(R"(
    - name: Row
      components: {Rect: {anchor: TopEdge, size: [0, 100]}, Row: {expand: true}, ToggleGroup: {}}
      children:
        - {name: A, components: {Picture: {}, Toggle: {group: .., "on": true}}}
        - {name: B, components: {Picture: {}, Toggle: {group: ..}}}
    - name: Slider
      components: {Rect: {size: [200, 40]}, Picture: {}, Slider: {max: 10, wholeNumbers: true, handle: ./Knob}}
      children: [{name: Knob, components: {Rect: {size: 40}}}])");
    TapOn("C/Row/B");
    // A second tap on the chosen toggle must not switch it off.
    TapOn("C/Row/B");
    EXPECT_FALSE(ComponentAt<Toggle>("C/Row/A").IsOn());
    EXPECT_TRUE(ComponentAt<Toggle>("C/Row/B").IsOn());

    FingerDown({-90, 0});
    // 43 lies at (43 + 100) / 200 of the width, which is 7.15 of 10 and rounds to 7. The height of
    // 200 is far off the slider, so the drag holds on to it once begun.
    FingerTo({43, 200});
    FingerUp();
    EXPECT_EQ(ComponentAt<Slider>("C/Slider").GetValue(), 7);
    HitKey(Key::Right);
    // The key raises the value to 8, and -100 + 0.8 * 200 = 60.
    EXPECT_NEAR(AreaOf("C/Slider/Knob").Center().x, 60, 0.01);
}

using CanvasPixels = PixelTest;

TEST_F(CanvasPixels, MasksCutWhatLiesUnderThem) {
    LoadTestScene(
        R"(- {name: Camera, position: [0, 0, -10], components: {Camera: {background: "#000000"}}})");
    LoadCanvas(std::string(kList) + R"(
    - name: Disc
      position: [300, 0]
      components: {Rect: {size: 100}, Picture: {sprite: Ui/Disc}, StencilMask: {showsGraphic: false}}
      children: [{name: Bar, components: {Picture: {color: "#FFFF00", shown: [0.5, 1]}}}])");
    Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, {0, 50}), IsColor("#FF0000"));
    // C would show here, ten units below the list's edge, if the mask did not cut it.
    EXPECT_THAT(PixelAt(shot, {0, -110}), IsColor("#000000"));
    EXPECT_THAT(PixelAt(shot, {280, 0}), IsColor("#FFFF00"));
    // Inside the disc's square but 65 units from its centre, outside the radius of 50.
    EXPECT_THAT(PixelAt(shot, {254, 46}), IsColor("#000000"));
    // Inside the disc, but in the half of the bar that is not shown. Black here also proves that
    // the mask's own picture is not drawn.
    EXPECT_THAT(PixelAt(shot, {320, 0}), IsColor("#000000"));

    // With the disc gone, what is not black belongs to the list, now scrolled to its end, and has
    // to stay within the 300 by 200 view.
    ObjectAt("C/Disc").SetActive(false);
    ComponentAt<ScrollView>("C/List").SetVerticalNormalizedPosition(0);
    const Rect text = CoveredArea(Shot(), Color::Black());
    EXPECT_GT(text.width, 200);
    EXPECT_TRUE(text.x >= -150 && text.Max().x <= 150 && text.y >= -100 && text.Max().y <= 100);
}

} // namespace
} // namespace plumette::canvas
