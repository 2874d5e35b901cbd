/*
 * Opens a page in the system browser and puts a dialog over the game until the player comes back.
 * ShowWebView clears any earlier dialog, OpenPage decides whether the address may be launched, and
 * the dialog's answer becomes the message to the receiver. The dialog's number, kept in the
 * per-run OpenView, is what the later steps need to take it away.
 */
#include "platform/plugins/WebViewPlugin.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Uri.h"
#include "platform/PerRun.h"
#include "platform/desktop/Browser.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/network/Network.h"
#include "platform/plugins/PluginMessage.h"

namespace plumette {
namespace {

constexpr const char* kReceiver = "NativeWebViewManager";

struct OpenView {
    int dialog = 0;
};

void ReportClosed() {
    SendPluginMessage(kReceiver, "CloseCurrentWebView", "");
}

/// The page did not open after all: the dialog that said it had gives way to one that gives its address.
void ReportFailure(const std::string& address) {
    SystemDialogs::Withdraw(PerRun<OpenView>().dialog);
    // Kept in the same slot, so that HideWebView can withdraw this dialog too.
    PerRun<OpenView>().dialog = Browser::ShowCannotOpen(address, [](int) { ReportClosed(); });
}

bool OpenPage(const std::string& url, const DomainFilter& filter) {
    // Packaged pages skip both the host filter and the network check.
    if (Browser::IsPackagedPage(url))
        return Browser::Launch(url, ReportFailure);

    const std::optional<Uri> uri = Uri::Parse(url);
    if (!uri || !filter.Allows(uri->host)) {
        Log::Warning("The web view may not show \"{}\"", url);
        return false;
    }
    if (Network::Reachability() == NetworkReachability::NotReachable) {
        SendPluginMessage(kReceiver, "HandleWebViewCallback", "TIMEOUT");
        return false;
    }
    return Browser::Launch(url, ReportFailure);
}

} // namespace

bool DomainFilter::Allows(std::string_view host) const {
    const auto dotted = [](std::string_view name) { return "." + ToLower(Trim(name, " *.")); };
    // The leading dot keeps matches to whole labels: "*.Example.com" becomes ".example.com", which
    // covers "example.com" and "shop.example.com" but not "badexample.com".
    const auto covers = [&](const std::string& domain) { return dotted(host).ends_with(dotted(domain)); };
    return whitelist.empty() ? std::ranges::none_of(blacklist, covers)
                             : std::ranges::any_of(whitelist, covers);
}

void WebViewPlugin::ShowWebView(const std::string& url, const DomainFilter& filter) {
    // The slot holds one dialog, so the old one must go before its number is overwritten.
    HideWebView();
    if (!OpenPage(url, filter)) {
        ReportClosed();
        return;
    }
    PerRun<OpenView>().dialog = SystemDialogs::Show({
        .title = SystemDialogs::Text("SYSTEM_BROWSER_TITLE", "Look in your browser"),
        .message = SystemDialogs::Text("SYSTEM_BROWSER_MESSAGE", "The page has opened in your web browser."),
        .buttons = {SystemDialogs::Text("SYSTEM_BROWSER_BACK", "Back to the game")},
        .cancellable = true,
        .onAnswer = [](int) { ReportClosed(); },
        .icon = "Ui/IconLink",
    });
}

void WebViewPlugin::HideWebView() {
    SystemDialogs::Withdraw(PerRun<OpenView>().dialog);
}

} // namespace plumette
