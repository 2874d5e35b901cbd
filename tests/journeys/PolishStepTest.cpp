// Painting through the polish step, with touches on the shipped scenes.

#include "drive/Driver.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Screen.h"
#include "game/hands/model/HandController.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/trays/ScrollItemController.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace plumette {
namespace {

// The tests start in the free style selection with the manicure's hand open. From there they go
// back and forth between hand and nail, and compare the share that the canvas keeps with one
// counted from its pixels.
class PolishStep : public testing::Test {
protected:
    PolishStep() {
        driver.WaitView("FREE_STYLE_SELECTION");
        driver.Tap("Manicure/Button");
        driver.WaitView("HAND_NAIL_SELECTION");
    }

    // Needs the hand in front, so a test that has a nail open calls BackToHand first.
    void OpenNail(const std::string& finger) {
        driver.Tap("Nails/" + finger);
        driver.WaitView("NAIL_POLISH");
        driver.Wait(2);
    }

    void BackToHand() {
        driver.Tap("HandButton");
        driver.WaitView("HAND_NAIL_SELECTION");
    }

    // The tap always lands on the same point of the tray and takes whatever lies there, so the
    // colour has to be brought to that point first.
    void Choose(const std::string& colorID) {
        driver.Find("Scroller")->GetComponent<ScrollItemController>()->SnapToItem(colorID);
        driver.Step();
        driver.Tap("942,384");
    }

    // Looked up anew at each call, from the hand and the nail that are current. A reference kept
    // while another nail is opened would belong to the wrong one.
    static GlitterCanvas& Canvas() {
        return *HandController::Current()
                    .CurrentNailInstance()
                    ->NailGlitterLayer()
                    ->GetCanvas()
                    .As<GlitterCanvas>();
    }
    static float ShareOf(const std::string& id) { return Canvas().Evaluation()->GetPointValues()[id]; }

    /// The share of the checkpoints that have paint under them.
    static float PaintedShare() {
        // Counts from the pixels themselves, independently of ShareOf: each checkpoint is mapped
        // to its texel and counts if that has any opacity. With 3 of 4 painted the share is 0.75.
        const Image paint = Canvas().CanvasTexture()->ReadPixels();
        const auto checkpoints = Canvas().Evaluation()->Checkpoints();
        const auto painted = std::ranges::count_if(checkpoints, [&](const auto& checkpoint) {
            bool inside = false;
            const IVec2 at = Canvas().WorldPositionToTexturePosition({checkpoint.Position, 0}, inside);
            return paint.GetPixel(at.x, at.y).a > 0;
        });
        return static_cast<float>(painted) / static_cast<float>(checkpoints.size());
    }

    Driver driver{{.scene = "FreeStyleSelection"}};
    const std::string red = "Red_E51937";
};

TEST_F(PolishStep, PaintAndItsShareSurviveATripToAnotherNailAndTheColourIsKept) {
    OpenNail("Index");
    Choose(red);
    // Down one line, across and up another, which covers about half of the checkpoints.
    driver.Stroke({"470,80", "470,640", "410,640", "410,80"});
    const float share = ShareOf(red);
    EXPECT_NEAR(share, 0.5f, 0.08f);
    EXPECT_NEAR(share, PaintedShare(), 0.04f);

    BackToHand();
    // Drawn over the hand, where no nail is open, so it must leave no paint on the nails checked
    // below.
    driver.Stroke({"300,100", "700,120"});
    OpenNail("Ring");
    EXPECT_EQ(PaintedShare(), 0);
    EXPECT_EQ(Canvas().ColorID(), red);
    BackToHand();
    OpenNail("Index");
    // The kept share has to come back exactly, while the count from the pixels is allowed a small
    // difference.
    EXPECT_EQ(ShareOf(red), share);
    EXPECT_NEAR(share, PaintedShare(), 0.04f);
    driver.Finish();
}

TEST_F(PolishStep, TheEraserGivesWayToABrushSizeOrAColour) {
    OpenNail("Thumb");
    Choose(red);
    const float medium = Canvas().BrushScale();
    // One dab of paint, which the eraser's stroke then runs around and has to remove completely.
    driver.Tap("512,380");
    driver.Tap("Panel/Eraser");
    driver.Stroke({"490,340", "490,420", "534,420", "534,340"});
    EXPECT_EQ(PaintedShare(), 0);
    EXPECT_EQ(ShareOf(red), 0);

    driver.Tap("SmallBrush");
    // The colour chosen before the eraser returns by itself with the brush size.
    EXPECT_EQ(Canvas().ColorID(), red);
    EXPECT_LT(Canvas().BrushScale(), medium / 2);
    driver.Tap("Panel/Eraser");
    Choose(red);
    // Choosing a colour also restores the medium brush, although the small one was in use before
    // the eraser.
    EXPECT_EQ(Canvas().BrushScale(), medium);
    EXPECT_EQ(PaintedShare(), 0);
    driver.Finish();
}

TEST_F(PolishStep, TheWheelOverTheTrayBringsTheNextColoursToTheMiddleOneANotch) {
    OpenNail("Middle");
    auto& tray = *driver.Find("Scroller")->GetComponent<ScrollItemController>();
    // The starting item is not fixed, so the checks count from it: two notches give first + 2, and
    // one back gives first + 1.
    const int first = tray.GetSelectedComponentIndex();
    // As the desktop reports it, in the pixels of a window the size of the screen.
    const Vec2 size(Screen::Size());
    InputDevices devices([size](Vec2 point) { return Vec2(point.x, 1 - point.y) * size; });
    const auto turn = [&](int notches, int x) {
        devices.Handle({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches, .mouseX = x, .mouseY = 384}}, size);
        driver.Step();
    };
    turn(-1, 942);
    turn(-1, 942);
    // Gives the tray time to come to rest before its selected item is read.
    driver.Wait(1);
    EXPECT_EQ(tray.GetSelectedComponentIndex(), first + 2);
    turn(1, 942);
    driver.Wait(1);
    EXPECT_EQ(tray.GetSelectedComponentIndex(), first + 1);
    // Over the nail, the wheel moves no tray.
    turn(-1, 512);
    driver.Wait(1);
    EXPECT_EQ(tray.GetSelectedComponentIndex(), first + 1);
    driver.Finish();
}

} // namespace
} // namespace plumette
