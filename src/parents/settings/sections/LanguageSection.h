#pragma once

#include "content/localisation/locales/Locale.h"
#include "parents/settings/sections/SettingsSection.h"
#include "ui/toggles/VUIToggleButton.h"

namespace plumette {

namespace LanguageData {
/// The language's name in itself; empty when it is not known. Qualified, it tells the locale from others
/// of its language.
std::string GetEndonym(const Locale& locale, bool isQualified);
} // namespace LanguageData

/// The key of one locale.
class LanguageToggleButton : public VUIToggleButton {
public:
    static constexpr const char* TELEMETRY_PARAMETER_KEY = "Localization";

    const Locale& GetLocale() const { return m_Locale; }
    void SetLocale(const Locale& locale, const std::string& name);

private:
    Locale m_Locale;
};

/// Offers the supported locales, and switches to the one that is chosen.
class LanguageSection : public SettingsSection {
public:
    static void Describe(Fields<LanguageSection>& fields);

protected:
    void OnEnable() override;
    void Initialize(const SettingsConfiguration&) override { Rebuild(); }
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void Rebuild();
    void ClearButtons();
    void CreateButton(const Locale& locale, const std::string& text);
    void SetActiveButton(const Locale& locale);
    void OnActiveToggleChanged(canvas::Toggle* toggle);

    Ref<VUIToggleGroup> m_ToggleGroup;
    Ref<LanguageToggleButton> m_TogglePrefab;
    std::vector<Ref<LanguageToggleButton>> m_Buttons;
    bool m_IsRebuilding = false;
};

} // namespace plumette
