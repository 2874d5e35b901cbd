/*
 * Holds the data server's production and development addresses. Both start as the platform's own
 * setting and are replaced when a configuration document with values is loaded.
 */
#pragma once

#include "data/config/FilterableConfiguration.h"
#include "platform/PlatformSettings.h"

namespace plumette {

/// Lets the data server send its clients to another address. Addresses end with a slash.
class DataServerClientConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "DataServerClient"; }
    bool IsCacheEnabled() const override { return false; }

    const std::string& ProductionURL() const { return m_ProductionURL; }
    const std::string& DevelopmentURL() const { return m_DevelopmentURL; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override {
        // An empty document leaves both addresses as they stand.
        if (document.Values().empty())
            return;
        // The platform's address goes into each lookup as its fallback. Should the lookup still
        // yield nothing, the address becomes an empty string.
        m_ProductionURL = document.GetStringValue("ProductionURL", DefaultUrl()).value_or("");
        m_DevelopmentURL = document.GetStringValue("DevelopmentURL", DefaultUrl()).value_or("");
    }

private:
    static std::string DefaultUrl() { return PlatformSettings::Text("dataServer.url"); }

    std::string m_ProductionURL = DefaultUrl();
    std::string m_DevelopmentURL = DefaultUrl();
};

} // namespace plumette
