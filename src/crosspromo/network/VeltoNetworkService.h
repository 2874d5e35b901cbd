#pragma once

#include "crosspromo/network/AppDistributor.h"
#include "crosspromo/network/VeltoNetworkConfiguration.h"
#include "crosspromo/network/VeltoNetworkUser.h"

#include <memory>

namespace plumette {

class AdStatusListener;
class DynamicConfiguration;

/// The studio network as the start-up step registers it in CoreServices. Code that must cope without the
/// network asks CoreServices for it and takes null for an absent network.
class IVeltoNetworkService {
public:
    virtual ~IVeltoNetworkService() = default;
    virtual void LoadProfile() = 0;
    virtual void SaveUserData() = 0;
    virtual void Initialize(const std::string& projectID) = 0;
};

/// Keeps the player's network profile, the network document and the store opener for the whole run.
class VeltoNetworkService : public IVeltoNetworkService, public Tracked {
public:
    ~VeltoNetworkService() override;

    /// Null until LoadProfile.
    static VeltoNetworkUser* User();
    /// Null until Initialize has found the internet.
    static VeltoNetworkConfiguration* Configuration();
    /// Null until Initialize.
    static IAppDistributor* Distributer();
    /// The registered service, or null.
    static std::shared_ptr<IVeltoNetworkService> Get();

    void LoadProfile() override;
    void SaveUserData() override;
    void Initialize(const std::string& projectID) override;

private:
    void InitializeUserTelemetry(const std::string& projectID);
    void CountInstallAndLaunch();
    void SetUserProperties();
    void CreateConfig();
    void OnConfigUpdated(DynamicConfiguration& configuration);
    void OnReachabilityChanged(bool reachable);
    void OnAdvertisementsReady();
    void OnAdSeenByUser(AdStatusListener& listener);
};

} // namespace plumette
