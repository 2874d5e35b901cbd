/*
 * Serves the locale, its fonts and its texts to the rest of the program. The inline getters hold
 * no logic: the default, the supported locales and the fallbacks come from the configuration, and
 * the device's locale and currency formatting come from the platform bridge. They dereference
 * m_Configuration unchecked, so it must stay non-null for the service's whole life.
 */
#pragma once

#include "content/localisation/ILocalizationService.h"
#include "content/localisation/Interop.h"
#include "content/localisation/LocalizationConfiguration.h"
#include "content/localisation/LocalizedFont.h"
#include "content/localisation/text/TextProcessors.h"

namespace plumette {

/// Chooses the locale, and merges the shipped tables and the server's overrides along its fallbacks.
class LocalizationService : public ILocalizationService, public Tracked {
public:
    static constexpr std::string_view DEBUG_TAG = "Localization";

    /// Of two rules for one locale, the later holds.
    explicit LocalizationService(const std::vector<LocalizedFont>& fonts = {});

    // Starts out empty. The reference is to the member itself, so a caller that keeps it sees
    // later changes.
    const std::optional<Locale>& GetLocale() const override { return m_Locale; }
    void SetLocale(const Locale& locale) override;
    void SetPreferredLocale(const std::optional<Locale>& locale) override;
    std::optional<Locale> DefaultLocale() const override { return m_Configuration->DefaultLocale(); }
    const std::vector<std::optional<Locale>>& SupportedLocales() const override {
        return m_Configuration->SupportedLocales();
    }
    std::optional<Locale> SystemLocale() const override { return m_Platform.CurrentLocale(); }

    std::optional<std::string> FormatCurrency(const Locale& locale, double value) const override {
        return m_Platform.FormatCurrency(locale, value);
    }
    std::vector<Locale> GetFallbacks(const Locale& locale) const override {
        return m_Configuration->GetFallbacks(locale);
    }
    // The result may be null and is not owned by the caller; LocalizedFontText tests it before
    // use.
    const LocalizedFont* GetFont(const Locale& locale, const Font* font) const override;

    std::optional<std::string> FindText(std::string_view key) const override;
    // Test both levels before reading the string: the outer optional can be set while the inner
    // one is empty.
    std::optional<std::optional<std::string>> FindEntry(std::string_view key,
                                                        const Locale& locale) const override;

    // A const service still hands out a mutable configuration, and the forwarding getters see any
    // change to it at once.
    LocalizationConfiguration& Configuration() const { return *m_Configuration; }

private:
    /// Applies the first that is supported of the player's, the device's and the default locale.
    void Refresh();
    std::optional<Locale> FindSupported(const Locale& locale) const;
    LocalizedStrings LoadContent(const Locale& locale) const;
    std::string Process(const std::string& text, const Locale& locale) const;

    std::shared_ptr<LocalizationConfiguration> m_Configuration;
    // There is no is_transparent here, so a lookup in m_Fonts needs a std::string, not a view.
    struct IgnoringCase {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::map<std::string, LocalizedFont, IgnoringCase> m_Fonts;
    AndroidInterop m_Platform;
    SegmentationProcessor m_Processor;
    LocalizedStrings m_Content;
    std::optional<Locale> m_Locale;
};

} // namespace plumette
