#pragma once

#include "data/abtest/ABTestUserGroup.h"
#include "data/config/FilterableConfiguration.h"

#include <set>

namespace plumette {

/// What the A/B tests know about the player: first what the device says, then the server's corrections.
/// Every change is reported as a user property.
class ABTestConfiguration : public FilterableConfiguration {
public:
    ABTestConfiguration();

    std::string Key() const override { return "ABTest"; }
    bool IsCacheEnabled() const override { return false; }

    void SetLocalValues();
    void ClearSavedData();
    bool IsAbInformationAvailable() const { return m_IsLocalValuesSet && m_IsInternalSet; }
    bool InitialDataServerRequestReceived() const { return m_InitialDataServerRequestReceived; }

    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string language);
    bool IsUserNew() const { return m_IsUserNew; }
    void SetIsUserNew(bool isNew);
    bool IsUserEligible() const { return m_IsUserEligible; }
    void SetIsUserEligible(bool isEligible);
    bool IsInternal() const { return m_IsInternal; }
    void SetIsInternal(bool isInternal);
    /// Part of the server's protocol; this game cannot tell.
    bool IsUserReinstall() const { return false; }
    /// The first is the one that is stored and sent.
    const std::vector<ABTestUserGroup>& UserGroups() const { return m_UserGroups; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
    /// A player who may have started on the shipped values would blur a test's results.
    void OnServerResponseError(const DataServerRequest& request) override;

private:
    void OnDeviceStatusKnown();
    void ReadUser(const ValueTable& root);
    void ReadGroups(const ValueList& groups);

    bool m_InitialDataServerRequestReceived = false;
    std::string m_Language = "XX";
    bool m_IsUserNew = true;
    bool m_IsUserEligible = true;
    bool m_IsInternal = false;
    std::vector<ABTestUserGroup> m_UserGroups;
    bool m_IsLocalValuesSet = false;
    bool m_IsInternalSet = false;
    std::set<std::string> m_ReportedConfigs;
};

} // namespace plumette
