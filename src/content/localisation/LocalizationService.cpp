/*
 * Keeps the current locale with its merged texts and answers lookups of texts and fonts.
 * Construction indexes the font rules, loads the configuration and asks to be told when the cloud
 * save has been read. A configuration update or the end of that read leads to Refresh, which picks
 * a locale and applies it. Applying one rebuilds all texts along its fallback chain before
 * listeners hear of it. A lookup in another locale builds a map of its own and leaves the current
 * one alone.
 */
#include "content/localisation/LocalizationService.h"

#include "data/cloud/CloudSaving.h"
#include "framework/core/Veltolog.h"

#include <cctype>

namespace plumette {

bool LocalizationService::IgnoringCase::operator()(std::string_view a, std::string_view b) const {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

LocalizationService::LocalizationService(const std::vector<LocalizedFont>& fonts)
    : m_Configuration(DynamicConfiguration::Create<LocalizationConfiguration>()) {
    for (const LocalizedFont& rule : fonts) {
        for (const Locale& locale : rule.Locales) {
            if (!locale.ID().empty())
                m_Fonts[locale.ID()] = rule;
        }
    }
    // Subscribed before the load, so that an update raised while loading already picks a locale.
    m_Configuration->Updated.Add(this, &LocalizationService::Refresh);
    m_Configuration->Load();
    CloudSaving::WhenReadComplete({this, &LocalizationService::Refresh});
}

void LocalizationService::Refresh() {
    // Tries the player's stored choice, the device's locale and the default, in that order. If
    // nothing is stored, the device says pt-PT and only pt and en are supported, then pt is stored
    // and applied. A stored choice is never overwritten here, even when it leads to no supported
    // locale. If no candidate fits, the current locale stays.
    const auto preferred = localization::UserPreferences::PreferredLocale();
    for (const auto& candidate : {preferred, SystemLocale(), DefaultLocale()}) {
        if (const auto supported = candidate ? FindSupported(*candidate) : std::nullopt) {
            if (!preferred)
                SetPreferredLocale(supported);
            SetLocale(*supported);
            return;
        }
    }
}

std::optional<Locale> LocalizationService::FindSupported(const Locale& locale) const {
    // The chain begins with the locale itself, so a supported one comes back as it is. Support
    // ignores letter case, and the result keeps the chain's spelling.
    for (const Locale& fallback : GetFallbacks(locale)) {
        if (m_Configuration->IsSupported(fallback))
            return fallback;
    }
    return std::nullopt;
}

void LocalizationService::SetLocale(const Locale& locale) {
    const auto supported = FindSupported(locale);
    if (!supported) {
        Veltolog::LogErrorFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Fallback cannot be determined.",
                                 locale.ID());
        return;
    }
    if (*supported != locale)
        Veltolog::LogWarningFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".",
                                   locale.ID(), supported->ID());
    // Loading comes first: if a malformed table throws, the former texts and locale both stay.
    // Both are replaced before the event, so listeners already read the new texts.
    m_Content = LoadContent(*supported);
    m_Locale = supported;
    Veltolog::LogFormat(DEBUG_TAG, "Locale set: \"{0}\".", supported->ID());
    LocaleUpdated.Raise(*supported);
}

void LocalizationService::SetPreferredLocale(const std::optional<Locale>& locale) {
    localization::UserPreferences::SetPreferredLocale(locale);
}

LocalizedStrings LocalizationService::LoadContent(const Locale& locale) const {
    const XmlContentProvider xml;
    const JsonContentProvider json;
    const std::vector<Locale> chain = GetFallbacks(locale);
    LocalizedStrings content;
    // Merged from the last resort up to the locale itself, because later texts win. For the chain
    // es-MX, es-419, es the texts of es go in first and those of es-MX last. Within one locale
    // JSON beats XML and overrides beat both, but an override for es still loses to a shipped
    // es-MX text.
    for (const Locale& link : chain | std::views::reverse) {
        for (const IContentProvider* provider : std::array<const IContentProvider*, 2>{&xml, &json}) {
            MergeStrings(content, provider->GetStrings(link));
            // The table "strings" is read once more after its whole folder, so it wins over the
            // folder's other tables in whatever order they came.
            MergeStrings(content, provider->GetStrings(link, "strings"));
        }
        MergeStrings(content, m_Configuration->GetOverrides(link));
    }
    return content;
}

const LocalizedFont* LocalizationService::GetFont(const Locale& locale, const Font* font) const {
    if (m_Fonts.empty())
        return nullptr;
    for (const Locale& link : GetFallbacks(locale)) {
        // A nearer locale's rule that does not replace this font is passed over, and a farther one
        // may still apply. The result points into the service's own map, so it must not be kept
        // longer than the service.
        if (const auto rule = m_Fonts.find(link.ID()); rule != m_Fonts.end() && rule->second.Replaces(font))
            return &rule->second;
    }
    return nullptr;
}

std::optional<std::string> LocalizationService::FindText(std::string_view key) const {
    // Without a current locale the search counts as failed, which also guards the use of the
    // locale below.
    const auto found = m_Locale ? m_Content.find(key) : m_Content.end();
    if (found == m_Content.end() || !found->second)
        return std::nullopt;
    return Process(*found->second, *m_Locale);
}

std::optional<std::optional<std::string>> LocalizationService::FindEntry(std::string_view key,
                                                                         const Locale& locale) const {
    using Entry = std::optional<std::optional<std::string>>;
    if (m_Locale == locale) {
        const std::optional<std::string> text = FindText(key);
        return text ? Entry(std::in_place, text) : std::nullopt;
    }
    const LocalizedStrings content = LoadContent(locale);
    const auto found = content.find(key);
    if (found == content.end())
        return std::nullopt;
    // The outer optional tells whether the key exists, the inner one whether it has a text.
    // Building in place is needed here, since a plain nullopt would empty the outer one and report
    // the key as lacking.
    if (!found->second)
        return Entry(std::in_place, std::nullopt);
    return Entry(std::in_place, Process(*found->second, locale));
}

std::string LocalizationService::Process(const std::string& text, const Locale& locale) const {
    // Texts are held raw and processed at each lookup; a locale that the processor does not
    // support gets its text unchanged.
    return m_Processor.IsSupported(locale) ? m_Processor.Process(text) : text;
}

} // namespace plumette
