/*
 * Shows and hides the start-up screen by switching its root object and then raising an event
 * through an overridable hook. InitializationInitializer takes the screen's template from the
 * settings and hands it to AppInitializer::Show, which makes the copy that is displayed.
 */
#include "framework/startup/InitializationScreen.h"

#include "engine/render/Renderer.h"
#include "framework/startup/AppInitializer.h"

namespace plumette {

void InitializationScreen::Describe(Fields<InitializationScreen>& fields) {
    fields.Add("m_Root", &InitializationScreen::m_Root);
}

void InitializationScreen::Show() {
    if (m_Root)
        m_Root->SetActive(true);
    OnShown();
}

void InitializationScreen::Hide() {
    if (m_Root)
        m_Root->SetActive(false);
    OnHidden();
}

void InitializationScreen::PreloadPictures() const {
    // Inactive objects are searched too, since the root may still be switched off before Show.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        renderer->PreloadPictures();
}

void InitializationScreen::Destroy() {
    // Removes the whole scene object, not just this component.
    plumette::Destroy(&Object());
}

void InitializationSettings::Describe(Fields<InitializationSettings>& fields) {
    fields.Inherit<ModuleSettings>();
    fields.Add("m_InitializationScreen", &InitializationSettings::m_InitializationScreen);
}

void InitializationInitializer::InitializeModule() {
    // Without a screen in the settings, start-up simply runs without one.
    if (const auto screen = m_Settings->GetInitializationScreen())
        AppInitializer::Show(*screen);
}

} // namespace plumette
