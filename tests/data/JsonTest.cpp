/*
 * Pins down how JSON text is read, written and compared, since saved files and served documents
 * depend on the exact forms. The reader tolerates many mistakes and keeps the position of its last
 * error in shared state, which has to be queried right after the decode it belongs to. JSONFile
 * adds typed getters, nested edits and equality on top of the parsed tables, and JsonConvert maps
 * described structs to text and back.
 */
#include "data/json/JSONFile.h"
#include "data/json/JsonConvert.h"
#include "data/json/TypeExtensions.h"
#include "data/json/VeltoJson.h"
#include "engine/scene/Fields.h"
#include "media/video/VideoTargets.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace VeltoJson;
using namespace std::string_literals;

JSONFile Document(std::string_view json) {
    JSONFile document;
    document.ParseData(json);
    return document;
}

TEST(VeltoJson, ReadsForgivingly) {
    // Commas may be missing or doubled, a repeated key takes its last value, and the minus in "5-"
    // still negates. A zero character ends the text, and the s suffix keeps it inside the C++
    // string. Unknown escapes such as \q vanish completely, while a surrogate pair becomes one
    // character.
    const std::pair<std::string, Value> cases[] = {
        {R"({,"a":1 "b":[1 2,,], "a":5-,})", ValueTable{{"a", -5.0}, {"b", ValueList{1.0, 2.0}}}},
        {"{\"a\":null}\0signature"s, ValueTable{{"a", nullptr}}},
        {R"("\q\é\/\n\u00e9\uD83D\uDE00")", "/\né😀"},
        {" true", true},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(jsonDecode(text), expected) << text;
        EXPECT_TRUE(lastDecodeSuccessful());
    }
}

TEST(VeltoJson, ReportsWhereReadingStopped) {
    // Positions count UTF-16 units: in the last case the emoji takes two, which puts the x at 7.
    // "1-2" is consumed whole as a number before it is refused, so that error is reported at 4.
    const std::pair<std::string, int> cases[] = {
        {"", 0},     {"abc", 0},       {R"({"a":)", 5}, {"[1,", 3},   {"[1-2]", 4},
        {"[+1]", 1}, {R"("\u12")", 3}, {"\"a\\", 3},    {"{a:1}", 1}, {R"(["é😀" x])", 7}};
    for (const auto& [text, index] : cases) {
        EXPECT_EQ(jsonDecode(text), Value()) << text;
        EXPECT_EQ(getLastErrorIndex(), index) << text;
    }
    EXPECT_FALSE(isValidJson("[1, 2, 3, 4, oops, 6, 7, 8, 9, 10]"));
    // The error is at index 13, the first letter of "oops"; the snippet runs from 5 units before
    // it to 15 after it.
    EXPECT_EQ(getLastErrorSnippet(), ", 4, oops, 6, 7, 8, 9");
    // Nesting this deep has to be refused instead of exhausting the stack.
    EXPECT_FALSE(isValidJson(std::string(1'000'000, '[')));
    // The text is valid, but a list is no table, so the result is empty.
    EXPECT_TRUE(hashtableFromJson("[1]").empty());
}

TEST(VeltoJson, WritesTheStoredFormsExactly) {
    const ValueTable table{{"B", ValueList{true, 1e21, 3}}, {"a", "é/\"\x7F😀"}, {"c", ValueTable{}}};
    // Keys keep the order of insertion, and everything beyond printable ASCII is escaped, with the
    // emoji as a surrogate pair.
    EXPECT_EQ(toJson(table), R"({"B":[true, 1E+21, 3], "a":"\u00e9/\"\u007f\ud83d\ude00", "c":{}})");
    // Sorting ignores case, so "a" precedes "B". Braces and commas inside a string do not affect
    // the layout, and an empty table still gets an indented blank line.
    EXPECT_EQ(
        jsonEncode(ValueTable{{"B", ValueList{true}}, {"a", "{, }"}, {"c", ValueTable{}}}, true, true),
        "{\n    \"a\": \"{, }\",\n    \"B\": [\n        true\n    ],\n    \"c\": {\n        \n    }\n}");
    // One value that cannot be encoded makes the whole result empty, not just its element.
    EXPECT_EQ(jsonEncode(ValueList{1, Value::Of(DateTime())}), std::nullopt);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // These words are not standard JSON, but the writer emits them instead of failing.
    EXPECT_EQ(jsonEncode(ValueList{std::nan(""), kInfinity, -kInfinity}), "[NaN, Infinity, -Infinity]");
}

TEST(VeltoJson, SortsKeysAsTheDevicesLanguageDoes) {
    const std::pair<std::string, std::string> cases[] = {{"en-US", R"({"\u00e4":1, "z":2})"},
                                                         {"sv-SE", R"({"z":2, "\u00e4":1})"}};
    for (const auto& [language, expected] : cases) {
        // The platform lives for one round only, so each language starts from its own device
        // settings.
        const TestPlatform platform("device: {locale: " + language + "}");
        EXPECT_EQ(toJson(ValueTable{{"z", 2}, {"ä", 1}}, true), expected) << language;
    }
}

TEST(JSONFile, GettersTruncateAndDoNotConvert) {
    const JSONFile document = Document(R"({"Count": -3.9, "Name": null})");
    // Truncation goes toward zero; rounding down would give -4.
    EXPECT_EQ(document.GetIntValue("Count"), -3);
    EXPECT_EQ(document.GetIntValue("Absent", 7), 7);
    // A key that is present with null gives nothing, not the default, which is for absent keys
    // only.
    EXPECT_EQ(document.GetStringValue("Name", "default"), std::nullopt);
    EXPECT_THROW(document.GetStringValue("Count"), InvalidCast);
    EXPECT_THROW(document.GetBoolValue("Name"), InvalidCast);
}

TEST(JSONFile, AnswersARemoteServiceWithItsOwnTextWhateverTheVersion) {
    JSONFile document = Document(R"({"b": 1, "a": [true]})");
    // The version argument has no effect: the document answers with its own text and reports no
    // update.
    EXPECT_EQ(document.JSONDataFromSwrve("7"), R"({"b":1, "a":[true]})");
    EXPECT_FALSE(document.UpdateFromSwrve("8"));
}

TEST(TypeExtensions, ListsTheRegisteredClassesBelowABaseButNotTheBase) {
    TestPlatform platform;
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeExtensions::GetSubclassTypes<VideoTarget>())
        names.push_back(type->name);
    EXPECT_THAT(names, testing::ElementsAre("CameraVideoTarget", "MeshRendererVideoTarget",
                                            "RenderTextureVideoTarget", "SpriteRendererVideoTarget"));
    names.clear();
    // Nothing derives from this class, and the class itself is left out here as well.
    for (const TypeInfo* type : TypeExtensions::GetSubclassTypes<CameraVideoTarget>(true))
        names.push_back(type->name);
    EXPECT_THAT(names, testing::IsEmpty());
}

TEST(JSONFile, DecodesCharacterReferencesAndDropsThePrefixOfWhatIsNone) {
    // In "AT&#T" only the "&#" is dropped. The two decimal references are surrogate halves and
    // join into one emoji. 0x110041 lies beyond the last code point and keeps its low 16 bits,
    // 0x41, which is "A".
    EXPECT_EQ(Document(R"({"a": "&#x41;&#66; AT&#T &#x1F600;&#55357;&#56832; &#x110041; &#;"})")
                  .GetStringValue("a"),
              "AB ATT 😀😀 A ;");
}

TEST(JSONFile, EqualityIgnoresHashesOnly) {
    const JSONFile document = Document(R"({"a": [{"b": 1, ":hash": "x"}], ":hash": "x"})");
    // Hashes are ignored at every depth, and so is the order of keys.
    EXPECT_TRUE(document.IsEqualByValue(Document(R"({"a": [{":hash": "y", "b": 1}]})")));
    // The number 1 and the text "1" differ, and below an extra key counts even when its value is
    // null.
    EXPECT_FALSE(document.IsEqualByValue(Document(R"({"a": [{"b": "1"}]})")));
    EXPECT_FALSE(document.IsEqualByValue(Document(R"({"a": [{"b": 1}], "c": null})")));
}

TEST(JSONFile, SetsNestedValuesWithoutChangingKindsOrAddingKeys) {
    const LogCapture log;
    ValueTable table = hashtableFromJson(
        R"({"item2": [0, 0, 0, 0], "a": [{"b": 0}, {"b": ""}], "l": [], "t": {}, "n": null})");
    // "a.b" reaches every table in the list and keeps each value's kind, giving 5 and "5". The
    // index 4 is out of range, "a.c" and "new" do not exist, and tables and nulls are not
    // overwritten.
    for (const char* path : {"item2[3]", "item2[4]", "a.b", "a.c", "new", "t", "n"})
        JSONFile::SetNestedValue(path, table, 5);
    EXPECT_TRUE(log.Contains("Type \"null\" is unsupported"));
    // Text that is no number leaves the numeric element alone.
    JSONFile::SetNestedValue("item2[0]", table, "no number");
    JSONFile::SetNestedValue("item2", table, "ArrayList[4]");
    // A list given as text is split at the commas only, so the space stays in " y".
    JSONFile::SetNestedValue("l", table, "x, y");
    EXPECT_EQ(toJson(table),
              R"({"item2":[0, 0, 0, 5], "a":[{"b":5}, {"b":"5"}], "l":["x", " y"], "t":{}, "n":null})");
}

TEST(JSONFile, FindsItsShippedDefaultAndTakesItsKeyFromTheName) {
    const TestPlatform platform;
    AddTestAsset("configs/Configs/Gate.json", R"({"From": "plain"})");
    // Without the false argument the lookup prefers this variant, yet the key read back from its
    // path has no platform suffix.
    AddTestAsset("configs/Configs/Gate_GooglePlay.json", R"({"From": "variant"})");

    EXPECT_EQ(JSONFile::DefaultPathWithKey("Gate", false), "Configs/Gate");
    EXPECT_EQ(JSONFile::DefaultPathWithKey("Nothing"), std::nullopt);
    JSONFile document;
    document.Initialize(JSONFile::DefaultPathWithKey("Gate").value());
    EXPECT_EQ(document.FileKey(), "Gate");
    EXPECT_EQ(document.GetStringValue("From"), "variant");
}

BOOST_DEFINE_ENUM_CLASS(Side, Left, Right)

struct Sticker {
    // The description given to BOOST_DESCRIBE_STRUCT also supplies the members for reading YAML,
    // so both formats share one list.
    static void Describe(Fields<Sticker>& fields) { AddRecordMembers(fields); }

    Vec2 m_Position{};
    float m_Scale = 1;
    bool operator==(const Sticker&) const = default;
};
BOOST_DESCRIBE_STRUCT(Sticker, (), (m_Position, m_Scale))

struct Named {
    std::optional<std::string> Name;
    bool operator==(const Named&) const = default;
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

struct Design : Named {
    Side Hand = Side::Left;
    std::int64_t Ticks = 0;
    std::vector<Sticker> Stickers;
    std::vector<std::uint8_t> Bytes;
    OrderedMap<std::string, bool> Flags;
    DateTime Saved;
    bool operator==(const Design&) const = default;
};
// Naming the base here makes its members part of the record; they are written before its own.
BOOST_DESCRIBE_STRUCT(Design, (Named), (Hand, Ticks, Stickers, Bytes, Flags, Saved))

TEST(JsonConvert, WritesMembersInOrderAndReadsThemBack) {
    // The ticks exceed 2^53, so passing them through a double would lose the final 1. The bytes 1
    // and 255 become the Base64 text "Af8=".
    const Design design{{},       Side::Right,   638'000'000'000'000'001, {{{0.1f, -2}, 1.5f}},
                        {1, 255}, {{"é", true}}, DateTime(2024, 3, 1)};
    EXPECT_EQ(JsonConvert::Serialize(design, JsonConvert::Layout::Compact),
              R"({"Name":null,"Hand":1,"Ticks":638000000000000001,)"
              R"("Stickers":[{"m_Position":{"x":0.1,"y":-2.0},"m_Scale":1.5}],)"
              R"("Bytes":"Af8=","Flags":{"é":true},"Saved":"2024-03-01T00:00:00Z"})");
    EXPECT_EQ(JsonConvert::Deserialize<Design>(JsonConvert::Serialize(design)), design);
    EXPECT_EQ(JsonConvert::Serialize(Named{"a"}), "{\n    \"Name\": \"a\"\n}");
}

TEST(JsonConvert, KeepsDefaultsAndRefusesWhatDoesNotFit) {
    // Member and enum names match without regard to case, an enum may be given by name although it
    // is written as a number, and unknown members are skipped. The empty sticker keeps its scale
    // of 1.
    const auto design =
        JsonConvert::Deserialize<Design>(R"({"name": "a", "Hand": "right", "Stickers": [{}], "X": 1})");
    EXPECT_EQ(design, (Design{{"a"}, Side::Right, 0, {Sticker{}}}));
    // 1e39 is too large for a float and -1e400 even for a double; such values are refused instead
    // of turning into infinity.
    for (const std::string& text :
         {""s, "[]"s, R"({"Ticks": "x"})"s, R"({"Stickers": {}})"s, std::string(100'000, '['),
          R"({"Stickers": [{"m_Scale": 1e39}]})"s, R"({"Stickers": [{"m_Position": {"y": -1e400}}]})"s})
        EXPECT_EQ(JsonConvert::TryDeserialize<Design>(text), std::nullopt) << text.substr(0, 20);
}

TEST(JsonConvert, OneMemberListServesYamlToo) {
    // A position may be given as a plain list, and the scale that is not mentioned keeps its
    // default.
    EXPECT_EQ(ReadAs<Sticker>(DataNode::Parse("{m_Position: [1, 2]}")), (Sticker{{1, 2}}));
}

TEST(JsonConvert, FlattensToLeafPaths) {
    // An empty list has no leaves below it, so it is kept as a leaf itself.
    EXPECT_EQ(JsonConvert::FlattenJson(R"({"a": {"b": [{"c": 1}, []]}})"),
              (ValueTable{{"a.b[0].c", 1}, {"a.b[1]", ValueList{}}}));
}

} // namespace
} // namespace plumette
