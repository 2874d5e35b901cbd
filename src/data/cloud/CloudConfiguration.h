#pragma once

#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// Whether and where saves are mirrored. Only the data server can switch it on.
class CloudConfiguration : public FilterableConfiguration {
public:
    CloudConfiguration() { CloudConfiguration::LoadFromJsonFile({}); }

    std::string Key() const override { return "CloudSaving"; }
    bool IsCacheEnabled() const override { return false; }

    bool Enabled() const { return m_Enabled; }
    /// Whether a player without an account gets one.
    bool DistributeNewIDs() const { return m_DistributeNewIDs; }
    /// Changes are uploaded this often, in seconds, or as soon as there are BatchLimit of them.
    float BatchTime() const { return m_BatchTime; }
    int BatchLimit() const { return m_BatchLimit; }
    const std::string& TargetUrl() const { return m_TargetUrl; }
    /// The account service's test address, which no request uses.
    const std::string& TargetStagingUrl() const { return m_TargetStagingUrl; }
    const std::string& AccountTable() const { return m_AccountTable; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    bool m_Enabled;
    bool m_DistributeNewIDs;
    float m_BatchTime;
    int m_BatchLimit;
    std::string m_TargetUrl;
    std::string m_TargetStagingUrl;
    std::string m_AccountTable;
};

} // namespace plumette
