#pragma once

#include "data/config/FilterableConfiguration.h"

#include <map>
#include <set>

namespace plumette {

/// The document "VeltoNetworkDistribution": which brands may not be promoted in which countries.
class VeltoNetworkDistributionConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr std::string_view kKey = "VeltoNetworkDistribution";

    std::string Key() const override { return std::string(kKey); }

    /// False only when the app's brand is blocked in the country (compared exactly).
    bool IsAppAvailable(std::string_view appCode, std::string_view countryCode) const;

    /// Raised when the data server answers this document with an error.
    Event<DynamicConfiguration&> OnDataServerError;

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
    void OnServerResponseError(const DataServerRequest& request) override;

private:
    std::optional<std::map<std::string, std::string, std::less<>>> m_AppBrands;
    std::optional<std::map<std::string, std::set<std::string, std::less<>>, std::less<>>> m_BrandBlocked;
};

/// The one distribution document of the run.
namespace VeltoNetworkDistributionUtility {

/// Creates and loads the document the first time; `callback` then runs at each of the data server's answers
/// to it, good or not. Later calls do nothing.
void LoadConfiguration(Callback<DynamicConfiguration&> callback);
/// True while there is no document.
bool IsAppAvailable(std::string_view appCode);
VeltoNetworkDistributionConfiguration* Configuration();

} // namespace VeltoNetworkDistributionUtility

namespace AppFilter {

/// Whether the profile lists the app among the studio's apps on the device.
bool IsAppInstalled(std::string_view appCode);

} // namespace AppFilter
} // namespace plumette
