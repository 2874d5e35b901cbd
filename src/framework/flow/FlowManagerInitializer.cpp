/*
 * Hands the start-up settings to the flow manager, and in a separate action launches the flow from
 * whichever scene is active. Both templates are set before Initialize reads the graph, and
 * OnSuccess reports the module done only after that. The launching action does nothing when no
 * flow manager exists.
 */
#include "framework/flow/FlowManagerInitializer.h"

#include "framework/flow/LoadingScreen.h"

namespace plumette {

void FlowManagerSettings::Describe(Fields<FlowManagerSettings>& fields) {
    fields.Inherit<ModuleSettings>();
    fields.Add("m_FlowResourcePath", &FlowManagerSettings::FlowResourcePath);
    fields.Add("m_InitialViewKey", &FlowManagerSettings::InitialViewKey);
    fields.Add("m_LoadingScreen", &FlowManagerSettings::LoadingScreenTemplate);
    fields.Add("m_Overlay", &FlowManagerSettings::OverlayTemplate);
}

void FlowManagerInitializer::InitializeModule() {
    FlowManager& flow = FlowManager::Instance();
    flow.SetLoadingScreenTemplate(m_Settings->LoadingScreenTemplate.Get());
    flow.SetOverlayTemplate(m_Settings->OverlayTemplate.Get());
    flow.Initialize(m_Settings->FlowResourcePath, m_Settings->InitialViewKey.GetValue());
    OnSuccess();
}

void FlowManagerPostInitializationAction::Invoke() {
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance().LaunchFromScene(Scenes::Active());
}

} // namespace plumette
