#pragma once

#include <string>

/// The device's language and region, in the forms that the localisation and hardware code read.
namespace plumette::LocalePlugin {

/// Such as "en-US" or "zh-Hant-TW".
std::string GetLocaleId();
/// Such as "en_US" or "zh_TW_#Hant".
std::string GetHardwareLocale();
/// In the currency of the locale's region. Throws for a malformed id.
std::string FormatCurrency(const std::string& localeId, double amount);

} // namespace plumette::LocalePlugin
