/*
 * Drives buttons, a slider, photo saving and a history row through small scenes written as YAML,
 * and checks what a player would see. The fixture loads a scene together with the cameras, turns
 * world positions into touches and steps frames, after which the tests read positions, sprite
 * names or files. The last two tests need no touches and do without the fixture. Text, time zone,
 * clock and permission answers come from the test platform, so the results don't depend on the
 * machine.
 */
#include "content/localisation/LocalizationService.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Texture.h"
#include "game/scene/GenericFunctions.h"
#include "game/scene/PhotoUtilities.h"
#include "game/scene/buttons/CustomUISlider.h"
#include "game/scene/buttons/HomeButton.h"
#include "game/scene/buttons/IconButtons.h"
#include "game/scene/buttons/SpareComponents.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/hints/ZQVHint.h"
#include "media/voice/Voiceovers.h"
#include "native/permissions/Permissions.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Folders.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "toolkit/sprites/VeltoSprite.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

struct GameButtons : testing::Test {
    // Loads twice: an empty scene first, so that the cameras are set up and have run for a frame
    // before the objects under test appear and touches are sent to them.
    static void Load(std::string_view yaml) {
        LoadTestScene("[]");
        CameraManager::Init();
        StepFrames();
        LoadTestScene(yaml);
        StepFrames();
    }
    static void Press(Vec2 world) {
        // World origin is the middle of a 1024 by 768 screen, so the world point (200, 0) is
        // pressed at (712, 384).
        Input::Press(0, world + Vec2(512, 384));
        StepFrames();
    }
    static void Release() {
        Input::Release(0);
        StepFrames();
    }
    static void Tap(Vec2 world) {
        Press(world);
        Release();
    }
    static Vec2 PlaceOf(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }
    static std::string SpriteOf(std::string_view path) {
        return ComponentAt<VeltoSprite>(path).CurrentSprite();
    }

    TestPlatform platform;
};

TEST_F(GameButtons, HomeSlidesItsQuestionOutAndCancelTakesItBack) {
    Load(R"(
- name: Home
  components:
    BoxCollider: {size: [90, 90]}
    HomeButton: {m_HomeButton: ., m_OkButton: /Ok, m_CancelButton: /Cancel}
- {name: Ok, position: [0, 0, 1], components: {BoxCollider: {size: [90, 90]}, UIButton: {}}}
- name: Cancel
  position: [0, 0, 1]
  components:
    BoxCollider: {size: [90, 90]}
    CancelButton: {m_HomeButton: /Home, m_OkButton: /Ok, m_CancelButton: .}
)");
    Tap({0, 0});
    StepSeconds(0.5f);
    // Half a second into the slide Ok is about halfway to 110. The tolerance of 4 allows for the
    // frames that the tap itself has used.
    EXPECT_NEAR(PlaceOf("Ok").x, 55, 4);
    StepSeconds(0.6f);
    EXPECT_EQ(PlaceOf("Ok"), Vec2(110, 0));
    EXPECT_EQ(PlaceOf("Cancel"), Vec2(0, -110));
    // While the question is out, Home is disabled and can't start a second slide.
    EXPECT_FALSE(ComponentAt<UIButton>("Home").IsEnabled());

    // Cancel is tapped where it has slid to, not where the scene placed it.
    Tap({0, -110});
    StepSeconds(1.1f);
    EXPECT_EQ(PlaceOf("Ok"), Vec2(0));
    EXPECT_TRUE(ComponentAt<UIButton>("Home").IsEnabled());
    EXPECT_FALSE(ComponentAt<UIButton>("Ok").IsEnabled());
}

TEST_F(GameButtons, AnIconFollowsThePressButASelectableOneOnlyItsSelection) {
    const auto button = [](std::string_view type, int x) {
        // The doubled braces come out of fmt as single ones. The type fills {0} twice, as the
        // object's name and as its component, so the tests can find the object by its type.
        return fmt::format(R"(
- name: {0}
  position: [{1}, 0]
  components:
    BoxCollider: {{size: [90, 90]}}
    VeltoSprite: {{sprite: Ui/IconUp}}
    {0}: {{m_IconSprite: ., m_ButtonUpIconSpriteName: IconUp, m_ButtonDownIconSpriteName: IconDown}})",
                           type, x);
    };
    Load(button("IconUIButton", 0) + button("SelectableIconUIButton", 200));
    Press({0, 0});
    EXPECT_EQ(SpriteOf("IconUIButton"), "IconDown");
    Release();
    EXPECT_EQ(SpriteOf("IconUIButton"), "IconUp");

    Press({200, 0});
    EXPECT_EQ(SpriteOf("SelectableIconUIButton"), "IconUp");
    // Selecting happens while the finger is still down, so the release that follows must not put
    // the up icon back.
    ComponentAt<SelectableIconUIButton>("SelectableIconUIButton").SelectButton(false);
    Release();
    EXPECT_EQ(SpriteOf("SelectableIconUIButton"), "IconDown");
}

TEST_F(GameButtons, TheSliderHintsFromWhenItAppearsUntilItIsTouched) {
    Load(R"(
- name: Slider
  active: false
  components:
    BoxCollider: {size: [200, 90]}
    CustomUISlider: {m_Slider: ./Knob, m_MinBound: ./Min, m_MaxBound: ./Max, m_DragHint: ./Hint}
  children: [{name: Knob}, {name: Min, position: [-100, 0]}, {name: Max, position: [100, 0]}, {name: Hint, template: Hints/Drag}]
)");
    auto& slider = ComponentAt<CustomUISlider>("Slider");
    const auto& hint = ComponentAt<ZQVHint>("Slider/Hint");
    slider.SetActive(true);
    // The hint gets a few frames to start after the slider, inactive in the scene, has been
    // switched on.
    StepFrames(9);
    EXPECT_TRUE(hint.IsPlaying());

    Tap({50, 0});
    slider.SetActive(true);
    // A tap at 50 between the bounds -100 and 100 gives (50 + 100) / 200 = 0.75. Activating the
    // slider again must neither move the knob nor bring back the hint.
    EXPECT_NEAR(slider.Ratio(), 0.75, 0.01);
    EXPECT_FALSE(hint.IsPlaying());
}

TEST_F(GameButtons, APhotoIsSavedOnceThePermissionIsGranted) {
    CoreServices::Set<ILocalizationService>(std::make_shared<LocalizationService>());
    // At this API level Android still asks for the storage permission before an app may write to
    // the shared pictures.
    DeviceInfo::Facts().apiLevel = 28;
    for (const int button : {PermissionsPlugin::kDenyButton, PermissionsPlugin::kAllowButton}) {
        // Runs before each request, so on the second pass it also proves that the denied first one
        // left no folder behind.
        EXPECT_FALSE(std::filesystem::exists(Folders::Pictures() / "Sharing"));
        PhotoUtilities::AddToPhotoLibrary(Texture::Create(Image(2, 2)),
                                          PhotoUtilities::LOCALIZED_KEY_ATTACHMENT_NAME);
        StepFrames(2);
        SystemDialogs::Press(button);
        StepFrames(5);
    }
    // Counts the directory entries up to the end iterator made by {}: one file for two requests.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folders::Pictures() / "Sharing"), {}), 1);
}

TEST(HistoryElement, NamesTheLineAndTheLocalTimeItWasHeard) {
    const TestPlatform platform;
    DeviceInfo::Facts().timeZone = "Europe/Paris";
    // The clock is set in UTC. Paris is two hours ahead in July, so 21:05:09 has to be shown as
    // 23:05:09.
    Clock::Set(DateTime(2025, 7, 1, 21, 5, 9));
    LoadTestScene(R"(
- name: Row
  components: {Canvas: {mode: World}, Rect: {size: [400, 60]}, HistoryElement: {m_VOName: Name, m_TimeStamp: Time}}
  children:
    - {name: Name, components: {Label: {}}}
    - {name: Time, components: {Label: {}}}
- {name: Bare, components: {HistoryElement: {}}}
)");
    const auto line = SettingsAsset::Create<Voiceover>();
    line->SetAssetName("VO_Welcome");
    ComponentAt<HistoryElement>("Row").Setup(*line);
    // This element has neither label assigned, and Setup must cope with that.
    ComponentAt<HistoryElement>("Bare").Setup(*line);
    EXPECT_EQ(ComponentAt<canvas::Label>("Row/Name").Text(), "VO_Welcome");
    EXPECT_EQ(ComponentAt<canvas::Label>("Row/Time").Text(), "23:05:09");
}

TEST(Modulo, IsNeverNegativeForAPositiveModulusAndAlwaysReturns) {
    // Each triple holds the number, the modulus and the result. The % of C++ would give -1 for -1
    // and 5, where 4 is wanted, and a modulus of zero, undefined for %, has to return the number
    // itself.
    for (const auto& [n, mod, expected] :
         {std::tuple{-1, 5, 4}, {7, 5, 2}, {-10, 5, 0}, {-3, 0, -3}, {4, 0, 4}, {-3, -2, 0}})
        EXPECT_EQ(GenericFunctions::Modulo(n, mod), expected);
}

} // namespace
} // namespace plumette
