/*
 * Decides whether a settings row is set up or hidden, and ties its switch or key to what it
 * controls. SetConfiguration comes first: it keeps the configuration that the later checks of
 * IsSectionEnabled read. Delegates are bound on enable and unbound on disable through virtual
 * hooks, so a derived row adds its own listeners without touching that order. Missing references
 * are skipped, so a row may lack a background, label or control.
 */
#include "parents/settings/sections/SettingsSection.h"

#include "ads/core/AdvertisementHelper.h"
#include "parents/OptionalParts.h"
#include "ui/buttons/VUIButton.h"
#include "ui/toggles/VUIToggleSwitch.h"

namespace plumette {

void SettingsSection::Describe(Fields<SettingsSection>& fields) {
    using Self = SettingsSection;
    fields.Inherit<VUIExpandableSection>();
    fields.Add("m_Background", &Self::m_Background).Add("m_Label", &Self::m_Label);
    fields.Add("m_SectionContainer", &Self::m_SectionContainer).Add("m_SectionId", &Self::m_SectionId);
}

void SettingsSection::SetConfiguration(const SettingsConfiguration& configuration) {
    // Kept before the check, because IsSectionEnabled answers false without it and the section
    // would be hidden instead of initialised.
    m_Configuration = &configuration;
    if (IsSectionEnabled())
        Initialize(configuration);
    else
        SetSectionActive(false);
}

void SettingsSection::SetStyle(const StylePtr& style) {
    if (style && m_Background)
        m_Background->SetColor(style->NeutralColor);
    if (style && m_Label)
        m_Label->SetColor(style->ButtonTextColors.normal);
}

bool SettingsSection::IsSectionEnabled() const {
    return m_Configuration && m_Configuration->IsSectionEnabled(m_SectionId);
}

// An override has to call this one, or RegisterDelegates does not run for its section.
void SettingsSection::OnEnable() {
    VUIExpandableSection::OnEnable();
    RegisterDelegates();
}

void SettingsSection::OnDisable() {
    VUIExpandableSection::OnDisable();
    UnregisterDelegates();
}

void SettingsSection::SetSectionActive(bool isActive) {
    SetShown(m_SectionContainer, isActive);
}

void ToggleSwitchSection::Describe(Fields<ToggleSwitchSection>& fields) {
    fields.Inherit<SettingsSection>().Add("m_ToggleSwitch", &ToggleSwitchSection::m_ToggleSwitch);
}

// The preference is read once, here; SaveState then carries changes the other way, from the switch
// to the preference.
void ToggleSwitchSection::OnCreate() {
    if (m_ToggleSwitch)
        m_ToggleSwitch->SetOn(LoadState());
}

void ToggleSwitchSection::RegisterDelegates() {
    if (m_ToggleSwitch)
        m_ToggleSwitch->ValueChanged.Add(this, &ToggleSwitchSection::SaveState);
}

void ToggleSwitchSection::UnregisterDelegates() {
    if (m_ToggleSwitch)
        m_ToggleSwitch->ValueChanged.Remove(this, &ToggleSwitchSection::SaveState);
}

bool AdvertisementsSection::IsSectionEnabled() const {
    return SettingsSection::IsSectionEnabled() && AdvertisementHelper::CanToggleAdvertisement();
}

void ResetSection::Describe(Fields<ResetSection>& fields) {
    fields.Inherit<SettingsSection>().Add("m_ResetButton", &ResetSection::m_ResetButton);
}

bool ResetSection::IsSectionEnabled() const {
    return SettingsSection::IsSectionEnabled() && SettingsConfiguration::ResetHandler;
}

void ResetSection::RegisterDelegates() {
    if (m_ResetButton)
        m_ResetButton->Released.Add(this, &ResetSection::OnResetButtonReleased);
}

void ResetSection::UnregisterDelegates() {
    if (m_ResetButton)
        m_ResetButton->Released.Remove(this, &ResetSection::OnResetButtonReleased);
}

void ResetSection::OnResetButtonReleased() {
    // Checked again at the press, since the handler may have gone after the row's visibility was
    // last worked out.
    if (SettingsConfiguration::ResetHandler)
        SettingsConfiguration::ResetHandler->ShowConfirmationPrompt();
}

} // namespace plumette
