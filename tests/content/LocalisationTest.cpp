/*
 * Follows localised text from its files to the screen: a tag is parsed into a locale, the locale
 * gives a chain of fallbacks, and the service takes the most specific text along that chain. The
 * first tests take single parts, namely tags, reference lists, Hindi glyphs, font rules and XML
 * tables. The later ones share a small configuration and a device set to fr-CA, and start a
 * service on top of them. The chosen locale is kept in the save data, so it carries over from one
 * service to the next.
 */
#include "base/Text.h"
#include "content/localisation/ContentProviders.h"
#include "content/localisation/LocalizationInitializer.h"
#include "content/localisation/LocalizationService.h"
#include "content/localisation/locales/ReferenceData.h"
#include "content/localisation/text/LocalizedTextUtility.h"
#include "data/saving/SaveManager.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

Locale Tag(std::string_view tag) {
    return Locale::Parse(tag).value();
}

TEST(Locale, TagsAreNormalisedAndCompleted) {
    // Each tag is paired with the ID it should give, empty where no locale results. Letter case is
    // put right, region 840 becomes US, the part from x on is dropped, an empty part is passed
    // over, and the unknown region XX leaves just the language.
    for (const auto& [tag, id] : StringTable{{"EN", "en"},
                                             {"zh-hant-tw", "zh-Hant-TW"},
                                             {"es-419", "es-419"},
                                             {"en-840", "en-US"},
                                             {"sr-Latn-RS-x-foo", "sr-Latn-RS"},
                                             {"en--GB", "en-GB"},
                                             {"pt-XX", "pt"},
                                             {"fil", ""},
                                             {"None-US", ""},
                                             {"", ""}}) {
        EXPECT_EQ(Locale::Parse(tag).value_or(Locale()).ID(), id) << tag;
    }
    EXPECT_EQ(Tag("de").GetLanguage().ToString(),
              R"(Language (Alpha2=DE, Alpha3B=GER, Alpha3T=DEU, Name="German"))");
    using ScriptCodes::ISO15924::Alpha4;
    // The order is that of the enumerators and not of the alphabet, in which PIQD would come
    // first.
    EXPECT_LT(ParseEnum<Alpha4>("PLRD").value(), ParseEnum<Alpha4>("PIQD").value());
}

TEST(ReferenceData, IsReadFromItsResourcesWhereTheLastMatchWinsAndAUNAreaThatIsACountryIsNotAddedAgain) {
    // The file holds Alpha3B as the enumerator's number, so it is worked out here. Two entries
    // match en and the later one wins, while the bare 7 and the entry with nothing but a name must
    // not stop the reading.
    const int eng = static_cast<int>(ParseEnum<LanguageCodes::ISO6392::Alpha3B>("ENG").value());
    AddTestAsset("configs/Configs/Localization/ISO-639.json",
                 fmt::format(R"({{"ISO-639": [{{"Name": "Old", "Alpha2": "en"}},
                     {{"Name": "Fixture English", "Alpha2": "En", "Alpha3B": {}}}, 7, {{"Name": "Nothing"}}]}})",
                             eng));
    AddTestAsset(
        "configs/Configs/Localization/ISO-3166.json",
        R"({"ISO-3166": [{"Name": "United States", "Alpha2": "us", "Alpha3": "USA", "Numeric": "_840"}]})");
    // Again repeats number 840, which the country list has already, so United States stays. No
    // country in the list has 019, so Americas is added.
    AddTestAsset(
        "configs/Configs/Localization/UN-M49.json",
        R"({"UN-M.49": [{"Name": "Americas", "Numeric": "_019"}, {"Name": "Again", "Numeric": "_840"}]})");
    // An array in place of the expected object gives no scripts. The data then does not count as
    // loaded, though its languages and regions can be used.
    AddTestAsset("configs/Configs/Localization/ISO-15924.json", "[]");

    ReferenceData data;
    data.Load();
    EXPECT_FALSE(data.IsLoaded());
    Language english;
    english.Alpha2 = ParseEnum<LanguageCodes::ISO6391::Alpha2>("EN").value();
    EXPECT_EQ(data.GetLanguage(english).ToString(),
              R"(Language (Alpha2=EN, Alpha3B=ENG, Alpha3T=None, Name="Fixture English"))");
    Region us;
    us.Numeric = ParseEnum<RegionCodes::UNM49::Numeric>("_840").value();
    EXPECT_EQ(data.GetRegion(us).Name, "United States");
    us.Numeric = ParseEnum<RegionCodes::UNM49::Numeric>("_019").value();
    EXPECT_EQ(data.GetRegion(us).Name, "Americas");

    // Without scripts the reference is read again at each locale, which still takes what it can. The locales
    // share one reference for the whole process, read at the first locale, so this looks at a process of its
    // own: the program again, with this test alone.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style the child process starts the program anew and runs this test up to the
    // statement below. A plain fork would inherit a reference that an earlier test may have read.
    // The old style is put back for the tests that follow.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child writes to stderr because that is the output EXPECT_EXIT matches. Its first locale
    // has the full ID but no script name; once the list of scripts is there, the next locale finds
    // Latin.
    EXPECT_EXIT(
        {
            fmt::print(stderr, "id '{}' script '{}' language '{}' ", Tag("en-Latn-US").ID(),
                       Tag("en-Latn-US").GetScript().Name, Tag("en").GetLanguage().Name);
            AddTestAsset("configs/Configs/Localization/ISO-15924.json",
                         R"({"ISO-15924": [{"Name": "Latin", "Alpha4": "Latn"}]})");
            fmt::print(stderr, "then script '{}'\n", Tag("en-Latn-US").GetScript().Name);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "id 'en-Latn-US' script '' language 'Fixture English' then script 'Latin'");
    GTEST_FLAG_SET(death_test_style, style);
    AddTestAsset("configs/Configs/Localization/ISO-15924.json",
                 R"({"ISO-15924": [{"Name": "Latin", "Alpha4": "Latn"}]})");
    data.Load();
    EXPECT_TRUE(data.IsLoaded());
    EXPECT_THROW(ReferenceData::Parse<ReferenceData::ScriptCollection>(""), std::invalid_argument);
}

TEST(ReferenceData, TheShippedListsNameEveryPart) {
    ReferenceData data;
    data.Load();
    ASSERT_TRUE(data.IsLoaded());
    EXPECT_EQ(Tag("es-419").GetRegion().Name, "Latin America");
    EXPECT_EQ(Tag("zh-Hant-TW").GetScript().Name, "Han (Traditional variant)");
    EXPECT_EQ(Tag("fr-CA").GetRegion().ToString(),
              R"(Region (Alpha2=CA, Alpha3=CAN, Name="Canada", Numeric=_124))");
}

TEST(HindiProcessor, MovesTheShortIAndTheHalfRa) {
    // Glyphs need not match the letters in number or order: the first word has four code points
    // and gives three glyphs. Straight quotes alternate between two glyphs, so the third is like
    // the first, and the placeholder {0} must come through unchanged for later formatting.
    const std::pair<std::u32string, std::u32string> cases[] = {{U"स्कि", U"\uD066\uD04C\uD064"},
                                                               {U"सर्का", U"\uD06C\uD064\uD06B\uD05A"},
                                                               {U"र्क", U"\uD06A\uD07E\uD064"},
                                                               {U"\"\"\"{0}", U"\uD0DE\uD02A\uD0DE{0}"}};
    for (const auto& [text, glyphs] : cases)
        EXPECT_EQ(HindiProcessor().Process(ToUtf8(text)), ToUtf8(glyphs));
}

TEST(LocalizedFont, ANameKeepsThePlacesOfTheLocalesAndFontsThatItSkips) {
    const auto font = Resources::Load<Font>("Comfortaa-Bold");
    const std::string name = font->Name();
    // A comma goes before an entry whose index is not 0, even if those ahead of it were skipped.
    // An empty locale and fr thus give ", fr", while fr, an empty one and de give "fr, de". If no
    // font is left to name, the rule shows *.
    const struct {
        std::vector<Locale> locales;
        std::vector<std::shared_ptr<Font>> replaced;
        std::string expected;
    } cases[] = {{{Tag("hi")}, {}, "hi: * → " + name},
                 {{Tag("fr"), Locale(), Tag("de")}, {}, "fr, de: * → " + name},
                 {{Locale(), Tag("fr")}, {nullptr, font}, ", fr: , " + name + " → " + name},
                 {{}, {nullptr}, "* → " + name}};
    for (const auto& [locales, replaced, expected] : cases) {
        LocalizedFont rule{font, locales};
        rule.ReplacedFonts = replaced;
        EXPECT_EQ(rule.GetName(), expected);
    }
}

TEST(XmlStrings, AKeyAndAValueAreAllTheTextInsideThemWithItsLineBreakMarks) {
    // A value is its text at any depth without the inner tags, and a backslash followed by n
    // becomes a line break. CDATA is plain text, so tags written in it stay. Of two values the
    // first counts.
    const std::pair<const char*, LocalizedStrings> cases[] = {
        {"<Value>a <b>bold</b> word</Value>", {{"K", "a bold word"}}},
        {"<Value><i>in <b>two</b></i> marks</Value>", {{"K", "in two marks"}}},
        {"<Value>one\\ntwo<![CDATA[ <b>three</b>]]></Value>", {{"K", "one\ntwo <b>three</b>"}}},
        {"<Value>first</Value><Value>second</Value>", {{"K", "first"}}},
        {"<Other>no value</Other>", {}},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        // The entry sits inside a Group and must be found at that depth. The one beside it has a
        // key without text and must add nothing.
        const std::string table =
            fmt::format("<All><Group><LocalizedString><Key>K</Key>{}</LocalizedString></Group>"
                        "<LocalizedString><Key><b></b></Key><Value>empty key</Value></LocalizedString></All>",
                        value);
        EXPECT_EQ(XmlContentProvider().Read(table), expected);
    }
    // The key is its inner text as well.
    EXPECT_EQ(
        XmlContentProvider().Read("<LocalizedString><Key>A<b>B</b></Key><Value>v</Value></LocalizedString>"),
        (LocalizedStrings{{"AB", "v"}}));
}

class Localisation : public testing::Test {
protected:
    Localisation() {
        // The tag zz gives no locale, and two pairs of fallbacks point at each other, pt-BR with
        // pt-PT and pt with es. The tests on empty slots and on cycles rely on this.
        AddTestAsset("configs/Configs/Localization.json",
                     R"({"SupportedLocales": ["en", "fr", "de", "zh", "zz"],
            "LocaleFallbacks": {"pt-BR": "pt-PT", "pt-PT": "pt-BR"}, "CustomFallbacks": {"pt": "es", "es": "pt", "fr": "en"}})");
        AddTestAsset("configs/Configs/LocalizationOverrides.json", R"({"en": {"A": "new a", "B": "new b"}})");
        AddTestAsset("strings/Configs/Localization/en/strings.json", R"({"A": "a", "B": "b", "C": "c"})");
        AddTestAsset("strings/Configs/Localization/zh/strings.json", R"({"A": "你好␠世界␠再见"})");
        AddTestAsset("strings/XML/LocalizedStrings/FR/strings.xml",
                     R"(<All><LocalizedString><Key>A</Key><Value>un\ndeux</Value></LocalizedString></All>)");
        SaveManager::PrewarmInstance();
    }

    // Each call registers a new service in place of the last one, which stands for a restart with
    // the save data kept. The reference relies on CoreServices holding the service, so don't use
    // it after another Start.
    static LocalizationService& Start(const std::vector<LocalizedFont>& fonts = {}) {
        const auto service = std::make_shared<LocalizationService>(fonts);
        CoreServices::Set<ILocalizationService>(service);
        return *service;
    }

    // Each code point counts as one unit wide, so the limit can be checked by counting characters,
    // in Chinese as well.
    static std::string Wrap(std::string_view text, float letters) {
        return LocalizedTextUtility::FormatMultiline(text, letters, [](const std::string& piece) {
            return static_cast<float>(ToCodePoints(piece).size());
        });
    }

    TestPlatform m_Platform{"device: {locale: fr-CA}"};
    LogCapture m_Log;
};

TEST_F(Localisation, TheDeviceChoosesOnceAndTheMostSpecificTextWins) {
    // The device's fr-CA is not supported, so fr is chosen and saved. A then comes from the French
    // XML, B from the English overrides, which go before the English strings, and C from those
    // strings.
    LocalizationService& service = Start();
    EXPECT_EQ(SaveManager::Instance().Load(localization::UserPreferences::kPreferredLocaleKey, ""), "fr");
    EXPECT_EQ(service.GetText("A"), "un\ndeux");
    EXPECT_EQ(service.GetText("B"), "new b");
    EXPECT_EQ(service.GetText("C"), "c");
    EXPECT_EQ(service.GetText("D", "default"), "default");

    service.SetLocale(Tag("it"));
    EXPECT_EQ(service.GetLocale()->ID(), "fr");
    EXPECT_EQ(m_Log.errors.size(), 1u);
    // Saved as the preference, which goes before the device's language when the next service
    // starts.
    service.SetPreferredLocale(Tag("de"));
    EXPECT_EQ(Start().GetLocale()->ID(), "de");
}

TEST_F(Localisation, AKeyGivenWithoutATextHidesTheLessSpecificTextAndIsNoneInAnotherLocale) {
    AddTestAsset("strings/Configs/Localization/fr/strings.json", R"({"C": null})");
    AddTestAsset("configs/Configs/LocalizationOverrides.json",
                 R"({"en": {"A": "new a", "B": "new b"}, "fr": {"B": null}})");
    AddTestAsset("strings/Configs/Localization/de/strings.json", R"({"C": null, "E": "e"})");
    LocalizationService& service = Start();
    ASSERT_EQ(service.GetLocale()->ID(), "fr");
    // Over English, which has texts for both.
    EXPECT_EQ(service.GetText("C", "default"), "default");
    EXPECT_EQ(service.GetText("B", "default"), "default");
    EXPECT_EQ(service.GetText("A"), "un\ndeux");
    EXPECT_EQ(service.GetText("C", *service.GetLocale(), "default"), "default");

    const Locale german = Tag("de");
    // With a locale other than the current one, the result tells two cases apart: C is listed in
    // German without a text and gives none, while Z is not listed and gives the default. For the
    // current locale, C gave the default above.
    EXPECT_EQ(service.GetText("C", german, "default"), std::nullopt);
    EXPECT_EQ(service.GetText("E", german, "default"), "e");
    EXPECT_EQ(service.GetText("Z", german, "default"), "default");
}

TEST_F(Localisation, FallbackChainsEndDespiteCycles) {
    const LocalizationService& service = Start();
    // The chain leads from pt-BR to pt-PT, then to pt and on to es. The links back, from pt-PT to
    // pt-BR and from es to pt, meet locales that are in the list already, so it ends at four.
    EXPECT_EQ(service.GetFallbacks(Tag("pt-BR")),
              (std::vector{Tag("pt-BR"), Tag("pt-PT"), Tag("pt"), Tag("es")}));
    // The script is kept longer than the region, so zh-Hans comes before zh-CN.
    EXPECT_EQ(service.GetFallbacks(Tag("zh-Hans-CN")),
              (std::vector{Tag("zh-Hans-CN"), Tag("zh-Hans"), Tag("zh-CN"), Tag("zh")}));
}

TEST_F(Localisation, ATagThatDoesNotParseKeepsAnEmptySlotAmongTheSupportedLocales) {
    const LocalizationService& service = Start();
    ASSERT_EQ(service.SupportedLocales().size(), 5u);
    EXPECT_EQ(service.SupportedLocales()[3], Tag("zh"));
    EXPECT_FALSE(service.SupportedLocales()[4]);
    EXPECT_TRUE(service.Configuration().IsSupported(Tag("zh")));
}

TEST_F(Localisation, AnOldLanguageNumberIsTakenOverWhenItIsKnown) {
    const LocalizationService& service = Start();
    // Of these numbers 15 is the known one: it sets German and removes the old key. The others
    // return false and leave the key, which the next round overwrites.
    for (const int number : {42, 50, 15}) {
        SaveManager::Instance().Save("LOCALIZATION_LANGUAGE", number);
        EXPECT_EQ(LocaleUpdateInitializer::SetLocaleUponVersionUpdate(), number == 15);
        EXPECT_EQ(SaveManager::Instance().ContainsKey("LOCALIZATION_LANGUAGE"), number != 15);
    }
    EXPECT_EQ(service.GetLocale()->ID(), "de");
}

TEST_F(Localisation, LinesBreakBetweenWordsAndNeverBeforePunctuation) {
    EXPECT_EQ(Wrap("one two three\n\nfour", 10), "one two\nthree\n\nfour");
    // A comma may not begin a line. With it the first line has 9 of 10 letters, so the break falls
    // after the comma, although no space stands there.
    EXPECT_EQ(Wrap("one two ,three it", 10), "one two ,\nthree it");
    EXPECT_EQ(Wrap("one two {0} #1", 10), "one two\n{0} #1");
    // Chinese has no spaces between words, so the text marks where it may break, and the marks do
    // not show in the result. The first two words take 4 of 5 places and the third would make 6,
    // so it moves to the next line.
    Start().SetLocale(Tag("zh"));
    EXPECT_EQ(Wrap(LocalizedTextUtility::GetLocalizedText("A"), 5), "你好世界\n再见");
}

TEST_F(Localisation, ATextFollowsTheLocaleAndReturnsToItsOwnSize) {
    const auto font = Resources::Load<Font>("Comfortaa-Bold");
    LocalizationService& service = Start({{font, {Tag("en")}, Vec3(0), 2}});
    LoadTestScene("[{name: Title, components: {TextMesh: {}, BoxCollider: {size: [2000, 2000]}, "
                  "LocalizedText: {m_LocalizedKey: A}, LocalizedFontText: {}}}]");
    const TextMesh& mesh = ComponentAt<TextMesh>("Title");
    // Scaling the current size instead of the text's own would show after the first round: 10
    // becomes 20 in English and must be 10 again in German, not the start of 40.
    for (int round = 0; round < 3; ++round) {
        service.SetLocale(Tag("en"));
        StepFrames(2);
        EXPECT_EQ(std::tuple(mesh.Text, mesh.CharacterSize, mesh.GetFont()), std::tuple("new a", 20, font));
        service.SetLocale(Tag("de"));
        StepFrames(2);
        EXPECT_EQ(std::tuple(mesh.CharacterSize, mesh.GetFont()), std::tuple(10, Font::Default()));
    }
}

} // namespace
} // namespace plumette
