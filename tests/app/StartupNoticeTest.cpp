#include "app/StartupNotice.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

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
    for (const auto& [locale, title] : cases)
        EXPECT_EQ(NoticeFor(StartupProblem::AlreadyOpen, locale).title, title) << locale;
}

TEST(StartupNotice, EachProblemHasItsOwnWordsInEveryLanguage) {
    for (const char* locale :
         {"en", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "sv", "tr", "zh", "zh_TW"}) {
        const std::string open = NoticeFor(StartupProblem::AlreadyOpen, locale).message;
        const std::string save = NoticeFor(StartupProblem::CannotSave, locale).message;
        const std::string start = NoticeFor(StartupProblem::CannotStart, locale).message;
        EXPECT_NE(open, save) << locale;
        EXPECT_NE(save, start) << locale;
        EXPECT_THAT(open + save + start, testing::Not(testing::HasSubstr("\u2420"))) << locale;
        if (std::string_view(locale) != "en") {
            EXPECT_NE(open, NoticeFor(StartupProblem::AlreadyOpen, "en").message) << locale;
        }
    }
}

} // namespace
} // namespace plumette
