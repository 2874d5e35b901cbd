/*
 * Reads the web view's allowed and blocked domains from the configuration document and hands them
 * out as comma-joined text or as a filter.
 */
#include "native/webview/NativeWebViewConfiguration.h"

#include "base/Text.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Extensions.h"

namespace plumette {
namespace {

void ReadDomains(const JSONFile& document, std::string_view key, std::vector<std::string>& domains) {
    const Value list = document.GetObjectValue(key);
    // A key that is missing or does not hold a list leaves the earlier domains in place. An empty
    // list does replace them.
    if (!list.Is<ValueList>())
        return;
    domains = ToList<std::string>(list.As<ValueList>());
    Veltolog::LogFormat("NativeWebViewConfiguration", "Loading NativeWebView {0} from Config.", key);
}

} // namespace

std::string NativeWebViewConfiguration::Whitelist() const {
    return Join(m_WhiteList, ",");
}

std::string NativeWebViewConfiguration::Blacklist() const {
    return Join(m_BlackList, ",");
}

void NativeWebViewConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    ReadDomains(jsonFile, "Whitelist", m_WhiteList);
    ReadDomains(jsonFile, "Blacklist", m_BlackList);
}

} // namespace plumette
