/*
 * Starts localisation: builds the service from the configured font rules, registers it, and feeds
 * its texts to the window title and the system's dialogs. The title is set once at start and again
 * whenever a locale is applied. A separate step moves a language stored as a number into the new
 * preference. It needs both the service and the save store, and does nothing without them.
 */
#include "content/localisation/LocalizationInitializer.h"

#include "base/Text.h"
#include "content/localisation/LocalizationService.h"
#include "content/localisation/text/LocalizedTextUtility.h"
#include "data/saving/SaveManager.h"
#include "engine/Application.h"
#include "engine/text/Font.h"
#include "platform/desktop/SystemDialog.h"

namespace plumette {
namespace {

constexpr std::string_view kHindiFont = "Fonts/hi/Kruti Dev 010 Regular (Shift-0xD000)";
constexpr std::string_view kLegacyLanguageKey = "LOCALIZATION_LANGUAGE";

// The stored number is a place in the table, so the entries must keep their order: 0 is "af", 10
// is "en", 34 is "es". The numbers 61 and 62 lie beyond the table and are handled apart; other
// numbers are parsed as an empty tag.
std::optional<Locale> LegacyLanguage(int number) {
    static constexpr std::string_view kFromZero[] = {
        "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",      "et",      "fo", "fi", "fr",
        "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",      "nn",      "pl", "pt", "ro",
        "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant", "xx"};
    if (number >= 0 && number < std::ssize(kFromZero))
        return Locale::Parse(kFromZero[number]);
    return Locale::Parse(number == 61 ? "ms" : number == 62 ? "hi" : "");
}

/// The window's title is the game's name in the game's language; the desktop breaks no title, so it takes no
/// marks.
void NameWindow() {
    const auto service = CoreServices::Get<ILocalizationService>();
    // Without a service or a text for the title, the window keeps the title it has.
    if (const auto title = service ? service->FindText("APP_TITLE") : std::nullopt)
        Application::SetTitle(Replace(*title, LocalizedTextUtility::ZERO_WIDTH_SPACE, ""));
}

} // namespace

void LocalizationSettings::Describe(Fields<LocalizationSettings>& fields) {
    fields.Inherit<ModuleSettings>().Add("m_Fonts", &LocalizationSettings::Fonts);
}

std::vector<LocalizedFont> LocalizationInitializer::Instantiate(std::vector<LocalizedFont> fonts) {
    const Locale hindi = *Locale::Parse("hi");
    // A configured rule for Hindi takes precedence over this font, and a font that does not load
    // adds no rule.
    if (!ContainsFontForLanguage(fonts, hindi.GetLanguage())) {
        if (const auto font = Resources::Load<Font>(kHindiFont))
            fonts.push_back({font, {hindi}});
    }
    return fonts;
}

bool LocalizationInitializer::ContainsFontForLanguage(const std::vector<LocalizedFont>& fonts,
                                                      const Language& language) {
    return std::ranges::any_of(fonts, [&language](const LocalizedFont& rule) {
        // Only languages are compared, so a rule for "hi-IN" counts as one for "hi".
        return std::ranges::find(rule.Locales, language, &Locale::GetLanguage) != rule.Locales.end();
    });
}

void LocalizationInitializer::InitializeModule() {
    const auto service = std::make_shared<LocalizationService>(Instantiate(m_Settings->Fonts));
    service->LocaleUpdated.Add(&NameWindow);
    CoreServices::Set<ILocalizationService>(service);
    // The service's constructor may have applied a locale before the listener was added, so the
    // title is set here directly. This must follow the registration, because the function looks
    // the service up.
    NameWindow();
    // The system's dialogs find the breaks in a line by themselves, so they take no marks.
    SystemDialogs::SetTextSource([](std::string_view key) -> std::optional<std::string> {
        // Looked up at each request and not captured, so the dialogs use whichever service is
        // registered then and keep none alive.
        const auto service = CoreServices::Get<ILocalizationService>();
        const auto text = service ? service->FindText(key) : std::nullopt;
        return text ? std::optional(Replace(*text, LocalizedTextUtility::ZERO_WIDTH_SPACE, ""))
                    : std::nullopt;
    });
    OnSuccess();
}

bool LocalizationInitializer::IsModuleInitialized() const {
    return CoreServices::Get<ILocalizationService>() != nullptr;
}

bool LocaleUpdateInitializer::SetLocaleUponVersionUpdate() {
    const auto service = CoreServices::Get<ILocalizationService>();
    if (!service || SaveManager::IsInstanceNull())
        return false;
    SaveManager& saves = SaveManager::Instance();
    const auto locale = LegacyLanguage(saves.Load(kLegacyLanguageKey, -1));
    if (!locale)
        return false;
    service->SetLocale(*locale);
    // SetLocale stores nothing, so the choice is stored apart. The old language itself is kept,
    // even when the service had to apply a fallback for it.
    service->SetPreferredLocale(locale);
    // Overwritten first, so that a copy in the cloud cannot bring the number back.
    saves.Save(kLegacyLanguageKey, -1);
    saves.Remove(kLegacyLanguageKey);
    return true;
}

} // namespace plumette
