#pragma once

#include "parents/settings/SettingsConfiguration.h"
#include "ui/views/VUIView.h"

namespace plumette {

/// The parents' settings. It covers the game, whose cameras rest meanwhile.
class SettingsView : public VUIView {
public:
    static void Describe(Fields<SettingsView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;
    void OnDestroy() override;

private:
    void OnConfigurationUpdated(const SettingsConfiguration& configuration);
    void ApplyCustomButtons(const SettingsConfiguration& configuration);
    void AddCustomButton(const SceneObject& source);
    void UpdateEnabledSections();
    void SetEnableUnusedCameras(bool isEnabled);

    /// Its children are the rows.
    Ref<SceneObject> m_Content;
    std::vector<Ref<SceneObject>> m_CustomButtons;
    bool m_AreUnusedCamerasEnabled = true;
};

} // namespace plumette
