/*
 * Checks the driver that plays the game from outside by naming objects, and the scripts that do
 * the same from text. A small starting scene holds counters that save their taps, so most results
 * are read back from saved preferences, from the tree the driver prints or from the message of a
 * failure. Targets given in pixels count from the top, while touch events and images count from
 * the bottom, so height 184 for the driver is 584 in a picture.
 */
#include "drive/Driver.h"
#include "drive/PlayScript.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "framework/flow/FlowManager.h"
#include "platform/device/Clock.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "toolkit/timing/DelayCall.h"
#include "toolkit/touch/TouchComponents.h"
#include "toolkit/touch/TouchManager.h"

#include <sstream>

namespace plumette {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Counts its taps in the preference of its own name, and notes the day on which it was last tapped.
struct Counter : Component, ITappable {
    void OnCreate() override {
        // The touch component is built and registered here, once the scene's camera is there to be
        // found.
        TouchManager::Instance().AddCamera(Scenes::FindComponent<Camera>());
        touch.emplace(*this).RegisterTouchComponent();
    }
    // Runs once for each counter, so an orderly end adds three to the count.
    void OnAppQuit() override { Preferences::SetInt("Quits", Preferences::GetInt("Quits") + 1); }
    bool OnTapped(const TouchEvent&) override {
        Preferences::SetInt(Object().Name(), Preferences::GetInt(Object().Name()) + 1);
        Preferences::SetInt("Day", Clock::UtcNow().Day());
        // Written out at once, so that a tap survives a launch that is killed.
        Preferences::Flush();
        return true;
    }

    std::optional<TappableComponent> touch;
};

class Driving : public testing::Test {
protected:
    // Top/Pot is 100 pixels square at 512,184 and the Lid covers its middle 50. Bottom/Pot lies at
    // x 1412, off a screen 1024 wide, and saves under the same name as the other Pot.
    Driving() {
        TypeRegistry::Get().AddAs<Counter>("Counter");
        AddTestAsset("scenes/Initialization.yaml", R"(
- {name: Camera, position: [0, 0, -100], components: {Camera: {background: "#0000FF"}}}
- name: Top
  position: [0, 200]
  children:
    - {name: Pot, scale: 100, components: {BoxCollider: {}, Counter: {}, MeshRenderer: {}}}
    - {name: Lid, position: [0, 0, -5], components: {BoxCollider: {size: [50, 50]}, Counter: {}}}
- name: Bottom
  children:
    - {name: Pot, position: [900, 0], components: {BoxCollider: {}, Counter: {}}}
- {name: Blocker, active: false, components: {BoxCollider: {size: [2000, 2000]}, TouchBlocker: {}}}
)");
    }

    static PlayScript Parse(const std::string& text) {
        std::istringstream stream(text);
        return PlayScript::Parse(stream, "a.play");
    }

    // Must stay declared before the options, whose initialiser reads its path.
    TempFolder m_Out;
    DriverOptions m_Options{.outDir = m_Out.Path()};
};

TEST_F(Driving, ATapWaitsForItsTargetAndFindsItsUncoveredPart) {
    Driver driver(m_Options);
    driver.Step();
    ObjectAt("Blocker").SetActive(true);
    // The first tap finds the blocker in its way and has to keep trying for two seconds of game
    // time until it goes.
    DelayCall::BySeconds(2, [] { ObjectAt("Blocker").SetActive(false); });
    driver.Tap("Pot");
    // The point is given as fractions of the object. The Lid covers 0.25 to 0.75, so this corner
    // is free, whereas the plain pixel in the next tap hits the Lid.
    driver.Tap("Top/Pot@0.1,0.9");
    driver.Tap("512,184");
    driver.ExpectSaved("Pot", "2");
    driver.ExpectSaved("Lid", "1");
    EXPECT_THAT(driver.Tree(), AllOf(HasSubstr("512,184 100x100"), Not(HasSubstr("Bottom/Pot"))));

    const auto shot = Image::Load(driver.Screenshot("shelf"));
    EXPECT_EQ(shot->GetPixel(512, 584), Color::White());
    EXPECT_EQ(shot->GetPixel(512, 184), (Color{0, 0, 1, 1}));
}

TEST_F(Driving, GesturesTakeTheFingersWhereTheySay) {
    Driver driver(m_Options);
    driver.Step();
    std::optional<Bounds> covered;
    Vec2 spread{};
    // Gathers the box that the moving fingers cover. The first point creates it, and each check
    // empties it for the next gesture. The spread is measured from the first finger to the one
    // that moved last.
    TouchManager::Instance().OnTouchMoved.Add([&](const TouchEvent& touch) {
        const Vec3 point(touch.position, 0);
        (covered ? *covered : covered.emplace(Bounds{point})).Encapsulate(point);
        spread = touch.position - Input::Touches().front().position;
    });

    driver.Scribble("Lid", 5);
    EXPECT_LT(glm::distance(std::exchange(covered, {})->size, Vec3(50, 40, 0)), 0.1f);
    // The lowest point given, 768, is height 0 in touch coordinates and 700 is 68, hence the
    // corner at 100,68.
    driver.Stroke({"0,768", "100,768", "100,700", "30,700"});
    EXPECT_EQ(std::exchange(covered, {})->Max(), Vec3(100, 68, 0));
    driver.Drag("Lid", "900,184");
    EXPECT_EQ(covered->Max().x, 900);
    // A turn by 90 degrees leaves the two fingers one above the other, so the spread has no width.
    driver.Pinch("Lid", 2, 90);
    EXPECT_LT(glm::distance(spread, Vec2(0, 160)), 0.1f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Driving, AFailedTapSaysWhatWasInTheWay) {
    Driver driver(m_Options);
    const auto fails = [&](const char* target, const char* reason) {
        EXPECT_THAT([&] { driver.Tap(target); }, ThrowsMessage<DriveFailure>(HasSubstr(reason))) << target;
        // Lets go of whatever the failed tap still holds, so that the next target starts without a
        // finger down.
        driver.Release();
    };
    fails("Jar", "no such object");
    fails("Blocker", "inactive");
    // The second Pot is the one beyond the right edge.
    fails("Pot[1]", "off the screen");
    fails("Top/*", "several objects");
    fails("Pot@0.5,0.5", "taken by Top/Lid");
    ObjectAt("Blocker").SetActive(true);
    fails("Lid", "the blocker Blocker");
}

TEST_F(Driving, ReachesTheControlsOfACanvas) {
    Driver driver(m_Options);
    driver.Step();
    LoadTestScene(R"(
- name: Page
  components: {Canvas: {}, EventSystem: {}}
  children:
    - {name: Switch, position: [200, 0], components: {Rect: {size: 80}, Picture: {}, Toggle: {}}}
    - {name: Cover, active: false, components: {Picture: {}}}
)");
    // Compared with its earlier state, so the test does not depend on how a toggle starts.
    const bool wasOn = ComponentAt<canvas::Toggle>("Page/Switch").IsOn();
    driver.Tap("Switch");
    EXPECT_NE(ComponentAt<canvas::Toggle>("Page/Switch").IsOn(), wasOn);
    EXPECT_THAT(driver.Tree(), HasSubstr("712,384 80x80"));
    // The cover comes after the switch among the children and is drawn over it, so it takes the
    // tap.
    ObjectAt("Page/Cover").SetActive(true);
    EXPECT_THAT([&] { driver.Tap("Switch"); }, ThrowsMessage<DriveFailure>(HasSubstr("hits Page/Cover")));
}

TEST_F(Driving, OnlyExpectedErrorsMayBeLogged) {
    Driver driver(m_Options);
    driver.ExpectError("spilt");
    driver.ExpectError("never");
    Log::Error("polish was spilt");
    // The error logged before this step was announced, so the step passes; the next one meets an
    // error that was not.
    driver.Step();
    Log::Error("a nail broke");
    EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<DriveFailure>(HasSubstr("a nail broke")));
    // An announced error that never came is a failure too, found at the end.
    EXPECT_THAT([&] { driver.Finish(); }, ThrowsMessage<DriveFailure>(HasSubstr("never")));
}

TEST_F(Driving, LaunchesShareTheirSavesAndClockButOnlyARestartQuitsInOrder) {
    // The restart ends the first launch in order and brings Quits to 3, while the kill adds
    // nothing. The taps before and after the restart add up to 2. Day 4 is recorded by the second
    // tap, so the 48 hours added before the restart still apply after it.
    EXPECT_EQ(Parse(R"(
tap Lid
clock +48h
restart
expect-saved Quits 3  # One for each counter.
tap "Lid"
kill
expect-saved Quits 3
expect-saved Lid 2
expect-saved Day 4
monkey 100
)")
                  .Play(m_Options),
              0);

    // A line that fails makes Play return 1 and leaves a picture of the screen in the output
    // folder.
    EXPECT_EQ(Parse("expect-saved Lid 2").Play(m_Options), 1);
    EXPECT_TRUE(std::filesystem::exists(m_Out / "failure.png"));
}

TEST_F(Driving, FollowsTheFlowThroughAnActionButtonAndTheBackKey) {
    AddTestAsset("configs/XML/Flow.xml", R"(<flow>
  <action key="ENTER" view="ROOM"/> <action key="LEAVE" view="SPLASH"/>
  <view key="SPLASH" name="Hall"/> <view key="ROOM" name="Room" defaultAction="LEAVE"/>
</flow>)");
    AddTestAsset("scenes/Room.yaml", "- {name: Room, components: {View: {}}}");
    AddTestAsset("scenes/Hall.yaml", R"(
- name: Hall
  components: {View: {}}
  children: [{name: Door, template: Buttons/Round, components: {ActionUIButton: {m_ActionKey: ENTER}}}]
)");
    Driver driver(m_Options);
    driver.Step();
    FlowManager::Instance().Launch("XML/Flow", "SPLASH");
    // The button carries the key ENTER, which the flow maps to ROOM.
    driver.Tap("Door");
    driver.WaitView("ROOM");
    // Expecting checks the current view at once, whereas waiting gives the change time to happen.
    EXPECT_THROW(driver.ExpectView("SPLASH"), DriveFailure);
    // ROOM names LEAVE as its default action, and the back key triggers it, which leads to SPLASH.
    driver.Back();
    driver.WaitView("SPLASH");
}

TEST_F(Driving, AScriptsMistakesAreFoundBeforeItRuns) {
    for (const std::string line :
         {"jump", "tap", "tap A B", "wait soon", "clock 12", "network maybe", "tap A@1", "stroke A"}) {
        EXPECT_THAT([&] { Parse("back\n" + line); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("a.play:2: " + line)));
    }
}

} // namespace
} // namespace plumette
