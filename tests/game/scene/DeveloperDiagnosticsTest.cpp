/*
 * Loads a scene holding the debug tools and the internal-device label, then looks at what is left
 * of them for a player and on a staff device. The two cases differ by one device fact, set before
 * the scene loads. The last test covers the message log and the text helpers, which need no scene.
 */
#include "game/scene/debug/DeveloperDiagnostics.h"
#include "engine/text/TextMesh.h"
#include "framework/flow/FlowManager.h"
#include "platform/device/DeviceInfo.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

constexpr std::string_view kScene = R"(
- name: HotSpot
  components: {Debugging::DebugMenuButton: {m_RequiredTapCount: 3}}
- name: Label
  components:
    InternalDeviceText: {m_Text: .}
    TextMesh: {fontSize: 22}
- name: Album
  components: {Gallery::GalleryDebugging: {}}
- name: Hand
  components: {DebugMenu::SaveNailsDebugMenu: {}}
)";

class DeveloperDiagnostics : public testing::Test {
protected:
    // Turns the exception that ObjectAt throws for a path it cannot find into false, so that
    // absence can be expected like a value. An inactive object still counts as existing.
    static bool Exists(std::string_view path) {
        try {
            ObjectAt(path);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
};

TEST_F(DeveloperDiagnostics, APlayerGetsNoToolsAndNoLabel) {
    LoadTestScene(kScene);
    StepFrames(2);
    for (const std::string_view tool : {"HotSpot", "Album", "Hand"})
        EXPECT_FALSE(Exists(tool)) << tool;
    // The label is hidden, not removed: ObjectAt still finds it, so its active flag has to be
    // read.
    EXPECT_FALSE(ObjectAt("Label").IsActive());
    EXPECT_EQ(ComponentAt<TextMesh>("Label").Text, "");
}

TEST_F(DeveloperDiagnostics, AStaffDeviceIsLabelledAndStillGetsNoDebugMenu) {
    DeviceInfo::Facts().name = "Velto Studio Tablet";
    LoadTestScene(kScene);
    StepFrames(2);
    EXPECT_TRUE(ObjectAt("Label").IsActive());
    EXPECT_EQ(ComponentAt<TextMesh>("Label").Text, "This is an internal device");
    EXPECT_FALSE(Exists("HotSpot"));
}

TEST_F(DeveloperDiagnostics, TheGamesMessageLogWritesNothing) {
    // Drops what was captured earlier, so that the emptiness below speaks for these five calls.
    m_Log.lines.clear();
    Debugging::OutputMessage::Log("a");
    Debugging::OutputMessage::LogWarning(Debugging::OutputMessage::DEFAULT_TAG, "b");
    Debugging::OutputMessage::LogError("c");
    Debugging::OutputMessage::LogException(std::runtime_error("d"));
    Debugging::OutputMessage::LogErrorFormat("{0}", 1);
    EXPECT_TRUE(m_Log.lines.empty());

    EXPECT_EQ(Debugging::OutputMessage::AddWarningText("low"), "[Warning]low");
    EXPECT_EQ(Debugging::OutputMessage::AddWarningText("Warning: low"), "Warning: low");
    EXPECT_EQ(Debugging::OutputMessage::AddErrorText("bad"), "[Error]bad");
    // The word counts wherever it stands in the text, so no second prefix is added.
    EXPECT_EQ(Debugging::OutputMessage::AddErrorText("An Error"), "An Error");
    // A break follows each comma, and also a colon whose value is an object or array. The colon
    // before 3 and the one inside the string e:f add none.
    EXPECT_EQ(Gallery::GalleryDebugging::GenerateReableJSONString(R"({"a":[1,2],"b":{"c":3},"d":"e:f"})"),
              "{\"a\":\n[1,\n2],\n\"b\":\n{\"c\":3},\n\"d\":\"e:f\"}");
    EXPECT_EQ(Debugging::DebugMenuView::DebugButtonsText(), "Debug Buttons are\nHidden");
}

} // namespace
} // namespace plumette
