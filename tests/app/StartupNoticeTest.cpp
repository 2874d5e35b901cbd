/*
 * Checks the words of the start-up notices and their drawing. NoticeFor turns a problem and a
 * locale into a title and a message, which the first tests compare as text. The last test gives
 * each message to a NoticeBox and holds the character positions of its layout against the pixels
 * of the picture it draws.
 */
#include "app/StartupNotice.h"
#include "base/Text.h"
#include "engine/NoticeBox.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

/// One for each of the game's languages.
constexpr const char* kLocales[] = {"en", "de", "es", "fr", "it", "ja",   "nl",
                                    "pt", "ru", "sv", "tr", "zh", "zh_TW"};

TEST(StartupNotice, SpeaksTheDesktopsLanguageAndEnglishWhereItHasNone) {
    const struct {
        const char* locale;
        const char* title;
    } cases[] = {
        {"fr_CA.UTF-8", "Le salon de manucure de Plumette"},
        {"de_DE@euro", "Plumettes Nagelstudio"},
        {"pt_BR", "O salão de unhas da Plumette"},
        {"zh_TW.UTF-8", "普露梅特的美甲沙龍"},
        {"zh_CN.UTF-8", "普露梅特的美甲沙龙"},
        {"C", "Plumette's Nail Salon"},
        {"ko_KR.UTF-8", "Plumette's Nail Salon"},
    };
    // An encoding or a modifier after the locale's name does not matter, and an unlisted region
    // falls back to its language. Chinese is the exception, as zh_TW has a title of its own.
    for (const auto& [locale, title] : cases)
        EXPECT_EQ(NoticeFor(StartupProblem::AlreadyOpen, locale).title, title) << locale;
}

TEST(StartupNotice, EachProblemHasItsOwnWordsInEveryLanguage) {
    for (const char* locale : kLocales) {
        const std::string open = NoticeFor(StartupProblem::AlreadyOpen, locale).message;
        const std::string save = NoticeFor(StartupProblem::CannotSave, locale).message;
        const std::string start = NoticeFor(StartupProblem::CannotStart, locale).message;
        EXPECT_NE(open, save) << locale;
        EXPECT_NE(save, start) << locale;
        // U+2420 is the visible symbol for a space, which no finished message may contain.
        EXPECT_THAT(open + save + start, testing::Not(testing::HasSubstr("\u2420"))) << locale;
        // English is left out as it would be compared with itself.
        if (std::string_view(locale) != "en") {
            EXPECT_NE(open, NoticeFor(StartupProblem::AlreadyOpen, "en").message) << locale;
        }
    }
}

/// Whether anything is drawn over the paper in the box `from` to `to`, in the picture's pixels.
bool HasInk(const Image& picture, Vec2 from, Vec2 to) {
    // The colour of the bare paper, taken 6 rows below the top edge, as y grows upwards. The text
    // has to end 10 pixels below that edge: in a picture 200 high the sample is row 194, and
    // letters reach 190 at most.
    const Color32 paper = picture.At(picture.Width() / 2, picture.Height() - 6);
    // Fractions are cut off and the upper ends are left out: x from 10.6 to 14.2 looks at columns
    // 10 to 13.
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            if (picture.At(x, y) != paper)
                return true;
    return false;
}

// The box draws with the game's fonts: every letter of every message has its glyph, each shows, and the text
// stays inside the box, clear of its button.
TEST(StartupNotice, TheBoxDrawsEveryLetterOfEveryMessageInside) {
    for (const char* locale : kLocales) {
        for (const StartupProblem problem :
             {StartupProblem::AlreadyOpen, StartupProblem::CannotSave, StartupProblem::CannotStart}) {
            const std::string message = NoticeFor(problem, locale).message;
            SCOPED_TRACE(message);
            const NoticeBox box(message);
            const Image picture = box.Draw();
            // With equal sizes, positions in the box can serve as pixels of the picture.
            ASSERT_EQ(picture.Size(), box.Size());
            const TextLayout& text = box.Message();
            const std::u32string letters = ToCodePoints(message);
            // One laid-out character for each code point, so that the index below fits both lists.
            ASSERT_EQ(text.Characters().size(), letters.size());
            const float em = text.Style().fontSize;
            for (std::size_t i = 0; i < letters.size(); ++i) {
                // White space leaves no ink, so it is not looked for.
                if (IsWhiteSpace(letters[i]))
                    continue;
                EXPECT_TRUE(Font::Default()->FontFor(letters[i]).HasCharacter(letters[i]))
                    << "no glyph for U+" << std::hex << static_cast<std::uint32_t>(letters[i]);
                const TextLayout::Character& letter = text.Characters()[i];
                // From 0.2 em below the pen's line to 0.7 em above it: with an em of 20 and the
                // pen at y 100, rows 96 to 114.
                const Vec2 from = box.MessageCorner() + letter.pen + Vec2(0, -0.2f * em);
                const Vec2 to = from + Vec2(letter.advance, 0.9f * em);
                EXPECT_TRUE(HasInk(picture, from, to)) << "nothing drawn for character " << i;
                EXPECT_GE(from.x, 0);
                EXPECT_LE(to.x, box.Size().x - 10);
                // The button lies below the text, so its top edge is the lower limit for every
                // letter.
                EXPECT_GT(from.y, box.Button().Max().y);
                EXPECT_LE(to.y, box.Size().y - 10);
            }
        }
    }
}

} // namespace
} // namespace plumette
