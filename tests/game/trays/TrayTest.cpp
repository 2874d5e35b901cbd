/*
 * Drives scrolling trays, wheels, stickers and clipped views with simulated fingers and checks
 * where things end up and what the managers are told. Load writes a scene with a list, two end
 * points, a tray and a touch surface; the touch helpers step one frame a call, so the distance
 * between two points also sets the finger's speed. What the tray reports is gathered as text and
 * emptied on reading. The sticker tests reuse the fingers with a stage and a bin in place of a
 * tray. Tests that load several scenes unload the last one and step two frames before the next, as
 * the scenes reuse the same object names.
 */
#include "content/assets/AssetLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/nails/steps/trays/StepTray.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/trays/CircularScrollItemController.h"
#include "game/trays/creations/CreationPersistencyManager.h"
#include "game/trays/creations/StickerScreen.h"
#include "game/trays/scrolling/ScrollBehaviour.h"
#include "game/trays/stickers/StickerGameManager.h"
#include "game/trays/stickers/StickerOnStageManager.h"
#include "support/SoundCapture.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIButton.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the tray's reports in the order they come, with the entry's id, so that a test can
// compare kinds, order and number in one go.
class NotingManager : public ItemManager {
public:
    std::vector<std::string> events;

protected:
    void OnItemTouchTap(ItemContainer& slot) override { events.push_back("tap " + slot.ItemId()); }
    void OnItemTouchDrop(ItemContainer& slot) override { events.push_back("drop " + slot.ItemId()); }
    void OnItemSnap(ScrollDataItem* entry) override { events.push_back("snap " + entry->ItemId()); }
};

/// Trays of entries 100 units square, named by their index, between x = -400 and 400 at y = 0, or with
/// `vertical` between y = 400 and -400 about `centre`.
struct Trays : testing::Test {
    Trays() {
        // Has to come before Load, whose scene text creates the component by its type name.
        TypeRegistry::Get().Add<NotingManager>();
        TouchManager::PrewarmInstance();
        CameraManager::Init();
    }

    // Builds the scene and steps one frame, so the tray is laid out on return. The fields
    // vertical, centre and entryFields are read here and have to be set before. The reference dies
    // with the scene, so a test that loads again must take the new one.
    ScrollItemController& Load(int entries, std::string_view options = "",
                               std::string_view type = "DraggableScrollItemController") {
        std::string list;
        for (int i = 0; i < entries; ++i) {
            // Ids are the index as text. The extra fields follow the last one directly, so
            // entryFields must begin with a comma when it is not empty. Doubled braces are fmt's
            // way to write one brace, and the comma left after the last entry is allowed in YAML.
            list += fmt::format(
                "{{name: E, children: [{{name: Picture, children: [{{name: Glow}}]}}], components: "
                "{{DraggableScrollDataItem: {{m_ItemId: {}, m_ToBeDisplayed: ./Picture, "
                "m_HighlightItem: ./Picture/Glow{}}}}}}},",
                i, entryFields);
        }
        LoadTestScene(fmt::format(R"(
- {{name: List, layer: GUI, components: {{ScrollData: }}, children: [{}]}}
- {{name: Begin, position: {}, rotation: -5}}
- {{name: End, position: {}, rotation: 5}}
- {{name: Slots, components: {{DraggableItemContainerManager: }}}}
- name: Tray
  components:
    {}: {{m_InitialScrollData: /List, m_BeginClippingPoint: /Begin, m_EndClippingPoint: /End, m_FixedColliderSize: 100, m_IsVertical: {}, {}}}
    NotingManager: {{m_SubjectsList: [.]}}
- name: Surface
  layer: GUI
  position: [0, 0, -5]
  components: {{BoxCollider: {{size: {}}}, ScrollTouchController: {{m_ScrollItemController: /Tray}}}})",
                                  list, vertical ? fmt::format("[0, {}]", centre + 400) : "[-400, 0]",
                                  vertical ? fmt::format("[0, {}]", centre - 400) : "[400, 0]", type,
                                  vertical, options, vertical ? "[500, 800]" : "[800, 500]"));
        StepFrames();
        return ComponentAt<ScrollItemController>("Tray");
    }

    // The screen is 1024 by 768 and world zero lies at its middle, so (0, 0) is the pixel (512,
    // 384).
    static Vec2 OnScreen(Vec2 world) { return world + Vec2(512, 384); }
    static void Press(Vec2 at, int finger = 0) { Input::Press(finger, OnScreen(at)), StepFrames(); }
    static void Move(Vec2 to, int finger = 0) { Input::Move(finger, OnScreen(to)), StepFrames(); }
    static void Release(int finger = 0) { Input::Release(finger), StepFrames(); }
    /// One frame for each point.
    static void Swipe(std::initializer_list<Vec2> path) {
        // The path needs at least one point. A single one makes a press and a release in place,
        // which is a tap.
        Press(*path.begin());
        for (const Vec2 point : path | std::views::drop(1))
            Move(point);
        Release();
    }

    static ScrollDataItem& Entry(int index) {
        // An index outside the list throws, which fails the test there and then.
        return *ComponentAt<ScrollData>("List").ComponentList().at(index);
    }
    static float X(int index) { return Entry(index).m_ToBeDisplayed->GetTransform().Position().x; }
    static std::vector<std::string> Events() {
        // Empties the list as it reads it, so each check covers what has happened since the check
        // before.
        return std::exchange(ComponentAt<NotingManager>("Tray").events, {});
    }

    TestPlatform platform;
    /// Added to the fields of every entry.
    std::string entryFields;
    bool vertical = false;
    float centre = 0;
};

TEST_F(Trays, ContentThatFitsIsSpreadEvenlyAndStandsStill) {
    const auto& tray = Load(3);
    Swipe({{0, 0}, {-100, 0}});
    EXPECT_EQ(tray.SlotCount(), 3);
    // Three entries fill 300 of the 800 units, and the other 500 make four equal gaps of 125. The
    // first centre is at -400 + 125 + 50 = -225, and the next is 225 further on.
    EXPECT_THAT((std::array{X(0), X(1), X(2)}), ElementsAre(-225, 0, 225));
}

TEST_F(Trays, ALongListIsShownThroughTenSlotsAndStopsOneGapInsideEachEnd) {
    const auto& tray = Load(25);
    // Counted before the scrolling and again after it, to show that slots are used again and no
    // objects are made or lost on the way.
    const auto objects = Scenes::FindComponents<Transform>(Search::IncludeInactive).size();
    for (int swipe = 0; swipe < 7; ++swipe)
        Swipe({{350, 0}, {0, 0}, {-350, 0}});
    // Entries stand 150 apart, so the list has 24 * 150 - 600 = 3000 units to travel. Seven swipes
    // of about 700 are more than enough, and the end stop takes the rest. The last entry keeps a
    // gap of 50 from the end point at 400.
    EXPECT_FLOAT_EQ(X(24), 300);
    // Entry 19 is at -450, where its edge just touches the begin point, and still counts as shown.
    for (int index = 19; index < 25; ++index)
        EXPECT_TRUE(Entry(index).m_ToBeDisplayed->IsActiveInHierarchy()) << index;
    EXPECT_FALSE(Entry(0).m_ToBeDisplayed->IsActive());

    for (int swipe = 0; swipe < 7; ++swipe)
        Swipe({{-350, 0}, {350, 0}});
    EXPECT_FLOAT_EQ(X(0), -300);
    EXPECT_EQ(tray.SlotCount(), 10);
    EXPECT_EQ(Scenes::FindComponents<Transform>(Search::IncludeInactive).size(), objects);
}

TEST_F(Trays, OnlyALongEnoughDragAlongTheAxisScrollsAndThatSelectsNothing) {
    Load(20);
    // Eight units are too short to scroll, so the touch stays a tap on entry 1, which stands at
    // -150.
    Swipe({{-150, 0}, {-158, 0}});
    EXPECT_THAT(Events(), ElementsAre("tap 1"));
    // Starts in the gap between two entries. With 20 units across to 30 along, the drag is too
    // slanted to scroll.
    Swipe({{-75, 0}, {-105, 20}});
    EXPECT_EQ(X(0), -300);

    Swipe({{-150, 0}, {-162, 0}});
    // Once the drag counts, its whole length is applied, not just the part beyond the threshold.
    EXPECT_FLOAT_EQ(X(0), -312);
    // Back into the end stop, with the finger still over its entry.
    Swipe({{-162, 0}, {-140, 0}});
    // Going back 22 units from -312 would lead to -290, but the tray stops at its first place.
    EXPECT_FLOAT_EQ(X(0), -300);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Trays, ACancelledTouchIsNoTap) {
    Load(20);
    Press({0, 0});
    // The finger is not lifted: cancelling ends the touch, and entry 2 under it must not be
    // reported.
    TouchManager::Instance().CancelAllTouches();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Trays, AFlickGlidesAndThenSnaps) {
    const auto& tray = Load(20, "m_ScrollBehaviourType: MOMENTUM, m_SnapItems: true, m_SnapSpeed: 600");
    // The last sample covers 66.7 units, two frames before the release: 1000 units a second.
    Swipe({{100, 0}, {33.3f, 0}});
    ASSERT_TRUE(StepUntil([&] { return !tray.IsScrollingMomentum(); }, 0.3f));
    // Entry 3 starts at 150, is dragged 66.7 to the left and then glides about 100 more. The
    // tolerance is wide because the glide is made of whole frames.
    EXPECT_NEAR(X(3), 150 - 66.7f - 100, 20);
    StepSeconds(0.3f);
    EXPECT_NEAR(X(3), 0, 0.01f);
    EXPECT_THAT(Events(), ElementsAre("snap 3"));
}

// Screens take an entry on its snap, so one left on the centre snaps all the same.
TEST_F(Trays, AReleaseSnapsEvenWhereAnEntryAlreadySitsOnTheCentre) {
    // From 150, the first drag leaves entry 3 at 10, with some way to snap, and the second puts it
    // on the centre, with no way left. Both must report the snap.
    for (const float drag : {-140.0f, -150.0f}) {
        Load(20, "m_SnapItems: true, m_SnapSpeed: 600");
        Swipe({{0, 0}, {drag / 2, 0}, {drag, 0}});
        StepSeconds(0.5f);
        EXPECT_NEAR(X(3), 0, 0.01f) << drag;
        EXPECT_THAT(Events(), ElementsAre("snap 3")) << drag;
        Scenes::Unload("Test");
        StepFrames(2);
    }
}

TEST_F(Trays, ScrollingToAnEntryStartsFromWhereTheTrayIs) {
    auto& tray = Load(20, "m_SnapItems: true, m_IsLoopable: true");
    Swipe({{300, 0}, {100, 0}});
    tray.SnapToItem(5);
    tray.ScrollTo(1000, "18");
    StepFrames();
    // SnapToItem has put entry 5 at the first place, -300. One frame at 1000 units a second then
    // moves it 33.3 to the right. On the loop, 18 is 7 entries back from 5 but 13 ahead, so the
    // way back is the shorter.
    EXPECT_NEAR(X(5), -300 + 33.3f, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return !tray.IsScrolling(); }));
    EXPECT_NEAR(X(18), 0, 0.01f);
}

TEST_F(Trays, AOneSlideTrayMovesByOneEntryAndNotPastItsFirst) {
    auto& tray =
        Load(20, "m_ScrollBehaviourType: ONESLIDE, m_SnapItems: true, m_AreLimitItemsCentered: true, "
                 "m_FirstItemAtBegin: false");
    // The drags follow one another on the same tray. The first pulls beyond entry 0 and falls
    // back, the second is too short to change the entry, and the third moves on by one.
    for (const auto& [drag, selected] : {std::pair{70.0f, 0}, {-30.0f, 0}, {-70.0f, 1}}) {
        Swipe({{0, 0}, {drag / 2, 0}, {drag, 0}});
        StepSeconds(1);
        EXPECT_EQ(tray.GetSelectedComponentIndex(), selected) << drag;
        EXPECT_NEAR(X(selected), 0, 0.01f) << drag;
    }
}

/// Entries 100 units apart, whose space counts twice their size: an eighth of it takes a slow release
/// 25 units from the world's axis.
TEST_F(Trays, AOneSlideReleaseIsJudgedByWhereTheDragEndsOrHowFastItsLastStepWent) {
    // The path holds finger positions along the tray's axis, counted from the press at 0, not
    // steps. isCentred tells whether the selected entry should come to rest on the centre point.
    struct Case {
        bool vertical;
        float centre;
        int from;
        std::vector<float> path;
        int selected;
        bool isCentred = true;
    };
    // One step a frame: 15 units is slow, 45 a flick. The finger counts from 10 units away from where it
    // came down.
    const Case cases[] = {
        {false, 0, 5, {-15, -30}, 6},
        {false, 0, 5, {-10, -20}, 5},
        {false, 0, 5, {15, 30}, 4},
        {false, 0, 0, {15, 30}, 0},
        {false, 0, 5, {-60, -15}, 4},
        {false, 0, 5, {60, 15}, 6},
        {false, 0, 19, {-30, 15}, 18},
        {false, 0, 0, {-60, -15}, 0, false},
        // Going on takes the drag a quarter of an entry past the centre; going back, past the world's axis.
        {true, 50, 5, {15, 30}, 5},
        {true, 50, 5, {-15, -30}, 4},
        {true, -50, 5, {15, 30}, 6},
        {true, 0, 0, {60, 15}, 0, false},
        {true, 0, 0, {-30, 15}, 1},
    };
    for (const Case& test : cases) {
        // Load takes the direction and the middle of the tray from these two fields, so they are
        // set first.
        vertical = test.vertical, centre = test.centre;
        auto& tray = Load(20, "m_ScrollBehaviourType: ONESLIDE, m_SnapItems: true, m_AreLimitItemsCentered: "
                              "true, m_FirstItemAtBegin: false, m_FixedPadding: 0, m_ScrollThreshold: 0.125, "
                              "m_VelocityThreshold: 600");
        // Puts the starting entry on the centre before the finger comes down, so that drags are
        // measured from a known place.
        tray.SnapToItem(test.from);
        StepFrames();
        // Maps a distance along the tray to a point, so the same paths serve both directions.
        const auto at = [&](float along) { return vertical ? Vec2(0, along) : Vec2(along, 0); };
        Press(at(0));
        for (const float along : test.path)
            Move(at(along));
        Release();
        StepSeconds(1);
        // Measured from the tray's own centre point, since some cases move the tray 50 units off
        // the world's axis.
        const Vec3 off = Entry(tray.GetSelectedComponentIndex()).m_ToBeDisplayed->GetTransform().Position() -
                         tray.CenterPoint().Position();
        const std::string name = fmt::format("{} tray from {} along {}", vertical ? "vertical" : "horizontal",
                                             test.from, fmt::join(test.path, ", "));
        EXPECT_EQ(tray.GetSelectedComponentIndex(), test.selected) << name;
        // Compares two truth values, so a case marked as not centred fails if its entry does reach
        // the centre.
        EXPECT_EQ(glm::length(off) < 0.01f, test.isCentred) << name << " ends " << glm::length(off) << " off";
        Scenes::Unload("Test");
        StepFrames(2);
    }
}

TEST_F(Trays, AWheelTurnsWithTheFingerAndRelabelsAsItGoes) {
    auto& wheel = Load(20, "m_Radius: [0, 200], m_NbItemContainer: 12, m_SnapItems: true",
                       "CircularScrollItemController");
    Press({15, 200});
    Move({-15, 200});
    // Twelve slots share the circle, so 30 degrees are one slot, and the 30 units dragged turn the
    // wheel by exactly that.
    EXPECT_FLOAT_EQ(wheel.GetTransform().Angle(), 30);
    // The wheel is a ring: one slot the other way from entry 0 is 19, the last of the 20.
    EXPECT_EQ(wheel.GetSelectedComponentIndex(), 19);
    Release();

    wheel.ScrollTo(300, 8);
    ASSERT_TRUE(StepUntil([&] { return !wheel.IsScrolling(); }));
    // Snapping after the release may have been reported as well, so just the last event is
    // compared.
    EXPECT_EQ(Events().back(), "snap 8");
    EXPECT_NEAR(X(8), 0, 0.01f);
    // The 12 slots hold the selected entry, the six before it and the five after it, which makes 2
    // to 13.
    for (int index = 2; index < 14; ++index)
        EXPECT_TRUE(Entry(index).m_ToBeDisplayed->IsActiveInHierarchy()) << index;
}

TEST_F(Trays, AStepTrayCancelsItsButtonsOnceTheDragPositionsAcrossTheWorldsAxisAddUpToMoreThan25) {
    vertical = true;
    // The tray is vertical, so x runs across it. Positions are added up frame by frame: 15 and 15
    // make 30 although the finger stays 15 units off, and straight drags add 0.
    for (const auto& [path, isCancelled] : {std::pair{std::vector<Vec2>{{0, -20}, {0, -40}}, false},
                                            {{{15, -20}, {15, -30}}, true},
                                            {{{30, -20}}, true}}) {
        // The cast holds because the type named in this Load call is the one being created.
        auto& tray =
            static_cast<CustomDraggableItemController&>(Load(20, "", "CustomDraggableItemController"));
        // The button stands at x = 450, outside the touch surface, which ends at 250, so it is
        // cancelled by the tray and not by its own touch.
        LoadTestScene(
            "[{name: Button, position: [450, 0], components: {BoxCollider: {size: 50}, UIButton: {}}}]");
        UIButton& button = ComponentAt<UIButton>("Button");
        tray.AddButtonToCancel(&button);
        int cancelled = 0;
        button.ButtonCancelResponse.Add([&] { ++cancelled; });
        Press({0, 0});
        for (const Vec2 point : path)
            Move(point);
        EXPECT_EQ(cancelled, isCancelled ? 1 : 0) << path.back().x;
        Release();
        // Both scenes were loaded under the same name, so one call is needed for each.
        Scenes::Unload("Test"), Scenes::Unload("Test");
        StepFrames(2);
    }
}

TEST_F(Trays, AStepTraySizesASlotByThePartsOfItsPictureThatShow) {
    LoadTestScene(R"(
- name: List
  components: {ScrollData: }
  children:
    - name: E
      components: {DraggableScrollDataItem: {m_ItemId: a, m_ToBeDisplayed: ./Picture, m_HighlightItem: ./Picture/Glow}}
      children:
        - name: Picture
          scale: [60, 40]
          components: {MeshRenderer: {}}
          children:
            - {name: Glow, scale: 3, components: {MeshRenderer: {}}}
            - {name: Hidden, active: false, position: [5, 0], components: {MeshRenderer: {}}}
- {name: Begin, position: [-400, 0]}
- {name: End, position: [400, 0]}
- name: Tray
  components:
    CustomDraggableItemController: {m_InitialScrollData: /List, m_BeginClippingPoint: /Begin, m_EndClippingPoint: /End}
)");
    StepFrames();
    const Vec3 size = ComponentAt<ScrollItemController>("Tray").Slot(0).Box().Size;
    // The picture's own 60 by 40 plus 20 in each direction. The highlight would make it 180 by
    // 120, so it is left out, as is the inactive part.
    EXPECT_EQ(Vec2(size), Vec2(80, 60));
}

TEST_F(Trays, AnItemPulledOutLeavesAWorkingCopy) {
    Load(20, "m_ItemContainersManager: /Slots");
    // Keeps hold of the very object that leaves the tray. Entry 2 stands at x = 0, right under the
    // finger.
    const Ref<SceneObject> pulled = Entry(2).m_ToBeDisplayed;
    const Vec2 inTray = pulled->GetTransform().Position();
    Press({0, 0});
    Move({0, 20});
    // Twenty units off the axis are not enough to pull the item out, so the entry still shows the
    // same object.
    EXPECT_EQ(Entry(2).m_ToBeDisplayed, pulled);
    // The move that pulls it out leaves it in place; the next one takes it along.
    Move({0, 31});
    EXPECT_EQ(Vec2(pulled->GetTransform().Position()), inTray);
    Move({-80, 200});
    EXPECT_LT(glm::distance(Vec2(pulled->GetTransform().Position()), Vec2(-80, 200)), 0.01f);
    Release();
    // The reference turns empty because the dropped object is destroyed, while the entry shows a
    // copy standing in the old place.
    EXPECT_FALSE(pulled);
    EXPECT_EQ(X(2), 0);

    Swipe({{0, 0}});
    EXPECT_THAT(Events(), ElementsAre("drop 2", "tap 2"));
    // The highlight path must lead into the copy. One that still pointed at the destroyed picture
    // would have nothing to show.
    ComponentAt<ScrollData>("List").HighlightItem("2");
    EXPECT_TRUE(Entry(2).GetHighlightItem()->IsActiveInHierarchy());
}

TEST_F(Trays, ADropSoundsOnlyWhileTheTrayStoodStill) {
    AddTestClip("Audio/Drop", 5);
    entryFields = ", m_SFXTouchEnded: Audio/Drop";
    Load(20, "m_ItemContainersManager: /Slots, m_HandleMultipleTouch: true");
    SoundCapture heard;
    // The first TakePeak throws away what was heard so far, and the second then speaks for the two
    // frames after the drop.
    const auto dropSounds = [&] {
        heard.TakePeak();
        StepFrames(2);
        return heard.TakePeak() > 0;
    };
    Press({0, 0});
    Move({0, 31});
    Move({0, 150});
    Release();
    EXPECT_TRUE(dropSounds());
    // Longer than the 5 given for the clip, so that the end of the first sound is not heard in the
    // second half.
    StepSeconds(6);

    // The tray scrolls under the dragged slot, as a second finger would make it.
    Press({0, 0});
    Move({0, 31});
    Move({0, 150});
    auto& tray = ComponentAt<ScrollItemController>("Tray");
    tray.GetScrollBehaviour()->MoveBy(-150);
    // Makes sure that the tray counts as moved. Without that, silence below would prove nothing.
    ASSERT_TRUE(tray.IsItemControllerMoved());
    Release();
    EXPECT_FALSE(dropSounds());
}

TEST_F(Trays, ASlotOrAHandleSentNowhereComesBackToWhereItLastWas) {
    Load(20, "m_ItemContainersManager: /Slots");
    const Ref<SceneObject> pulled = Entry(2).m_ToBeDisplayed;
    Press({0, 0});
    Move({0, 31});
    Move({-80, 200});
    // While it is dragged, the picture hangs on its slot, so the parent is the transform that the
    // drag moves.
    Transform& slot = pulled->Parent()->GetTransform();
    const Vec3 before = slot.Position();
    slot.SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    StepFrames();
    // NaN differs from everything, itself included, so this passes when the slot is really back at
    // its old place after one frame.
    EXPECT_EQ(slot.Position(), before);
    Release();

    LoadTestScene("[{name: Handle, layer: GUI, position: [10, 20, 3], components: {BoxCollider: {size: 50}, "
                  "DraggableItem: {}}}]");
    StepFrames();
    Transform& handle = ObjectAt("Handle").GetTransform();
    // One bad coordinate is enough: the whole position is put back, with x and z as they were.
    handle.SetPosition({10, std::numeric_limits<float>::quiet_NaN(), 3});
    StepFrames();
    EXPECT_EQ(handle.Position(), Vec3(10, 20, 3));
}

// Takes the touch helpers from Trays but loads no tray. The base constructor runs first, so touch
// and camera are ready before the stage and the bin are created.
struct Stickers : Trays {
    Stickers() {
        // Supplies the item that the id Dot_Icon leads to. Its collider of 80 units is what the
        // fingers have to hit.
        AddTestAsset("templates/Keyed/Dot.yaml", "components: {BoxCollider2D: {size: 80}}");
        LoadTestScene(R"(
            - {name: Stage, components: {StickerOnStageManager: {m_MaxNbSticker: 3}}}
            - name: Bin
              position: [300, 0]
              components: {BoxCollider: {size: 100}, StickerGameManager: {m_DeletionAreaColliders: [.]}})");
    }

    Ref<Transform> Add(float x, const std::string& id = "Dot_Icon") {
        // The transform is tracked by a Ref, so it turns empty when the sticker is deleted or its
        // item fails to load. The four frames give the load time to finish.
        const Ref<Transform> sticker = &stage().AddSticker(id, {x, 0, 0}, {}, Vec3(1))->GetTransform();
        StepFrames(4);
        return sticker;
    }
    static StickerOnStageManager& stage() { return *StickerOnStageManager::Instance(); }
};

TEST_F(Stickers, TheOneTouchedComesToTheTopAndTheBinDeletesIt) {
    const auto a = Add(-200), b = Add(-100), c = Add(0);
    EXPECT_FALSE(stage().CanAddStickers());
    Swipe({{-200, 0}});
    // A smaller z is nearer the viewer. The touched one takes 0 and the others keep their order
    // behind it: c, added last, before b.
    EXPECT_THAT((std::array{a->Position().z, c->Position().z, b->Position().z}), ElementsAre(0, 1, 2));

    // Touching c brings it to the front, with a at 1 and b at 2. Dropped in the bin, which spans x
    // from 250 to 350, it goes, and the two left move up, so b ends at 1.
    Swipe({{0, 0}, {300, 0}});
    EXPECT_FALSE(c);
    EXPECT_EQ(b->Position().z, 1);
}

TEST_F(Stickers, TheStageFirstRememberedStaysTheOneUntilItIsGoneEvenWhileHidden) {
    const Ref<StickerOnStageManager> first = StickerOnStageManager::Instance();
    LoadTestScene("[{name: Later, components: {StickerOnStageManager: {m_MaxNbSticker: 1}}}]");
    const Ref<StickerOnStageManager> later = &ComponentAt<StickerOnStageManager>("Later");
    EXPECT_EQ(StickerOnStageManager::Instance(), first);
    first->Object().SetActive(false);
    EXPECT_EQ(StickerOnStageManager::Instance(), first);

    Destroy(&first->Object());
    StepFrames();
    // Has to be asked before Instance, which looks for another stage and takes the later one.
    EXPECT_TRUE(StickerOnStageManager::IsInstanceNull());
    EXPECT_EQ(StickerOnStageManager::Instance(), later);
}

TEST_F(Stickers, OneThatFailsToLoadDoesNotCountTowardsTheLimit) {
    const LogCapture log;
    // Two of the three places are taken, so a failed third that still counted would close the
    // stage.
    Add(0), Add(0);
    EXPECT_FALSE(Add(0, "NoSuchItem"));
    EXPECT_TRUE(stage().CanAddStickers());
}

TEST_F(Stickers, OneWhoseHiddenContainerGoesBeforeItLoadsGivesBackItsItem) {
    const LogCapture log;
    const int handles = AssetLoader::Instance().HandleCount();
    const auto container = SceneObject::Create("Container");
    // Switched off before the item is added, so the item is not active at any time before it is
    // destroyed.
    container->SetActive(false);
    container->AddComponent<DroppedItem>()->LoadDropItem("Dot");
    // Destroyed in the same frame as the load begins, with the result still to come. The seconds
    // below let it arrive with nobody waiting.
    Destroy(container);
    StepSeconds(4);
    EXPECT_THAT(log.errors, IsEmpty());
    // The count is compared with the one from before, so a handle that was kept would show even
    // without an error.
    EXPECT_EQ(AssetLoader::Instance().HandleCount(), handles);
}

TEST_F(Stickers, TwoFingersScaleWithinBoundsAndTurnEvenWhenTheyStartOnOnePoint) {
    const auto sticker = Add(0);
    Press({0, 0});
    Press({0, 0}, 1);
    // Both fingers are on one point, a distance of 0, which cannot serve as a base for scaling, so
    // nothing changes yet.
    EXPECT_EQ(sticker->LocalScale().x, 1);
    // Gives the fingers their first real distance, 100 units to the right, which becomes the base.
    Move({100, 0}, 1);
    Move({0, 150}, 1);
    // From 100 to 150 units apart is a factor of 1.5, and the line between the fingers has gone
    // from pointing right to pointing up.
    EXPECT_FLOAT_EQ(sticker->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(sticker->Angle(), 90);
    Move({0, 300}, 1);
    // A distance of 300 asks for 3 and is held at 2.
    EXPECT_EQ(sticker->LocalScale().x, 2);
}

TEST_F(Stickers, OneDestroyedUnderTheFingerDoesNotLockTheOthers) {
    const auto doomed = Add(-200), other = Add(0);
    Press({-200, 0});
    stage().RemoveSticker(doomed->Object());
    StepFrames();
    // The finger lifts from a sticker that is gone. If the touch still counted as held, the swipe
    // after it would not move the other one.
    Release();
    Swipe({{0, 0}, {50, 0}});
    EXPECT_EQ(other->Position().x, 50);
}

TEST_F(Stickers, ASavedCreationComesBackInOrderAndTheThirteenthPushesOutTheFirst) {
    Add(-200)->SetAngle(30);
    Add(12.5f);
    StickerGameManager& screen = *StickerGameManager::Instance();
    StickerGameCreationData& creation = StickerGameCreationData::Current();
    // Fills the twelve slots with the texts 0 to 11, which makes it plain later which one was
    // pushed out.
    for (int save = 0; save < 12; ++save) {
        creation.CreationAsXML = std::to_string(save);
        ASSERT_TRUE(creation.SaveDataInFirstEmptyCreationSlot(false));
    }
    // Writes the stage into the current creation, whose text the loop has left at 11.
    screen.SaveScene();
    const std::string saved = creation.CreationAsXML;
    // The sticker added last comes first in the text, and its id is Dot, without the ending it was
    // added with.
    EXPECT_THAT(saved, testing::StartsWith("<Stickers>\n<Sticker id=\"Dot\"\nx=\"12.5\"\ny=\"0\"\n"));
    // With no empty slot the save is refused, unless the flag allows the oldest to be dropped. The
    // others then move up by one, and slot 0 holds 1.
    EXPECT_FALSE(creation.SaveDataInFirstEmptyCreationSlot(false));
    EXPECT_TRUE(creation.SaveDataInFirstEmptyCreationSlot(true));
    StepFrames(3);
    EXPECT_EQ(CreationPersistencyManager::GetCreationXML(0), "1");

    stage().RemoveAllStickers();
    // Cleared, so that the text can only come back from the slot.
    creation.CreationAsXML.clear();
    ASSERT_TRUE(creation.LoadDataFromLastCreationSlot());
    screen.LoadScene();
    StepFrames(4);
    // Comparing the whole text covers order, place and the angle of 30 set above in a single step.
    EXPECT_EQ(stage().CreationToXML(), saved);
    // A coordinate that is no number stops the reading with an exception instead of being taken as
    // 0.
    EXPECT_THROW(stage().XMLToCreation("<Stickers><Sticker id='Dot' x='left'/></Stickers>"),
                 std::runtime_error);
}

TEST_F(Trays, ATabShowsItsSetAndASecondTapPutsThePanelAway) {
    const auto& tray = Load(3);
    LoadTestScene(R"(
        - {name: Other, components: {ScrollData: }}
        - {name: A, layer: GUI, position: [0, 320], components: {BoxCollider: {size: 80}, StickerTab: {m_ScrollData: /Other}}}
        - {name: B, layer: GUI, position: [100, 320], components: {BoxCollider: {size: 80}, StickerTab: }}
        - {name: Tabs, components: {StickerTabController: {m_SubjectsList: [/B, /A]}}})");
    auto& tabs = ComponentAt<StickerTabController>("Tabs");
    // The tabs are joined to the tray from the earlier scene by field name, before their first
    // frame runs.
    tabs.FindField("m_ScrollItemController").Set(ObjectAt("Tray").GetComponent<ScrollItemController>());
    StepFrames();

    // The tap on tab A lands above the tray's surface, which ends at y = 250, so the tray itself
    // sees no touch.
    Swipe({{0, 320}});
    EXPECT_EQ(tray.GetScrollData()->Object().Name(), "Other");
    // B is not chosen and is set back by one unit in depth.
    EXPECT_EQ(ObjectAt("B").GetTransform().LocalPosition().z, 1);
    Swipe({{0, 320}});
    EXPECT_TRUE(tabs.IsHidden());
}

TEST_F(Trays, AClippedViewCoastsAfterAFlickAndKeepsItsContentInTheWindow) {
    LoadTestScene(R"(
        - {name: Window, layer: GUI, components: {BoxCollider: {size: 400}, ScrollableView: {m_ScrollingObject: /Content}}}
        - {name: Content, components: {BoxCollider: {size: [400, 1000]}, SpriteRenderer: {size: [400, 1000]}}})");
    StepFrames();
    const Transform& content = ObjectAt("Content").GetTransform();
    // The window spans y from -200 to 200. Content 1000 high with its top edge at 200 has its
    // centre at -300.
    EXPECT_EQ(content.Position().y, -300);
    EXPECT_EQ(ComponentAt<Renderer>("Content").SharedMaterial()->GetFloat("_PositionBottom"), -200);

    // The first move only starts the drag; the flick is capped at 300 units a second.
    Swipe({{0, 0}, {0, 12}, {0, 112}});
    StepSeconds(1);
    // A hundred units of drag, then a glide from 300 units a second slowed by 400 a second each
    // second, which covers 300 * 300 / 800 = 112.5.
    EXPECT_NEAR(content.Position().y, -300 + 100 + 300 * 300 / (2 * 400), 6);
    Swipe({{0, 150}, {0, 130}, {0, -150}});
    // The drag back is longer than the way left, so the content stops with its top edge on the
    // window's.
    EXPECT_EQ(content.Position().y, -300);
}

TEST_F(Trays, AClippedViewTrimsItsWindowOntoTheScreenAtOneEdgeASideTheLowerFirst) {
    struct Case {
        float y, height;
        float trimmedHeight, centre;
    };
    // The screen spans y from -384 to 384.
    for (const auto& [y, height, trimmedHeight, centre] : {
             // For y = -300 and a height of 400 the box spans -500 to -100. Cut at -384 it is 284
             // high with its middle at -242, which is 58 above the object. A box too tall at both
             // ends loses the lower part alone, 1000 - 116 = 884.
             Case{0, 600, 600, 0},
             Case{-300, 400, 284, 58},
             Case{300, 400, 284, -58},
             Case{0, 1000, 884, 58},
         }) {
        LoadTestScene(fmt::format(R"(
            - {{name: Window, layer: GUI, position: [0, {}], components: {{BoxCollider: {{size: [400, {}]}}, ScrollableView: {{m_ScrollingObject: /Content, m_IsClipBoxToScreen: true}}}}}}
            - {{name: Content, components: {{BoxCollider: {{size: [400, 2000]}}}}}})",
                                  y, height));
        StepFrames();
        const BoxCollider& box = ComponentAt<BoxCollider>("Window");
        EXPECT_FLOAT_EQ(box.Size.y, trimmedHeight) << y << " " << height;
        EXPECT_FLOAT_EQ(box.Center.y, centre) << y << " " << height;
        Scenes::Unload("Test");
        StepFrames(2);
    }
}

} // namespace
} // namespace plumette
