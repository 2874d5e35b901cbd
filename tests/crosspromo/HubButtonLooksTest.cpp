/*
 * Checks the hub button in three layers: the document that configures it, the looks that animate
 * it, and the anchor that pins it to a corner. The document cases parse JSON or tables directly
 * and compare defaults, refusals and app order. The looks cases spawn a template, start its effect
 * and record when the button reports SWITCH_ICON, in seconds since the start, at several frame
 * lengths. Spawn must come before Make's cast and Start before any time is read, because the
 * recorded times count from m_Start.
 */
#include "crosspromo/button/VeltoNetworkHubButton.h"
#include "crosspromo/button/VeltoNetworkHubButtonConfiguration.h"
#include "crosspromo/button/VeltoNetworkHubButtonUIEffects.h"
#include "crosspromo/startup/VeltoNetworkHubButtonUIAnchorScale.h"
#include "engine/input/Collider.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "toolkit/sprites/VeltoSprite.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using eStatus = VeltoNetworkHubButtonService::eVeltoNetworkHubButtonStatus;
using LocationEntry = VeltoNetworkHubButtonConfig::LocationEntry;

// The document.

class ButtonDocument : public VeltoNetworkHubButtonConfiguration {
public:
    // Parses the text and hands it straight to the loader, so no server or asset takes part.
    void Read(std::string_view json) {
        JSONFile document;
        document.ParseData(json);
        LoadFromJsonFile(document);
    }
};

TEST(HubButtonDocument, ReadsItsValuesAndKeepsItsDefaultsForWhatIsMissing) {
    TestPlatform platform;
    ButtonDocument document;
    // Before any read there are no locations at all, while the animation lists already hold
    // defaults.
    EXPECT_FALSE(document.Locations());
    EXPECT_EQ(document.SimpleAnimations.at(0).Name, "Icon_Sparkle");
    EXPECT_EQ(document.ComplexAnimations.at(0).Name, "Blurb_Wave");

    // The -3 hours read back as 1. Keys that are left out keep their defaults, but a list given as
    // empty replaces the default list, as ComplexAnimations shows.
    document.Read(R"({"FetchFromServerInHours": -3, "Mask": "m", "SimpleAnimations": ["A", "B"],
                      "ComplexAnimations": []})");
    EXPECT_EQ(document.FetchFromServerInHours(), 1);
    EXPECT_EQ(document.StandardImageResolution(), 128);
    EXPECT_TRUE(document.ShowExitGate());
    EXPECT_FALSE(document.UseButtonAgeGate());
    EXPECT_EQ(document.CycleType(), "NoCycle");
    EXPECT_EQ(document.Mask(), "m");
    ASSERT_EQ(document.SimpleAnimations.size(), 2u);
    EXPECT_EQ(document.SimpleAnimations[1].Name, "B");
    EXPECT_FALSE(document.SimpleAnimations[1].IsUsed);
    EXPECT_TRUE(document.ComplexAnimations.empty());
    // Without its own, the document's locations are no objects: the button shows nowhere.
    ASSERT_TRUE(document.Locations());
    for (const char* location : {"MainMenu", "InGame"}) {
        const Value* entry = document.Locations()->Find(location);
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->Is<ValueTable>());
    }

    // Locations given by the document are taken as they are: InGame is now absent, not filled in
    // by a default.
    document.Read(R"({"Locations": {"MainMenu": {"EnabledForPaidUser": true}}})");
    EXPECT_TRUE(document.Locations()->Find("MainMenu")->Is<ValueTable>());
    EXPECT_FALSE(document.Locations()->Find("InGame"));
}

TEST(HubButtonDocument, ALocationEntryTakesWhatItHasAndRefusesValuesOfTheWrongKind) {
    const LocationEntry only = LocationEntry::FromHashtable({{"EnabledForPaidUser", true}});
    EXPECT_EQ(only.AppCycleTimeInSecs, 5);
    EXPECT_EQ(only.CycleStartDelayInSecs, 10);
    EXPECT_EQ(only.ButtonOffsetPercentage, "0,0");
    // This compares the shared list itself, not its contents: an entry without ButtonTypes points
    // at the same list as Empty. That is why an empty table equals Empty below.
    EXPECT_EQ(only.ButtonTypes, LocationEntry::Empty.ButtonTypes);
    EXPECT_THAT(*only.ButtonTypes, testing::ElementsAre("Complex"));
    EXPECT_FALSE(only == LocationEntry::Empty);
    EXPECT_TRUE(LocationEntry::FromHashtable({}) == LocationEntry::Empty);

    // Numbers may come as text or with a fraction part: "7" reads as 7 and 2.0 as 2. Text that is
    // no number, such as "soon" below, throws.
    const LocationEntry full =
        LocationEntry::FromHashtable({{"AppCycleTimeInSecs", "7"},
                                      {"CycleStartDelayInSecs", 2.0},
                                      {"ButtonOffsetPercentage", "10,0"},
                                      {"ButtonTypes", ValueList{"Simple", "Complex"}}});
    EXPECT_EQ(full.AppCycleTimeInSecs, 7);
    EXPECT_EQ(full.CycleStartDelayInSecs, 2);
    EXPECT_EQ(full.ButtonOffsetPercentage, "10,0");
    EXPECT_THAT(*full.ButtonTypes, testing::ElementsAre("Simple", "Complex"));
    // Compared by identity, an equal list read again is another list.
    EXPECT_FALSE(LocationEntry::FromHashtable({{"ButtonTypes", ValueList{"Complex"}}}) ==
                 LocationEntry::Empty);

    // Each table holds one value of the wrong kind: text for a flag, a number for text, text for a
    // list, and a word for a number. The entry throws instead of falling back to its default.
    for (const ValueTable& wrong : std::vector<ValueTable>{{{"EnabledForPaidUser", "yes"}},
                                                           {{"ButtonOffsetPercentage", 10}},
                                                           {{"ButtonTypes", "Simple"}},
                                                           {{"AppCycleTimeInSecs", "soon"}}})
        EXPECT_ANY_THROW(LocationEntry::FromHashtable(wrong)) << Value(wrong).ToString();
}

TEST(HubButtonDocument, MovesInstalledAppsBackOrDropsThemThenCaps) {
    // The arguments are the apps, the installed names separated by commas, whether to reorder, the
    // count that decides between moving and dropping, and the cap. "a" matches "a_1", the part
    // before the underscore.
    const auto order = &VeltoNetworkHubButtonConfiguration::ReprioritizeAndFilter;
    EXPECT_THAT(order({"a_1", "b_1", "c_1"}, "a", true, 5, 0), testing::ElementsAre("b_1", "c_1", "a_1"));
    EXPECT_THAT(order({"a_1", "b_1", "c_1"}, "a", false, 5, 0), testing::ElementsAre("a_1", "b_1", "c_1"));
    // Without a_1 seven apps are left, more than the 5 passed, so it is dropped. In the first case
    // only two were left, and it was kept at the end. The unknown "x" has no effect.
    EXPECT_THAT(order({"a_1", "b", "c", "d", "e", "f", "g", "h"}, "x,a", true, 5, 0),
                testing::ElementsAre("b", "c", "d", "e", "f", "g", "h"));
    // The cap of 2 is applied after the move, so it cuts a_1 and not c_1. A cap of 0, as above,
    // cuts nothing.
    EXPECT_THAT(order({"a_1", "b_1", "c_1"}, "a", true, 5, 2), testing::ElementsAre("b_1", "c_1"));
}

// The looks.

/// A button of a shipped template, with the statuses that it reports.
class HubButtonLooks : public testing::Test {
protected:
    /// Before its first frame.
    void Spawn(std::string_view look) {
        LoadTestScene("- name: Screen");
        const Ref<SceneObject> object =
            Templates::Instantiate("VeltoNetworkHubButton/" + std::string(look), &ObjectAt("Screen"));
        m_Button = object->GetComponentInChildren<VeltoNetworkHubButton>(Search::IncludeInactive);
        m_Button->SetStatusListener([this](eStatus status) {
            // Only the icon switch is kept, as a time since Start; other statuses pass unrecorded.
            if (status == eStatus::SWITCH_ICON)
                m_Switches.push_back(static_cast<float>(Time::Now() - m_Start));
        });
    }

    template <class Effect>
    Effect& Make(std::string_view look) {
        Spawn(look);
        // Spawn returns before the first frame, and the effect is read only after frames have been
        // stepped.
        StepFrames();
        Effect* effect = dynamic_cast<Effect*>(m_Button->Effect().Get());
        // A template with another look ends the test here, before the null pointer could be used.
        if (!effect)
            throw std::logic_error("The template has another look");
        return *effect;
    }

    void Start(VeltoNetworkHubButtonUIEffect& effect) {
        // Taken before StartEffect, because an effect may already do its first step inside that
        // call.
        m_Start = Time::Now();
        effect.StartEffect();
    }

    /// The badge whole inside the 4:3 screen, where a finger reaches all of it.
    void ExpectOnTheScreen(std::string_view look) const {
        // The screen is 1024 by 768 units around the origin, hence 512 and 384 on either side. The
        // collider is measured, as it is what a finger hits.
        const Bounds box = m_Button->Object().GetComponent<BoxCollider>()->WorldBounds();
        EXPECT_GE(box.Min().x, -512) << look;
        EXPECT_LE(box.Max().x, 512) << look;
        EXPECT_GE(box.Min().y, -384) << look;
        EXPECT_LE(box.Max().y, 384) << look;
    }

    static void StepAt(float frameSeconds, float seconds) {
        // Whole frames are stepped until the sum reaches the wanted time, so the last one may
        // overrun: frames of 0.3 s for 1 s make four steps, 1.2 s in all.
        for (float time = 0; time < seconds; time += frameSeconds)
            World::Step(frameSeconds);
    }

    TestPlatform m_Platform;
    Ref<VeltoNetworkHubButton> m_Button;
    std::vector<float> m_Switches;
    double m_Start = 0;
};

TEST_F(HubButtonLooks, TheShineSwitchesInItsMiddleAlsoWhenAFrameStepsOverThatMoment) {
    // The last two frame lengths are far longer than the window from 0.275 to 0.3 s, so a step can
    // jump right over it.
    for (const float frame : {1 / 60.0f, 1 / 30.0f, 1 / 8.0f, 0.3f}) {
        // One fixture serves all frame lengths, so the switches of the round before must go.
        m_Switches.clear();
        auto& shine = Make<VeltoNetworkHubButtonUIShine>("Icon_Shine");
        Start(shine);
        EXPECT_TRUE(shine.IsShining());
        shine.StartEffect(); // a second one changes nothing
        StepAt(frame, 1);
        EXPECT_FALSE(shine.IsShining()) << frame;
        ASSERT_FALSE(m_Switches.empty()) << "frames of " << frame << " s";
        // The moment may be reported on two frames running, so one or two entries are both right.
        EXPECT_LE(m_Switches.size(), 2u) << frame;
        // The first step of the shine runs inside StartEffect, and counts the frame before it.
        const float shone = m_Switches.front() + kTestFrameSeconds;
        EXPECT_GE(shone, 0.275f) << frame;
        // A switch may come up to one frame late: with frames of 0.3 s it may be reported at about
        // 0.6 s. The extra millisecond absorbs rounding.
        EXPECT_LE(shone, 0.3f + frame + 0.001f) << frame;
    }
}

TEST_F(HubButtonLooks, TheSparkleSwitchesAtTheHeightOfItsFlash) {
    for (const float frame : {1 / 60.0f, 1 / 30.0f}) {
        m_Switches.clear();
        auto& sparkle = Make<VeltoNetworkHubButtonUISparkle>("Icon_Sparkle");
        Start(sparkle);
        StepAt(frame, 1);
        ASSERT_FALSE(m_Switches.empty()) << frame;
        // The lower bound tests the first report and the upper bound the last one, so every report
        // lies between 0.42 s and one frame past 0.5 s.
        EXPECT_GE(m_Switches.front() + kTestFrameSeconds, 0.42f) << frame;
        EXPECT_LE(m_Switches.back() + kTestFrameSeconds, 0.5f + frame + 0.001f) << frame;
    }
}

TEST_F(HubButtonLooks, TheWaveSwitchesHalfASecondIn) {
    auto& wave = Make<VeltoNetworkHubButtonUIBlurbWave>("Blurb_Wave");
    // The clip must last until the half second, or the switch would fall after its end.
    ASSERT_GE(wave.m_Animation->ClipLength("ChangeIcons"), 0.5f);
    Start(wave);
    // Stepping well past the expected moment would also reveal a second switch.
    StepAt(1 / 30.0f, 3);
    ASSERT_EQ(m_Switches.size(), 1u);
    EXPECT_NEAR(m_Switches[0], 0.5f, 0.04f);
}

TEST_F(HubButtonLooks, TheBalloonSwitchesAfterTwoSeconds) {
    auto& balloon = Make<VeltoNetworkHubButtonUIBlurbBalloon>("Blurb_Balloon");
    Start(balloon);
    StepAt(1 / 30.0f, 4);
    ASSERT_EQ(m_Switches.size(), 1u);
    // The tolerance is a little more than one frame of 1/30 s, about 0.033 s.
    EXPECT_NEAR(m_Switches[0], 2, 0.04f);
}

TEST_F(HubButtonLooks, TheSpinnersSwitchWhenThinAndNotAfterAStop) {
    auto& spinner = Make<VeltoNetworkHubButtonUISpinner>("Icon_Spinner");
    // The spinner and the punch scale the button itself, so its scale at rest is kept to check
    // that each effect gives it back.
    const Vec3 rest = m_Button->GetTransform().LocalScale();
    Start(spinner);
    StepAt(1 / 30.0f, 1);
    ASSERT_EQ(m_Switches.size(), 1u);
    // The expected time is read from the template's own duration, so retuning the template does
    // not break the test.
    EXPECT_NEAR(m_Switches[0], spinner.m_Duration, 0.04f);
    EXPECT_EQ(m_Button->GetTransform().LocalScale(), rest);

    m_Switches.clear();
    Start(spinner);
    // Stopped before any further frame, the effect must neither report its switch later nor leave
    // the button squeezed.
    spinner.StopEffect(false);
    StepAt(1 / 30.0f, 1);
    EXPECT_TRUE(m_Switches.empty());
    EXPECT_EQ(m_Button->GetTransform().LocalScale(), rest);

    // Make spawns a new button, so m_Button now belongs to the punch. It is still compared with
    // the spinner's scale at rest, which means that both templates must rest at the same scale.
    auto& punch = Make<VeltoNetworkHubButtonUIPunchScale>("Icon_PunchScale");
    m_Switches.clear();
    Start(punch);
    float largest = 0;
    // The largest scale is held only briefly, so it is sampled on each of 30 short frames, half a
    // second in all.
    for (int frame = 0; frame < 30; ++frame) {
        World::Step(1 / 60.0f);
        largest = std::max(largest, m_Button->GetTransform().LocalScale().y);
    }
    ASSERT_EQ(m_Switches.size(), 1u);
    EXPECT_NEAR(largest, rest.y + punch.m_MaxScaleUp, 0.02f);
    EXPECT_EQ(m_Button->GetTransform().LocalScale(), rest);
}

TEST_F(HubButtonLooks, AnOffsetMovesTheShownPlaceAndKeepsTheHiddenOne) {
    Spawn("Icon_Shine");
    Transform& transform = m_Button->GetTransform();
    transform.SetLocalPosition({200, 50, 0});
    auto& panel = *m_Button->Panel();
    const Vec3 hidden = panel.m_HiddenPositionDiff;
    LocationEntry entry;
    entry.ButtonOffsetPercentage = "10,0";
    EXPECT_TRUE(m_Button->InitializeButton(entry, "MainMenu"));
    // Ten percent of the 200 in x is 20, so the shown place becomes 180 and the hidden difference
    // grows by 20. The hidden place stays put: 180 + hidden.x + 20 equals 200 + hidden.x.
    EXPECT_EQ(panel.m_HiddenPositionDiff, Vec3(hidden.x + 20, 0, hidden.z));
    EXPECT_EQ(m_Button->LocationName(), "MainMenu");
    panel.Show(false, false, false);
    StepSeconds(1);
    EXPECT_EQ(transform.LocalPosition(), Vec3(180, 50, 0));
    EXPECT_EQ(m_Button->CurrentStatus(), eStatus::DISPLAYED);
    EXPECT_TRUE(m_Button->IsVisible());

    const LogCapture log;
    // One number, a missing second one, a word and three numbers are each refused with one logged
    // error. The place set by the good offset before stays.
    for (const char* malformed : {"10", "10,", "a,5", "1,2,3"}) {
        entry.ButtonOffsetPercentage = malformed;
        EXPECT_FALSE(m_Button->InitializeButton(entry, "MainMenu")) << malformed;
    }
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(transform.LocalPosition(), Vec3(180, 50, 0));
}

TEST_F(HubButtonLooks, OnTheNailSelectionEveryLookWaitsInTheTopRightCornerWithItsBalloonBelow) {
    // The template's name is the screen's name followed by the look, so each screen has its own
    // copy of every look.
    for (const char* look :
         {"Blurb_Wave", "Blurb_Balloon", "Icon_Shine", "Icon_Sparkle", "Icon_Spinner", "Icon_PunchScale"}) {
        Spawn(std::string("InGame") + look);
        StepFrames();
        const Vec3 place = m_Button->GetTransform().Position();
        EXPECT_GT(place.x, 300) << look;
        EXPECT_GT(place.y, 200) << look;
        ExpectOnTheScreen(look);
        EXPECT_TRUE(m_Button->Effect()) << look;
    }
    Spawn("InGameBlurb_Balloon");
    StepFrames();
    const Ref<SceneObject> below = m_Button->Object().Find("Press/Balloon");
    ASSERT_TRUE(below);
    // Compared in world positions, so the scale and place of the parents are already counted in.
    EXPECT_LT(below->GetTransform().Position().y, m_Button->GetTransform().Position().y);
    EXPECT_EQ(below->GetComponent<VeltoSprite>()->CurrentSprite(), "BalloonBelow");
}

// At 4:3 the free-style card of the main menu reaches down to about 256 units below the middle.
TEST_F(HubButtonLooks, OnTheMainMenuEveryLookWaitsUnderTheCardInTheCornerWithItsBalloonOnTheLeft) {
    for (const char* look :
         {"Blurb_Wave", "Blurb_Balloon", "Icon_Shine", "Icon_Sparkle", "Icon_Spinner", "Icon_PunchScale"}) {
        Spawn(std::string("MainMenu") + look);
        StepFrames();
        const Bounds box = m_Button->Object().GetComponent<BoxCollider>()->WorldBounds();
        EXPECT_GT(box.Min().x, 300) << look;
        // The limit leaves about six units between the card's lower end at -256 and the top of the
        // button.
        EXPECT_LT(box.Max().y, -262) << look;
        // Still a good size for a finger.
        EXPECT_GE(box.size.x, 88) << look;
        ExpectOnTheScreen(look);
        EXPECT_TRUE(m_Button->Effect()) << look;
    }
    Spawn("MainMenuBlurb_Balloon");
    StepFrames();
    const Ref<SceneObject> balloon = m_Button->Object().Find("Press/Balloon");
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->GetComponent<VeltoSprite>()->CurrentSprite(), "BalloonLeft");
    const Bounds button = m_Button->Object().GetComponent<BoxCollider>()->WorldBounds();
    // The balloon is measured by what is drawn, since its picture must stay clear of the card,
    // while the button is measured by its collider.
    const Bounds drawn = balloon->GetComponent<Renderer>()->WorldBounds();
    // The balloon may overlap the left half of the button but must not reach its middle.
    EXPECT_LT(drawn.Max().x, button.center.x);
    EXPECT_LT(drawn.Max().y, -262);
}

// The corner anchor.

TEST(HubButtonAnchor, PinsTheContainerByHalfTheButtonToACornerOrAnEdgeAtTheButtonsDepth) {
    TestPlatform platform;
    // Each case gives the corner, extra YAML for the button, and the expected place of the
    // container. The button is scaled by 2 in x, so without a collider half its size is 1 by 0.5.
    // With a collider of 100 by 50 the half is 100 * 2 / 2 = 100 by 25. The signs point into the
    // screen, and an edge moves one axis only.
    const std::tuple<const char*, const char*, Vec2> cases[] = {
        {"TOP_LEFT", "", {1, -0.5f}},
        {"TOP_RIGHT", "", {-1, -0.5f}},
        {"BOTTOM_RIGHT", "", {-1, 0.5f}},
        {"BOTTOM_LEFT", "", {1, 0.5f}},
        {"RIGHT_EDGE", "", {-1, 0}},
        {"LEFT_EDGE", "", {1, 0}},
        {"TOP_EDGE", "", {0, -0.5f}},
        {"BOTTOM_EDGE", "", {0, 0.5f}},
        // A collider gives the button its size in units.
        {"TOP_RIGHT", "components: {BoxCollider: {size: [100, 50]}}", {-100, -25}},
    };
    // Gives each case a root name of its own, so the lookup below finds the scene just loaded.
    int scene = 0;
    for (const auto& [corner, collider, place] : cases) {
        ++scene;
        // Doubled braces are literal ones for fmt; the three single pairs take the scene number,
        // the corner and the collider. The anchor at z -10 and the button at -2 make the expected
        // depth of -12.
        LoadTestScene(fmt::format(R"(
- name: Corner{}
  position: [300, 200, -10]
  components:
    VeltoNetworkHubButtonUIAnchorScale:
      {{m_ScreenPosition: {}, m_VeltoNetworkHubButtonContainer: ./Container,
       m_VeltoNetworkHubButtonTransform: ./Container/Button}}
  children:
    - name: Container
      position: [7, 7, 3]
      children: [{{name: Button, position: [0, 0, -2], scale: [2, 1, 1], {}}}])",
                                  scene, corner, collider));
        const Transform& container = ObjectAt(fmt::format("Corner{}/Container", scene)).GetTransform();
        // The container started at 7, 7, so this also shows that its place is replaced and not
        // added to.
        EXPECT_EQ(Vec2(container.LocalPosition()), place) << corner << collider;
        // The depth that the button had with the container at the corner itself.
        EXPECT_EQ(container.Position().z, -12) << corner << collider;
    }

    LogCapture log;
    // With neither reference set, the component reports the problem in the log and the scene still
    // loads.
    LoadTestScene("[{name: Bare, components: {VeltoNetworkHubButtonUIAnchorScale: {}}}]");
    EXPECT_TRUE(log.Contains("VeltoNetworkHubButton: the button and/or its container are not set."));
}

} // namespace
} // namespace plumette
