/*
 * Carries out taps on the settings buttons that lead out of the game. A release enters
 * AgeGateButtonEffect::OnButtonReleased, which checks the preconditions, then opens the parental
 * gate if one is wanted, and ends in the virtual OnAgeGateSuccess. Subclasses plug into these
 * steps: online effects test the connection first, and link effects take their address from
 * m_Configuration and open it in the web view or the browser.
 */
#include "parents/settings/SettingsButtonEffects.h"

#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"
#include "native/Utils.h"
#include "native/rating/RateThisAppManager.h"
#include "native/webview/NativeWebViewManager.h"
#include "parents/gate/AgeGateBuilder.h"
#include "platform/device/DeviceInfo.h"
#include "ui/config/VeltoUIConfiguration.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/NetworkReachabilityDialog.h"

namespace plumette {

namespace {

std::string EscapeForScript(std::string text) {
    // The backslash first. The last two also end a line of script.
    constexpr std::pair<const char*, const char*> kEscapes[] = {
        {"\\", "\\\\"}, {"'", "\\'"},          {"\"", "\\\""},       {"\n", "\\n"},
        {"\r", "\\r"},  {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};
    // If the backslash came later, the one just put before a quote would be doubled, and the quote
    // would end the script's string after all.
    for (const auto& [raw, escaped] : kEscapes)
        text = Replace(text, raw, escaped);
    return text;
}

} // namespace

void AgeGateButtonEffect::Describe(Fields<AgeGateButtonEffect>& fields) {
    using Self = AgeGateButtonEffect;
    fields.Inherit<VUIButtonEffect>();
    fields.Add("m_ChallengeType", &Self::m_ChallengeType)
        .Add("m_ShowLeavingAgeGate", &Self::m_ShowLeavingAgeGate);
    fields.Add("m_UseAgeGate", &Self::UseAgeGate).Add("m_AgeGateFlowAction", &Self::AgeGateFlowAction);
}

void AgeGateButtonEffect::SetConfiguration(const SettingsConfiguration& configuration) {
    m_Configuration = &configuration;
    // Replaces whatever OnConfigurationUpdated may have set before.
    AgeGateFlowAction = configuration.Authored->AgeGateFlowAction;
}

void AgeGateButtonEffect::OnButtonReleased(IVUIButton&) {
    if (!ArePreconditionsSatisfied())
        return;
    // Without the gate the same success method is called, so subclasses need only one place for
    // their work.
    if (!UseAgeGate)
        return OnAgeGateSuccess();

    AgeGateBuilder gate;
    gate.ChallengeType = m_ChallengeType;
    gate.ShowLeavingAgeGate = m_ShowLeavingAgeGate;
    gate.Cancelled.Add(this, &AgeGateButtonEffect::OnAgeGateCancellation);
    gate.Failed.Add(this, &AgeGateButtonEffect::OnAgeGateFailure);
    gate.Succeeded.Add(this, &AgeGateButtonEffect::OnAgeGateSuccess);
    gate.ShowAgeGate();
}

void AgeGateButtonEffect::OnConfigurationUpdated(const VeltoUIConfiguration& configuration) {
    const ButtonEffectsSettings* settings = configuration.FindButtonEffectsSettings(m_ConfigID);
    if (!settings)
        return;
    // An empty action in the settings means no change and keeps the one already held.
    if (!settings->FlowAction().empty())
        AgeGateFlowAction = settings->FlowAction();
    settings->UseAgeGate(UseAgeGate);
}

bool OnlineButtonEffect::ArePreconditionsSatisfied() {
    return NetworkReachabilityDialog::EvaluateConnectivity();
}

void OpenUrlButtonEffect::Describe(Fields<OpenUrlButtonEffect>& fields) {
    using Self = OpenUrlButtonEffect;
    fields.Inherit<AgeGateButtonEffect>();
    fields.Add("m_UrlType", &Self::m_UrlType).Add("m_UseNativeWebView", &Self::m_UseNativeWebView);
    fields.Add("m_JavascriptSource", &Self::m_JavascriptSource);
}

void OpenUrlButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    // GetUrl returns an empty string for a type it does not know, NONE among them, so an effect
    // without a link type opens nothing.
    if (url.empty())
        return;
    if (useNativeView)
        OpenNativeWebView(url);
    else
        Utils::OpenUrl(url);
}

void OpenUrlButtonEffect::OpenNativeWebView(const std::string& url) const {
    std::vector<NativeWebViewOption> options;
    const std::string script =
        m_JavascriptSource.empty() ? "" : Resources::LoadText(m_JavascriptSource).value_or("");
    // A script that is unset, missing or empty adds no option, and the page opens without one.
    // ProcessJavascript is not called then, so the help page gets no veltoFormData either.
    if (!script.empty())
        options.push_back(NativeWebViewOption::Javascript(ProcessJavascript(script)));
    NativeWebViewManager::Instance().OpenNativeWebView(url, options);
}

void UrlAltPopupButtonEffect::Describe(Fields<UrlAltPopupButtonEffect>& fields) {
    fields.Inherit<OpenUrlButtonEffect>();
    fields.Add("m_IsMessageTextScrollable", &UrlAltPopupButtonEffect::m_IsMessageTextScrollable);
}

void UrlAltPopupButtonEffect::OpenAlternatePopup() const {
    DialogBuilder dialog;
    // IsLocalized is not set here, unlike in the prompts that pass localisation keys as their
    // texts.
    dialog.TitleText = Title();
    (m_IsMessageTextScrollable ? dialog.ScrollMessageText : dialog.MessageText) = Text();
    dialog.Cancelled.Add(&DialogBuilder::CloseDialog);
    dialog.Confirmed.Add(&DialogBuilder::CloseDialog);
    dialog.ShowDialog();
}

std::string HelpAndFaqOpenUrlButtonEffect::GetDeviceInfo() {
    // The line break between system and model is escaped along with the rest, so it reaches the
    // script as a backslash and an "n" and the string literal stays on one line.
    return EscapeForScript(DeviceInfo::OperatingSystem() + "\n" + DeviceInfo::Facts().model);
}

std::string HelpAndFaqOpenUrlButtonEffect::ProcessJavascript(const std::string& source) const {
    // The variable is put ahead of the source so that it has its value when the script's own code
    // runs.
    return "var veltoFormData='" + GetDeviceInfo() + "';\n" + source;
}

void ESRBButtonEffect::OnCreate() {
    UrlAltPopupButtonEffect::OnCreate();
    Object().SetActive(m_Configuration->ESRBLogo().Show);
}

void ESRBButtonEffect::OnButtonReleased(IVUIButton& button) {
    if (!m_Configuration->ESRBLogo().CanTap)
        return;
    // Has to be set before the base class handles the release, because that is where UseAgeGate is
    // read. It is taken afresh on each tap that gets this far, so the logo's setting wins over one
    // from OnConfigurationUpdated.
    UseAgeGate = m_Configuration->ESRBLogo().UseAgeGate;
    UrlAltPopupButtonEffect::OnButtonReleased(button);
}

// Ignores the address looked up by link type and uses the logo's. The base class still decides
// between web view and browser, and still does nothing if the address is empty.
void ESRBButtonEffect::OpenUrl(const std::string& /*url*/, bool useNativeView) {
    UrlAltPopupButtonEffect::OpenUrl(m_Configuration->ESRBLogo().Url, useNativeView);
}

void MoreAppsButtonEffect::OnAgeGateSuccess() {
    Veltolog::LogWarning(UserPreferences::DEBUG_TAG, "MOREAPPS is undefined.");
}

void RateThisAppButtonEffect::OnAgeGateSuccess() {
    RateThisAppManager::Instance().HandleRateItPressed();
}

} // namespace plumette
