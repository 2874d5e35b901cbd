/*
 * Shows either a plain value or the translation of a key, and fits text, style and font to the
 * current locale. Enabling the label or changing its key subscribes it to locale updates and
 * refreshes it at once; each update runs the same refresh. For Chinese, setting a value also marks
 * the label, and the next late frame breaks its lines anew.
 */
#include "ui/text/VUIText.h"

#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "content/localisation/LocalizedFont.h"
#include "ui/text/TextLineBreakFormatter.h"

namespace plumette {
namespace {

constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";

std::shared_ptr<ILocalizationService> Service() {
    return CoreServices::Get<ILocalizationService>();
}

// Compares the whole ID, whereas IsCjk looks only at the part before the hyphen, so "ja-JP" counts
// as "ja" there.
bool UsesNoSpaces(const std::optional<Locale>& locale) {
    return locale && (locale->ID() == "zh" || locale->ID() == "zh-Hant");
}

bool IsCjk(const std::optional<Locale>& locale) {
    const std::string language = locale ? locale->ID().substr(0, locale->ID().find('-')) : "";
    return language == "zh" || language == "ja" || language == "ko";
}

} // namespace

void VUIText::Describe(Fields<VUIText>& fields) {
    fields.Inherit<Label>().Add("m_LocalizationKey", &VUIText::m_LocalizationKey);
}

std::string VUIText::GetLocalizedText(const std::string& key, const std::string& defaultValue) {
    const auto service = Service();
    return service ? service->GetText(key, defaultValue) : defaultValue;
}

void VUIText::SetLocalizationKey(std::string key) {
    m_LocalizationKey = std::move(key);
    RegisterDelegates();
    UpdateLocalization();
}

void VUIText::SetValue(const std::string& value) {
    const bool usesNoSpaces = UsesNoSpaces(CurrentLocale());
    // Set until the next late frame re-breaks the text, whatever is set in between.
    if (usesNoSpaces && !value.empty())
        m_RequiresReformatting = true;
    // A break mark becomes a real space, where the line can wrap, but vanishes in Chinese, whose
    // lines FormatText mends instead.
    SetText(Replace(value, ZERO_WIDTH_SPACE, usesNoSpaces ? "" : " "));
}

void VUIText::SetStyle(FontStyle style) {
    if (style == ShownStyle())
        return;
    m_FontStyle = style;
    SetShownStyle(style);
}

// Keeps the authored style and text before a refresh overwrites them; both are needed again when
// the locale changes.
void VUIText::OnLoaded() {
    m_FontStyle = ShownStyle();
    m_DefaultValue = Text();
}

void VUIText::OnEnable() {
    Label::OnEnable();
    RegisterDelegates();
    UpdateLocalization();
}

void VUIText::OnLateFrame() {
    if (std::exchange(m_RequiresReformatting, false))
        TextLineBreakFormatter::FormatText(this);
}

void VUIText::OnDisable() {
    Label::OnDisable();
    UnregisterDelegates();
}

void VUIText::RegisterDelegates() {
    // Removing first keeps a repeated call from subscribing the label twice.
    UnregisterDelegates();
    if (const auto service = Service(); service && IsLocalized())
        service->LocaleUpdated.Add(this, &VUIText::UpdateLocalization);
}

void VUIText::UnregisterDelegates() {
    if (const auto service = Service())
        service->LocaleUpdated.Remove(this, &VUIText::UpdateLocalization);
}

void VUIText::UpdateLocalization() {
    if (const std::string text = IsLocalized() ? GetLocalizedText(m_LocalizationKey) : ""; !text.empty())
        SetValue(text == m_LocalizationKey && !m_DefaultValue.empty() ? m_DefaultValue : text);
    UpdateFont();
}

void VUIText::UpdateFont() {
    const auto service = Service();
    if (!service)
        return;
    const std::optional<Locale>& locale = service->GetLocale();
    SetShownStyle(IsCjk(locale) ? FontStyle::Normal : m_FontStyle);

    // The authored font must be back before the lookup, which goes by the current font. Otherwise
    // a second locale change would look up the localised font and then save it as the authored
    // one.
    if (m_PreviousFont)
        SetFont(std::exchange(m_PreviousFont, nullptr));
    const LocalizedFont* localized = locale ? service->GetFont(*locale, GetFont().get()) : nullptr;
    if (localized && localized->Font) {
        m_PreviousFont = GetFont();
        SetFont(localized->Font);
    }
}

} // namespace plumette
