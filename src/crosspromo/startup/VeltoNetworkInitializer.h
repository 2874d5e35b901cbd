#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// The app's place in the studio network.
class VeltoNetworkSettings : public ModuleSettings {
public:
    static void Describe(Fields<VeltoNetworkSettings>& fields);

    /// Must not be empty.
    const std::string& ProjectID() const { return m_ProjectID; }
    /// The short codes that campaign tokens carry for the player's country and spending. The store front that
    /// they would come from does not exist here, so they are fixed.
    const std::string& PlayerTierByLocale() const { return m_PlayerTierByLocale; }
    const std::string& PlayerSpendingTier() const { return m_PlayerSpendingTier; }

private:
    std::string m_ProjectID;
    std::string m_PlayerTierByLocale = "T1";
    std::string m_PlayerSpendingTier = "NP";
};

/// Registers the network service, and starts it with the player's profile.
class VeltoNetworkInitializer : public ModuleInitializer<VeltoNetworkSettings> {
public:
    /// The listed settings, or the defaults.
    static std::shared_ptr<VeltoNetworkSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace plumette
