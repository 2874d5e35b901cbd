#include "framework/extensions/Lookups.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

enum class Spaced { Last = -1, X = 16, Y = 32 };
BOOST_DESCRIBE_ENUM(Spaced, Last, X, Y)

const ValueTable kTable{{"empty", ""}, {"null", nullptr}, {"half", 2.5},  {"text", " -3 "},
                        {"word", "Y"}, {"one", 1.0},      {"huge", 3e10}, {"list", ValueList{"a", "b"}}};

TEST(Lookups, TheStrictOneConvertsOrThrows) {
    EXPECT_EQ(GetValue(kTable, "absent", 7), 7);
    EXPECT_EQ(GetValue(kTable, "empty", 7), 7);
    EXPECT_EQ(GetValue(kTable, "half", 7), 2);
    EXPECT_EQ(GetValue(kTable, "text", 7), -3);
    EXPECT_EQ(GetValue(kTable, "empty", "default"), "");
    EXPECT_EQ(GetValue(kTable, "null", "default"), "default");
    EXPECT_EQ(GetValue<Value>(kTable, "null", 7), Value(7));
    for (const char* key : {"null", "word", "huge", "list"})
        EXPECT_THROW(GetValue(kTable, key, 7), InvalidCast) << key;
    EXPECT_THROW(GetValue(kTable, "one", "default"), InvalidCast);
    EXPECT_THROW(GetValue<ValueTable>(kTable, "list"), InvalidCast);
}

TEST(Lookups, TheForgivingOneFallsBack) {
    for (const char* key : {"absent", "empty", "null", "word", "huge", "list"})
        EXPECT_EQ(GetValueOrDefault(kTable, key, 7), 7) << key;
    EXPECT_EQ(GetValueOrDefault(kTable, "one", "default"), "1");
    EXPECT_EQ(GetValueOrDefault(kTable, "null", "default"), "");
    EXPECT_EQ(GetValueOrDefault<Value>(kTable, "half"), Value(2.5));
    EXPECT_THAT(GetArray<std::string>(kTable, "list"), testing::ElementsAre("a", "b"));
}

TEST(Lookups, AnEnumeratorIsNamedByTextOrPlacedByNumber) {
    EXPECT_EQ(GetValue(kTable, "word", Spaced::X), Spaced::Y);
    EXPECT_EQ(GetValue(kTable, "one", Spaced::X), Spaced::Y);
    EXPECT_EQ(GetValue(kTable, "half", Spaced::X), Spaced::Last);
    EXPECT_EQ(GetValue({{"k", "y"}}, "k", Spaced::X), Spaced::X);
    EXPECT_EQ(GetValue({{"k", "32"}}, "k", Spaced::X), Spaced::Y);
    EXPECT_THROW(GetValue({{"k", 3.0}}, "k", Spaced::X), InvalidCast);
    EXPECT_EQ(TryParse<Spaced>(" x, y", true), Spaced(48));
}

TEST(Lookups, MergingStopsAtADuplicateUnlessItMayOverwrite) {
    ValueTable table{{"b", 1}};
    EXPECT_THROW(AddRange(table, {{"a", 2}, {"b", 2}, {"c", 2}}), std::invalid_argument);
    EXPECT_EQ(table, (ValueTable{{"b", 1}, {"a", 2}}));
    AddRange(table, {{"b", 3}}, true);
    EXPECT_EQ(table["b"], Value(3));
}

TEST(Extensions, ConvertNames) {
    EXPECT_EQ(ToTitleCaseInvariant("LATN x-RAY"), "Latn X-ray");
    EXPECT_EQ(ToTitleCaseInvariant(""), std::nullopt);
    EXPECT_EQ(EnumToAssetName("_LEFT__HAND_"), "LeftHand");
    EXPECT_EQ(EnumToAssetName(""), "");
    EXPECT_EQ(AssetNameToEnum("GreenLevel2B"), "GREEN_LEVEL_2B");
    EXPECT_TRUE(EndsWithAnyOf("a.PNG", {".jpg", ".png"}, LetterCase::Ignore));
    EXPECT_FALSE(EndsWithAnyOf("a.PNG", {".jpg", ".png"}));
}

TEST(Extensions, CountUnixTimeAndAverageMonths) {
    EXPECT_EQ(FromUnixTimeMilli(-1000), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(ToUnixTime(DateTime(2001, 9, 9, 1, 46, 40, 999)), 1'000'000'000);
    EXPECT_EQ(GetTotalMonths(TimeSpan::FromDays(30)), 0);
    EXPECT_EQ(GetTotalMonths(TimeSpan::FromDays(31)), 1);
}

} // namespace
} // namespace plumette
