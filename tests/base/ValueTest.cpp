/*
 * Checks two containers by what survives in them: a map that keeps insertion order, and a value
 * that can hold different kinds. The map tests mix replacement, removal and lookup, because an
 * erase must upset neither the order nor the search. The value tests cover equality, typed access,
 * shared contents and conversion to integers.
 */
#include "base/Value.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementAndRemoval) {
    OrderedMap<int, std::string> map{{3, "c"}, {1, "a"}, {2, "b"}};
    // Assigning to a key that exists keeps its place. Key 3 is erased and put in again, so it
    // moves from first to last.
    map[1] = "A";
    map.erase(3);
    map.insert_or_assign(3, "C");
    EXPECT_FALSE(map.try_emplace(2, "ignored").second);
    EXPECT_THAT(map, ElementsAre(std::pair(1, "A"), std::pair(2, "b"), std::pair(3, "C")));
    EXPECT_THROW(map.at(4), std::out_of_range);
}

TEST(OrderedMap, FindsEveryKeyOfALargeMapAfterRemovals) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 300; ++i)
        map[std::to_string(i)] = i;
    // Removes 100 of the 300 keys, spread over the whole map, so a search that relied on places
    // from before the removals would find a wrong number or nothing.
    for (int i = 0; i < 300; i += 3)
        map.erase(std::to_string(i));
    for (int i = 0; i < 300; ++i) {
        const int* found = map.Find(std::to_string(i));
        EXPECT_EQ(found ? *found : -1, i % 3 ? i : -1);
    }
}

TEST(Value, KindsStayDistinct) {
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1.0f), Value(1.0));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_NE(Value(""), Value());
    EXPECT_EQ(Value(std::optional<std::string>()), Value());
    EXPECT_THROW(Value("1").As<int>(), InvalidCast);
    EXPECT_EQ(Value(ValueTable{{"a", 1}, {"b", ValueList{"x", nullptr}}}),
              Value(ValueTable{{"b", ValueList{"x", nullptr}}, {"a", 1}}));
}

TEST(Value, CarriesCallbacksAndSharedTables) {
    int calls = 0;
    const auto shared = std::make_shared<ValueTable>();
    const ValueTable parameters{{"done", Value::Of(std::function<void()>([&] { ++calls; }))},
                                {"result", Value::Of(shared)}};
    const ValueTable copy = parameters;
    copy.at("done").As<std::function<void()>>()();
    (*copy.at("result").As<std::shared_ptr<ValueTable>>())["score"] = 5;

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shared->at("score"), Value(5));
    EXPECT_EQ(copy.at("result"), parameters.at("result"));
}

TEST(Value, CanTakeThePlaceOfItsOwnContainer) {
    Value value = ValueTable{{"inner", ValueList{1, 2}}};
    // The right side lives inside the left, so the inner list must be secured before the table
    // around it is let go.
    value = value.Member("inner");
    EXPECT_EQ(value, Value(ValueList{1, 2}));
}

TEST(Value, ConvertsToIntegersByRoundingHalfToEven) {
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. Text may have spaces around an
    // integer but no fraction, and 3e10 does not fit an int.
    const std::pair<Value, std::optional<int>> cases[] = {{2.5, 2},   {3.5, 4},     {-2.5, -2},
                                                          {true, 1},  {" -3 ", -3}, {"3.0", {}},
                                                          {3e10, {}}, {NAN, {}},    {nullptr, {}}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value.ToInt(), expected) << value.ToString();
}

} // namespace
} // namespace plumette
