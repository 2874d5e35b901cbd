/*
 * Connects an effect to the button on its own object and to the UI configuration. The button's
 * four events are followed only between OnEnable and OnDisable, while the configuration is
 * followed from creation on.
 */
#include "ui/buttons/VUIButtonEffect.h"

#include "ui/config/VeltoUIConfiguration.h"

namespace plumette {

void VUIButtonEffect::Describe(Fields<VUIButtonEffect>& fields) {
    fields.Add("m_ConfigID", &VUIButtonEffect::m_ConfigID);
}

void VUIButtonEffect::OnCreate() {
    m_Button = GetComponent<IVUIButton>();
    VUIInitializer::ConfigurationUpdated().Add(this, &VUIButtonEffect::OnConfigurationUpdated);
    // The configuration may have loaded before this effect existed, and the event does not repeat
    // that, so the current one is applied here.
    if (const VeltoUIConfiguration* configuration = VUIInitializer::Configuration())
        OnConfigurationUpdated(*configuration);
}

void VUIButtonEffect::RegisterDelegates(IVUIButton* button) {
    if (!button)
        return;
    button->Deselected.Add(this, &VUIButtonEffect::OnButtonDeselected);
    button->Pressed.Add(this, &VUIButtonEffect::OnButtonPressed);
    button->Released.Add(this, &VUIButtonEffect::OnButtonReleased);
    button->Selected.Add(this, &VUIButtonEffect::OnButtonSelected);
}

// Must mirror RegisterDelegates pair for pair, or a disabled effect would still be called.
void VUIButtonEffect::UnregisterDelegates(IVUIButton* button) {
    if (!button)
        return;
    button->Deselected.Remove(this, &VUIButtonEffect::OnButtonDeselected);
    button->Pressed.Remove(this, &VUIButtonEffect::OnButtonPressed);
    button->Released.Remove(this, &VUIButtonEffect::OnButtonReleased);
    button->Selected.Remove(this, &VUIButtonEffect::OnButtonSelected);
}

} // namespace plumette
