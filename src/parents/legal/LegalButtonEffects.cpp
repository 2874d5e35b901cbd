/*
 * What the legal notice's buttons do, and when the rating mark and tag are shown. A link press
 * passes the connectivity check, then the gate if one is wanted, and ends in OpenURL, which logs
 * before it opens the page. The rating mark reuses that path, filling in its address and gate
 * choice from the configuration at each press.
 */
#include "parents/legal/LegalButtonEffects.h"

#include "base/Text.h"
#include "engine/canvas/controls/EventSystem.h"
#include "framework/flow/FlowManager.h"
#include "native/webview/NativeWebViewManager.h"
#include "parents/OptionalParts.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/legal/LegalRequirements.h"
#include "parents/settings/SettingsConfiguration.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/dialogs/NetworkReachabilityDialog.h"

namespace plumette {

namespace {

// Without a configuration the default applies, with Show and CanTap false: the mark is hidden and
// does not react.
ExternalLogo Logo() {
    const auto* configuration = LegalRequirementsInitializer::Configuration();
    return configuration ? configuration->ESRBLogo : ExternalLogo();
}

} // namespace

void OpenLinkButtonEffect::Describe(Fields<OpenLinkButtonEffect>& fields) {
    using Self = OpenLinkButtonEffect;
    fields.Inherit<VUIButtonEffect>();
    fields.Add("m_Text", &Self::m_Text).Add("m_URL", &Self::URL).Add("m_UseAgeGate", &Self::UseAgeGate);
}

void OpenLinkButtonEffect::OnButtonPressed(IVUIButton&) {
    if (!NetworkReachabilityDialog::EvaluateConnectivity())
        return;
    if (!UseAgeGate)
        return OpenURL();
    AgeGateBuilder gate;
    // Attached before the gate is shown; the page opens only when the gate reports success.
    gate.Succeeded.Add(this, &OpenLinkButtonEffect::OpenURL);
    gate.ShowAgeGate();
}

// The submit key releases a button without pressing it.
void OpenLinkButtonEffect::OnButtonReleased(IVUIButton& button) {
    // With a pointer the press has already done the work, so acting on its release too would open
    // the link twice.
    if (const auto events = canvas::EventSystem::Current(); events && events->IsUsingKeys())
        OnButtonPressed(button);
}

void OpenLinkButtonEffect::OpenURL() {
    LogTelemetry();
    NativeWebViewManager::Instance().OpenNativeWebView(URL);
}

void OpenLinkButtonEffect::LogTelemetry() {
    VeltoTelemetry::LogEvent("Link", {{"Link", m_Text ? m_Text->Text() : ""}});
}

void TelemetryEventButtonEffect::OnButtonReleased(IVUIButton&) {
    VeltoTelemetry::LogEvent("LegalPopup.ConfirmPressed");
}

void legal::ESRBButtonEffect::OnButtonPressed(IVUIButton& button) {
    const ExternalLogo logo = Logo();
    if (!logo.CanTap)
        return;
    // Both fields must be set before the base method, which reads them. A gate that the
    // configuration asks for is still dropped when SkipsAgeGate says so.
    UseAgeGate = logo.UseAgeGate && !SkipsAgeGate();
    URL = logo.Url;
    OpenLinkButtonEffect::OnButtonPressed(button);
}

void legal::ESRBButtonEffect::LogTelemetry() {
    VeltoTelemetry::LogEvent("Logo", {{"Logo", "ESRB"}});
}

void ZQVESRBButtonEffect::OnCreate() {
    ESRBButtonEffect::OnCreate();
    Object().SetActive(Logo().Show);
    // Only a screen that the settings open over themselves: the menu that opens as they close wakes with them
    // as its last view too, but they have left the stack by then, and a child may tap the mark there.
    if (FlowManager::IsInstanceNull())
        return;
    const FlowManager& flow = FlowManager::Instance();
    const std::string& last = flow.LastActiveViewKey();
    // Both tests must hold: the last view's key contains "SETTINGS", and that view is still on the
    // stack. Otherwise the gate stays as configured.
    m_IsFromSettings = Contains(last, "SETTINGS") && flow.IsViewOnTheStack(last);
}

void ESRBTag::Describe(Fields<ESRBTag>& fields) {
    fields.Add("m_Tag", &ESRBTag::m_Tag);
}

void ESRBTag::OnCreate() {
    // Later updates arrive through this handler; the direct call below covers the state at
    // creation.
    SettingsInitializer::Configuration().Updated.Add(this, &ESRBTag::UpdateTag);
    UpdateTag();
}

void ESRBTag::UpdateTag() {
    SetShown(m_Tag, SettingsInitializer::Configuration().ShowESRB());
}

} // namespace plumette
