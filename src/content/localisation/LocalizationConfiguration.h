#pragma once

#include "content/localisation/ContentProviders.h"
#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// Texts by which the server replaces shipped ones: `{"en": {"KEY": "text"}}`.
class OverridesConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "LocalizationOverrides"; }
    /// The ID must match exactly.
    LocalizedStrings Get(const std::string& localeID) const;

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    std::map<std::string, LocalizedStrings> m_Content;
};

/// Which locales the game supports and how the others fall back. Updated also tells of new overrides.
class LocalizationConfiguration : public FilterableConfiguration {
public:
    LocalizationConfiguration();

    std::string Key() const override { return "Localization"; }
    const std::optional<Locale>& DefaultLocale() const { return m_DefaultLocale; }
    /// In the document's order; a tag that does not parse leaves an empty slot.
    const std::vector<std::optional<Locale>>& SupportedLocales() const { return m_SupportedLocales; }
    /// Letter case aside.
    bool IsSupported(const Locale& locale) const;
    /// The locale, its listed fallbacks, itself with fewer parts, and the custom fallbacks of all those.
    /// The default locale is not added.
    std::vector<Locale> GetFallbacks(const Locale& locale) const;
    LocalizedStrings GetOverrides(const Locale& locale) const { return m_Overrides->Get(locale.ID()); }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    std::optional<Locale> m_DefaultLocale;
    std::vector<std::optional<Locale>> m_SupportedLocales;
    StringTable m_LocaleFallbacks;
    StringTable m_CustomFallbacks;
    std::shared_ptr<OverridesConfiguration> m_Overrides = Create<OverridesConfiguration>();
};

/// The player's stored choice of locale. Without the save store there is none, and none is stored.
namespace localization::UserPreferences {

inline constexpr std::string_view kPreferredLocaleKey =
    "Velto.Localization.Configurations.UserPreferences.PreferredLocale";

std::optional<Locale> PreferredLocale();
void SetPreferredLocale(const std::optional<Locale>& locale);

} // namespace localization::UserPreferences
} // namespace plumette
