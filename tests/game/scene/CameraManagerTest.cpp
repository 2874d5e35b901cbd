/*
 * Checks how the main and GUI cameras fit different screens and how cameras are registered by
 * name. StartCameras fixes the screen size and loads an empty scene before it asks for the
 * manager, and the tests then change the screen, the view or the scene. Settings assets that a
 * test replaces are added before that call, because the cameras are expected to follow them from
 * the start.
 */
#include "game/scene/cameras/CameraManager.h"
#include "support/PixelTest.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {
namespace {

using testing::ElementsAre;

/// The cameras' templates name registered types.
CameraManager& StartCameras(IVec2 screen) {
    // Comes first, since the tests expect the cameras to fit this size without a further call.
    Screen::SetSize(screen);
    LoadTestScene("[]");
    return CameraManager::Instance();
}

TEST(CameraFit, FillsSupportedScreensAndCentresBarsOnOthers) {
    // Each case gives a screen and the pixels the picture should fill. 3000 by 1080 is too wide:
    // 2520 is kept and (3000 - 2520) / 2 = 240 stays free on each side. 800 by 1000 is too tall:
    // at 4:3 the height is 600, with 200 above and below.
    const std::pair<IVec2, Rect> cases[] = {
        {{1024, 768}, {0, 0, 1024, 768}},   {{1920, 1080}, {0, 0, 1920, 1080}},
        {{2400, 1080}, {0, 0, 2400, 1080}}, {{3000, 1080}, {240, 0, 2520, 1080}},
        {{800, 1000}, {0, 200, 800, 600}},
    };
    CameraManager& cameras = StartCameras({640, 480});
    for (const auto& [screen, pixels] : cases) {
        Screen::SetSize(screen);
        cameras.RecalculateAspect();
        for (const Ref<Camera>& camera : {cameras.MainCamera(), cameras.GUICamera()}) {
            EXPECT_EQ(camera->PixelRect(), pixels);
            EXPECT_FLOAT_EQ(camera->Aspect(), pixels.width / pixels.height);
            EXPECT_FLOAT_EQ(camera->OrthographicSize, 384);
        }
    }
}

TEST(CameraFit, ToAWidthChangesTheSize) {
    AddTestAsset("settings/Prefabs/Cameras/CameraAspect.yaml",
                 "{type: CameraAspect, m_ScreenSizeTallest: [3, 4], m_ScreenSizeWidest: [8, 3]}");
    // The usual size of 384 is now half the width instead of half the height: 384 / (1024 / 768) =
    // 288.
    EXPECT_FLOAT_EQ(StartCameras({1024, 768}).MainCamera()->OrthographicSize, 288);
}

TEST(CameraFit, ListedViewsZoomInExceptAtFourToThree) {
    AddTestAsset("settings/Prefabs/Cameras/SceneCameraSetup.yaml",
                 "{type: SceneCameraSetup, m_SceneKeys: [NAIL]}");
    CameraManager& cameras = StartCameras({1920, 1080});
    const auto sizeFor = [&](std::string_view view) {
        cameras.GetCameraSetup()->RefreshCamerasForScene(view);
        return Vec2(cameras.MainCamera()->OrthographicSize, cameras.GUICamera()->OrthographicSize);
    };
    EXPECT_EQ(sizeFor("NAIL"), Vec2(320));
    EXPECT_EQ(sizeFor("MENU"), Vec2(384));
    // This screen is 4:3, so even the listed view keeps the full size.
    Screen::SetSize({2048, 1536});
    EXPECT_EQ(sizeFor("NAIL"), Vec2(384));
}

TEST(CameraRegistry, KeepsTheFirstCameraOfANameForAsLongAsItLives) {
    const LogCapture log;
    CameraManager& cameras = StartCameras({1024, 768});
    LoadTestScene(R"(
- {name: First, components: {Camera: {}, ManagedCamera: {m_CameraName: Side}}}
- {name: Second, components: {Camera: {}, ManagedCamera: {m_CameraName: Side}}}
)");
    // The second camera was refused under this name, so its end must not remove the first one's
    // entry.
    DestroyNow(&ObjectAt("Second"));
    EXPECT_EQ(cameras["Side"]->Object().Name(), "First");

    // The listed names are the exceptions, so Side is the one camera left enabled.
    cameras.SetAllCamerasEnabled(false, {"Side"});
    EXPECT_THAT(Camera::All(), ElementsAre(cameras["Side"]));

    DestroyNow(&ObjectAt("First"));
    // Looking up the name now yields an empty reference and logs the second of the errors expected
    // below.
    EXPECT_FALSE(cameras["Side"]);
    EXPECT_THAT(cameras.RegisteredKeys(), ElementsAre("MainCamera", "GUICamera"));
    EXPECT_THAT(log.errors, ElementsAre("Camera with this name already exists!", "Camera is not registered"));
}

TEST(CameraRegistry, BothCamerasTakeTouches) {
    const CameraManager& cameras = StartCameras({1024, 768});
    StepFrames();
    EXPECT_TRUE(TouchManager::Instance().HasCamera(cameras.MainCamera()));
    EXPECT_TRUE(TouchManager::Instance().HasCamera(cameras.GUICamera()));
}

} // namespace
} // namespace plumette
