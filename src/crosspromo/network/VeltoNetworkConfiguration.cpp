/*
 * Fills the network's settings from a JSON document and merges its package codes over the built-in
 * ones. The constructor sets just the two addresses, so they have values before a document
 * arrives. A load writes all four fields again: a key absent from a later document goes back to
 * its default and does not keep the earlier value. The package table belongs to the run, not to an
 * object, so static callers read what the last load left there.
 */
#include "crosspromo/network/VeltoNetworkConfiguration.h"

#include "base/Format.h"
#include "crosspromo/startup/VeltoNetworkInitializer.h"
#include "framework/extensions/Lookups.h"
#include "platform/PerRun.h"
#include "platform/PlatformSettings.h"

namespace plumette {
namespace {

std::string DefaultBaseUri() {
    return PlatformSettings::Origin("studioNetwork.contentHost") +
           std::string(VeltoNetworkConfiguration::kContentPath);
}

std::string DefaultApiUrl() {
    return PlatformSettings::Origin("studioNetwork.apiHost") +
           std::string(VeltoNetworkConfiguration::kUserPropertiesPath);
}

struct PackageState {
    PackageTable map;
};

PackageTable& ThePackageIdMap() {
    return PerRun<PackageState>().map;
}

} // namespace

const PackageTable& VeltoNetworkConfiguration::PackageIdMap() {
    return ThePackageIdMap();
}

VeltoNetworkConfiguration::VeltoNetworkConfiguration()
    : m_BaseURI(DefaultBaseUri()), m_BaseAPIURL(DefaultApiUrl()) {}

const PackageTable& VeltoNetworkConfiguration::BuiltInPackageTable() {
    static const PackageTable table{
        {"com.velto.plumette.nailsalon", "ZQV"}, {"com.velto.bunnybakery", "BKY"},
        {"com.velto.petalgarden", "PTL"},        {"com.velto.oceandoctor", "OCN"},
        {"com.velto.ponymeadow", "PNY"},         {"com.velto.twinkleexpress", "TWX"},
        {"com.velto.rocketbuilders", "ROK"},     {"com.velto.dinodig", "DNO"},
        {"com.velto.monstermusic", "MSC"},       {"com.velto.owlbedtime", "OWL"},
        {"com.velto.milkshakecafe", "MLK"},
    };
    return table;
}

std::string VeltoNetworkConfiguration::CampaignTokenPrefix() const {
    const auto settings = VeltoNetworkInitializer::Settings();
    // Without settings the result is "VN_" alone.
    return FormatText("VN_{0}", settings ? settings->ProjectID() : std::string());
}

void VeltoNetworkConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    m_BaseURI = GetValue(values, "BaseURI", DefaultBaseUri());
    m_ResumeLaunchInterval = GetValue(values, "ResumeLaunchInterval", 3600.0);
    m_BaseAPIURL = GetValue(values, "BaseAPIProdURL", DefaultApiUrl());
    m_APIKey = GetValue(values, "ProdAPIKey", std::string());

    PackageTable& map = ThePackageIdMap();
    // Starting from a new copy drops entries that only an earlier document had.
    map = BuiltInPackageTable();
    if (const auto* extra = GetOrNull<ValueTable>(values, "PackageIdMap")) {
        for (const auto& [package, code] : *extra) {
            const auto* text = code.TryGet<std::string>();
            // A code that is empty or not text is skipped and so cannot wipe out a built-in one:
            // "" for com.velto.dinodig leaves "DNO", while "DN2" replaces it.
            if (!package.empty() && text && !text->empty())
                map.insert_or_assign(package, *text);
        }
    }
}

} // namespace plumette
