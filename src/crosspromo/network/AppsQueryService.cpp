/*
 * Fetches the device's installed packages as one comma-separated text and keeps it, so that it can
 * be mapped to app codes again with another table without a new query.
 */
#include "crosspromo/network/AppsQueryService.h"

#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkConfiguration.h"
#include "native/Utils.h"

namespace plumette {

std::string AppsQueryService::GetListOfInstalledApps() {
    m_Packages = Utils::GetInstalledApps();
    return QuerySchemeToAppAcronym(VeltoNetworkConfiguration::BuiltInPackageTable());
}

std::string AppsQueryService::QuerySchemeToAppAcronym(const PackageTable& map) const {
    std::vector<std::string> codes;
    for (const auto& package : Split(m_Packages, ",")) {
        const auto found = map.find(std::string(package));
        // Unknown packages are dropped and a shared code is kept once: if "a" and "b" both map to
        // "X", "a,b,c" gives "X".
        if (found != map.end() && std::ranges::find(codes, found->second) == codes.end())
            codes.push_back(found->second);
    }
    return Join(codes, ",");
}

} // namespace plumette
