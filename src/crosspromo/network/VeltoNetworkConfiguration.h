#pragma once

#include "crosspromo/network/AppsQueryService.h"
#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// The studio network's document "VeltoNetwork": where the creatives are, how long a stay in the background
/// counts as a new launch, the user-property service, and the table of the studio's packages.
class VeltoNetworkConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr std::string_view kKey = "VeltoNetwork";
    static constexpr std::string_view kContentPath = "/prod/{0}";
    static constexpr std::string_view kUserPropertiesPath = "/live/v1/google-get-user-properties";

    VeltoNetworkConfiguration();

    std::string Key() const override { return std::string(kKey); }

    /// Every creative's address: "{0}" takes its relative path.
    const std::string& BaseURI() const { return m_BaseURI; }
    /// In seconds.
    double ResumeLaunchInterval() const { return m_ResumeLaunchInterval; }
    const std::string& BaseAPIURL() const { return m_BaseAPIURL; }
    const std::string& APIKey() const { return m_APIKey; }
    /// "VN_" and the project id.
    std::string CampaignTokenPrefix() const;

    /// Package id to app code: the built-in table with the document's entries over it. Empty before the
    /// first document.
    static const PackageTable& PackageIdMap();
    /// The studio's apps, this one included.
    static const PackageTable& BuiltInPackageTable();

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    std::string m_BaseURI;
    double m_ResumeLaunchInterval = 3600;
    std::string m_BaseAPIURL;
    std::string m_APIKey;
};

} // namespace plumette
