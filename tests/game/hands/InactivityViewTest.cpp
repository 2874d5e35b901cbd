/*
 * Runs a view with inactivity timers inside a small real flow and checks when its timers fire and
 * when it reports itself opened or closed. The fixture registers a counting subclass, supplies
 * flow and scenes as in-memory assets, and launches the flow. Tests then move simulated time
 * forward and read the counters.
 */
#include "game/hands/views/InactivityView.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/PauseManager.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"
#include "ui/widgets/UIPanel.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

using enum InactivityTimerName;

class IdleView : public InactivityView {
public:
    // Shared by all instances, so they can be read without a view object; the fixture zeroes them
    // before each test.
    static inline int opened = 0, closed = 0;
    std::map<InactivityTimerName, int> calls;

protected:
    void InactivityBehaviour(InactivityTimerName name) override {
        InactivityView::InactivityBehaviour(name);
        ++calls[name];
    }
    void OnViewOpened() override {
        ++opened;
        InactivityView::OnViewOpened();
    }
    void OnViewClosed() override {
        ++closed;
        InactivityView::OnViewClosed();
    }
};

struct Inactivity : testing::Test {
    Inactivity() {
        IdleView::opened = IdleView::closed = 0;
        LoadTestScene("");
        // Registered before the launch, because the scene below names this type as a component.
        TypeRegistry::Get().Add<IdleView>();
        AddTestAsset("configs/TestFlow.xml", R"(
            <flow>
              <action key="CLOSE"/>
              <action key="COVER" view="OTHER" popup="true" overlay="false"/>
              <action key="LEAVE" view="OTHER"/>
              <view key="IDLE" name="Idle"/>
              <view key="OTHER" name="Other"/>
            </flow>)");
        AddTestAsset("scenes/Idle.yaml", R"(
- name: Idle
  components:
    IdleView:
      m_InactivityTimerData: [{m_Name: NAIL, m_Time: 10}, {m_Name: VO_NAIL, m_Time: 1, m_IsEnabled: false}]
      m_UIPanels: [./A, ./B]
  children:
    - {name: A, components: {UIPanel: {m_HiddenPositionDiff: [100, 0, 0], m_HideOnStart: true}}}
    - {name: B, components: {UIPanel: {m_HiddenPositionDiff: [100, 0, 0], m_HideOnStart: true}}}
)");
        AddTestAsset("scenes/Other.yaml", "[{name: Other, components: {View: }}]");
        AddTestAsset("scenes/Initialization.yaml", "");
        flow.Launch("TestFlow", "IDLE");
        EXPECT_TRUE(StepUntil([this] { return flow.CurrentView() != nullptr; }));
    }

    static IdleView& Screen() { return ComponentAt<IdleView>("Idle"); }
    static int CallsAfter(float seconds) {
        StepSeconds(seconds);
        // A timer that has not fired has no entry, and indexing the map then yields 0.
        return Screen().calls[NAIL];
    }

    TestPlatform platform;
    FlowManager& flow = FlowManager::Instance();
};

TEST_F(Inactivity, ATimerRepeatsAndTakesANewTimeFromItsNextStart) {
    EXPECT_EQ(CallsAfter(7), 0);
    Screen().ResetAllInactivityTimers();
    // The running 10 s stretch keeps its length. Counted from the reset, the first call comes at
    // 10 s, between 9.5 and 10.5; the 2 s period then adds calls at 12 and 14, making three by
    // 14.5.
    Screen().SetNewTime(NAIL, 2);
    EXPECT_EQ(CallsAfter(9.5f), 0);
    EXPECT_EQ(CallsAfter(1), 1);
    EXPECT_EQ(CallsAfter(4), 3);
    EXPECT_EQ(Screen().calls[VO_NAIL], 0);
}

TEST_F(Inactivity, ATimerKeepsItsTimeWhileDisabledPausedOrCovered) {
    StepSeconds(8);
    Screen().EnableInactivityTimer(NAIL, false);
    EXPECT_EQ(CallsAfter(5), 0);
    Screen().EnableInactivityTimer(NAIL, true);
    PauseManager::Instance().Pause();
    EXPECT_EQ(CallsAfter(5), 0);
    PauseManager::Instance().Resume();
    flow.TriggerAction("COVER");
    EXPECT_EQ(CallsAfter(5), 0);
    flow.TriggerAction("CLOSE");
    // Only the first 8 s and these 2.5 s count, 10.5 in all, just past the timer's 10. Had any of
    // the three 5 s stretches counted, a call would have come earlier; had the time been reset,
    // none would come now.
    EXPECT_EQ(CallsAfter(2.5f), 1);
}

TEST_F(Inactivity, OpensAndClosesOnceWhateverElseMovesItsPanels) {
    StepFrames(2);
    EXPECT_EQ(IdleView::opened, 0);
    // Hiding one panel while the view is still opening must neither block the opening nor count as
    // a closing.
    ComponentAt<UIPanel>("Idle/A").Hide();
    StepSeconds(1);
    EXPECT_EQ(IdleView::opened, 1);
    EXPECT_EQ(IdleView::closed, 0);

    ComponentAt<UIPanel>("Idle/B").Hide();
    flow.TriggerAction("LEAVE");
    StepFrames(2);
    EXPECT_EQ(IdleView::closed, 0);
    StepSeconds(1);
    EXPECT_EQ(IdleView::closed, 1);
}

} // namespace
} // namespace plumette
