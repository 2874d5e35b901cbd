#pragma once

#include "crosspromo/network/AppsQueryService.h"
#include "crosspromo/network/VeltoNetworkTracking.h"

#include <memory>

namespace plumette {

/// The player's profile across the studio's apps. Its record is stored under "VeltoNetwork", by the
/// persistent store that outlives a reinstall.
class VeltoNetworkUser {
public:
    static constexpr std::string_view kSaveKey = "VeltoNetwork";

    /// Reads the stored record, or starts a fresh one, and asks the device which of the studio's apps it has.
    VeltoNetworkUser();

    VeltoNetworkTracking& UserTelemetry() { return m_UserTelemetry; }
    const VeltoNetworkTracking& UserTelemetry() const { return m_UserTelemetry; }
    /// The private cloud id, or empty text.
    const std::string& VeltoNetworkID() const { return m_VeltoNetworkID; }
    /// Short codes for the campaign tokens.
    std::string PlayerTierByLocale() const;
    std::string PlayerSpendingTier() const;

    AppsQueryService* AppsQuery() const { return m_AppsQuery.get(); }

    void SaveTelemetry() const;

private:
    VeltoNetworkTracking m_UserTelemetry;
    std::string m_VeltoNetworkID;
    std::unique_ptr<AppsQueryService> m_AppsQuery;
};

} // namespace plumette
