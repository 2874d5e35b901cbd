/*
 * Checks that references and events follow the lifetime of a tracked object, and that a raise
 * reaches the right subscribers. Listeners record what they hear, so the tests compare both the
 * values and their order.
 */
#include "base/Event.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(2 * value); }
    std::vector<int> heard;
};

TEST(Ref, ReadsAsNothingOnceItsTargetIsGone) {
    auto owner = std::make_unique<Listener>();
    const Ref<Listener> ref = owner.get();
    const Ref<Tracked> base = ref;
    EXPECT_TRUE(ref == base);
    // `std::ranges::count` compiles only if references and raw pointers compare equal in either
    // order.
    EXPECT_EQ(std::ranges::count(std::vector{ref}, owner.get()), 1);

    owner.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Hear(1), std::logic_error);
}

TEST(Event, RemovesOneSubscriptionByOwnerAndMethod) {
    Listener a, b;
    Event<int> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::HearTwice);
    event.Add(&b, &Listener::Hear);
    // Adds nothing, as `b` already has this subscription; otherwise it would hear 3 twice.
    event.AddOnce(&b, &Listener::Hear);
    // One of two equal subscriptions goes, so `a` hears 3 once, then 6.
    event.Remove(&a, &Listener::Hear);

    event.Raise(3);
    EXPECT_THAT(a.heard, testing::ElementsAre(3, 6));
    EXPECT_THAT(b.heard, testing::ElementsAre(3));
}

TEST(Event, RaisesOverASnapshotAndSkipsTheDead) {
    Listener removed, added;
    auto doomed = std::make_unique<Listener>();
    auto event = std::make_unique<Event<int>>();
    event->Add([&] {
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        doomed.reset();
        // The event dies during its own raise, yet `removed`, later in the snapshot, must still be
        // called.
        event.reset();
    });
    event->Add(doomed.get(), [] { ADD_FAILURE() << "called after its owner died"; });
    event->Add(&removed, &Listener::Hear);

    event->Raise(1);
    EXPECT_THAT(removed.heard, testing::ElementsAre(1));
    EXPECT_THAT(added.heard, testing::IsEmpty());
}

} // namespace
} // namespace plumette
