/*
 * Checks the order in which hooks, scene changes and coroutines run by noting each event as a
 * string in one global list. Probe components note their object's name and the hook, while
 * routines note a label and the frames passed since their test began. A test loads objects, steps
 * frames and compares the list, which TakeCalls empties for the next stage. The Lifecycles fixture
 * clears the list and the shared hook around its tests. The routine tests do without it, so the
 * list must be empty when they begin.
 */
#include "engine/render/Rendering.h"
#include "engine/scene/Time.h"
#include "support/OneProcess.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

#include <thread>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> g_Calls;

std::vector<std::string> TakeCalls() {
    // Leaves an empty list behind, so each call returns only what was noted since the one before.
    return std::exchange(g_Calls, {});
}

/// Notes each hook, then lets the test act inside it.
class Probe : public Component {
public:
    // One function for all probes, so it has to look at the object's name to act on a single one.
    static inline std::function<void(Probe&, std::string_view hook)> inHook;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        if (inHook)
            inHook(*this, hook);
        // Noted after the test's action, so a hook that throws leaves no note. The object's name
        // is read here even if the action has just destroyed the object, which must therefore last
        // until the hook returns.
        g_Calls.push_back(Object().Name() + " " + hook);
    }
};

struct Lifecycles : testing::Test {
    Lifecycles() {
        TypeRegistry::Get().Add<Probe>();
        g_Calls.clear();
    }
    // The probes that the test leaves go with it, without its hook and without a note for the next test.
    ~Lifecycles() override {
        // Taken away before the clearing, which destroys the remaining probes: their hooks would
        // otherwise call a function whose captures belong to a finished test.
        Probe::inHook = nullptr;
        ClearTestState();
        g_Calls.clear();
    }
    static void LoadPair() {
        LoadTestScene("[{name: A, components: {Probe: }, children: [{name: B, components: {Probe: }}]}]");
    }
};

TEST_F(Lifecycles, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
    LoadPair();
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "B create", "B enable"));

    // A Ref turns false when its object is destroyed and so shows the moment. It still holds after
    // Destroy, and the objects go through their whole first frame before they end. The second
    // frame adds no further calls.
    const Ref<SceneObject> child = &ObjectAt("B");
    Destroy(&ObjectAt("A"));
    EXPECT_TRUE(child);
    StepFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("A start", "B start", "A frame", "B frame", "A late", "B late",
                                         "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
}

TEST_F(Lifecycles, AnInactiveObjectIsCreatedOnItsFirstActivation) {
    LoadTestScene("[{name: A, active: false, components: {Probe: {enabled: false}}}]");
    StepFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Activation brings only the creation, because the component itself is still disabled;
    // enabling it later brings the other hooks.
    ObjectAt("A").SetActive(true);
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A create"));

    ComponentAt<Probe>("A").SetEnabled(true);
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A enable", "A start", "A frame", "A late"));
}

TEST_F(Lifecycles, AnObjectMayDestroyItsTreeFromInsideAnyHook) {
    const LogCapture log;
    for (const std::string_view when : {"create", "enable", "start", "frame", "late", "disable", "destroy"}) {
        Probe::inHook = [when](Probe& probe, std::string_view hook) {
            // B destroys its parent, and with it itself, while its own hook is still running.
            if (hook == when && probe.Object().Name() == "B")
                DestroyNow(probe.Object().Parent());
        };
        LoadPair();
        StepFrames();
        // In the rounds for `disable` and `destroy`, B is still alive here and this call sets off
        // the hook. In the other rounds the tree is already gone and no B is found.
        DestroyNow(Scenes::FindObject("B"));
        StepFrames();

        const auto calls = TakeCalls();
        EXPECT_EQ(std::ranges::count(calls, "A destroy"), 1) << when;
        EXPECT_EQ(std::ranges::count(calls, "B destroy"), 1) << when;
        EXPECT_THAT(Scenes::AllRoots(), IsEmpty()) << when;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Lifecycles, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    const LogCapture log;
    LoadPair();
    Probe::inHook = [](Probe& probe, std::string_view hook) {
        // Using an empty Ref throws, which makes B's frame hook fail before it is noted.
        if (hook == "frame" && probe.Object().Name() == "B")
            Ref<SceneObject>()->SetActive(false);
    };
    StepFrames();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("OnFrame of Probe on A/B")));
    // The failure costs B only that one hook: its late hook still runs in the same frame.
    EXPECT_EQ(TakeCalls().back(), "B late");
}

TEST_F(Lifecycles, ScenesChangeOnTheNextFrameAndKeptObjectsSurvive) {
    AddTestAsset("scenes/Rooms/Hall.yaml", "[{name: Door, components: {Probe: }}, {name: Cat}]");
    AddTestAsset("scenes/Yard.yaml", "[{name: Tree}]");
    Scenes::BeforeFirstScene([] { g_Calls.push_back("before " + Scenes::Active().Name()); });
    Scenes::Load("Hall")->WhenDone([] { g_Calls.emplace_back("done"); });
    EXPECT_THAT(TakeCalls(), IsEmpty());
    StepFrames();
    // The new scene is already active when the callback runs, before its objects are created.
    // WhenDone follows once they have started, but ahead of their first frame hook.
    EXPECT_THAT(TakeCalls(), ElementsAre("before Hall", "Door create", "Door enable", "Door start", "done",
                                         "Door frame", "Door late"));

    const Ref<SceneObject> oldDoor = &ObjectAt("Door");
    ObjectAt("Cat").KeepAcrossLoads();
    // Both requests wait for the next frame and run in order. For a moment there are two Halls, of
    // which the older is unloaded, so the old Door goes while another can still be found.
    Scenes::Load("Hall", LoadMode::Additive);
    Scenes::Unload("Hall");
    StepFrames();
    EXPECT_FALSE(oldDoor);
    EXPECT_TRUE(Scenes::FindObject("Door"));

    Scenes::Load("Yard");
    StepFrames();
    EXPECT_FALSE(Scenes::FindObject("Door"));
    EXPECT_TRUE(Scenes::FindObject("Cat"));
}

/// Takes its time to load, as the many parts of a large screen do together.
class SlowProbe : public Probe {
protected:
    void OnLoaded() override {
        // Twelve of these take at least 24 milliseconds, so that the load is spread over several
        // frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        g_Calls.push_back(Object().Name() + " loaded");
    }
};

TEST_F(Lifecycles, AScreenThatWaitsForItsPicturesIsBuiltOverFramesAndRunsTheSameHooks) {
    TypeRegistry::Get().Add<SlowProbe>();
    std::string objects;
    // YAML allows a comma after the last item of a bracketed list, so the loop need not treat its
    // end differently. Doubled braces are how fmt writes a single one.
    for (int i = 0; i < 12; ++i)
        objects += fmt::format("{{name: P{}, components: {{SlowProbe: }}}},", i);
    AddTestAsset("scenes/Big.yaml", "[" + objects + "]");
    AddTestAsset("scenes/Small.yaml", "[{name: Pebble}]");
    Scenes::Load("Small", LoadMode::Additive);
    StepFrames();

    bool done = false;
    Scenes::Load("Big", LoadMode::Additive, Reveal::WhenPicturesReady)->WhenDone([&] { done = true; });
    // Queued behind it, so it waits for it.
    Scenes::Unload("Small");
    int frames = 0;
    // The limit of 50 frames ends the test if the load does not. Until the load is done, the
    // unfinished scene cannot be found by name and the unload queued behind it has not acted.
    for (; !done && frames < 50; ++frames) {
        EXPECT_FALSE(Scenes::Find("Big"));
        EXPECT_TRUE(Scenes::Find("Small"));
        StepFrames();
    }
    EXPECT_GT(frames, 1) << "built in one frame";
    EXPECT_TRUE(Scenes::Find("Big"));
    EXPECT_FALSE(Scenes::Find("Small"));
    // How often these two run depends on the number of frames the build takes, so they are removed
    // before the two loads are compared.
    const auto notHooks = [](const std::string& call) {
        return call.ends_with(" frame") || call.ends_with(" late");
    };
    auto staged = TakeCalls();
    std::erase_if(staged, notHooks);

    // Undrawn frames build it at once, with the same hooks in the same order.
    Rendering::SetDrawsScreen(false);
    Scenes::Load("Big", LoadMode::Single, Reveal::WhenPicturesReady);
    StepFrames();
    auto whole = TakeCalls();
    // This load replaces the first Big, whose probes add their own disable and destroy calls; only
    // the hooks of building are compared.
    std::erase_if(whole, [&](const std::string& call) {
        return notHooks(call) || call.ends_with(" disable") || call.ends_with(" destroy");
    });
    EXPECT_EQ(staged, whole);
    EXPECT_EQ(staged.front(), "P0 loaded");
    EXPECT_EQ(staged.back(), "P11 start");
}

/// The frame count when the routine's test began.
int g_FirstFrame = 0;

void Note(std::string what) {
    g_Calls.push_back(what + " " + std::to_string(Time::FrameCount() - g_FirstFrame));
}

Routine Inner() {
    Note("inner");
    co_await Seconds{0.5f};
}

Routine Outer(std::shared_ptr<Operation> operation) {
    // StartRoutine runs the routine at once as far as its first wait, hence frame 0 for this note.
    Note("first");
    co_await NextFrame{};
    co_await Inner();
    Note("after inner");
    co_await EndOfFrame{};
    Note("end of frame");
    co_await operation;
    Note("operation");
}

TEST(Routines, WaitForFramesTimeOtherRoutinesAndOperations) {
    g_Calls.clear();
    g_FirstFrame = Time::FrameCount();
    const auto operation = std::make_shared<Operation>();
    const RoutineHandle routine = Spawn<Component>()->StartRoutine(Outer(operation));
    // Half a second lasts from frame 1 to frame 16, which are 15 frames of 1/30 second. The end of
    // the frame still belongs to frame 16. The operation is completed after frame 20, so the
    // routine goes on in frame 21.
    StepFrames(20);
    operation->Complete();
    StepFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first 0", "inner 1", "after inner 16", "end of frame 16", "operation 21"));
    EXPECT_FALSE(routine.IsRunning());
}

Routine Count(int* ticks) {
    // The wait stands in the loop's step, so the first tick comes at once and each later one a
    // frame after the last.
    for (;; co_await NextFrame{})
        ++*ticks;
}

TEST(Routines, OutliveDisablingButNotDeactivation) {
    int ticks = 0;
    const auto owner = Spawn<Component>();
    owner->StartRoutine(Count(&ticks));
    owner->SetEnabled(false);
    StepFrames(2);
    owner->Object().SetActive(false);
    owner->Object().SetActive(true);
    StepFrames(2);
    // One tick at the start and two in the frames while only the component was disabled.
    // Deactivating the object ends the routine for good, as activating it again adds no ticks.
    EXPECT_EQ(ticks, 3);
}

Routine DestroyOwner(Component* owner) {
    co_await NextFrame{};
    // Ends the owner while its routine waits for this one, so neither may be resumed afterwards.
    DestroyNow(&owner->Object());
}

Routine OutliveOwner(Component* owner) {
    co_await DestroyOwner(owner);
    Note("went on");
}

TEST(Routines, EndWhenAnInnerRoutineDestroysTheirOwner) {
    const auto owner = Spawn<Component>();
    owner->StartRoutine(OutliveOwner(owner));
    StepFrames(3);
    EXPECT_FALSE(owner);
    // A resumed outer routine would have noted `went on`.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST(Transforms, KeepTheirWorldPoseUnderATurnedMirroredParent) {
    LoadTestScene(R"(
        - {name: Frame, position: [100, 50], rotation: 30, scale: [-2, 2]}
        - {name: Nail, position: [10, 20, -3], rotation: -40, scale: 3})");
    Transform& nail = ObjectAt("Nail").GetTransform();
    const Vec3 tip = nail.TransformPoint({0, 10, 0});
    // Angles are given from 0 up to 360, so -40 reads as 320.
    EXPECT_EQ(nail.Angle(), 320);

    // A change of parent keeps the pose in the world, so the local values have to take up the
    // parent's turn, mirroring and scale.
    nail.SetParent(&ObjectAt("Frame").GetTransform());
    EXPECT_EQ(nail.Angle(), 320);
    EXPECT_LT(glm::distance(nail.TransformPoint({0, 10, 0}), tip), 1e-3f);
    EXPECT_LT(glm::distance(nail.InverseTransformPoint(tip), Vec3(0, 10, 0)), 1e-3f);

    ObjectAt("Frame").GetTransform().SetLocalPosition({110, 50, 0});
    // The parent has moved by 10 along the world's x axis and takes the nail along, from 10 to 20.
    // Its own turn and mirroring do not affect its own move.
    EXPECT_NEAR(nail.Position().x, 20, 1e-3f);
}

} // namespace
} // namespace plumette
