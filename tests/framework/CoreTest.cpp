/*
 * Covers the small building blocks that the framework rests on: observers, game events, the tagged
 * log, singletons, pausing and the state machine. Many of the cases turn on what happens when an
 * object is destroyed, registered twice or changed in the middle of a call. Tests of time move it
 * with StepSeconds and StepFrames, so waits and pauses end at known moments.
 */
#include "engine/scene/Time.h"
#include "framework/core/Context.h"
#include "framework/core/GameEvents.h"
#include "framework/core/Veltolog.h"
#include "framework/pause/PauseManager.h"
#include "framework/pause/StoppableRoutine.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

// Counts its calls and then runs whatever the test has put into it. With nothing put in, the call
// does nothing.
struct Watcher : Tracked, IObserver {
    void OnNotify(ISubject&, const Value&) override {
        ++calls;
        then();
    }
    int calls = 0;
    Callback<> then;
};

TEST(Observers, APassWalksTheLiveListAndSkipsTheDead) {
    BaseSubject subject;
    Watcher leaving, skipped, last, added;
    auto dead = std::make_unique<Watcher>();
    // One observer is listed twice and must still be called once.
    for (Watcher* watcher : {dead.get(), &leaving, &skipped, &last, &last})
        subject.RegisterObserver(watcher);
    // Destroyed without being unregistered, so its entry is left in the list for the pass to step
    // over.
    dead.reset();
    // The pass goes by position in the list as it stands. When this observer takes itself out, the
    // next one moves into its place and is passed over, while the one added at the end is still
    // reached. Hence the counts 1, 0, 1, 1.
    leaving.then = [&] {
        subject.UnregisterObserver(&leaving);
        subject.RegisterObserver(&added);
    };

    subject.NotifyObservers();
    EXPECT_THAT((std::array{leaving.calls, skipped.calls, last.calls, added.calls}),
                testing::ElementsAre(1, 0, 1, 1));
}

TEST(Observers, NotificationsAreEqualOnlyWhenTheyShareTheirArguments) {
    const sNotification ended("ON_ANIMATION_ENDED", {Value("Idle")});
    const sNotification copy = ended;
    EXPECT_EQ(copy, ended);
    // The same name and equal contents are not enough, since these arguments were built
    // separately. A copy shares them and is equal.
    EXPECT_NE(sNotification("ON_ANIMATION_ENDED", {Value("Idle")}), ended);
    // Two notifications with a name differ even when neither was given arguments, whereas two
    // empty ones are equal.
    EXPECT_NE(sNotification("ON_PLAY_ANIMATION"), sNotification("ON_PLAY_ANIMATION"));
    EXPECT_EQ(sNotification(), sNotification());
}

struct Listener : Component {
    static void Describe(Fields<Listener>& fields) {
        // The text is what the event is matched with: an event reaches the method described under
        // the event's own name. Without this line the component would count as one that does not
        // handle it.
        fields.Method("OnGameEventExample1", &Listener::OnGameEventExample1);
    }
    void OnGameEventExample1(const Value& event) {
        const auto& [sender, args] = event.As<GameEventArgs>();
        // Notes the sender's name and the first argument. An event fired without arguments would
        // throw here.
        heard.push_back(std::string(sender->Object().Name()) + " " + args.at(0).As<std::string>());
    }
    std::vector<std::string> heard;
};

struct Mute : Component {};

TEST(GameEvents, ReachTheirHandlersByTheMethodOfTheirName) {
    TypeRegistry::Get().Add<Listener>();
    const LogCapture log;
    const auto first = Spawn<Listener>("First");
    const auto second = Spawn<Listener>("Second");
    const auto gone = Spawn<Listener>("Gone");
    const auto deaf = Spawn<Mute>("Deaf");
    // The first is registered twice and must hear the event once. The last has no method of the
    // event's name, so it is logged and not registered.
    for (Component* handler : std::initializer_list<Component*>{first, first, second, gone, deaf})
        GameEvents::Register(GameEvent::OnGameEventExample1, *handler);
    EXPECT_THAT(log.lines, testing::ElementsAre("Object Deaf (Mute) doesn't handle the game event "
                                                "OnGameEventExample1"));

    GameEvents::Unregister(GameEvent::OnGameEventExample1, *second);
    // Destroyed while still registered, so firing must pass over it.
    DestroyNow(&gone->Object());
    // The component that could not be registered can still be the sender, which is why its name is
    // in what was heard.
    GameEvents::Fire(GameEvent::OnGameEventExample1, deaf, {Value("hello")});
    EXPECT_THAT(first->heard, testing::ElementsAre("Deaf hello"));
    EXPECT_THAT(second->heard, testing::IsEmpty());
}

TEST(Veltolog, ListenersGetTheTagsSplitAtBlanksCommasAndSemicolons) {
    const LogCapture log;
    std::vector<std::vector<std::string>> heard;
    struct Owner : Tracked {
    } owner;
    // Tying the listener to an owner is what lets RemoveAll take it away below.
    const Callback<const std::vector<std::string>&, std::string_view, std::string_view> listener(
        &owner,
        [&heard](const std::vector<std::string>& tags, std::string_view message, std::string_view stack) {
            EXPECT_FALSE(stack.empty());
            heard.push_back(tags);
            heard.back().emplace_back(message);
        });
    // The same listener added twice is held once.
    Veltolog::VeltologLogger().Add(listener);
    Veltolog::VeltologLogger().Add(listener);
    Veltolog::LogWarning("CloudSaving", "slow");
    // Blanks around a tag are cut off and the empty piece between the two semicolons is dropped,
    // which leaves three tags.
    Veltolog::LogFormat(" Ads, Video ;;Timer ", "{0} of {1}", 2, 3);
    // A message without tags goes out under DEFAULT.
    Veltolog::LogError("broken");
    Veltolog::VeltologLogger().RemoveAll(&owner);
    // With no listener left the message still reaches the log, as the last of its lines shows.
    Veltolog::Log("unheard");
    EXPECT_THAT(heard, testing::ElementsAre(testing::ElementsAre("CloudSaving", "slow"),
                                            testing::ElementsAre("Ads", "Video", "Timer", "2 of 3"),
                                            testing::ElementsAre("DEFAULT", "broken")));
    EXPECT_THAT(log.lines, testing::ElementsAre("slow", "2 of 3", "broken", "unheard"));

    // Tags are trimmed, blank ones are left out and a comma follows each one, the last included.
    EXPECT_EQ(Veltolog::Serialize({"Ads", " ", " Video ", ""}), "Ads,Video,");
    // One tag in common is enough, and an empty list has none in common with anything.
    EXPECT_TRUE(Veltolog::Contains({"Video", "Ads"}, {"Timer", "Ads"}));
    EXPECT_FALSE(Veltolog::Contains({"Video"}, {"Timer", "Ads"}));
    EXPECT_FALSE(Veltolog::Contains({}, {"Ads"}));
}

struct Keeper : SingletonComponent<Keeper> {};

TEST(Singletons, AComponentTakesOverItsNamesakeAndIsMadeAgainAfterDestruction) {
    LoadTestScene("[{name: Keeper}]");
    const Ref<SceneObject> namesake = &ObjectAt("Keeper");
    // An object with the type's name is already in the scene, so the component is put on it and no
    // new object is made. It also moves to the persistent scene.
    EXPECT_EQ(&Keeper::Instance().Object(), namesake);
    EXPECT_EQ(&namesake->GetScene(), &Scenes::Persistent());

    DestroyNow(namesake);
    // Asking whether there is an instance does not make one, but the next call to Instance does.
    EXPECT_TRUE(Keeper::IsInstanceNull());
    EXPECT_TRUE(Keeper::Instance().IsActiveAndEnabled());
}

// Writes through the pointer when the wait is over, so the variable must outlive the routine.
Routine NoteTimeAfterTwoSeconds(double* time) {
    co_await Seconds{2};
    *time = Time::Now();
}

TEST(Pause, APausableRoutineRepeatsTheWaitThatEndedInThePause) {
    double pausable = 0, other = 0;
    const auto owner = Spawn<Component>();
    StartStoppableRoutine(*owner, NoteTimeAfterTwoSeconds(&pausable));
    // The last argument turns pausing off for this routine.
    StartStoppableRoutine(*owner, NoteTimeAfterTwoSeconds(&other), false);
    StepSeconds(1);
    // The pause lasts from 1 to 3. Both waits end at 2, inside it: the routine that can be paused
    // waits its two seconds again and goes on at 4, the other goes on at 2.
    PauseManager::Instance().Pause();
    StepSeconds(2);
    PauseManager::Instance().Resume();
    StepSeconds(2);
    EXPECT_NEAR(pausable, 4, 0.01);
    EXPECT_NEAR(other, 2, 0.01);
}

TEST(Contexts, MoveOnWhenAStateIsDoneButNotDuringAPause) {
    LoadTestScene(R"(
        - {name: Machine, components: {Context: {m_States: [/Wash, ~, /Dry]}}}
        - {name: Wash, components: {State: {m_StateId: WASH, m_NextStateID: DRY}}}
        - {name: Dry, components: {State: {m_StateId: DRY}}})");
    Context& context = ComponentAt<Context>("Machine");
    context.SetCurrentState("WASH");
    // Being done does not move the machine at once. It moves on in a later frame, and in none
    // while the game is paused, so the state is still WASH after the first step.
    context.CurrentState()->SetIsDone(true);
    PauseManager::Instance().Pause();
    StepFrames();
    EXPECT_EQ(context.CurrentState()->StateId(), "WASH");

    PauseManager::Instance().Resume();
    StepFrames();
    EXPECT_EQ(context.CurrentState()->StateId(), "DRY");
    // The state before is remembered by its id, so this goes back to WASH.
    context.SetCurrentState(context.PreviousStateId());
    EXPECT_EQ(context.CurrentState()->StateId(), "WASH");

    // Called at the next end alone, which clears also one set again from inside the call.
    State& wash = *context.CurrentState();
    int ends = 0;
    wash.OnStateDone = [&] {
        ++ends;
        wash.OnStateDone = [&] { ends += 10; };
    };
    // The first end of WASH makes the count 1. Had the callback set from inside that call
    // survived, the second end would make it 11.
    context.SetCurrentState("DRY");
    context.SetCurrentState("WASH");
    context.SetCurrentState("DRY");
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace plumette
