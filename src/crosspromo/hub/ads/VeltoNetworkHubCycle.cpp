/*
 * Parses a cycle name by walking the enumerators of eType, so the accepted texts follow the
 * described members and need no list of their own.
 */
#include "crosspromo/hub/ads/VeltoNetworkHubCycle.h"

#include "base/Text.h"

#include <stdexcept>
#include <string>

namespace plumette {

VeltoNetworkHubCycle::eType VeltoNetworkHubCycle::CycleType(std::string_view name) {
    if (name.empty())
        return eType::NoCycle;
    for (const auto& entry : Enumerators<eType>()) {
        if (EqualsIgnoreCase(entry.name, name))
            return entry.value;
    }
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a cycle type");
}

} // namespace plumette
