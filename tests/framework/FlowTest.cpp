/*
 * Drives the flow from screen to screen through a small graph of its own and checks what each view
 * is told, in which order, and what is left afterwards. The scenes hold a NotingView, which writes
 * its lifecycle calls into one shared list, and the Flow fixture triggers an action, waits for the
 * flow to come to rest and takes that list. FlowOnScreen runs the same graph with pictures, to see
 * what is drawn between two screens and when textures are let go. The tests at the end read flow
 * graphs without running them, the shipped one included.
 */
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "framework/flow/AnimatedLoadingScreen.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "toolkit/touch/TouchManager.h"

#include <gmock/gmock.h>

#include <ranges>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// YARD has ROOM as its base and takes from it both the way back to HALL and the ROOF parameter.
// CLOSE names no view, as it only leaves the current one. The three further ways to YARD and HALL
// differ from the plain ones in one flag each: queued, with a loading screen, or reloading.
constexpr std::string_view kGraph = R"(
<flow>
  <action key="CLOSE"/>
  <action key="HALL" view="HALL"/>
  <action key="YARD" view="YARD"><parameter key="SIZE" type="int">3</parameter></action>
  <action key="YARD_LATER" view="YARD" queue="true"/>
  <action key="YARD_SLOWLY" view="YARD" loading="true"/>
  <action key="AGAIN" view="HALL" reload="true"/>
  <action key="NOTE" view="NOTE" popup="True"/>
  <action key="LOST" view="LOST" popup="true"/>
  <view key="YARD" base="ROOM" name="Yard"/>
  <view key="ROOM" defaultAction="HALL"><parameter key="ROOF" type="bool">false</parameter></view>
  <view key="HALL" name="Hall"/>
  <view key="NOTE" name="Note" defaultAction="CLOSE"/>
  <view key="LOST" name="Lost"/>
</flow>)";

// Shared by every view, because the views are made from scene assets and a test has no hold on
// them beforehand.
std::vector<std::string> g_Calls;

// Stands in for a real screen. It notes each call and passes the opening, closing and focus
// sequences on to View.
class NotingView : public View {
public:
    // Run by the next view that loads, whichever it is. It is static because that view does not
    // exist yet when the test sets it.
    static inline Callback<View&> whenLoaded;

    void OnViewLoaded(const ValueTable& parameters) override {
        View::OnViewLoaded(parameters);
        // The hook is taken out before it is called, so it runs for one view only, even if the
        // call brings up another. When none is set this does nothing.
        std::exchange(whenLoaded, nullptr)(*this);
    }
    // Noted when an action leads to the view that is already on top, which then gets the action in
    // place of a new view.
    void HandleAction(const std::string&, const ValueTable&) override { Note("handled"); }
    // Lets a test have the current view refuse an action by passing a VETO parameter, whatever its
    // value.
    bool OnTriggerAction(const std::string&, const ValueTable& with) override {
        return !with.contains("VETO");
    }

protected:
    // The note is made before the base sequence runs, so the list has the order in which the
    // sequences began.
    void StartOpeningSequence() override { Note("open"), View::StartOpeningSequence(); }
    void StartClosingSequence() override { Note("close"), View::StartClosingSequence(); }
    void StartFocusLosingSequence() override { Note("cover"), View::StartFocusLosingSequence(); }
    void StartFocusGainingSequence() override { Note("uncover"), View::StartFocusGainingSequence(); }

private:
    void Note(const std::string& what) const { g_Calls.push_back(what + " " + Key()); }
};

struct Flow : testing::Test {
    Flow() {
        LoadTestScene("");
        // The scenes below name this component, so its type must be known before the first of them
        // is loaded.
        TypeRegistry::Get().Add<NotingView>();
        AddTestAsset("configs/TestFlow.xml", kGraph);
        for (const std::string name : {"Hall", "Yard", "Note"})
            AddTestAsset("scenes/" + name + ".yaml", "[{name: " + name + ", components: {NotingView: }}]");
        // The object does not bear the scene's name, so the scene loads but its view cannot be
        // found.
        AddTestAsset("scenes/Lost.yaml", "[{name: Misnamed, components: {NotingView: }}]");
        // Keeps the shipped start-up out of these tests.
        AddTestAsset("scenes/Initialization.yaml", "");
        flow.SetOverlayTemplate(Templates::Find("Flow/PopupOverlay"));
        flow.Launch("TestFlow", "HALL");
        // Waits for the first screen and drops its calls, so that each test begins with an empty
        // list.
        Settle();
    }

    /// The lifecycle calls made since the last time.
    std::vector<std::string> Settle() {
        // Both conditions are needed, since touches are given back separately from the end of the
        // transition. The one frame more lets what the last step began take effect.
        EXPECT_TRUE(
            StepUntil([this] { return !flow.IsBusy() && TouchManager::Instance().IsHandlingTouches(); }));
        StepFrames();
        return std::exchange(g_Calls, {});
    }
    // For actions that the flow must accept. Those that it should refuse call TriggerAction
    // directly.
    std::vector<std::string> Do(std::string_view action) {
        EXPECT_TRUE(flow.TriggerAction(action));
        return Settle();
    }
    std::vector<std::string> PressBack() {
        Input::PressKey(Key::Back);
        Input::ReleaseKey(Key::Back);
        // The key is seen in the frames that follow. Waiting at once could find the flow still
        // idle and return before it had reacted.
        StepFrames(2);
        return Settle();
    }

    TestPlatform platform;
    FlowManager& flow = FlowManager::Instance();
};

TEST_F(Flow, AViewGetsItsParametersAndTheOldSceneGoes) {
    EXPECT_THAT(Do("YARD"), ElementsAre("close HALL", "open YARD"));
    // The parameters come from three places: the flow adds the view left and the action taken, the
    // action gives SIZE, and the base view gives ROOF.
    EXPECT_EQ(flow.CurrentView()->Parameters(),
              (ValueTable{{"FROM", "HALL"}, {"ACTION", "YARD"}, {"SIZE", 3}, {"ROOF", false}}));
    EXPECT_FALSE(Scenes::Find("Hall"));
    // The back key follows the view's default action, which YARD has from its base.
    EXPECT_THAT(PressBack(), ElementsAre("close YARD", "open HALL"));
}

TEST_F(Flow, APopupCoversTheViewBelowUntilItCloses) {
    EXPECT_THAT(Do("NOTE"), ElementsAre("cover HALL", "open NOTE"));
    const SceneObject& overlay = ObjectAt("FlowManager/PopupOverlay(Clone)");
    // The scenes here are seen from negative z, so -4 is nearer than -3 and the overlay lies right
    // behind the popup, over what is below it.
    EXPECT_EQ(flow.CurrentView()->GetTransform().Position().z, -4);
    EXPECT_EQ(overlay.GetTransform().Position().z, -3);
    EXPECT_TRUE(overlay.IsActive());

    // The view below was never closed, so it is uncovered and not opened again.
    EXPECT_THAT(PressBack(), ElementsAre("close NOTE", "uncover HALL"));
    // The view that comes back learns which one was closed above it.
    EXPECT_EQ(flow.CurrentView()->GetParameter("FROM"), Value("NOTE"));
    EXPECT_FALSE(overlay.IsActive());

    Do("NOTE");
    // An action that is no popup replaces the whole stack. The popup and the covered view both go
    // without a closing sequence, so opening is the one call noted.
    EXPECT_THAT(Do("YARD"), ElementsAre("open YARD"));
    EXPECT_FALSE(flow.IsViewOnTheStack("HALL"));
}

TEST_F(Flow, TheViewOnTopIsReusedUnlessTheActionReloads) {
    // The reference becomes empty when its view is destroyed, which tells a view made anew from
    // one that was kept.
    const Ref<View> first = flow.CurrentView();
    // The view stays and merely handles the action, with no closing or opening.
    EXPECT_THAT(Do("HALL"), ElementsAre("handled HALL"));
    EXPECT_THAT(Do("AGAIN"), ElementsAre("close HALL", "open HALL"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(flow.CurrentView());
}

TEST_F(Flow, ABusyFlowDropsActionsUnlessTheyQueue) {
    // Deliberately not waited for, so the next two actions find the flow busy.
    flow.TriggerAction("NOTE");
    EXPECT_FALSE(flow.TriggerAction("CLOSE"));
    // The answer is false here too, although this action is queued and runs once the popup is
    // open. False therefore means that it was not started now, not that it is lost.
    EXPECT_FALSE(flow.TriggerAction("YARD_LATER"));
    EXPECT_THAT(Settle(), ElementsAre("cover HALL", "open NOTE", "open YARD"));
}

TEST_F(Flow, AViewMayLeaveWhileItIsBeingLoaded) {
    // The action comes from inside the loading call, when the flow is in the middle of its own
    // change, and must be accepted there.
    NotingView::whenLoaded = [this] { EXPECT_TRUE(flow.TriggerAction("HALL")); };
    Do("YARD");
    EXPECT_EQ(flow.CurrentViewKey(), "HALL");
    EXPECT_FALSE(Scenes::Find("Yard"));
}

TEST_F(Flow, RefusalsAndAMissingViewLeaveItUsable) {
    const LogCapture log;
    // Neither the current view nor the flow as a whole has an action of this name.
    EXPECT_FALSE(flow.TriggerAction("FLY"));
    EXPECT_TRUE(log.Contains("Can't trigger the action FLY as it isn't defined in the view HALL"));
    EXPECT_FALSE(flow.TriggerAction("YARD", {{"VETO", true}}));
    // The current view is covered before the missing one is found out. One error is logged, and
    // the current view is in charge again without being uncovered.
    EXPECT_THAT(Do("LOST"), ElementsAre("cover HALL"));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(Do("YARD"), ElementsAre("close HALL", "open YARD"));
}

TEST_F(Flow, ABackHandlerTakesTheKeyOnlyWhileItsOwnerLives) {
    Do("YARD");
    auto owner = std::make_unique<Tracked>();
    // The handler is tied to an owner. While that lives the key does nothing else, and once it is
    // gone the key goes back to the view's default action, with no need to unset the handler.
    flow.SetOnBackButtonPressed({owner.get(), [] { g_Calls.emplace_back("taken"); }});
    EXPECT_THAT(PressBack(), ElementsAre("taken"));
    owner.reset();
    EXPECT_THAT(PressBack(), ElementsAre("close YARD", "open HALL"));
}

TEST_F(Flow, TheLoadingScreenPlaysAWholeCycleAndTheScenesNeverCoexist) {
    flow.SetLoadingScreenTemplate(Templates::Find("Flow/LoadingScreen")->GetComponent<LoadingScreen>());
    const Tracked listener;
    // Runs for each scene loaded during the change, and by then the old one must be gone.
    Scenes::SceneLoaded().Add(&listener, [] { EXPECT_FALSE(Scenes::Find("Hall")); });
    flow.TriggerAction("YARD_SLOWLY");
    // The view is loaded after 0.9 seconds but does not open yet, as the loading screen is still
    // playing. By 1.2 seconds it has finished, the view is open and the loading screen has been
    // removed.
    StepSeconds(0.9f);
    EXPECT_EQ(flow.CurrentView()->State(), View::eStateId::LOADED);
    StepSeconds(0.3f);
    EXPECT_EQ(flow.CurrentView()->State(), View::eStateId::OPENED);
    EXPECT_FALSE(flow.GetLoadingScreen());
}

TEST_F(Flow, AViewThatTakesItselfAwayAsItLoadsGivesTouchesBack) {
    flow.SetLoadingScreenTemplate(Templates::Find("Flow/LoadingScreen")->GetComponent<LoadingScreen>());
    NotingView::whenLoaded = [](View& view) { Destroy(&view.Object()); };
    // The view never opens, so nothing in its opening can end the transition. The flow has to
    // notice that it has gone and let touches through again.
    EXPECT_TRUE(flow.TriggerAction("YARD_SLOWLY"));
    EXPECT_TRUE(
        StepUntil([this] { return !flow.IsBusy() && TouchManager::Instance().IsHandlingTouches(); }, 5));
}

// A screen that takes itself away as it loads, going nowhere, hands the flow back to the one that it
// covered or left, which answers the next action and the back key.
struct SelfRemoval {
    std::string_view action;
    std::string_view view;
    std::vector<std::string> calls;
};

class FlowAfterSelfRemoval : public Flow, public testing::WithParamInterface<SelfRemoval> {};

TEST_P(FlowAfterSelfRemoval, GoesBackToTheViewBelowOrTheOneItLeft) {
    flow.SetLoadingScreenTemplate(Templates::Find("Flow/LoadingScreen")->GetComponent<LoadingScreen>());
    // The hook runs once, so where the hall is loaded again in place of the removed view, it
    // stays.
    NotingView::whenLoaded = [](View& view) { Destroy(&view.Object()); };
    EXPECT_THAT(Do(GetParam().action), testing::ElementsAreArray(GetParam().calls));
    EXPECT_EQ(flow.CurrentViewKey(), "HALL");
    EXPECT_FALSE(flow.IsViewOnTheStack(GetParam().view));
    // A popup and the back key show that the flow really works again and does not merely report
    // the right view.
    EXPECT_THAT(Do("NOTE"), ElementsAre("cover HALL", "open NOTE"));
    EXPECT_THAT(PressBack(), ElementsAre("close NOTE", "uncover HALL"));
}

// Under the popup the hall is still there and is uncovered. For YARD it was closed first, so it
// has to be opened anew, with a loading screen or without.
INSTANTIATE_TEST_SUITE_P(Flow, FlowAfterSelfRemoval,
                         testing::Values(SelfRemoval{"NOTE", "NOTE", {"cover HALL", "uncover HALL"}},
                                         SelfRemoval{"YARD", "YARD", {"close HALL", "open HALL"}},
                                         SelfRemoval{"YARD_SLOWLY", "YARD", {"close HALL", "open HALL"}}));

TEST_F(Flow, ALoadingScreenWithoutClipsDoesNotHoldItUp) {
    // There is no clip whose end could be waited for, so the flow must go on by itself.
    flow.SetLoadingScreen(Spawn<AnimatedLoadingScreen>());
    EXPECT_THAT(Do("YARD_SLOWLY"), ElementsAre("close HALL", "open YARD"));
}

/// The same flow, drawn: the hall is red, with a small picture of its own, and the yard blue. Both show the
/// white picture.
struct FlowOnScreen : PixelTest {
    FlowOnScreen() {
        TypeRegistry::Get().Add<NotingView>();
        LoadTestScene("[{name: Eye, position: [0, 0, -100], components: {Camera: {size: 384}}}]");
        AddTestAsset("configs/TestFlow.xml", kGraph);
        AddTestAsset("scenes/Initialization.yaml", "");
        // One picture is used by the hall alone and the other by both scenes, so the first should
        // be freed during the change and the second kept.
        for (const std::string name : {"Own", "Shared"}) {
            AddTestAsset("art/" + name + ".png", Image(8, 8, Color::White()).EncodePng());
            AddTestAsset("art/" + name + ".yaml",
                         "{size: [8, 8], pivot: [4, 4], border: [0, 0, 0, 0], exact: true}");
        }
        AddTestAsset("scenes/Hall.yaml", R"(
- name: Hall
  components: {NotingView: , SpriteRenderer: {sprite: Shared, size: 2000, color: "#FF0000"}}
  children: [{name: Backdrop, position: [300, 300, -1], components: {SpriteRenderer: {sprite: Own, size: 50}}}]
)");
        AddTestAsset(
            "scenes/Yard.yaml",
            R"([{name: Yard, components: {NotingView: , SpriteRenderer: {sprite: Shared, size: 2000, color: "#0000FF"}}}])");
        flow.Launch("TestFlow", "HALL");
        EXPECT_TRUE(StepUntil([this] { return flow.CurrentViewKey() == "HALL" && !flow.IsBusy(); }));
    }

    // Weak, so that asking about a texture does not keep it loaded.
    static std::weak_ptr<Texture> PictureOf(std::string_view sprite) {
        return Resources::Load<Sprite>(sprite)->texture;
    }

    TestPlatform platform;
    FlowManager& flow = FlowManager::Instance();
};

TEST_F(FlowOnScreen, TheLeavingScreenGoesBeforeTheNextIsBuiltAndTheScreenHoldsItsLookMeanwhile) {
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#FF0000"));
    const std::weak_ptr<Texture> own = PictureOf("Own"), shared = PictureOf("Shared");
    // Remembers that the yard's scene did arrive, as the check in the handler proves nothing if it
    // is not called.
    bool built = false;
    const Tracked listener;
    Scenes::SceneLoaded().Add(&listener, [&built](const Scene& scene) {
        built |= scene.Name() == "Yard";
        EXPECT_FALSE(Scenes::Find("Hall"));
    });

    ASSERT_TRUE(flow.TriggerAction("YARD"));
    int heldFrames = 0;
    // The limit makes a flow that is stuck fail the test instead of hanging it.
    for (int frame = 0; frame < 300 && (flow.CurrentViewKey() != "YARD" || flow.IsBusy()); ++frame) {
        const Image shot = Shot();
        // The yard's scene exists but its pictures are still being read. The screen must go on
        // showing the hall, although the hall itself is already gone.
        if (const Ref<Scene> yard = Scenes::Find("Yard"); yard && yard->WaitsForPictures()) {
            ++heldFrames;
            EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor("#FF0000"));
            // Before the yard's own pictures come in.
            EXPECT_TRUE(own.expired());
        }
    }
    EXPECT_TRUE(built);
    // Without at least one such frame the checks inside the loop would not have run.
    EXPECT_GT(heldFrames, 0);
    EXPECT_FALSE(Rendering::IsScreenHeld());
    EXPECT_THAT(PixelAt(Shot(), {0, 0}), IsColor("#0000FF"));
    // What the hall held alone has gone with it, and what the yard shares was kept for it.
    EXPECT_TRUE(own.expired());
    EXPECT_FALSE(shared.expired());
}

// The hooks, the pictures that they name and the first drawing each take a frame of their own, behind the
// held picture; a picture still to be read when the screen first draws holds that frame up.
TEST_F(FlowOnScreen,
       TheNextScreenRunsItsLoadingHooksAndBringsUpWhatTheyNameBehindTheHeldPictureBeforeItOpens) {
    AddTestAsset("art/Late.png", Image(8, 8, Color::White()).EncodePng());
    AddTestAsset("art/Late.yaml", "{size: [8, 8], pivot: [4, 4], border: [0, 0, 0, 0], exact: true}");
    // The frame numbers of the hook and of the opening are noted for comparison, with -1 for not
    // yet.
    int frame = 0, loadedIn = -1, openedIn = -1;
    std::weak_ptr<Texture> late;
    // Puts a picture on the view that its scene does not name, so it cannot have been read along
    // with the scene.
    NotingView::whenLoaded = [&](View& view) {
        loadedIn = frame;
        const auto sprite = Resources::Load<Sprite>("Late");
        late = sprite->texture;
        view.GetComponent<SpriteRenderer>()->SetSprite(sprite);
    };
    // The list still holds the calls of the launch.
    g_Calls.clear();
    ASSERT_TRUE(flow.TriggerAction("YARD"));
    bool residentAtOpening = false;
    for (; frame < 300 && openedIn < 0; ++frame) {
        // Asked before the shot, so it tells whether the picture was ready before the frame in
        // which the view opens.
        const bool resident = !late.expired() && late.lock()->IsResident();
        const Image shot = Shot();
        if (std::ranges::count(g_Calls, "open YARD") > 0) {
            openedIn = frame;
            residentAtOpening = resident;
        }
        // Red up to the opening and blue from that very frame on, with nothing else in between.
        EXPECT_THAT(PixelAt(shot, {0, 0}), IsColor(openedIn < 0 ? "#FF0000" : "#0000FF"))
            << "frame " << frame;
    }
    EXPECT_GE(loadedIn, 0);
    // If the hook runs in frame 10, frame 11 brings up the picture and frame 12 draws the screen
    // and opens it.
    EXPECT_EQ(openedIn, loadedIn + 2);
    EXPECT_TRUE(residentAtOpening);
    EXPECT_THAT(g_Calls, ElementsAre("close HALL", "open YARD"));
}

TEST(FlowGraphs, OneBadValueVoidsTheGraphButAnOrphanViewDropsOnlyItself) {
    const LogCapture log;
    AddTestAsset("configs/Bad.xml",
                 R"(<flow popupDepth="-7"><view key="A"/><action key="X" popup="yes"/></flow>)");
    // The word yes is not accepted as a truth value, and that empties the graph of its views, the
    // good one included. The option read from the root element is kept.
    const FlowGraph bad = FlowGraph::Load("Bad");
    EXPECT_TRUE(bad.views.empty());
    EXPECT_EQ(bad.options.popupDepth, -7);
    // The base of B does not exist, so B is dropped and A stays. Each of the two graphs logs one
    // error.
    AddTestAsset("configs/Orphan.xml", R"(<flow><view key="B" base="C"/><view key="A"/></flow>)");
    EXPECT_EQ(FlowGraph::Load("Orphan").views.size(), 1u);
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(FlowGraphs, TheShippedOneIsWhole) {
    LoadTestScene("");
    const LogCapture log;
    const FlowGraph graph = FlowGraph::Load(FlowManager::DEFAULT_FLOW_RESOURCE_PATH);
    EXPECT_THAT(log.lines, IsEmpty());

    // An action may go without a view, as one that only closes does. A view that it names must be
    // in the graph.
    const auto expectTargets = [&graph](const auto& actions) {
        for (const auto& [key, action] : actions)
            EXPECT_TRUE(action->View.empty() || graph.FindView(action->View)) << key;
    };
    expectTargets(graph.flowActions);
    for (const auto& [key, view] : graph.views) {
        expectTargets(view->Actions);
        const std::string& back = view->DefaultAction;
        // The view's own actions and the global ones both count as a way back, and a view may also
        // have none.
        EXPECT_TRUE(back.empty() || view->GetAction(back) || graph.FindGlobalAction(back)) << key;
        if (!view->Name.empty()) {
            const auto scene = Scenes::Inspect(view->Name);
            // The flow finds a view by the object that bears the scene's name, so that object must
            // exist and carry a View.
            EXPECT_TRUE(scene->Find(view->Name) && scene->Find(view->Name)->GetComponent<View>()) << key;
        }
    }
}

/// The keys are separated by blanks.
std::vector<std::string> Keys(std::string_view keys) {
    std::vector<std::string> split;
    // Two blanks in a row give an empty piece, which is left out.
    for (const auto key : std::views::split(keys, ' '))
        if (!key.empty())
            split.emplace_back(key.begin(), key.end());
    return split;
}

TEST(FlowGraphs, TheShippedOneDefinesWhatTheCodeNames) {
    LoadTestScene("");
    const FlowGraph graph = FlowGraph::Load(FlowManager::DEFAULT_FLOW_RESOURCE_PATH);
    // An action counts as defined if it is global or belongs to at least one view, as the code may
    // trigger it from that view alone.
    const auto defines = [&graph](std::string_view key) {
        if (graph.FindGlobalAction(key))
            return true;
        for (const auto& [viewKey, view] : graph.views)
            if (view->GetAction(key))
                return true;
        return false;
    };
    // These names are also written in code, where a missing one would show up only when it is
    // triggered. A key renamed in the graph fails here by its name.
    for (const std::string& action : Keys(
             "BACK CLOSE CLOSE_LEGAL_PROMPT GO_TO_AGE_GATE GO_TO_DEBUG_MENU GO_TO_DIALOG_PROMPT "
             "GO_TO_FREE_STYLE_SELECTION GO_TO_GALLERY GO_TO_GALLERY_FULL_VIEW GO_TO_HAND_NAIL_SELECTION "
             "GO_TO_HAND_PAYOFF GO_TO_LEGAL_PROMPT GO_TO_MAIN_MENU GO_TO_MIXED_AUDIENCE_AGE_GATE "
             "GO_TO_MORE_APPS_BUTTON_VERIFICATION GO_TO_NAIL_POLISH_MODE GO_TO_NAIL_PATTERNS_MODE "
             "GO_TO_NAIL_CHARACTER_MODE GO_TO_NAIL_STICKERS_MODE GO_TO_NAIL_TOP_COAT_MODE GO_TO_PAYOFF "
             "GO_TO_PLACE_NAILS GO_TO_SETTINGS GO_TO_STEP_PAYOFF_POPUP GO_TO_USER_INTEREST_POPUP NEXT_ACTION "
             "PLAY_MOVIE RELOAD_MAIN_MENU"))
        EXPECT_TRUE(defines(action)) << action;
    for (const std::string& view :
         Keys("SPLASH INTRO DIALOG_PROMPT LANDING_PAGE ADVERTISEMENT_INTRO_VIDEO NATIVE_MOVIE_PLAYER UPDATES "
              "MAIN_MENU HAND_NAIL_SELECTION HAND_PAYOFF PHOTO_VIEW PHOTO_OR_MODEL_SELECTION_POPUP "
              "FREE_STYLE_SELECTION STEP_PAYOFF_POPUP GALLERY_FULL_VIEW SETTINGS CROSS_PROMO_DRAWER AGE_GATE "
              "MORE_APPS_BUTTON_VERIFICATION"))
        EXPECT_TRUE(graph.FindView(view)) << view;
}

} // namespace
} // namespace plumette
