#pragma once

#include <string>
#include <vector>

namespace plumette {

/// Which hosts a web view may show. A domain covers its subdomains, and the white list, when it has
/// entries, is the only one consulted.
struct DomainFilter {
    std::vector<std::string> whitelist;
    std::vector<std::string> blacklist;

    bool Allows(std::string_view host) const;
};

/// The in-app web view: the page opens in the browser while the game waits behind a dialog.
namespace WebViewPlugin {

/// Always ends by sending "NativeWebViewManager" the message "CloseCurrentWebView": when the dialog is
/// closed, or at once for a page that is refused. Offline, "HandleWebViewCallback" with "TIMEOUT" comes
/// first.
void ShowWebView(const std::string& url, const DomainFilter& filter = {});
/// Takes the dialog away without a message.
void HideWebView();

} // namespace WebViewPlugin
} // namespace plumette
