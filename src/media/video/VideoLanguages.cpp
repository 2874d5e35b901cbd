/*
 * Supplies language codes in order of preference. One path follows the current locale's fallbacks;
 * the other maps a code handed in through a fixed table and puts English after it. Both use the
 * bibliographic three-letter form, such as ger rather than deu.
 */
#include "media/video/VideoLanguages.h"

#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"

namespace plumette::videos {

std::vector<Locale> FallbackLocales() {
    const std::optional<Locale> locale = CurrentLocale();
    // The locale is tested first, so the service is required only when there is one.
    return locale ? CoreServices::Require<ILocalizationService>().GetFallbacks(*locale)
                  : std::vector<Locale>();
}

std::vector<std::string> LocalizationUtility::GetFallbackLanguageIdentifiers() {
    std::vector<std::string> codes;
    for (const Locale& locale : FallbackLocales())
        codes.emplace_back(EnumName(locale.GetLanguage().Alpha3B));
    return codes;
}

std::string Languages::GetAudioTrackLanguageCode(std::string_view iso6391) {
    static constexpr std::pair<const char*, const char*> kCodes[] = {
        {"ar", "ara"}, {"de", "ger"}, {"en", "eng"}, {"es", "spa"}, {"fr", "fre"}, {"id", "ind"},
        {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"ms", "may"}, {"nl", "dut"}, {"pt", "por"},
        {"ru", "rus"}, {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"zh", "chi"}};
    for (const auto& [twoLetters, threeLetters] : kCodes) {
        if (EqualsIgnoreCase(iso6391, twoLetters))
            return threeLetters;
    }
    return "";
}

std::vector<std::string> Languages::GetLangaugeFallbackIdentifiers(std::string_view managerCode) {
    // "pt_BR" is cut to "pt" and gives por, then eng. Without an underscore find returns npos, and
    // the whole code is looked up.
    const std::string active = GetAudioTrackLanguageCode(managerCode.substr(0, managerCode.find('_')));
    if (active.empty())
        return {"eng"};
    return {active, "eng"};
}

} // namespace plumette::videos
