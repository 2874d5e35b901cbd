#pragma once

// The smaller components of the settings screen.

#include "framework/flow/View.h"
#include "parents/settings/SettingsConfiguration.h"
#include "ui/navigation/Navigation.h"
#include "ui/styles/VUIStyleResource.h"

namespace plumette {

class FlowButtonEffect;
class VUIImage;
class VUIText;

/// The title and the home key.
class SettingsHeader : public Component, public ISettingsConfigurable, public IVUIStylable {
public:
    static void Describe(Fields<SettingsHeader>& fields);

    void SetConfiguration(const SettingsConfiguration& configuration) override;
    void SetStyle(const StylePtr& style) override;

protected:
    void OnCreate() override;

private:
    Ref<VUIImage> m_Background;
    Ref<VUIText> m_TitleText;
    std::string m_LandscapeLocalizationKey = "SETTINGS_TITLE_LABEL";
    std::string m_PortraitLocalizationKey = "SETTINGS_TITLE_LABEL_PORTRAIT";
    Ref<FlowButtonEffect> m_HomeButtonFlowEffect;
};

class SettingsVersionText : public Component {
public:
    static constexpr float PORTRAIT_FONT_SIZE = 28;

    static void Describe(Fields<SettingsVersionText>& fields);

protected:
    void OnCreate() override;

private:
    Ref<VUIText> m_Text;
};

/// This platform has no notch to dodge, so it removes itself.
class SettingsNotchDodger : public Component {
protected:
    void OnCreate() override { Destroy(this); }
};

/// Hides a label that is only for builds which talk to a test server.
class SwrveSandboxText : public Component {
public:
    static void Describe(Fields<SwrveSandboxText>& fields);

protected:
    void OnCreate() override;

private:
    Ref<VUIText> m_Text;
};

/// Links each row to the rows above and below it, for the arrow keys.
class VeltoSettingsNavigationLayout : public NavigationLayout {
public:
    static void Describe(Fields<VeltoSettingsNavigationLayout>& fields);

    void Initialize(CanvasElementEvents* events) override;
    void UpdateNavigationLinks() override;

private:
    /// From the top down.
    std::vector<Ref<NavigationGroup>> m_NavigationGroups;
    Ref<canvas::Selectable> m_LeftNavigationSelectable;
    Ref<canvas::Selectable> m_RightNavigationSelectable;
};

/// Shows the advertisements' section again whenever its view regains the focus.
class AdvertisementsSectionViewComponent : public ViewComponent {
public:
    static void Describe(Fields<AdvertisementsSectionViewComponent>& fields);

    void OnFocusGain() override;

private:
    Ref<SceneObject> m_SectionContainer;
};

} // namespace plumette
