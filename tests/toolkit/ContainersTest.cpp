/*
 * Exercises an object pool in a small scene and the containers that load from YAML lists. The pool
 * tests follow an object from Get() to Release() and compare the counts after filling and
 * clearing. The container tests compare two views of the same data: the lists as loaded or saved,
 * and the live entries that change in between. Duplicate keys and lists of unequal length are
 * covered as well.
 */
#include "support/TestScene.h"
#include "toolkit/SerializableContainers.h"
#include "toolkit/pooling/SceneObjectPool.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct PoolTest : testing::Test {
    Ref<Scene> scene =
        LoadTestScene("[{name: Star}, {name: Pool, components: {SceneObjectPool: {m_Template: /Star}}}]");
    SceneObjectPool& pool = ComponentAt<SceneObjectPool>("Pool");
};

// An object in use stands at the root of the scene and is active; releasing it through its own tag
// moves it below the pool and switches it off. Clearing destroys the parked objects, so star turns
// empty, but CountAll still gives 3.
TEST_F(PoolTest, HandsOutParksAndReuses) {
    const auto star = pool.Get();
    EXPECT_EQ(star->Path(), "Star");
    EXPECT_TRUE(star->IsActive());
    star->GetComponent<SceneObjectPoolTag>()->Release();
    EXPECT_EQ(star->Path(), "Pool/SceneObjectPool/Star");
    EXPECT_FALSE(star->IsActive());

    pool.Fill(3);
    pool.Clear();
    StepFrames();
    EXPECT_FALSE(star);
    EXPECT_EQ(pool.CountAll(), 3);
}

// Releasing a twice in a row throws. Once b has been parked after it, another release of a passes
// without an exception, but the pool must still count two objects, not three.
TEST_F(PoolTest, NeverHoldsAnObjectTwice) {
    const auto a = pool.Get(), b = pool.Get();
    pool.Release(a);
    EXPECT_THROW(pool.Release(a), std::logic_error);
    pool.Release(b);
    pool.Release(a);
    EXPECT_EQ(pool.CountInactive(), 2);
}

// The first object also waits for the interval: they come at 0.5 and 1.0 seconds, so there are two
// at 1.2. The remaining time would allow more than four, and the filling stops at that number.
TEST_F(PoolTest, FillsOneAtATime) {
    pool.TemporalFill(4, 0.5f);
    StepSeconds(1.2f);
    EXPECT_EQ(pool.CountAll(), 2);
    StepSeconds(5);
    EXPECT_EQ(pool.CountAll(), 4);
}

template <class T>
T Read(std::string_view yaml) {
    return ReadAs<T>(DataNode::Parse(yaml));
}

// Values are paired with keys by position, so lists of unequal length are refused. The
// dictionaries differ on a repeated key: the editable one keeps the first value, while the one for
// scene objects renames the second a to a2 and gives an entry without a key the name 0.
TEST(SerializableContainers, LoadFromTheirListsAndCopyTheirLiveEntries) {
    using Parallel = SerializableDictionary<std::string, int>;
    auto parallel = Read<Parallel>("{keys: [a, b], values: [1, 2]}");
    parallel.Add("c", 3);
    EXPECT_THAT(CopyOf(parallel, {}), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
    EXPECT_THAT([] { Read<Parallel>("{keys: [a, b, c], values: [1, 2]}"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("3 keys and 2 values")));

    using Editable = EditableSerializableDictionary<std::string, int>;
    EXPECT_THAT(Read<Editable>("m_KeyValuePairList: [{Key: x, Value: 1}, {Key: x, Value: 2}]"),
                ElementsAre(Pair("x", 1)));
    EXPECT_THAT(Read<StringSceneObjectDictionary>("m_KeyValuePairList: [{}, {Key: a}, {Key: a}]").Keys(),
                ElementsAre("0", "a", "a2"));
    EXPECT_THAT(Read<SerializableList<int>>("elements: [4, 5]"), ElementsAre(4, 5));
}

// Keys() and Values() answer from the saved lists, VeltoSpriteDictionaryData() from the live
// entries. The added c therefore appears first in the data alone. OnBeforeSave() copies the live
// entries to the lists, and the later Clear() leaves those lists untouched.
TEST(SerializableContainers, ASpriteDictionaryListsItsEntriesAsOfItsLastSaveOrLoad) {
    using Sprites = VeltoSpriteDictionary<std::string, int>;
    auto sprites = Read<Sprites>("{m_Keys: [a, b], m_Values: [1, 2]}");
    sprites.Add("c", 3);
    EXPECT_THAT(sprites.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(sprites.VeltoSpriteDictionaryData(), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
    sprites.OnBeforeSave();
    sprites.Clear();
    EXPECT_THAT(sprites.Values(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(sprites.VeltoSpriteDictionaryData().empty());
    EXPECT_THAT([] { Read<Sprites>("{m_Keys: [a, b, c], m_Values: [1, 2]}"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("There are 3 keys and 2 values after deserialization.")));
}

} // namespace
} // namespace plumette
