#pragma once

#include "base/Event.h"
#include "content/localisation/locales/Locale.h"
#include "framework/core/Services.h"

namespace plumette {

class Font;
struct LocalizedFont;

/// The player's language and its texts. `CoreServices::Get<ILocalizationService>()` is null until start-up
/// has registered it; LocalizedTextUtility copes with that.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Nothing until one has been chosen.
    virtual const std::optional<Locale>& GetLocale() const = 0;
    /// Switches to the locale or its first supported fallback, without storing the choice.
    virtual void SetLocale(const Locale& locale) = 0;
    /// Stores the player's choice, without switching.
    virtual void SetPreferredLocale(const std::optional<Locale>& locale) = 0;
    virtual std::optional<Locale> DefaultLocale() const = 0;
    virtual const std::vector<std::optional<Locale>>& SupportedLocales() const = 0;
    /// The device's.
    virtual std::optional<Locale> SystemLocale() const = 0;

    virtual std::optional<std::string> FormatCurrency(const Locale& locale, double value) const = 0;
    /// The locale itself, and then what to try when it lacks something.
    virtual std::vector<Locale> GetFallbacks(const Locale& locale) const = 0;
    /// The rule that replaces `font` in this locale, or null.
    virtual const LocalizedFont* GetFont(const Locale& locale, const Font* font) const = 0;

    /// The current locale's text of the key; none for a key that its tables give without one.
    virtual std::optional<std::string> FindText(std::string_view key) const = 0;
    /// The key's entry in a locale's tables: nothing for a key that they lack, and an entry of none for one
    /// that they give without a text. For the current locale, a key without a text counts as lacking.
    /// Slow for any but the current locale, whose tables it reads anew.
    virtual std::optional<std::optional<std::string>> FindEntry(std::string_view key,
                                                                const Locale& locale) const = 0;

    std::string GetText(std::string_view key, std::string_view defaultValue = "") const {
        return FindText(key).value_or(std::string(defaultValue));
    }
    /// The default for a key that the locale lacks, none for one that it gives without a text.
    std::optional<std::string> GetText(std::string_view key, const Locale& locale,
                                       std::optional<std::string> defaultValue = "") const {
        const auto entry = FindEntry(key, locale);
        return entry ? *entry : defaultValue;
    }

    /// Raised each time a locale is applied, even the same one: its texts may have changed.
    Event<const Locale&> LocaleUpdated;
};

/// The registered service's locale; nothing without either.
inline std::optional<Locale> CurrentLocale() {
    const auto service = CoreServices::Get<ILocalizationService>();
    return service ? service->GetLocale() : std::nullopt;
}

} // namespace plumette
