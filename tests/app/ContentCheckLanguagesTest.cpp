/*
 * Holds every supported locale against English: string tables, help and legal documents, and HTML
 * pages, then whether the fonts can draw the result. English sets the expected keys, line counts
 * and placeholders, so the tests first assert that the English or shared source is not empty. The
 * helpers read a missing document as no lines, which leaves it to the tests to notice the gap.
 */
#include "app/ContentCheck.h"
#include "base/Text.h"
#include "content/localisation/LocalizationService.h"
#include "data/json/JsonConvert.h"
#include "engine/assets/Resources.h"
#include "engine/text/Font.h"
#include "parents/settings/ContentDocuments.h"

#include <fmt/format.h>

#include <regex>

namespace plumette {
namespace {

/// The texts that a locale shows besides its string tables, each by the locale's tag.
constexpr const char* kLocalizedDocuments[] = {"Configs/HelpAndFaq", "Configs/PrivacyPolicy",
                                               "Configs/UserAgreement"};

/// What a translation must carry over untouched: `{0}`, `[APP_NAME]` and markup such as `<b>`, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
    // Static, so the expression is compiled once rather than for every text.
    static const std::regex kPlaceholder(R"(\{\d+\}|\[[A-Z_]+\]|</?[a-zA-Z][^>]*>)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
         match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    // Sorting lets a translation change the word order, while repeats still count. `<b>{0}</b>`
    // gives `</b>`, `<b>`, `{0}`.
    std::ranges::sort(found);
    return found;
}

/// The first character of `text` that neither the default font nor its fallbacks can draw, or 0.
char32_t FirstMissingCharacter(const std::string& text) {
    Font& font = *Font::Default();
    for (const char32_t character : ToCodePoints(text)) {
        // Line-break marks become zero-width spaces before drawing; control characters are not drawn.
        if (character < U' ' || character == U'\u2420')
            continue;
        // `FontFor` picks the font for this character from the default and its fallbacks, and that
        // font is then asked whether it really has it.
        if (!font.FontFor(character).HasCharacter(character))
            return character;
    }
    // Zero can stand for "none", since characters below the space are skipped above and never
    // returned.
    return 0;
}

std::string CharacterName(char32_t character) {
    std::string text;
    AppendUtf8(text, character);
    // Gives both the character and its code, such as 'é' (U+00E9), because a glyph missing here
    // may also be missing where the message is read.
    return fmt::format("'{}' (U+{:04X})", text, static_cast<std::uint32_t>(character));
}

/// The lines of one locale in a document, such as every line of `fr.Content`.
std::vector<std::string> DocumentTexts(const char* document, const std::string& locale) {
    const Value root = JsonConvert::Parse(Resources::LoadText(document).value_or("{}"));
    std::vector<std::string> texts;
    if (const Value* entry = root.Is<ValueTable>() ? root.As<ValueTable>().Find(locale) : nullptr) {
        // A line that is not a string becomes an empty one instead of being dropped, so line
        // numbers still agree with English.
        for (const Value& line : entry->Member("Content").GetOr(ValueList()))
            texts.push_back(line.GetOr<std::string>(""));
    }
    return texts;
}

/// The lines of the credits, which are the same in every locale.
std::vector<std::string> CreditsLines() {
    const Value root = JsonConvert::Parse(Resources::LoadText("Configs/Credits").value_or("{}"));
    const Value* credits = root.Is<ValueTable>() ? root.As<ValueTable>().Find("Credits") : nullptr;
    if (!credits)
        return {};
    std::vector<std::shared_ptr<CreditsNode>> nodes;
    JsonConvert::FromValue(*credits, nodes);
    return Split(CreditsConfiguration::Parse(nodes), "\n");
}

/// Names of languages that the chooser does not offer are never shown.
bool IsShown(const std::string& key, const std::vector<Locale>& locales) {
    constexpr std::string_view kName = "LANGUAGE_NAME_";
    if (!key.starts_with(kName))
        return true;
    // Only the part up to the first underscore counts: `LANGUAGE_NAME_PT_BR` leaves `PT_BR`, then
    // `pt`, which is shown if any offered locale has that language.
    const std::string language = ToLower(SplitOnce(std::string_view(key).substr(kName.size()), "_").first);
    return std::ranges::any_of(
        locales, [&](const Locale& locale) { return locale.GetLanguage().GetTag() == language; });
}

} // namespace

TEST_F(ContentCheck, EveryLocaleTranslatesEveryEnglishKeyWithItsPlaceholders) {
    const LocalizationService service;
    const LocalizedStrings english = JsonContentProvider().GetStrings(*Locale::Parse("en"));
    ASSERT_FALSE(english.empty());
    for (const Locale& locale : SupportedLocales(service)) {
        const LocalizedStrings strings = JsonContentProvider().GetStrings(locale);
        for (const auto& [key, text] : english) {
            const auto found = strings.find(key);
            // An absent key, a key without a text and an English key without a text all fail here.
            // The `continue` keeps the comparison below from reading an empty optional.
            if (found == strings.end() || !found->second || !text) {
                ADD_FAILURE() << locale.ID() << " lacks the key " << key << " or a text for it";
                continue;
            }
            EXPECT_EQ(Placeholders(*found->second), Placeholders(*text))
                << locale.ID() << " " << key << " changes the placeholders or markup of \"" << *text << "\"";
        }
        // The other direction: a key that English lacks fails as well, so leftovers in a
        // translation are found.
        for (const auto& [key, text] : strings)
            EXPECT_TRUE(english.contains(key)) << locale.ID() << " gives " << key << ", which English lacks";
    }
}

TEST_F(ContentCheck, EveryLocaleHasTheHelpAndLegalTexts) {
    const LocalizationService service;
    for (const char* document : kLocalizedDocuments) {
        const std::vector<std::string> english = DocumentTexts(document, "en");
        // Without this, an empty English document would match empty translations and the test
        // would pass on nothing.
        ASSERT_FALSE(english.empty()) << document;
        for (const Locale& locale : SupportedLocales(service)) {
            const std::vector<std::string> texts = DocumentTexts(document, locale.ID());
            EXPECT_EQ(texts.size(), english.size()) << document << " has no whole text in " << locale.ID();
            // A differing count has already failed above; the shared lines are still compared, and
            // the smaller size keeps both indices in range.
            for (size_t line = 0; line < std::min(texts.size(), english.size()); ++line)
                EXPECT_EQ(Placeholders(texts[line]), Placeholders(english[line]))
                    << document << " " << locale.ID() << " line " << line << " changes the markup";
        }
    }
}

TEST_F(ContentCheck, EveryLocaleHasTheCreditsAndThePagesOfTheGame) {
    const LocalizationService service;
    ASSERT_FALSE(CreditsLines().empty());
    const std::vector<std::string> shipped = Resources::List("pages", "", ".html");
    std::vector<std::string> pages;
    for (const std::string& page : shipped)
        if (page.find('.') == std::string::npos)
            pages.push_back(page);
    ASSERT_FALSE(pages.empty());

    for (const Locale& locale : SupportedLocales(service)) {
        // The English page is the one without a suffix.
        if (locale.ID() == "en")
            continue;
        for (const std::string& page : pages)
            EXPECT_NE(std::ranges::find(shipped, page + "." + locale.ID()), shipped.end())
                << "pages/" << page << ".html has no " << locale.ID();
    }
}

TEST_F(ContentCheck, EveryCharacterOfALocaleIsInItsFonts) {
    const LocalizationService service;
    const std::vector<Locale> locales = SupportedLocales(service);
    for (const Locale& locale : locales) {
        for (const auto& [key, text] : JsonContentProvider().GetStrings(locale)) {
            // A missing text counts as empty here, since the translation test already reports it.
            // The names of languages that are not offered are left out.
            if (const char32_t missing = IsShown(key, locales) ? FirstMissingCharacter(text.value_or("")) : 0)
                ADD_FAILURE() << locale.ID() << " " << key << ": no font has " << CharacterName(missing);
        }
        for (const char* document : kLocalizedDocuments) {
            for (const std::string& text : DocumentTexts(document, locale.ID()))
                if (const char32_t missing = FirstMissingCharacter(text))
                    ADD_FAILURE() << locale.ID() << " " << document << ": no font has "
                                  << CharacterName(missing);
        }
    }
    // No credits would mean no lines and a silent pass; the test before this one asserts that they
    // exist.
    for (const std::string& text : CreditsLines())
        if (const char32_t missing = FirstMissingCharacter(text))
            ADD_FAILURE() << "Configs/Credits: no font has " << CharacterName(missing);
}

} // namespace plumette
