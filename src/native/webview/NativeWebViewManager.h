#pragma once

#include "framework/core/Singleton.h"
#include "native/webview/NativeWebViewOption.h"

namespace plumette {

class NativeWebViewConfiguration;

/// Shows the links of the parents' area in the web view, with multi-touch off for as long as it is open.
class NativeWebViewManager : public SingletonComponent<NativeWebViewManager> {
public:
    /// What the plugin can report.
    enum class eKey { CLOSE, TIMEOUT, PAGE_LOAD };
    BOOST_DESCRIBE_NESTED_ENUM(eKey, CLOSE, TIMEOUT, PAGE_LOAD)

    static constexpr std::string_view CallbackMethodName = "HandleWebViewCallback";

    static void Describe(Fields<NativeWebViewManager>& fields);

    /// The callbacks replace those of any earlier view.
    void OpenNativeWebView(const std::string& url, const std::vector<NativeWebViewOption>& parameters = {});
    void CloseNativeWebView();
    bool IsWebViewOpen() const { return m_IsWebViewOpen; }
    /// Not known on this platform: warns, and answers "".
    static std::string GetCurrentURL();

    [[deprecated("Use OpenNativeWebView instead")]] static void NativeWebViewShowView(const std::string& url);
    [[deprecated("Use OpenNativeWebView instead")]] static void
    NativeWebViewShowViewWithCallback(std::string objectName, std::string methodName, const std::string& url);

    // The plugin's messages.
    void CloseCurrentWebView(std::string_view /*message*/) { CloseNativeWebView(); }
    void HandleWebViewCallback(std::string_view callbackName);

protected:
    void Initialize() override;

private:
    void Apply(const NativeWebViewOption& option);
    void OnClosed();
    void OnTimedOut();

    std::shared_ptr<NativeWebViewConfiguration> m_Configuration;
    CallbackHandler<eKey> m_NativeCallbacks;
    CallbackHandler<NativeWebViewOption::eType> m_UserCallbacks;
    bool m_IsWebViewOpen = false;
    bool m_WasMultiTouchEnabled = true;
};

namespace NativeWebViewTelemetry {

/// Counts an opening of the privacy policy.
void LogOpenURLTelemetry(std::string_view url);

} // namespace NativeWebViewTelemetry
} // namespace plumette
