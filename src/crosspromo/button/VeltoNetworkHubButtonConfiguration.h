#pragma once

// The document "VeltoNetworkHubButton": which of the studio's apps the hub button cycles, and how it is
// placed, timed and animated at each screen location.

#include "data/config/FilterableConfiguration.h"

#include <memory>

namespace plumette {

namespace VeltoNetworkHubButtonConfig {

/// How one screen location shows the button. Compared field by field, the list by identity.
struct LocationEntry {
    int AppCycleTimeInSecs = 5;
    int CycleStartDelayInSecs = 10;
    bool EnabledForPaidUser = false;
    std::string ButtonOffsetPercentage = "0,0";
    std::shared_ptr<const std::vector<std::string>> ButtonTypes = EmptyButtonTypes();

    static const LocationEntry Empty;

    /// Throws InvalidCast for a value of the wrong kind, and std::invalid_argument for a time that is no
    /// whole number.
    static LocationEntry FromHashtable(const ValueTable& table);

    bool operator==(const LocationEntry& other) const = default;

private:
    static std::shared_ptr<const std::vector<std::string>> EmptyButtonTypes();
};

} // namespace VeltoNetworkHubButtonConfig

class VeltoNetworkHubButtonConfiguration : public SwrveDynamicConfiguration {
public:
    enum class eAnimationType { Simple = 0, Complex = 1 };

    struct ButtonType {
        std::string Name;
        bool IsUsed = false;
    };

    struct Keys {
        static constexpr std::string_view CycleType = "CycleType";
        static constexpr std::string_view MaxNbIconToShow = "MaxNbIconToShow";
        static constexpr std::string_view ShowExitGate = "ShowExitGate";
        static constexpr std::string_view UseButtonAgeGate = "UseButtonAgeGate";
        static constexpr std::string_view StandardImageResolution = "StandardImageResolution";
        static constexpr std::string_view FetchFromServerInHours = "FetchFromServerInHours";
        static constexpr std::string_view Locations = "Locations";
        static constexpr std::string_view ReprioritizeInstalledApps = "ReprioritizeInstalledApps";
        static constexpr std::string_view IconCountToReprioritizeInstalledApps =
            "IconCountToReprioritizeInstalledApps";
        static constexpr std::string_view Mask = "Mask";
        static constexpr std::string_view Outline = "Outline";
        static constexpr std::string_view Apps = "Apps";
        static constexpr std::string_view SimpleAnimations = "SimpleAnimations";
        static constexpr std::string_view ComplexAnimations = "ComplexAnimations";
    };

    struct Defaults {
        static constexpr std::string_view CycleType = "NoCycle";
        static constexpr int MaxNbIconToShow = 0;
        static constexpr bool ShowExitGate = true;
        static constexpr bool UseButtonAgeGate = false;
        static constexpr int StandardImageResolution = 128;
        static constexpr int FetchFromServerInHours = 24;
        static constexpr bool ReprioritizeInstalledApps = true;
        static constexpr int IconCountToReprioritizeInstalledApps = 5;
        static constexpr std::string_view SimpleAnimation = "Icon_Sparkle";
        static constexpr std::string_view ComplexAnimation = "Blurb_Wave";
        /// Its entries are no objects, so no location qualifies.
        static ValueTable Locations();
    };

    static constexpr std::string_view kKey = "VeltoNetworkHubButton";
    std::string Key() const override { return std::string(kKey); }

    /// The icon asset of an app: a new weighted pick among its icons each time; "" without metadata.
    static std::string ExpandIconName(std::string_view app);

    const std::string& CycleType() const { return m_CycleType; }
    int MaxNbIconToShow() const { return m_MaxNbIconToShow; }
    bool ShowExitGate() const { return m_ShowExitGate; }
    bool UseButtonAgeGate() const { return m_UseButtonAgeGate; }
    int StandardImageResolution() const { return m_StandardImageResolution; }
    int FetchFromServerInHours() const { return m_FetchFromServerInHours; }
    /// Absent until a document has been read.
    const std::optional<ValueTable>& Locations() const { return m_Locations; }
    const std::vector<std::string>& TextureUris() const { return m_TextureUris; }
    bool ReprioritizeInstalledApps() const { return m_ReprioritizeInstalledApps; }
    int IconCountToReprioritizeInstalledApps() const { return m_IconCountToReprioritizeInstalledApps; }
    const std::string& Mask() const { return m_Mask; }
    const std::string& Outline() const { return m_Outline; }
    const std::vector<std::string>& Apps() const { return m_Apps; }

    std::vector<ButtonType> SimpleAnimations{{std::string(Defaults::SimpleAnimation)}};
    std::vector<ButtonType> ComplexAnimations{{std::string(Defaults::ComplexAnimation)}};

    /// The installed-app and availability rules on a list of app codes, in this order.
    static std::vector<std::string> ReprioritizeAndFilter(std::vector<std::string> apps,
                                                          std::string_view installedApps, bool reprioritize,
                                                          int threshold, int maxCount);

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
    void ApplyOverrides(JSONFile& document, const ValueTable& overrides) override;

private:
    void ComputeTextureUris();

    std::string m_CycleType = std::string(Defaults::CycleType);
    int m_MaxNbIconToShow = 0;
    bool m_ShowExitGate = false;
    bool m_UseButtonAgeGate = false;
    int m_StandardImageResolution = 0;
    int m_FetchFromServerInHours = 0;
    std::optional<ValueTable> m_Locations;
    std::vector<std::string> m_TextureUris;
    bool m_ReprioritizeInstalledApps = false;
    int m_IconCountToReprioritizeInstalledApps = 0;
    std::string m_Mask;
    std::string m_Outline;
    std::vector<std::string> m_Apps;
};

} // namespace plumette
