#pragma once

#include "data/config/FilterableConfiguration.h"
#include "platform/plugins/WebViewPlugin.h"

namespace plumette {

/// The domains that the web view may, or may not, show.
class NativeWebViewConfiguration : public FilterableConfiguration {
public:
    std::string Key() const override { return "NativeWebView"; }

    /// Joined by ",".
    std::string Whitelist() const;
    std::string Blacklist() const;
    bool HasWhitelist() const { return !m_WhiteList.empty(); }
    bool HasBlacklist() const { return !m_BlackList.empty(); }
    DomainFilter Filter() const { return {m_WhiteList, m_BlackList}; }

protected:
    void LoadFromJsonFile(const JSONFile& jsonFile) override;

private:
    std::vector<std::string> m_WhiteList;
    std::vector<std::string> m_BlackList;
};

} // namespace plumette
