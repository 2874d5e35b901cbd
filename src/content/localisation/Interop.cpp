/*
 * Asks the locale plugin for the device's locale and for amounts in currency format, and turns a
 * standard exception from either into an empty result. Withdrawn language codes are replaced
 * before the ID is parsed.
 */
#include "content/localisation/Interop.h"

#include "base/Text.h"
#include "platform/plugins/LocalePlugin.h"

namespace plumette {
namespace {

/// Devices still report these withdrawn codes.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodeSubstitutions[] = {
    {"in-", "id-"}, {"iw-", "he-"}, {"ji-", "yi-"}};

} // namespace

std::optional<Locale> AndroidInterop::CurrentLocale() const try {
    const std::string id = LocalePlugin::GetLocaleId();
    for (const auto& [withdrawn, current] : kLanguageCodeSubstitutions) {
        // The hyphen belongs to the match: "iw-IL" becomes "he-IL", while a bare "iw" goes to the
        // parser unchanged.
        if (id.starts_with(withdrawn))
            return Locale::Parse(Replace(id, withdrawn, current));
    }
    return Locale::Parse(id);
} catch (const std::exception&) {
    return std::nullopt;
}

std::optional<std::string> AndroidInterop::FormatCurrency(const Locale& locale, double value) const try {
    return locale.ID().empty() ? std::nullopt
                               : std::optional(LocalePlugin::FormatCurrency(locale.ID(), value));
} catch (const std::exception&) {
    return std::nullopt;
}

} // namespace plumette
