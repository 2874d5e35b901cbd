/*
 * Holds the default locale, the supported ones, two tables of fallbacks and the texts that
 * override shipped ones. Each load fills these fields anew from its document. An update of the
 * overrides is passed on as an update of the main configuration, so a listener need watch only
 * that one. Fallback chains are worked out from the tables at each call, and the player's
 * preference lives apart in the save store.
 */
#include "content/localisation/LocalizationConfiguration.h"

#include "base/Text.h"
#include "data/saving/SaveManager.h"

namespace plumette {
namespace {

/// The members that are texts; none when the value is no table.
StringTable TextsOf(const Value& value) {
    StringTable texts;
    for (const auto& [key, member] : value.GetOr(ValueTable())) {
        if (const auto* text = member.TryGet<std::string>())
            texts[key] = *text;
    }
    return texts;
}

/// The members that are texts, and those that are null, which hide the shipped text.
LocalizedStrings StringsOf(const Value& value) {
    LocalizedStrings strings;
    for (const auto& [key, member] : value.GetOr(ValueTable())) {
        if (member.IsNull())
            strings[key] = std::nullopt;
        else if (const auto* text = member.TryGet<std::string>())
            strings[key] = *text;
    }
    return strings;
}

} // namespace

LocalizedStrings OverridesConfiguration::Get(const std::string& localeID) const {
    const auto found = m_Content.find(localeID);
    return found == m_Content.end() ? LocalizedStrings() : found->second;
}

void OverridesConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // A new document replaces the old overrides as a whole: a locale that it leaves out loses its
    // texts.
    m_Content.clear();
    for (const auto& [localeID, texts] : document.Values()) {
        // The document's version hash overrides nothing.
        if (localeID != JSONFile::kHashKey)
            m_Content[localeID] = StringsOf(texts);
    }
}

LocalizationConfiguration::LocalizationConfiguration() {
    // Subscribed before the load, so that an update raised while loading is passed on as well.
    m_Overrides->Updated.Add(this, [this] { InvokeUpdatedEvent(*this); });
    m_Overrides->Load();
}

void LocalizationConfiguration::LoadFromJsonFile(const JSONFile& document) {
    m_DefaultLocale = Locale::Parse(document.GetStringValue("DefaultLocale", "en").value_or(""));
    m_LocaleFallbacks = TextsOf(document.GetObjectValue("LocaleFallbacks"));
    m_CustomFallbacks = TextsOf(document.GetObjectValue("CustomFallbacks"));
    m_SupportedLocales.clear();
    // A tag that does not parse keeps its place as an empty slot.
    for (const Value& tag : document.GetObjectValue("SupportedLocales").GetOr(ValueList{"en"}))
        m_SupportedLocales.push_back(Locale::Parse(tag.ToString()));
}

bool LocalizationConfiguration::IsSupported(const Locale& locale) const {
    return std::ranges::any_of(m_SupportedLocales, [&](const std::optional<Locale>& supported) {
        return supported && EqualsIgnoreCase(supported->ID(), locale.ID());
    });
}

// The chain runs from the most to the least preferred locale. Take es-MX with a listed fallback to
// es-419 and a custom fallback from es to en: es-MX comes first, es-419 follows from the list, es
// from dropping the region, and en last from the custom table.
std::vector<Locale> LocalizationConfiguration::GetFallbacks(const Locale& locale) const {
    std::vector chain{locale};
    const auto append = [&chain](const std::optional<Locale>& next) {
        // Locales already in the chain are refused. This keeps the earliest place of each, and it
        // also ends the loop over custom fallbacks when they point at each other.
        if (next && std::ranges::find(chain, *next) == chain.end())
            chain.push_back(*next);
    };

    // Follows the listed fallbacks from ID to ID until one has no successor or was visited before.
    // With a to b and b to a, the walk from a adds b and stops. A target that does not parse adds
    // nothing, but its own entry is still followed.
    std::set visited{locale.ID()};
    for (auto link = m_LocaleFallbacks.find(locale.ID());
         link != m_LocaleFallbacks.end() && visited.insert(link->second).second;
         link = m_LocaleFallbacks.find(link->second)) {
        append(Locale::Parse(link->second));
    }

    // The script outranks the region: zh-Hant-TW tries zh-Hant, then zh-TW, then zh.
    if (locale.GetScript() != Script{})
        append(Locale(locale.GetLanguage(), {}, locale.GetScript()));
    append(Locale(locale.GetLanguage(), locale.GetRegion()));
    append(Locale(locale.GetLanguage()));

    // By index: what is appended here may have a custom fallback of its own.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (const auto custom = m_CustomFallbacks.find(chain[i].ID()); custom != m_CustomFallbacks.end())
            append(Locale::Parse(custom->second));
    }
    return chain;
}

std::optional<Locale> localization::UserPreferences::PreferredLocale() {
    return SaveManager::IsInstanceNull()
               ? std::nullopt
               : Locale::Parse(SaveManager::Instance().Load(kPreferredLocaleKey, ""));
}

void localization::UserPreferences::SetPreferredLocale(const std::optional<Locale>& locale) {
    // Clearing the choice saves an empty text and leaves the key in place.
    if (!SaveManager::IsInstanceNull())
        SaveManager::Instance().Save(kPreferredLocaleKey, locale ? locale->ID() : "");
}

} // namespace plumette
