/*
 * Opens web pages through the plugin and keeps the caller's callbacks and the multi-touch setting
 * in step with the view. Opening stores the callbacks, shows the page and turns multi-touch off.
 * The plugin reports back by name through HandleWebViewCallback, which leads to OnClosed or
 * OnTimedOut, and these in turn run the caller's callbacks. Closing from code takes the same path
 * as a reported close, so both restore the input setting.
 */
#include "native/webview/NativeWebViewManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Extensions.h"
#include "native/Utils.h"
#include "native/webview/NativeWebViewConfiguration.h"
#include "parents/settings/SettingsConfiguration.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {
namespace {

using eOption = NativeWebViewOption::eType;

void WarnNotImplemented(std::string_view operation) {
    Veltolog::LogWarningFormat("NativeWebViewWorker(Android)",
                               "Method {0} is not implemented on this platform", operation);
}

void ShowNoInternetDialog() {
    DialogBuilder dialog;
    dialog.IsLocalized = true;
    dialog.MessageText = "NO_INTERNET_POPUP_MSG";
    dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    dialog.IsCloseButtonActive = false;
    dialog.Confirmed.Add(&DialogBuilder::CloseDialog);
    dialog.ShowDialog();
}

} // namespace

void NativeWebViewManager::Describe(Fields<NativeWebViewManager>& fields) {
    fields.Inherit<SingletonComponent>();
    fields.Method("CloseCurrentWebView", &NativeWebViewManager::CloseCurrentWebView);
    fields.Method(CallbackMethodName, &NativeWebViewManager::HandleWebViewCallback);
}

void NativeWebViewManager::Initialize() {
    SingletonComponent::Initialize();
    m_Configuration = DynamicConfiguration::Create<NativeWebViewConfiguration>();
    m_Configuration->Load();
    // PAGE_LOAD has no handler here, so a report of it is accepted and does nothing.
    m_NativeCallbacks.Register(eKey::CLOSE, {this, &NativeWebViewManager::OnClosed});
    m_NativeCallbacks.Register(eKey::TIMEOUT, {this, &NativeWebViewManager::OnTimedOut});
}

void NativeWebViewManager::OpenNativeWebView(const std::string& url,
                                             const std::vector<NativeWebViewOption>& parameters) {
    NativeWebViewTelemetry::LogOpenURLTelemetry(url);
    // The callbacks of an open stay until its close: a second one of a kind is refused.
    for (const NativeWebViewOption& option : parameters)
        Apply(option);

    WebViewPlugin::ShowWebView(Utils::PageInCurrentLanguage(url), m_Configuration->Filter());
    // The setting is saved only when no view was open. A second opening would otherwise save the
    // false set by the first, and closing would leave multi-touch off.
    if (!std::exchange(m_IsWebViewOpen, true))
        m_WasMultiTouchEnabled = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);
}

void NativeWebViewManager::CloseNativeWebView() {
    WebViewPlugin::HideWebView();
    // If the plugin reports this close as well, the second pass finds the flag cleared and no
    // callbacks left, so nothing happens twice.
    m_NativeCallbacks.Invoke(eKey::CLOSE);
}

std::string NativeWebViewManager::GetCurrentURL() {
    WarnNotImplemented("GetCurrentURL");
    return {};
}

void NativeWebViewManager::NativeWebViewShowView(const std::string& url) {
    Instance().OpenNativeWebView(url);
}

void NativeWebViewManager::NativeWebViewShowViewWithCallback(std::string objectName, std::string methodName,
                                                             const std::string& url) {
    // The names are copied into the callback, and the object is looked up only at closing time.
    // One that is gone by then is skipped.
    const auto notify = [objectName = std::move(objectName), methodName = std::move(methodName)] {
        if (const Ref<SceneObject> receiver = Scenes::FindObject(objectName))
            receiver->SendMessage(methodName);
    };
    Instance().OpenNativeWebView(url, {NativeWebViewOption::OnClose(notify)});
}

void NativeWebViewManager::HandleWebViewCallback(std::string_view callbackName) {
    // The name must match an enumerator of eKey. Others are ignored.
    if (const auto key = TryParse<eKey>(callbackName))
        m_NativeCallbacks.Invoke(*key);
}

void NativeWebViewManager::Apply(const NativeWebViewOption& option) {
    switch (option.OptionType) {
    case eOption::CloseCallback:
    case eOption::TimeoutCallback:
    case eOption::PageLoadedCallback:
        // Register throws on a repeated kind, and this runs before the page is shown, so a refused
        // option also stops the opening.
        m_UserCallbacks.Register(option.OptionType, option.OptionAs<Callback<>>());
        break;
    case eOption::Javascript:
        // An empty script asks for nothing, so it gives no warning.
        if (!option.OptionAs<std::string>().empty())
            WarnNotImplemented("SetupPageLoadJavascript");
        break;
    case eOption::IsScrollable: WarnNotImplemented("SetupAllowScrolling"); break;
    case eOption::IsZoomable: WarnNotImplemented("SetupAllowZooming"); break;
    }
}

void NativeWebViewManager::OnClosed() {
    if (std::exchange(m_IsWebViewOpen, false))
        Input::SetMultiTouchEnabled(m_WasMultiTouchEnabled);
    // Taken out first, because the callback may open the next view.
    std::exchange(m_UserCallbacks, {}).Invoke(eOption::CloseCallback);
}

void NativeWebViewManager::OnTimedOut() {
    ShowNoInternetDialog();
    // The callback stays registered, unlike on closing, so every timeout reported before the close
    // runs it again.
    m_UserCallbacks.Invoke(eOption::TimeoutCallback);
}

void NativeWebViewTelemetry::LogOpenURLTelemetry(std::string_view url) {
    // An empty address is ruled out first, as it would match a policy address that is empty too.
    if (!url.empty() &&
        url == SettingsInitializer::Configuration().GetUrl(SettingsConfiguration::eUrlType::PRIVACY_POLICY))
        VeltoTelemetry::LogEvent("MainMenu_PrivacyPolicy");
}

} // namespace plumette
