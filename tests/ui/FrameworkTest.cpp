/*
 * Loads small scenes written as YAML, drives them with simulated touches, keys and passing time,
 * and compares the resulting events, colours and geometry. Load() builds a screen named S, so
 * paths to its objects begin with S/, and tests step frames or seconds to let layout and animation
 * move on. Callbacks append letters to m_Events, and TakeEvents() reads and empties it, so one
 * comparison covers both the order and the number of events. The fixture also fails a test that
 * logged an error. The tests of TextLineBreakFormatter need no scene and run without the fixture.
 */
#include "base/Text.h"
#include "content/localisation/LocalizationService.h"
#include "data/saving/SaveManager.h"
#include "data/server/DataServerRequest.h"
#include "framework/flow/FlowManager.h"
#include "media/audio/AudioManager.h"
#include "platform/device/DeviceInfo.h"
#include "support/TestCanvas.h"
#include "support/TestPlatform.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/buttons/ButtonEffects.h"
#include "ui/buttons/VUIButton.h"
#include "ui/config/VeltoUIConfiguration.h"
#include "ui/layouts/VUIExpandable.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/TelevisionNavigation.h"
#include "ui/styles/Stylers.h"
#include "ui/text/TextLineBreakFormatter.h"
#include "ui/text/VUITextContent.h"
#include "ui/toggles/VUIToggleButton.h"
#include "ui/toggles/VUIToggleSwitch.h"
#include "ui/utilities/GraphicHelpers.h"
#include "ui/utilities/Pools.h"
#include "ui/utilities/Scalers.h"
#include "ui/views/VUIView.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

class UiFramework : public testing::Test {
protected:
    // Runs before the members are destroyed, so m_Log is still alive. It must stay an EXPECT,
    // because an ASSERT returns from its function and does not compile in a destructor.
    ~UiFramework() override { EXPECT_THAT(m_Log.errors, testing::IsEmpty()); }

    static void Load(std::string_view children) {
        // The text lands directly behind the children key, so callers begin it with a line break
        // and indent their list.
        LoadTestScene(fmt::format("- name: S\n  template: Canvas/Screen\n  children:{}", children));
        StepFrames(2);
    }

    // Takes the interface, so that buttons and switches can be recorded alike. The callbacks hold
    // on to the fixture and add P for a press and R for a release.
    void Record(IVUIButton& button) {
        button.Pressed.Add([this] { m_Events += "P"; });
        button.Released.Add([this] { m_Events += "R"; });
    }
    std::string TakeEvents() { return std::exchange(m_Events, ""); }

    TestPlatform m_Platform;
    LogCapture m_Log;
    std::string m_Events;
};

TEST_F(UiFramework, AButtonIsReleasedOnceForEachPressThatEndsOnIt) {
    Load("\n    - {name: B, template: Canvas/TextButton}");
    auto& button = ComponentAt<VUIButton>("S/B");
    Record(button);

    TapOn("S/B");
    EXPECT_EQ(TakeEvents(), "PR");
    // From the left end of the button, a finger lifted at its right end still releases it, while
    // one lifted 200 units off vertically gives a press alone.
    for (const auto& [end, events] : {std::pair{Vec2(120, 0), "PR"}, {Vec2(120, 200), "P"}}) {
        FingerDown({-120, 0});
        FingerTo(end);
        FingerUp();
        EXPECT_EQ(TakeEvents(), events);
    }
    HitKey(Key::Down);
    EXPECT_TRUE(ObjectAt("S/B/Focus").IsActive());
    HitKey(Key::Submit);
    EXPECT_EQ(TakeEvents(), "R");

    button.SetInteractable(false);
    TapOn("S/B");
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(UiFramework, AButtonMadeInteractableAgainShowsItsNormalColours) {
    Load("\n    - {name: B, template: Canvas/TextButton}");
    auto& button = ComponentAt<VUIButton>("S/B");
    // The last number is the time that a change of colour takes. At 0 the tint can be read
    // straight after the key.
    button.SetBackgroundColors({Color::White(), Color::Black(), Color::Black(), Color::Black(), 1, 0});
    HitKey(Key::Down);
    ASSERT_EQ(Color32(button.TargetGraphic()->Tint()), Color32(Color::Black()));
    // Switching the button off also ends its highlight, so it comes back white and not in the
    // black it had when selected.
    button.SetInteractable(false);
    button.SetInteractable(true);
    StepFrames();
    EXPECT_EQ(Color32(button.TargetGraphic()->Tint()), Color32(Color::White()));
}

TEST_F(UiFramework, ATapRunsItsEffectsAndTheViewUnderAPopupTakesNoTouches) {
    AddTestAsset("configs/XML/Pages.xml", R"(<flow>
        <action key="CLOSE"/> <action key="GO_TO_NOTE" view="NOTE" popup="true"/>
        <view key="PAGE" name="Page"/> <view key="NOTE" name="Note"/></flow>)");
    // Keeps the shipped start-up out of the test.
    AddTestAsset("scenes/Initialization.yaml", "");
    AddTestAsset("scenes/Note.yaml",
                 "- {name: Note, components: {VUIView: {}}, children: [template: Canvas/Screen]}");
    AddTestAsset("scenes/Page.yaml", R"(
- name: Page
  components: {VUIView: {}}
  children:
    - template: Canvas/Screen
      children:
        - name: B
          template: Canvas/RoundButton
          components:
            FlowButtonEffect: {m_Action: GO_TO_NOTE, m_Parameters: {WHY: test}}
            TelemetryButtonEffect: {m_EventName: Note, m_LogPressedEvent: true})");
    FlowManager& flow = FlowManager::Instance();
    // Waits for the view to be current and the flow idle, then for one more frame, so that the
    // next tap meets a settled screen. The result is false if the view did not come in time.
    const auto reaches = [&](std::string_view key) {
        const bool hasReached = StepUntil([&] { return flow.CurrentViewKey() == key && !flow.IsBusy(); });
        StepFrames();
        return hasReached;
    };
    flow.Launch("XML/Pages", "PAGE");
    ASSERT_TRUE(reaches("PAGE"));
    // EventLogged() is static and the callback refers to this fixture, so it is registered under a
    // listener that lives no longer than the test's body.
    const Tracked listener;
    VeltoTelemetry::EventLogged().Add(&listener, [this](const sQueuedEvent& event) {
        if (event.EventName.starts_with("Note"))
            m_Events += event.EventName;
    });

    TapOn("Page/Screen/B");
    EXPECT_TRUE(AudioManager::Instance().IsUISFXPlaying());
    ASSERT_TRUE(reaches("NOTE"));
    EXPECT_EQ(flow.CurrentView()->GetParameter("WHY"), Value("test"));
    // The page's button lies under the popup now. A tap that reached it would add a second
    // Note_Tapped.
    TapOn("Page/Screen/B");
    EXPECT_EQ(TakeEvents(), "Note_Tapped");

    flow.TriggerAction("CLOSE");
    ASSERT_TRUE(reaches("PAGE"));
    TapOn("Page/Screen/B");
    EXPECT_TRUE(reaches("NOTE"));
}

TEST_F(UiFramework, ScrollingFromAControlDoesNotReleaseIt) {
    Load(R"(
    - template: Canvas/ScrollView
      overrides:
        Viewport/Content:
          children: [{name: B, template: Canvas/TextButton}, {name: T, template: Canvas/Switch}])");
    for (const char* path : {"S/ScrollView/Viewport/Content/B", "S/ScrollView/Viewport/Content/T"}) {
        Record(ComponentAt<IVUIButton>(path));
        const Vec2 start = AreaOf(path).Center();
        FingerDown(start);
        FingerTo(start + Vec2(50, 0));
        // The finger returns to where it began, so it lifts on the control itself. The release is
        // still withheld, because the drag has gone to the scroll view.
        FingerTo(start);
        FingerUp();
        EXPECT_EQ(TakeEvents(), "P") << path;
    }
}

TEST_F(UiFramework, ANewDocumentChangesTheButtonsOfAnOpenScreen) {
    VUIInitializer::OnApplicationLaunch();
    Load(R"(
    - {name: A, components: {FlowButtonEffect: {m_ConfigID: a, m_Action: OLD}}}
    - {name: B, components: {FlowButtonEffect: {m_ConfigID: b, m_Action: OLD}}})");
    VeltoUIConfiguration& configuration = *VUIInitializer::Configuration();
    // The document arrives after the buttons were loaded, and m_ConfigID ties each button to its
    // entry. An empty FlowAction counts as not given, so b keeps OLD.
    configuration.OnDataServerResponse(
        {.Data =
             R"({"ButtonEffects": {"a": {"FlowAction": "NEW"}, "b": {"FlowAction": "", "UseAgeGate": false}}})"});
    EXPECT_EQ(ComponentAt<FlowButtonEffect>("S/A").Action, "NEW");
    EXPECT_EQ(ComponentAt<FlowButtonEffect>("S/B").Action, "OLD");

    // UseAgeGate() writes to its argument only if the document gives a value. Both start as true:
    // a gives none and stays so, b is turned to false.
    bool gatesA = true, gatesB = true;
    configuration.FindButtonEffectsSettings("a")->UseAgeGate(gatesA);
    configuration.FindButtonEffectsSettings("b")->UseAgeGate(gatesB);
    EXPECT_TRUE(gatesA && !gatesB);

    // A document without ButtonEffects leaves the earlier settings in place, while one whose
    // ButtonEffects is a bare number clears them.
    configuration.OnDataServerResponse({.Data = R"({"Other": 1})"});
    EXPECT_TRUE(configuration.FindButtonEffectsSettings("a"));
    configuration.OnDataServerResponse({.Data = R"({"ButtonEffects": 1})"});
    EXPECT_FALSE(configuration.FindButtonEffectsSettings("a"));
}

TEST_F(UiFramework, ASwitchIsReleasedBeforeItFlipsAndThenSlides) {
    Load("\n    - {name: T, template: Canvas/Switch, components: {TelemetryButtonEffect: "
         "{m_LogReleasedEvent: true}}}");
    auto& toggle = ComponentAt<VUIToggleSwitch>("S/T");
    Record(toggle);
    toggle.ValueChanged.Add([this] { m_Events += "V"; });
    EXPECT_EQ(AreaOf("S/T/Knob").Center().x, -30);

    TapOn("S/T");
    EXPECT_EQ(TakeEvents(), "PRV");
    // The effect reports the state that the tap leads to, although the release is heard before the
    // flip.
    EXPECT_EQ(ComponentAt<TelemetryButtonEffect>("S/T").Parameters["Toggled"], "True");
    EXPECT_LT(AreaOf("S/T/Knob").Center().x, 30);
    StepSeconds(0.2f);
    EXPECT_EQ(AreaOf("S/T/Knob").Center().x, 30);
    EXPECT_EQ(Color32(ComponentAt<VUIImage>("S/T/Track").GetColor()),
              Color32(VUIStyle::Style()->ToggleSwitchColors.normal));

    // Turned off while hidden, when it hears nothing, it shows so again.
    ObjectAt("S/T").SetActive(false);
    toggle.SetOn(false);
    ObjectAt("S/T").SetActive(true);
    StepFrames();
    EXPECT_EQ(AreaOf("S/T/Knob").Center().x, -30);
}

TEST_F(UiFramework, AToggleGroupReportsEachChoiceOnce) {
    Load(R"(
    - {name: G, components: {VUIToggleGroup: {}}}
    - {name: A, components: {VUIToggle: {group: ../G}}}
    - {name: B, components: {VUIToggle: {group: ../G}}})");
    auto& group = ComponentAt<VUIToggleGroup>("S/G");
    group.ActiveToggleChanged.Add([this](canvas::Toggle* active) { m_Events += active->Object().Name(); });
    // A is added twice, and both toggles already name the group in the scene. Joining again must
    // not add a second listener, or a choice would be reported more than once.
    for (const char* path : {"S/A", "S/A", "S/B"})
        group.AddToggle(&ComponentAt<VUIToggle>(path));
    ComponentAt<VUIToggle>("S/A").SetOn(true);
    ComponentAt<VUIToggle>("S/B").SetOn(true);
    EXPECT_EQ(TakeEvents(), "AB");
}

TEST_F(UiFramework, ASectionOpensToItsContentInAQuarterOfASecond) {
    DeviceInfo::Facts().memoryMegabytes = 2048;
    Load(R"(
    - name: List
      components: {Column: {alignment: UpperCenter}}
      children:
        - template: Canvas/Section
          overrides: {Fold/Body: {children: [{name: Entry, components: {Rect: {size: [0, 200]}}}]}})");
    const auto& fold = ComponentAt<VUIExpandableLayoutElement>("S/List/Section/Fold");
    EXPECT_EQ(fold.GetRect().Height(), 0);

    TapOn("S/List/Section/Header");
    // Opening takes 0.25 seconds: after 0.1 the fold is partly open, and after 0.27 in all it
    // stands at 232, the entry's 200 and another 32 that the section adds around it.
    StepSeconds(0.1f);
    EXPECT_THAT(fold.GetRect().Height(), testing::AllOf(testing::Gt(0), testing::Lt(232)));
    StepSeconds(0.17f);
    EXPECT_TRUE(fold.IsOpen());
    EXPECT_EQ(fold.GetRect().Height(), 232);

    TapOn("S/List/Section/Header");
    StepSeconds(0.3f);
    EXPECT_EQ(fold.GetRect().Height(), 0);
    EXPECT_FALSE(ObjectAt("S/List/Section/Fold/Body").IsActive());
}

TEST_F(UiFramework, ASplitRowSharesItsWidthAndAFinalisedLayoutStaysPut) {
    Load(R"(
    - name: Split
      components:
        Rect: {size: [420, 300]}
        SplitLayoutGroup: {spacing: 20, m_DefaultInverseRatio: 0.5, m_ParentRectTransform: ., m_LeftTransform: ./L,
                           m_RightTransform: ./R, m_LeftChildren: [./L/A], m_RightChildren: [./R/A]}
      children:
        - {name: L, components: {Rect: {size: 10}}, children: [{name: A, components: {Rect: {}}}]}
        - {name: R, components: {Rect: {size: 10}}, children: [{name: A, components: {Rect: {}}}]}
    - name: Final
      components: {Row: {expand: true}, LayoutFinalizer: {m_ComponentsMask: LayoutGroup}}
      children: [{name: A, components: {Rect: {}}}, {name: B, components: {Rect: {}}}])");
    // The row spans -210 to 210. Left takes 300, then comes the spacing of 20, and right takes 100
    // from 110 on. Both are 150 high, which is 300 times the inverse ratio of 0.5.
    EXPECT_EQ(AreaOf("S/Split/L"), (Rect{-210, -75, 300, 150}));
    EXPECT_EQ(AreaOf("S/Split/R"), (Rect{110, -75, 100, 150}));

    ObjectAt("S/Split/R/A").SetActive(false);
    ObjectAt("S/Final/B").SetActive(false);
    StepFrames();
    EXPECT_EQ(AreaOf("S/Split/L").width, 420);
    // Each half of the finalised row was 512 wide. With its layout group out of action, A does not
    // grow into the place that B left.
    EXPECT_EQ(AreaOf("S/Final/A").width, 512);
}

TEST_F(UiFramework, NavigationLinksStayWithinTheirCones) {
    Load(R"(
    - name: G
      components: {Rect: {}, NavigationGroup: {}}
      children:
        - {name: Middle, components: {Rect: {size: 40}, VUIButton: {}}}
        - {name: Aside, position: [150, 30], components: {VUIButton: {}}}
        - {name: Hidden, position: [0, 60], active: false, components: {VUIButton: {}}}
        - {name: Unlinked, position: [0, 70], components: {VUIButton: {navigation: {mode: None}}}}
        - {name: Above, position: [0, 300], components: {VUIButton: {}}})");
    ComponentAt<NavigationGroup>("S/G").UpdateNavigationLinks();
    const canvas::Navigation& links = ComponentAt<VUIButton>("S/G/Middle").Links;
    // Hidden and Unlinked are nearer but cannot be chosen, one being inactive and the other having
    // its navigation set to None. Aside is nearer than Above too, yet it lies only about 11
    // degrees off the horizontal, so it is the link to the right.
    EXPECT_EQ(links.up->Object().Name(), "Above");
    EXPECT_EQ(links.right->Object().Name(), "Aside");
    EXPECT_FALSE(links.down || links.left);
}

TEST_F(UiFramework, TheRemotesComponentsComeWithAScreenAndChangeNothing) {
    Load(R"(
    - name: List
      components: {Rect: {}, NavigationGroup: {}, ScrollInputModifier: {}, AutoSelectScrollBar: {}}
      children:
        - {name: Bar, components: {AppleTVScrollBar: {}, ScrollInputModifier: {m_ScrollRepeatDelay: 0.25}}}
        - {name: Item, components: {Rect: {size: 40}, VUIButton: {}, AppleTVHighlightedColor: {}}}
        - {name: Below, position: [0, -300], components: {VUIButton: {}}})");
    const ScrollInputModifier& defaults = ComponentAt<ScrollInputModifier>("S/List");
    EXPECT_EQ(defaults.m_ScrollActionsPerSecond, 100);
    EXPECT_EQ(defaults.m_ScrollRepeatDelay, 0.5f);
    EXPECT_EQ(ComponentAt<ScrollInputModifier>("S/List/Bar").m_ScrollRepeatDelay, 0.25f);
    ComponentAt<NavigationGroup>("S/List").UpdateNavigationLinks();
    EXPECT_EQ(ComponentAt<VUIButton>("S/List/Item").Links.down->Object().Name(), "Below");
}

TEST_F(UiFramework, StylesFallBackToTheDefaultAndRespectMasks) {
    const StylePtr standard = VUIStyle::Style(), own = SettingsAsset::Create<VUIStyleResource>();
    EXPECT_EQ(VUIView::ParseStyleResource(Value::Of(own)), own);
    // A number is no style and an unknown name leads to none, so both give the default. The name
    // is also logged, though not as an error, since the fixture would then fail the test.
    EXPECT_EQ(VUIView::ParseStyleResource(3), standard);
    EXPECT_EQ(VUIView::ParseStyleResource("Nowhere"), standard);
    EXPECT_TRUE(m_Log.Contains("Failed to load VUIResource: \"Nowhere\"."));
    EXPECT_TRUE(standard->GrayscaleMaterial() && !own->GrayscaleMaterial());

    Load(R"(
    - {name: Styled, active: false, template: Canvas/Button}
    - {name: Masked, template: Canvas/Button, components: {VUIButton: {m_DefaultStyleMask: [Text]}}}
    - {name: Inverse, components: {VUIImage: {}, GraphicColorStyler: {m_ColorType: PRIMARY_INVERTED}}})");
    own->PrimaryColor = Color::FromBytes(10, 20, 30, 128);
    own->ButtonColors.normal = Color::Black();
    // Reaches inactive objects too, as Styled shows. Masked lists Text alone, so its background
    // stays white. Inverse takes each colour channel from 255 and keeps the alpha: 10, 20, 30, 128
    // becomes 245, 235, 225, 128.
    ApplyStyle(own, ObjectAt("S"));
    EXPECT_EQ(ComponentAt<VUIButton>("S/Styled").BackgroundColors().normal, Color::Black());
    EXPECT_EQ(ComponentAt<VUIButton>("S/Masked").BackgroundColors().normal, Color::White());
    EXPECT_EQ(Color32(ComponentAt<VUIImage>("S/Inverse").GetColor()), Color32(245, 235, 225, 128));
}

TEST(TextLineBreakFormatter, MovesOneCharacterDownWithThePunctuation) {
    // Each row gives a text, the indexes where its lines start and the text with breaks inserted.
    // In the second, the line at 5 would begin with a comma, so the search goes back over the
    // marks at 4 and 3 to c at 2 and breaks before it. Nothing is inserted where there are only
    // marks, where the text already breaks, or where the first line would be left empty.
    const struct {
        std::u32string text;
        std::vector<size_t> lineStarts;
        std::u32string broken;
    } cases[] = {
        {U"abc。", {0, 3}, U"ab\nc。"}, {U"abc！。，defg。", {0, 5, 10}, U"ab\nc！。，def\ng。"},
        {U"。。。", {0, 2}, U"。。。"}, {U"ab\n。", {0, 3}, U"ab\n。"},
        {U"a。", {0, 1}, U"a。"},
    };
    for (const auto& [text, lineStarts, broken] : cases) {
        std::vector<TextLayout::Line> lines;
        for (const size_t start : lineStarts)
            lines.push_back({.start = start});
        EXPECT_EQ(ToUtf8(TextLineBreakFormatter::InsertBreaks(text, lines)), ToUtf8(broken));
    }
}

TEST(TextLineBreakFormatter, PrintsALayoutsCountsLinesAndExtentsAndEachOfItsSettingsALineEach) {
    const LogCapture log;
    const TextLayout layout("ab\ncd", {.fontSize = 20, .alignment = TextAlignment::Right});
    TextLineBreakFormatter::PrintTextGenerator(layout);
    TextLineBreakFormatter::PrintTextGenerationSettings(layout.Style());
    // Two counts, two lines, the extents and eight settings make 13. It has to be an ASSERT, as
    // the checks below index into the lines.
    ASSERT_EQ(log.lines.size(), 13u);
    EXPECT_THAT(std::vector(log.lines.begin(), log.lines.begin() + 2),
                testing::ElementsAre("characterCount: 5", "lineCount: 2"));
    EXPECT_THAT(log.lines[2], testing::StartsWith("line 0: characters 0 to 3, left "));
    EXPECT_THAT(log.lines[3], testing::StartsWith("line 1: characters 3 to 5, left "));
    EXPECT_EQ(log.lines[4], fmt::format("extents: {} x {}", layout.Size().x, layout.Size().y));
    EXPECT_THAT(std::vector(log.lines.begin() + 5, log.lines.end()),
                testing::ElementsAre("font: default", "fontSize: 20", "scaleFactor: 1", "fontStyle: Normal",
                                     "alignment: Right", "lineSpacing: 1", "wrapWidth: 0", "richText: true"));
}

TEST_F(UiFramework, ATextTakesAStyleThatItDoesNotShowAndGetsItsOwnBackAfterAPlainLocale) {
    AddTestAsset("configs/Configs/Localization.json", R"({"SupportedLocales": ["en", "zh"]})");
    AddTestAsset("strings/Configs/Localization/en/strings.json", R"({"A": "a"})");
    AddTestAsset("strings/Configs/Localization/zh/strings.json", R"({"A": "你好"})");
    SaveManager::PrewarmInstance();
    const auto service = std::make_shared<LocalizationService>();
    CoreServices::Set<ILocalizationService>(service);
    Load(R"(
    - {name: Label, components: {Rect: {}, VUIText: {fontStyle: Bold, m_LocalizationKey: A}}})");
    VUIText& text = ComponentAt<VUIText>("S/Label");

    service->SetLocale(Locale::Parse("zh").value());
    EXPECT_EQ(text.ShownStyle(), FontStyle::Normal);
    text.SetStyle(FontStyle::Normal); // already shown, so the text's own style stays bold
    service->SetLocale(Locale::Parse("en").value());
    EXPECT_EQ(text.ShownStyle(), FontStyle::Bold);
    service->SetLocale(Locale::Parse("zh").value());
    // Italic differs from what is shown, so it becomes the text's own style and stays after the
    // change back to English.
    text.SetStyle(FontStyle::Italic);
    EXPECT_EQ(text.ShownStyle(), FontStyle::Italic);
    service->SetLocale(Locale::Parse("en").value());
    EXPECT_EQ(text.ShownStyle(), FontStyle::Italic);

    // A pooled text takes its pool's style as its own.
    Load(R"(
    - {name: Pool, components: {VUITextPool: {m_FontData: {fontStyle: Bold}}}})");
    VUIText& pooled = *ComponentAt<VUITextPool>("S/Pool").Get()->GetComponent<VUIText>();
    pooled.SetLocalizationKey("A");
    service->SetLocale(Locale::Parse("en").value());
    EXPECT_EQ(pooled.ShownStyle(), FontStyle::Bold);
}

TEST_F(UiFramework, AKeyTranslatedAsItselfShowsTheAuthoredTextOrElseItself) {
    AddTestAsset("configs/Configs/Localization.json", R"({"SupportedLocales": ["en"]})");
    AddTestAsset("strings/Configs/Localization/en/strings.json", R"({"OK": "OK"})");
    SaveManager::PrewarmInstance();
    CoreServices::Set<ILocalizationService>(std::make_shared<LocalizationService>());
    Load(R"(
    - {name: Authored, components: {Rect: {}, VUIText: {text: Fine, m_LocalizationKey: OK}}}
    - {name: Bare, components: {Rect: {}, VUIText: {m_LocalizationKey: OK}}})");
    // A translation equal to its key counts as none, so authored text wins, and without any the
    // key itself is shown.
    EXPECT_EQ(ComponentAt<VUIText>("S/Authored").Text(), "Fine");
    EXPECT_EQ(ComponentAt<VUIText>("S/Bare").Text(), "OK");
}

TEST_F(UiFramework, AToggleButtonFadesIntoTheColoursOfANewStyle) {
    Load(R"(
    - {name: Toggle, template: Canvas/ToggleButton})");
    VUIToggleButton& toggle = ComponentAt<VUIToggleButton>("S/Toggle");
    const StylePtr style = SettingsAsset::Create<VUIStyleResource>();
    style->ToggleButtonColors = {Color::Black(), Color::Black(), Color::Black(), Color::Black(), 1, 0.5f};
    toggle.SetStyle(style);
    // The fade lasts 0.5 seconds, so the tint cannot be black yet, but it is after 0.6.
    EXPECT_NE(Color32(toggle.TargetGraphic()->Tint()), Color32(Color::Black()));
    StepSeconds(0.6f);
    EXPECT_EQ(Color32(toggle.TargetGraphic()->Tint()), Color32(Color::Black()));
}

TEST_F(UiFramework, AToggleButtonThatAKeyTurnsOffShowsItsHighlightedColours) {
    Load(R"(
    - {name: Toggle, template: Canvas/ToggleButton, components: {VUIToggleButton: {on: true}}})");
    VUIToggleButton& toggle = ComponentAt<VUIToggleButton>("S/Toggle");
    HitKey(Key::Down);
    HitKey(Key::Submit);
    StepSeconds(0.3f);
    ASSERT_FALSE(toggle.IsOn());
    // The toggle is off but still selected by the key, so it shows the highlighted colours and not
    // its normal ones.
    EXPECT_EQ(Color32(toggle.TargetGraphic()->Tint()), Color32(toggle.Colors().highlighted));
}

TEST_F(UiFramework, RichContentIsRebuiltFromItsPools) {
    Load("\n    - template: Canvas/RichText");
    auto& content = ComponentAt<VUITextContent>("S/RichText/Viewport/Content");
    content.LayoutCompleted.Add([this] { m_Events += "L"; });
    content.SetValue("old\nlines\nto\ngo");
    // Replaces the first value before a frame has passed, so one layout is announced, not two. Tag
    // names may be in either case and take either quote, and the picture that cannot be found gets
    // no child: of four lines, three children are left.
    content.SetValue("One\n<IMG src='Ui/Heart.png' />\n<img src=\"Nowhere\"/>\nTwo");
    StepFrames();

    const SceneObject& list = content.Object();
    ASSERT_EQ(list.ChildCount(), 3);
    EXPECT_EQ(list.Child(0).GetComponent<VUIText>()->Text(), "One");
    EXPECT_EQ(list.Child(1).GetComponent<VUIImage>()->GetSprite(), Resources::Load<Sprite>("Ui/Heart"));
    EXPECT_LT(list.Child(2).GetTransform().Position().y, list.Child(1).GetTransform().Position().y);
    EXPECT_EQ(TakeEvents(), "L");

    // An empty line parts two paragraphs by a line's height.
    content.SetValue("One\nTwo");
    StepFrames();
    const float oneLine = AreaOf("S/RichText/Viewport/Content").height;
    content.SetValue("One\n\nTwo");
    StepFrames();
    // oneLine holds the height of two lines without a gap. A third line's height would make about
    // 1.5 times as much, and 1.3 leaves room for margins.
    EXPECT_GT(AreaOf("S/RichText/Viewport/Content").height, oneLine * 1.3f);
}

TEST_F(UiFramework, SwappersWrapAndFadersHoldBackTouches) {
    Load(R"(
    - name: I
      components:
        VUIImage: {}
        SpriteSwapper: {m_Image: ., m_Sprites: [Ui/Disc, Ui/Ring, Ui/Heart]}
        GraphicFader: {m_TargetGraphics: [.], m_IsVisibleOnAwake: false})");
    const auto& image = ComponentAt<VUIImage>("S/I");
    // The first sprite is the current one at the start, so stepping back wraps round to the last.
    ComponentAt<SpriteSwapper>("S/I").Previous();
    EXPECT_EQ(image.GetSprite(), Resources::Load<Sprite>("Ui/Heart"));
    Spawn<SpriteSwapper>()->Next();

    ComponentAt<GraphicFader>("S/I").FadeIn();
    StepSeconds(0.1f);
    // Touches are held back until the fade is complete: at 0.1 seconds it is under way, at 0.3 it
    // is done.
    EXPECT_FALSE(image.TakesHits);
    StepSeconds(0.2f);
    EXPECT_TRUE(image.TakesHits && image.Alpha() == 1);
}

TEST_F(UiFramework, AGridScalerFitsItsColumnsWhenEnabledAndGivesBackTheAuthoredCells) {
    // The rectangle is at its final size from the start, so it never reports a change of size.
    Load(R"(
    - name: P
      components: {Rect: {size: [400, 300]}}
      children:
        - name: G
          components:
            Rect: {size: [400, 300]}
            Grid: {cell: 50, spacing: 10, columns: 4}
            GridLayoutGroupScaler: {m_ParentRectTransform: ..})");
    const auto& grid = ComponentAt<canvas::Grid>("S/P/G");
    auto& scaler = ComponentAt<GridLayoutGroupScaler>("S/P/G");
    // 400 / 4 - 10 * 4 * 0.5, and the spacing grows with the cells.
    EXPECT_EQ(grid.CellSize(), Vec2(80));
    // Spacing grows by the same factor as the cells: 10 * 80 / 50 is 16.
    EXPECT_NEAR(grid.Spacing().x, 16, 1e-4f);
    scaler.SetEnabled(false);
    EXPECT_EQ(grid.CellSize(), Vec2(50));
    EXPECT_EQ(grid.Spacing().x, 10);
    // Works from the authored 50 and 10 again. Starting from the enlarged spacing of 16 would give
    // 100 - 32, cells of 68.
    scaler.SetEnabled(true);
    EXPECT_EQ(grid.CellSize(), Vec2(80));
    EXPECT_NEAR(grid.Spacing().x, 16, 1e-4f);
}

} // namespace
} // namespace plumette
