#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/buttons/IVUIButton.h"

namespace plumette {

class VeltoUIConfiguration;

/// Base of what a button or toggle does. It sits on the button's object and listens while it is enabled.
/// Overrides of the hooks call their base first.
class VUIButtonEffect : public Component {
public:
    static void Describe(Fields<VUIButtonEffect>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override { RegisterDelegates(m_Button); }
    void OnDisable() override { UnregisterDelegates(m_Button); }

    virtual void OnButtonDeselected(IVUIButton&) {}
    virtual void OnButtonPressed(IVUIButton&) {}
    virtual void OnButtonReleased(IVUIButton&) {}
    virtual void OnButtonSelected(IVUIButton&) {}
    /// At creation, and for each later document, enabled or not.
    virtual void OnConfigurationUpdated(const VeltoUIConfiguration&) {}

    void RegisterDelegates(IVUIButton* button);
    void UnregisterDelegates(IVUIButton* button);

    /// Names its entry in the UI configuration.
    std::string m_ConfigID;
    Ref<IVUIButton> m_Button;
};

} // namespace plumette
