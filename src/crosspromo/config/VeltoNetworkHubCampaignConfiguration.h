#pragma once

#include "crosspromo/config/VeltoNetworkCreativesConfiguration.h"
#include "crosspromo/hub/ads/VeltoNetworkHubCycle.h"

namespace plumette {

/// The document "VeltoNetworkHubCampaign": for each kind of hub showing, which apps to show and in what
/// order, and how the promoted app moves on.
class VeltoNetworkHubCampaignConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr std::string_view kKey = "VeltoNetworkHubCampaign";
    /// This code always sits fifth, or last in a shorter list.
    static constexpr std::string_view kPinnedApp = "TWX";
    static constexpr std::size_t kPinnedIndex = 4;

    /// One campaign.
    class LocationEntry {
    public:
        /// The campaign's key.
        std::string Type;
        std::vector<std::string> Locations;
        /// Filtered, pinned and capped.
        std::vector<std::string> Apps;
        /// 0 shows them all.
        int MaxNbIconToShow = 0;

        /// The app of this showing. Only for an entry with apps.
        const std::string& GetApp();
        /// Moves on after a showing, and stores the place for ResumeCycle.
        void SaveAppCyclePosition();

        int AppIndex() const { return m_AppIndex; }
        bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
        VeltoNetworkHubCycle::eType CycleType() const;
        /// "{Type}_VELTO_NETWORK_CAMPAIGN_INDEX"
        std::string SaveKey() const;

    private:
        friend class VeltoNetworkHubCampaignConfiguration;
        std::string m_CycleType = "ResumeCycle";
        bool m_SuppressExitGateOnSuccess = true;
        int m_AppIndex = 0;
    };

    std::string Key() const override { return std::string(kKey); }

    const std::vector<std::shared_ptr<LocationEntry>>& Locations() const { return m_Locations; }
    /// The last entry of that type, or null.
    std::shared_ptr<LocationEntry> GetLocationByType(std::string_view type) const;
    static std::shared_ptr<VeltoNetworkCreativesConfiguration::AppMetadata>
    GetAppMetadata(std::string_view appCode);

    /// Moves or removes installed apps by the document's flags, removes those that the player's country may
    /// not see, and puts "TWX" in its place.
    void FilterApps(std::vector<std::string>& apps) const;
    static void PinApp(std::vector<std::string>& apps);

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    bool m_RePrioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
    std::vector<std::shared_ptr<LocationEntry>> m_Locations;
};

} // namespace plumette
