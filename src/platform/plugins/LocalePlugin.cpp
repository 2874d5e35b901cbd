/*
 * Builds locale names from the device's facts and formats amounts of money with ICU.
 */
#include "platform/plugins/LocalePlugin.h"

#include "platform/device/DeviceInfo.h"

#include <unicode/numfmt.h>

namespace plumette::LocalePlugin {

std::string GetLocaleId() {
    return DeviceInfo::Facts().locale;
}

// The country comes before the script, and an empty part is left out with its separator: zh with
// Hant but no country gives "zh_#Hant".
std::string GetHardwareLocale() {
    std::string tag = DeviceInfo::LanguageCode();
    if (const std::string country = DeviceInfo::CountryCode(); !country.empty())
        tag += "_" + country;
    if (const std::string script = DeviceInfo::ScriptCode(); !script.empty())
        tag += "_#" + script;
    return tag;
}

std::string FormatCurrency(const std::string& localeId, double amount) {
    UErrorCode error = U_ZERO_ERROR;
    // ICU calls do nothing once the error code holds a failure, so the one check below covers all
    // three steps.
    icu::Locale locale = icu::Locale::forLanguageTag(localeId, error);
    // A language alone has no currency.
    locale.addLikelySubtags(error);
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, error));
    if (U_FAILURE(error))
        throw std::invalid_argument("No currency format for the locale " + localeId);

    icu::UnicodeString formatted;
    std::string text;
    return format->format(amount, formatted).toUTF8String(text);
}

} // namespace plumette::LocalePlugin
