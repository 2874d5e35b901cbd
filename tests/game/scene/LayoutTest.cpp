/*
 * Checks how scene objects place, size and show themselves for a given screen, and how a device is
 * sorted by its memory. Most tests set the screen size or device facts first, load a small scene
 * written in YAML, and compare positions and scales with values worked out from the view, which is
 * 384 units from centre to top and 512 to the side at 4:3. Several checks come straight after the
 * call that changes something, with no frame between, because the layout has to follow within that
 * call. The quality tests work on settings shared by the whole process, so the order of their
 * steps matters.
 */
#include "content/assets/AssetLoader.h"
#include "engine/Application.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/input/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/scene/DeviceQuality.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/layout/Frames.h"
#include "game/scene/layout/RepositionToResizeCam.h"
#include "game/scene/layout/ScreenScalers.h"
#include "platform/device/DeviceInfo.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

// Compares x and y and leaves out z, so it takes a Vec2 or a Vec3. The tolerance lets expected
// values be written with one decimal, such as 533.6 for 533.594.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.06f;
}

Vec3 PositionOf(std::string_view path) {
    return ObjectAt(path).GetTransform().Position();
}

Vec3 ScaleOf(std::string_view path) {
    return ObjectAt(path).GetTransform().LocalScale();
}

TEST(AspectRules, ApplyByTheirClampMode) {
    using enum eClampMode;
    // Keys are aspects in thousandths, cut off: 4:3 is 1333 and 16:9 is 1777. The lower end
    // belongs to the range and the upper does not, so 1777 gives no ratio under CLAMP_TO_RANGE.
    // Halfway, 1555 gives (1555 - 1333) / (1777 - 1333) = 0.5. Both one-sided modes answer 1 above
    // the range and nothing below it.
    const std::tuple<eClampMode, int, std::optional<float>> cases[] = {
        {ALL_ASPECTS, 1250, 0},       {CLAMP_TO_RANGE, 1333, 0},     {CLAMP_TO_RANGE, 1777, {}},
        {CLAMP_TO_MIN_ONLY, 2000, 1}, {CLAMP_TO_MIN_ONLY, 1250, {}}, {CLAMP_TO_MAX_ONLY, 1555, 0.5f},
        {CLAMP_TO_MAX_ONLY, 2000, 1}, {CLAMP_TO_MAX_ONLY, 1250, {}},
    };
    for (const auto& [mode, key, ratio] : cases)
        EXPECT_EQ((AspectRange{{4, 3}, {16, 9}, mode}.RatioAt(key)), ratio) << EnumName(mode) << key;
}

TEST(AspectRules, BlendOrSetTheirRootsOnCreation) {
    // The size has to be set before the scene loads, since the rules apply on creation and no
    // frame is stepped here.
    Screen::SetSize({1500, 1000});
    LoadTestScene(R"(
- name: Blended
  components:
    BoxCollider: {}
    AspectRatioTransformer:
      m_Transformers:
        - m_AspectMin: [1, 1]
          m_AspectMax: [2, 1]
          m_Activators: [{m_Roots: [/Extra], m_IsActive: false}]
          m_Transformables: [{m_Roots: [.], m_Scale: true, m_Reposition: true, m_LocalPositionMax: [100, 20]}]
          m_ColliderTransformables: [{m_Roots: [.], m_Size: true, m_SizeMin: 10, m_SizeMax: 30}]
- name: Extra
- name: Switched
  components:
    BinaryAspectRatioTransformer:
      m_Transformers:
        - {m_Aspect: [3, 2], m_Transformables: [{m_Roots: [.], m_Reposition: true, m_LocalPosition: [7, 8]}]}
        - {m_Aspect: [3, 2], m_Mode: BELOW, m_Transformables: [{m_Roots: [.], m_Scale: true}]}
        - {m_Aspect: [16, 9], m_Activators: [{m_Roots: [.], m_IsActive: false}]}
)");
    // An aspect of 1.5 lies halfway between 1:1 and 2:1, so half of the largest position (100, 20)
    // is applied, and the collider gets 20, midway from 10 to 30.
    EXPECT_THAT(PositionOf("Blended"), IsAt(50, 10));
    EXPECT_THAT(ScaleOf("Blended"), IsAt(1, 1));
    EXPECT_THAT(ComponentAt<BoxCollider>("Blended").Size, IsAt(20, 20));
    EXPECT_FALSE(ObjectAt("Extra").IsActive());

    // The screen is exactly 3:2, and both the rule without a mode and the BELOW rule apply at
    // equality: one sets the position, the other sets the scale to its default of 0. The 16:9 rule
    // is not reached, so its activator leaves the object on.
    EXPECT_THAT(PositionOf("Switched"), IsAt(7, 8));
    EXPECT_THAT(ScaleOf("Switched"), IsAt(0, 0));
    EXPECT_TRUE(ObjectAt("Switched").IsActive());
    EXPECT_EQ(ComponentAt<AspectRatioTransformer>("Blended").m_PreviousAspectRatio, 1500);
    EXPECT_EQ(ComponentAt<BinaryAspectRatioTransformer>("Switched").m_PreviousAspectRatio, 1500);
}

TEST(EdgeAnchors, FollowTheViewAtOnce) {
    Screen::SetSize({1366, 768});
    LoadTestScene(R"(
- {name: Absolute, position: [400, -300], components: {RepositionToResizeCam: {m_UseAbsolutePosition: true}}}
- {name: Proportional, position: [400, -300], components: {RepositionToResizeCam: {m_RepositionAxis: X_ONLY}}}
)");
    // Half the view is 683 units wide here against 512 at 4:3. An absolute position keeps its
    // distance to the edge, 400 + 683 - 512 = 571; a proportional one is multiplied, 400 * 683 /
    // 512 = 533.6.
    EXPECT_THAT(PositionOf("Absolute"), IsAt(571, -300));
    EXPECT_THAT(PositionOf("Proportional"), IsAt(533.6, -300));
    // The copy starts from a position that has already been moved. Moving it again would put it at
    // 742.
    EXPECT_THAT(Instantiate(ObjectAt("Absolute"))->GetTransform().Position(), IsAt(571, -300));

    int updates = 0;
    ComponentAt<RepositionToResizeCam>("Absolute").PositionUpdated.Add([&] { ++updates; });
    CameraManager::Instance().ChangeOrthographicSize(320);
    // Half the view is now 320 high and 569.2 wide. The object stays 112 units from the side and
    // 84 from the bottom: 569.2 - 112 = 457.2 and -(320 - 84) = -236.
    EXPECT_THAT(PositionOf("Absolute"), IsAt(457.2, -236));
    EXPECT_THAT(PositionOf("Proportional"), IsAt(444.7, -300));
    StepFrames(2);
    // The later frames find nothing changed, so the event is raised for the camera change and not
    // once a frame.
    EXPECT_EQ(updates, 1);
}

TEST(Aligners, UseUnrotatedBoundsAndScaleTheirOffset) {
    LoadTestScene(R"(
- {name: Card, position: [10, 0], rotation: 45, scale: [100, 40], components: {MeshRenderer: {}}}
- {name: Pin, components: {AlignToRenderer: {m_Reference: /Card, m_Anchor: LOWER_RIGHT, m_HardOffset: [1, 2]}}}
- name: Label
  scale: [20, 10]
  components:
    MeshRenderer: {}
    AlignRendererToTransform: {m_AlignOnStart: true, m_Target: /Card, m_Renderer: ., m_Alignment: UPPER_LEFT}
- name: Bar
  position: [0, 5]
  scale: [3, 3]
  components:
    SpriteRenderer: {size: 4}
    CenterAndScale: {m_RepositionScaleAxis: X_ONLY, m_Renderer: ., m_LeftAnchor: /Card, m_RightAnchor: /Pin}
- name: Hook
  position: [0, -100]
  rotation: 90
  children:
    - name: Tag
      scale: [20, 10]
      components:
        MeshRenderer: {}
        AlignRendererToTransform: {m_AlignOnStart: true, m_Target: .., m_Renderer: ., m_Alignment: UPPER_LEFT}
)");
    ObjectAt("Pin").GetTransform().SetLocalScale(Vec3(2));
    // Pin goes first because Bar stretches between Card and Pin and reads where Pin has landed.
    ComponentAt<Aligner>("Pin").Realign();
    ComponentAt<CenterAndScale>("Bar").Realign();
    StepFrames();
    // Without its turn, Card spans x from -40 to 60 and y from -20 to 20. Its lower right corner
    // (60, -20) plus the offset (1, 2) times Pin's scale of 2 gives (62, -16).
    EXPECT_THAT(PositionOf("Pin"), IsAt(62, -16));
    EXPECT_FLOAT_EQ(ObjectAt("Card").GetTransform().Angle(), 45);
    // The corner belongs to the label: 10 left of and 5 above its centre lies (10, 0), where Card
    // stands.
    EXPECT_THAT(PositionOf("Label"), IsAt(20, -5));
    EXPECT_THAT(PositionOf("Bar"), IsAt(36, 5));
    // From Card at 10 to Pin at 62 there are 52 units, and a sprite 4 wide needs a scale of 13 to
    // fill them. The y axis is left alone by X_ONLY.
    EXPECT_THAT(ScaleOf("Bar"), IsAt(13, 3));
    // A renderer below its turned target is placed in the target's own frame, and turns with it.
    EXPECT_THAT(ObjectAt("Hook/Tag").GetTransform().LocalPosition(), IsAt(10, -5));
    EXPECT_FLOAT_EQ(ObjectAt("Hook").GetTransform().Angle(), 90);
}

TEST(Frames, StayJoinedOnEveryFrameOfATween) {
    LoadTestScene(R"(
- name: Frame
  components: {NineSliceScaler: {m_CenterFrame: ./Centre, m_FrameSections: [./Top, ./Corner]}}
  children:
    - {name: Centre, components: {SpriteRenderer: {size: [100, 60]}}}
    - name: Top
      components:
        SpriteRenderer: {size: [100, 10], pivot: [0.5, 0]}
        AlignToRenderer: {m_Reference: ../Centre, m_Anchor: TOP}
    - {name: Corner, components: {AlignToRenderer: {m_Reference: ../Centre, m_Anchor: UPPER_RIGHT}}}
)");
    StepFrames();
    ComponentAt<NineSliceScaler>("Frame").ScaleTo(2.0f, 0.2f, Ease::OutBack);
    for (int i = 0; i < 8; ++i) {
        StepFrames();
        // The corner is read after the step, so a section that lagged one frame behind the centre
        // would fail. OutBack overshoots, which takes the frame past its final size on the way.
        const Vec3 corner = ComponentAt<Renderer>("Frame/Centre").WorldBounds().Max();
        EXPECT_THAT(ComponentAt<Renderer>("Frame/Top").WorldBounds().Max(), IsAt(corner.x, corner.y + 10));
        EXPECT_THAT(PositionOf("Frame/Corner"), IsAt(corner.x, corner.y));
    }
    EXPECT_THAT(PositionOf("Frame/Corner"), IsAt(100, 60));
}

TEST(Frames, ABoxGrowsByWholeTiles) {
    LoadTestScene(R"(
- name: Box
  components:
    ScalableBox: {m_LeftPiece: ./Left, m_MiddlePiece: ./Middle, m_RightPiece: ./Right, m_ExpendAnchor: ./Middle/End}
  children:
    - {name: Left, components: {SpriteRenderer: {size: 40}}}
    - {name: Middle, components: {SpriteRenderer: {size: 20}}, children: [{name: End, position: [20, 0]}]}
    - {name: Right, components: {SpriteRenderer: {size: 40}}}
)");
    // The sizes go down and up again, so the box must work from the content and not from its last
    // state. Five units more than 100 cost a whole tile of 20, from 40 to 60.
    for (const auto& [content, end] : {std::pair(100, 40), {50, 0}, {105, 60}}) {
        ComponentAt<ScalableBox>("Box").UpdateBoxSize(content);
        EXPECT_THAT(PositionOf("Box/Right"), IsAt(end, 0));
    }
}

TEST(ScreenScalers, SuitAWideScreen) {
    const TestPlatform platform;
    Screen::SetSize({1920, 1080});
    DeviceInfo::Facts().dpi = 245; // Nine inches.
    LoadTestScene(R"(
- {name: Backdrop, components: {ScaleToResolution: {m_Anchor: LEFT, m_ScaleType: WIDTH_ONLY}}}
- name: Button
  components:
    ScaleByDeviceScreenSize:
      m_ScreenSizeData: [{m_ScreenSizeLowerThan: 7, m_ScaleRatio: 0.5}, {m_ScreenSizeLowerThan: 11, m_ScaleRatio: 2}]
- name: Uneven
  scale: [1, 3]
  components:
    TransformToScreenRatio:
      m_ScreenRatioTransforms: [{m_ScreenRatio: iPad_4_3, m_Scale: 9}, {m_Scale: 2, m_PositionOffset: [5, 0]}]
- name: Turned
  rotation: 90
  components: {TransformToScreenRatio: {m_ScreenRatioTransforms: [{m_RotationOffset: [90, 0, 0]}]}}
)");
    StepFrames();
    // A 16:9 view is 4/3 as wide as a 4:3 one, and WIDTH_ONLY leaves the height alone.
    EXPECT_THAT(ScaleOf("Backdrop"), IsAt(1.333, 1));
    EXPECT_THAT(PositionOf("Backdrop"), IsAt(128, 0));
    EXPECT_THAT(ScaleOf("Button"), IsAt(2, 2));

    // Both axes grow from the default width.
    ComponentAt<TransformToScreenRatio>("Uneven").ApplyTransform(true, true, true);
    // The component has already applied itself during the frame above, so a repeat that started
    // from the current state would give a scale of 4 and an offset of 10.
    EXPECT_THAT(ScaleOf("Uneven"), IsAt(2, 2));
    EXPECT_THAT(PositionOf("Uneven"), IsAt(5, 0));
    // The offset turns the object about its own axes: its x axis now lies along the world's y.
    EXPECT_LT(glm::distance(ObjectAt("Turned").GetTransform().Up(), Vec3(0, 0, 1)), 1e-4);
}

TEST(ScreenScalers, FitAgainWhenTheScreenChangesSize) {
    const TestPlatform platform;
    Screen::SetSize({1024, 768});
    LoadTestScene(R"(
- {name: Backdrop, components: {ScaleToResolution: {m_Anchor: LEFT, m_ScaleType: WIDTH_ONLY}}}
)");
    StepFrames();
    // Each as a launch at that size fits it: 384 is half the height of the view.
    for (const auto& [size, ratio] :
         {std::pair(IVec2(1920, 1080), 4.0f / 3), {{800, 600}, 1}, {{2400, 1080}, 5.0f / 3}}) {
        // No frame is stepped before the checks: the fit happens within the size change. Passing
        // through 4:3 shows that ratios do not pile up.
        Screen::SetSize(size);
        EXPECT_THAT(ScaleOf("Backdrop"), IsAt(ratio, 1)) << size.x;
        EXPECT_THAT(PositionOf("Backdrop"), IsAt(384 * (ratio - 1), 0)) << size.x;
    }
}

TEST(DeviceQuality, IsLowOnlyWhenAKnownMemorySizeIsSmall) {
    // System memory is small below 800, so 799 is low and 800 is not. Graphics memory is small at
    // 128 and enough at 200, and either one makes the device low. Zero means unknown and does not
    // count as small.
    for (const auto& [system, graphics, isLow] : {std::tuple(800, 256, false),
                                                  {799, 256, true},
                                                  {0, 0, false},
                                                  {2048, 128, true},
                                                  {2048, 200, false}}) {
        DeviceFacts device;
        device.memoryMegabytes = system;
        device.graphicsMemoryMegabytes = graphics;
        EXPECT_EQ(devices::DeviceInfo::IsLowEnd(device), isLow) << system << " " << graphics;
    }
}

TEST(DeviceQuality, TheSortingIsMadeOnceAndTheQualityFollowsIt) {
    const TestPlatform platform;
    DeviceInfo::Facts().memoryMegabytes = 512;
    // The sorting may have been made earlier in the process, so the answer itself is not tested,
    // just that more memory does not change it.
    const bool sorted = devices::DeviceInfo::IsLowEndDevice();
    DeviceInfo::Facts().memoryMegabytes = 4096;
    EXPECT_EQ(devices::DeviceInfo::IsLowEndDevice(), sorted);
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    for (const bool isLow : {true, false}) {
        devices::DeviceInfo::SetIsLowEndDevice(isLow);
        devices::DeviceInfo::InitializeQuality();
        EXPECT_EQ(Application::QualityLevel(), isLow ? 0 : 1);
    }
}

TEST(DeviceQuality, TheUploadSettingsOfTheStartAreTheFloorOfEveryLoadingPreset) {
    const TestPlatform platform;
    AssetCatalogue::Uploads() = {20, 100};
    devices::DeviceInfo::InitializeQuality();
    // Emptying the live budget proves that the defaults are a copy taken by InitializeQuality and
    // not read from here.
    AssetCatalogue::Uploads() = {};
    EXPECT_EQ(devices::DeviceInfo::DefaultAsyncTimeSlice(), 20);
    EXPECT_EQ(devices::DeviceInfo::DefaultAsyncBufferSize(), 100);

    AssetLoader::SetAsyncLoading(AssetLoader::eAsyncPriority::AVERAGE);
    // This preset ends on the floor itself, while HIGHEST lies above it in both numbers and is
    // used as it is.
    EXPECT_EQ(AssetCatalogue::Uploads(), (AssetCatalogue::UploadBudget{20, 100}));
    AssetLoader::SetAsyncLoading(AssetLoader::eAsyncPriority::HIGHEST);
    EXPECT_EQ(AssetCatalogue::Uploads(), (AssetCatalogue::UploadBudget{33, 128}));
    AssetLoader::ResetAsyncPriority();
    EXPECT_EQ(AssetCatalogue::Uploads(), (AssetCatalogue::UploadBudget{20, 100}));
}

} // namespace
} // namespace plumette
