/*
 * Checks that both kinds of event hold a handler once, and that they differ in the place they give
 * to one added again.
 */
#include "framework/core/DistinctEvent.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

TEST(DistinctEvents, HoldAHandlerOnceAndPutOneAddedAgainLastOrLeaveItFirst) {
    std::vector<int> order;
    const Callback<> first = [&order] { order.push_back(1); };
    DistinctEvent<> latest;
    FirstComeEvent<> earliest;
    for (Event<>* event : std::initializer_list<Event<>*>{&latest, &earliest})
        event->Add([&order] { order.push_back(2); });
    // The order begins as 2, 1, 3. Adding the first handler again moves it to the end in one
    // event, giving 2, 3, 1, and changes nothing in the other.
    latest.Add(first);
    latest.Add([&order] { order.push_back(3); });
    latest.AddOnce(first);
    earliest.Add(first);
    earliest.Add([&order] { order.push_back(3); });
    earliest.AddOnce(first);
    earliest.Add(first);

    latest.Raise();
    EXPECT_THAT(order, testing::ElementsAre(2, 3, 1));
    order.clear();
    earliest.Raise();
    EXPECT_THAT(order, testing::ElementsAre(2, 1, 3));
}

} // namespace
} // namespace plumette
