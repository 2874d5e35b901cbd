#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace plumette {

/// Package id to app code.
using PackageTable = OrderedMap<std::string, std::string>;

/// Which of the studio's apps are on the device.
class AppsQueryService {
public:
    /// Asks the device, and maps its packages with the built-in table.
    std::string GetListOfInstalledApps();
    /// Maps the packages of the last query with another table: the codes in order of first appearance,
    /// joined by ",".
    std::string QuerySchemeToAppAcronym(const PackageTable& map) const;

    const std::string& RawPackages() const { return m_Packages; }

private:
    std::string m_Packages;
};

using AppsQueryInterop = AppsQueryService;

} // namespace plumette
