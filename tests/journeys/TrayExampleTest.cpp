#include "drive/Driver.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

/// The screen that shows what a draggable tray reports, played by touches.
class TrayExample : public testing::Test {
protected:
    std::string Label(const std::string& name) {
        return m_Game.Find("Labels/" + name + "/Text")->GetComponent<TextMesh>()->Text;
    }

    Driver m_Game{{.scene = "DraggableScrollItemControllerModuleExample"}};
};

TEST_F(TrayExample, SaysWhatTheTrayAndItsButtonsReportedLast) {
    m_Game.Tap("ItemContainer0");
    EXPECT_EQ(Label("Item"), "Tap End: Daisy");

    m_Game.Press("ItemContainer2");
    EXPECT_EQ(Label("Item"), "Tap Begin: GardenApple");
    m_Game.MoveTo(Vec2(512, 300));
    m_Game.Release();
    m_Game.Wait(0.3f);
    EXPECT_EQ(Label("Item"), "Drop: GardenApple");

    m_Game.Tap("HeartButton");
    EXPECT_EQ(Label("Button"), "Button Tap: HeartButton");
    m_Game.Press("StarButton");
    EXPECT_EQ(Label("Button"), "Button Down: StarButton");
    // A finger that leaves the button lets it go without firing.
    m_Game.MoveTo(Vec2(512, 300));
    m_Game.Release();
    m_Game.Wait(0.3f);
    EXPECT_EQ(Label("Button"), "Button Up: StarButton");

    m_Game.Press("ItemContainer3");
    m_Game.MoveTo(Vec2(300, 644));
    EXPECT_EQ(Label("Item"), "Tap Cancelled.");
    m_Game.Release();
}

} // namespace
} // namespace plumette
