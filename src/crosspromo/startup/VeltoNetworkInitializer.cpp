/*
 * Makes the network service, publishes it in CoreServices, then loads the player's profile and
 * initializes the service with the project id from the settings.
 */
#include "crosspromo/startup/VeltoNetworkInitializer.h"

#include "crosspromo/network/VeltoNetworkService.h"
#include "framework/core/Services.h"

namespace plumette {

void VeltoNetworkSettings::Describe(Fields<VeltoNetworkSettings>& fields) {
    using Self = VeltoNetworkSettings;
    fields.Inherit<ModuleSettings>().Add("m_ProjectID", &Self::m_ProjectID);
    fields.Add("m_PlayerTierByLocale", &Self::m_PlayerTierByLocale);
    fields.Add("m_PlayerSpendingTier", &Self::m_PlayerSpendingTier);
}

std::shared_ptr<VeltoNetworkSettings> VeltoNetworkInitializer::Settings() {
    return FrameworkSettings::GetOrDefault<VeltoNetworkSettings>();
}

void VeltoNetworkInitializer::InitializeModule() {
    const auto service = std::make_shared<VeltoNetworkService>();
    CoreServices::Set<IVeltoNetworkService>(service);
    if (m_Settings->ProjectID().empty())
        Fail("Set the project id in the VeltoNetworkSettings asset: the studio network's modules need it.");
    // The profile is read first, so Initialize runs after it has been loaded.
    service->LoadProfile();
    service->Initialize(m_Settings->ProjectID());
    OnSuccess();
}

// Tests for the registered service, so it turns true at registration, before the profile is
// loaded.
bool VeltoNetworkInitializer::IsModuleInitialized() const {
    return CoreServices::Get<IVeltoNetworkService>() != nullptr;
}

} // namespace plumette
