/*
 * Offers one toggle for each supported locale and keeps the toggles in step with the localization
 * service in both directions. Enabling the section rebuilds the buttons and marks the current
 * locale. A press reaches OnActiveToggleChanged, which sets the locale on the service; the
 * service's LocaleUpdated leads to SetActiveButton, which sets the toggles to match. While the
 * buttons are being rebuilt, a flag keeps toggle changes from being taken for a choice.
 */
#include "parents/settings/sections/LanguageSection.h"

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "content/localisation/LocalizedFont.h"
#include "media/voice/VoiceoverManager.h"
#include "ui/buttons/ButtonEffects.h"

namespace plumette {

namespace {

/// The languages whose name is under "LANGUAGE_NAME_" and their tag.
constexpr std::string_view kPlainTags[] = {"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es",
                                           "et", "eu", "fi", "fo", "fr", "he", "hi", "hr", "hu", "id", "is",
                                           "it", "ja", "ko", "lt", "lv", "ms", "nb", "nl", "pl", "pt", "ro",
                                           "ru", "sk", "sl", "sv", "th", "tr", "uk", "vi", "zh"};

// Names for full ids, needed when several supported locales share a language. "pt-BR" and
// "zh-Hans" use the same keys that the plain tags "pt" and "zh" produce.
constexpr std::pair<std::string_view, const char*> kQualifiedKeys[] = {
    {"en-US", "LANGUAGE_EN_US"},     {"en-GB", "LANGUAGE_EN_GB"},          {"es-419", "LANGUAGE_ES_LA"},
    {"fr-FR", "LANGUAGE_FR_EU"},     {"fr-CA", "LANGUAGE_FR_CA"},          {"pt-BR", "LANGUAGE_NAME_PT"},
    {"zh-Hans", "LANGUAGE_NAME_ZH"}, {"zh-Hant", "LANGUAGE_NAME_ZH_HANT"},
};

// Fetched anew for each use. The result may be null, and callers have to check it.
std::shared_ptr<ILocalizationService> Localization() {
    return CoreServices::Get<ILocalizationService>();
}

} // namespace

// Plain "fr" gives "LANGUAGE_NAME_FR", while the qualified "fr-CA" is no plain tag and gets
// "LANGUAGE_FR_CA" from the table. A qualified id that is just "en" still finds its plain name. An
// id in neither list gives an empty text.
std::string LanguageData::GetEndonym(const Locale& locale, bool isQualified) {
    const std::string id = isQualified ? locale.ID() : locale.GetLanguage().GetTag();
    if (std::ranges::count(kPlainTags, id) > 0)
        return VUIText::GetLocalizedText("LANGUAGE_NAME_" + ToUpper(id));
    for (const auto& [tag, key] : kQualifiedKeys) {
        if (tag == id)
            return VUIText::GetLocalizedText(key);
    }
    return "";
}

void LanguageToggleButton::SetLocale(const Locale& locale, const std::string& name) {
    m_Locale = locale;
    // The font is looked up for the button's own locale, not the current one, because the names on
    // show can be in different scripts. Without a rule, or with a rule that has no font, the
    // button keeps the font it has.
    if (const LocalizedFont* rule =
            Localization() ? Localization()->GetFont(locale, GetFont().get()) : nullptr;
        rule && rule->Font)
        SetFont(rule->Font);
    SetText(name);
    if (const auto telemetry = GetComponent<TelemetryButtonEffect>())
        telemetry->Parameters[TELEMETRY_PARAMETER_KEY] = name;
}

void LanguageSection::Describe(Fields<LanguageSection>& fields) {
    fields.Inherit<SettingsSection>();
    fields.Add("m_ToggleGroup", &LanguageSection::m_ToggleGroup)
        .Add("m_TogglePrefab", &LanguageSection::m_TogglePrefab);
}

// Rebuilding on every enabling lets the list follow the locales that the service supports at that
// time.
void LanguageSection::OnEnable() {
    Rebuild();
    SettingsSection::OnEnable();
}

void LanguageSection::RegisterDelegates() {
    if (const auto localization = Localization())
        localization->LocaleUpdated.Add(this, &LanguageSection::SetActiveButton);
    if (m_ToggleGroup)
        m_ToggleGroup->ActiveToggleChanged.Add(this, &LanguageSection::OnActiveToggleChanged);
}

void LanguageSection::UnregisterDelegates() {
    if (const auto localization = Localization())
        localization->LocaleUpdated.RemoveAll(this);
    if (m_ToggleGroup)
        m_ToggleGroup->ActiveToggleChanged.RemoveAll(this);
}

void LanguageSection::Rebuild() {
    const auto localization = Localization();
    if (!localization || !m_ToggleGroup || !m_TogglePrefab)
        return;
    // Adding, removing and switching toggles may report a change of the active one. The flag is
    // raised only after the early return, and the scope guard lowers it on any way out, even an
    // exception.
    m_IsRebuilding = true;
    const ScopeExit done([this] { m_IsRebuilding = false; });

    ClearButtons();
    std::vector<Locale> locales;
    // Null entries are dropped first, so that the count below covers exactly the locales that get
    // a button.
    for (const auto& locale : localization->SupportedLocales()) {
        if (locale)
            locales.push_back(*locale);
    }
    for (const Locale& locale : locales) {
        // The count includes the locale itself, so more than one means that another shares its
        // language. With "en-US", "en-GB" and "fr-FR", the two English ones are named by full id
        // and the French one by its language alone.
        const bool isQualified = std::ranges::count(locales, locale.GetLanguage(), &Locale::GetLanguage) > 1;
        CreateButton(locale, LanguageData::GetEndonym(locale, isQualified));
    }
    if (const auto& current = localization->GetLocale())
        SetActiveButton(*current);
}

void LanguageSection::ClearButtons() {
    // The member list is emptied first, and each toggle leaves the group before it is destroyed,
    // so neither keeps a reference to a dead button.
    for (const auto& button : std::exchange(m_Buttons, {})) {
        m_ToggleGroup->RemoveToggle(button);
        DestroyNow(&button->Object());
    }
}

void LanguageSection::CreateButton(const Locale& locale, const std::string& text) {
    const Ref<LanguageToggleButton> button = Instantiate(*m_TogglePrefab, &m_ToggleGroup->Object());
    button->Object().SetName(locale.ID());
    button->SetLocale(locale, text);
    button->SetGroup(m_ToggleGroup);
    m_ToggleGroup->AddToggle(button);
    m_Buttons.push_back(button);
}

// A locale without a button leaves the toggles as they are. Otherwise the match is switched on
// before the others are switched off, so there is no moment when all are off.
void LanguageSection::SetActiveButton(const Locale& locale) {
    const auto match =
        std::ranges::find(m_Buttons, locale, [](const auto& button) { return button->GetLocale(); });
    if (match == m_Buttons.end())
        return;
    (*match)->SetOn(true);
    // The group knows only the keys that are on show.
    for (const auto& button : m_Buttons)
        button->SetOn(button.Get() == match->Get());
}

void LanguageSection::OnActiveToggleChanged(canvas::Toggle* toggle) {
    if (m_IsRebuilding)
        return;
    // Null for a null toggle or one of another type; no locale is set then.
    const auto* button = dynamic_cast<LanguageToggleButton*>(toggle);
    // The comparison keeps a toggle that already stands for the current locale from setting it
    // again, as when SetActiveButton switched it.
    if (const auto localization = Localization();
        button && localization && localization->GetLocale() != button->GetLocale()) {
        localization->SetLocale(button->GetLocale());
        localization->SetPreferredLocale(button->GetLocale());
    }
    // Reached for every change outside a rebuild, even when the locale stayed the same.
    if (!VoiceoverManager::IsInstanceNull())
        VoiceoverManager::Instance().ClearCached();
}

} // namespace plumette
