/*
 * Decides whether an app may be shown in a country, in two steps: from app code to brand, then
 * from brand to the countries where it is blocked. One configuration is created per run, and the
 * availability check asks it about the client's country. Data missing at any step counts as
 * available. The check for installed apps uses none of these tables and reads the user's telemetry
 * instead.
 */
#include "crosspromo/config/VeltoNetworkDistributionConfiguration.h"

#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/server/DataServerClient.h"
#include "framework/extensions/Lookups.h"
#include "platform/PerRun.h"

namespace plumette {

// If "ab" has the brand "north" and "north" is blocked in "DE", then "ab" is refused for "DE" and
// allowed for "FR". An app with no brand or an empty one is never blocked.
bool VeltoNetworkDistributionConfiguration::IsAppAvailable(std::string_view appCode,
                                                           std::string_view countryCode) const {
    if (!m_AppBrands)
        return true;
    const auto brand = m_AppBrands->find(appCode);
    if (brand == m_AppBrands->end() || brand->second.empty() || !m_BrandBlocked)
        return true;
    const auto blocked = m_BrandBlocked->find(brand->second);
    return blocked == m_BrandBlocked->end() || !blocked->second.contains(countryCode);
}

void VeltoNetworkDistributionConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    // Each table is replaced as a whole when the document has it, and otherwise keeps its earlier
    // content.
    if (const auto* brands = GetOrNull<ValueTable>(values, "APP_BRANDS")) {
        m_AppBrands.emplace();
        for (const auto& [code, brand] : *brands)
            m_AppBrands->insert_or_assign(code, brand.ToString());
    }
    if (const auto* blocked = GetOrNull<ValueTable>(values, "BRAND_BLOCKED")) {
        m_BrandBlocked.emplace();
        for (const auto& [brand, countries] : *blocked) {
            // The entry is created before the countries are read, so a brand whose list is null
            // gets an empty set and is blocked nowhere.
            auto& set = (*m_BrandBlocked)[brand];
            for (const Value& country : countries.IsNull() ? ValueList() : countries.As<ValueList>())
                set.insert(country.ToString());
        }
    }
}

void VeltoNetworkDistributionConfiguration::OnServerResponseError(const DataServerRequest&) {
    OnDataServerError(*this);
}

namespace VeltoNetworkDistributionUtility {
namespace {

struct State {
    std::shared_ptr<VeltoNetworkDistributionConfiguration> configuration;
};

} // namespace

void LoadConfiguration(Callback<DynamicConfiguration&> callback) {
    auto& configuration = PerRun<State>().configuration;
    if (configuration)
        return;
    configuration = DynamicConfiguration::Create<VeltoNetworkDistributionConfiguration>();
    // Both events are subscribed before the load starts, so an early answer is not missed. The
    // callback runs on a failure as well as on a response, so being called does not prove that the
    // tables arrived.
    configuration->ServerResponseReceived.Add(callback);
    configuration->OnDataServerError.Add(callback);
    configuration->Load();
}

bool IsAppAvailable(std::string_view appCode) {
    const auto* configuration = Configuration();
    return !configuration || configuration->IsAppAvailable(appCode, DataServerClient::ClientCountryCode());
}

// The pointer does not pass on ownership, and is null until LoadConfiguration has been called in
// this run.
VeltoNetworkDistributionConfiguration* Configuration() {
    return PerRun<State>().configuration.get();
}

} // namespace VeltoNetworkDistributionUtility

namespace AppFilter {

bool IsAppInstalled(std::string_view appCode) {
    if (!VeltoNetworkService::Get())
        return false;
    const VeltoNetworkUser* user = VeltoNetworkService::User();
    if (!user || appCode.empty() || user->UserTelemetry().ListOfInstalledApps.empty())
        return false;
    // Whole codes are compared after splitting at commas, so "ab" is not found in a list that
    // holds only "abc".
    const std::vector<std::string> codes = Split(user->UserTelemetry().ListOfInstalledApps, ",");
    return std::ranges::find(codes, appCode) != codes.end();
}

} // namespace AppFilter
} // namespace plumette
