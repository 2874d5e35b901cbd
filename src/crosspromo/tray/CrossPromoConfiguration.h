#pragma once

#include "base/OrderedMap.h"
#include "data/config/ConfigurationRecords.h"
#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// The screen edge of the tray.
enum class eTrayScreenPosition { BOTTOM, TOP };
BOOST_DESCRIBE_ENUM(eTrayScreenPosition, BOTTOM, TOP)

/// One app that the tray offers. Its values are looked up in the creatives document at every read.
class CrossPromoAppData {
public:
    explicit CrossPromoAppData(std::string appCode) : m_AppAcronym(std::move(appCode)) {}

    const std::string& AppAcronym() const { return m_AppAcronym; }
    /// Whether the creatives document knows the app.
    bool HasMetadata() const;
    std::string StoreKey() const;
    std::string AppFullTitle() const;
    /// The last pick of the icon list, a path relative to the content server; empty before any.
    std::string TrayIconImagePath() const;
    bool CheckUserInterest() const;
    /// A new pick in the icon list.
    void CalculateWeightedCreative();
    /// The icon list; null when there is none.
    ConfigURIs* IconURIs() const;

private:
    std::string m_AppAcronym;
};

/// The rules of one place where the tray may appear.
class CrossPromoLocation {
public:
    enum class FrequencyType { LAUNCHES, GAME_LOOPS };
    BOOST_DESCRIBE_NESTED_ENUM(FrequencyType, LAUNCHES, GAME_LOOPS)

    struct Keys {
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* SKIP_UNTIL_SESSION_COUNT = "SkipUntilSessionCount";
        static constexpr const char* FREQUENCY_COUNT_TYPE = "FrequencyCountType";
        static constexpr const char* TRAY_CLOSED_UNTIL_COUNT = "TrayClosedUntilCount";
        static constexpr const char* TRAY_HIDDEN_UNTIL_COUNT = "TrayHiddenUntilCount";
        static constexpr const char* TRAY_OPEN_FREQUENCY = "TrayOpenFrequency";
        static constexpr const char* MAX_COUNT_OPEN = "MaxCountTrayOpenPerSession";
        static constexpr const char* MAX_COUNT_AVAILABLE = "MaxCountTrayAvailablePerSession";
        static constexpr const char* ALLOW_TRAY_TO_CLOSE = "AllowTrayToClose";
        static constexpr const char* TRAY_ORIENTATION = "TrayOrientation";
    };
    struct Defaults {
        static constexpr bool ENABLED = true;
        static constexpr int SKIP_UNTIL_SESSION_COUNT = 0;
        static constexpr FrequencyType FREQUENCY_COUNT_TYPE = FrequencyType::LAUNCHES;
        static constexpr int TRAY_CLOSED_UNTIL_COUNT = 0;
        static constexpr int TRAY_HIDDEN_UNTIL_COUNT = 2;
        static constexpr int TRAY_OPEN_FREQUENCY = 1;
        static constexpr int MAX_COUNT_OPEN = 0;
        static constexpr int MAX_COUNT_AVAILABLE = 0;
        static constexpr bool ALLOW_TRAY_TO_CLOSE = false;
        static constexpr eTrayScreenPosition TRAY_ORIENTATION = eTrayScreenPosition::BOTTOM;
    };

    explicit CrossPromoLocation(const ValueTable& table);

    /// Within one run, at most MaxCountTrayOpenPerSession starts in the open state.
    bool TrayCanStartOpen() const;
    /// Within one run, at most MaxCountTrayAvailablePerSession enablings show the tray at all.
    bool TrayIsAvailable() const;

    int CurrentCountTrayStartedOpen() const { return m_CurrentCountTrayStartedOpen; }
    void SetCurrentCountTrayStartedOpen(int count) { m_CurrentCountTrayStartedOpen = count; }
    int CurrentCountTrayWasAvailable() const { return m_CurrentCountTrayWasAvailable; }
    void SetCurrentCountTrayWasAvailable(int count) { m_CurrentCountTrayWasAvailable = count; }

    bool m_Enabled = Defaults::ENABLED;
    int m_SkipUntilSessionCount = Defaults::SKIP_UNTIL_SESSION_COUNT;
    FrequencyType m_FrequencyCountType = Defaults::FREQUENCY_COUNT_TYPE;
    int m_TrayClosedUntilCount = Defaults::TRAY_CLOSED_UNTIL_COUNT;
    int m_TrayHiddenUntilCount = Defaults::TRAY_HIDDEN_UNTIL_COUNT;
    int m_TrayOpenFrequency = Defaults::TRAY_OPEN_FREQUENCY;
    int m_MaxCountOpen = Defaults::MAX_COUNT_OPEN;
    int m_MaxCountAvailable = Defaults::MAX_COUNT_AVAILABLE;
    bool m_AllowTrayToClose = Defaults::ALLOW_TRAY_TO_CLOSE;
    eTrayScreenPosition m_TrayOrientation = Defaults::TRAY_ORIENTATION;

private:
    int m_CurrentCountTrayStartedOpen = 0;
    int m_CurrentCountTrayWasAvailable = 0;
};

/// The document "VeltoNetworkDrawer": which apps the tray offers and in what order, where it may appear, and
/// its look and timing.
class CrossPromoConfiguration : public SwrveDynamicConfiguration {
public:
    enum class eAdTextPosition { LEFT, RIGHT };
    BOOST_DESCRIBE_NESTED_ENUM(eAdTextPosition, LEFT, RIGHT)

    using AppMap = OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>>;
    using LocationMap = OrderedMap<std::string, std::shared_ptr<CrossPromoLocation>>;

    static constexpr const char* KEY = "VeltoNetworkDrawer";
    /// The cycle position of ResumeCycle.
    static constexpr const char* APP_POSITION_KEY = "VeltoNetworkDrawerAppPosition";
    /// The app that always takes the fifth place.
    static constexpr const char* PINNED_APP = "TWX";
    static constexpr int PINNED_INDEX = 4;

    struct Keys {
        static constexpr const char* ENABLED = "Enabled";
        static constexpr const char* SKIP_LANDING_PAGE = "SkipLandingPage";
        static constexpr const char* SHOW_AGE_GATE = "ShowAgeGate";
        static constexpr const char* SHOW_AGE_GATE_IMAGE = "ShowAgeGateImage";
        static constexpr const char* AGE_GATE_MESSAGE_DISPLAY_DELAY = "AgeGateMessageDisplayDelay";
        static constexpr const char* AUTO_OPEN_TIME = "AutoOpenTime";
        static constexpr const char* CROSS_PROMO_SCENE_FADE_IN_TIME = "CrossPromoSceneFadeInTime";
        static constexpr const char* TRAY_TARGET_ASPECT_RATIO = "TrayTargetAspectRatio";
        static constexpr const char* TRAY_SCALER = "TrayScaler";
        static constexpr const char* AD_TEXT_LOCALIZATION_KEY = "AdTextLocalizationKey";
        static constexpr const char* AD_TEXT = "AdText";
        static constexpr const char* MASK = "Mask";
        static constexpr const char* HIGHLIGHT = "Highlight";
        static constexpr const char* AD_TEXT_POSITION = "AdTextPosition";
        static constexpr const char* HIDE_TRAY_IF_NO_CONTENT = "HideTrayIfNoContent";
        static constexpr const char* TRAY_POP_UP_TIME = "TrayPopUpTime";
        static constexpr const char* DISABLE_APP_BUTTON_UNTIL_LOADED = "DisableAppButtonUntilLoaded";
        static constexpr const char* REPRIORITIZE_INSTALLED_APPS = "ReprioritizeInstalledApps";
        static constexpr const char* SHOW_INSTALLED_APPS = "ShowInstalledApps";
        static constexpr const char* MAX_NB_ICON_TO_SHOW = "MaxNbIconToShow";
        static constexpr const char* AUTO_SCROLLING_ENABLED = "AutoScrollingEnabled";
        static constexpr const char* CYCLE_TYPE = "CycleType";
        static constexpr const char* SUPPRESS_EXIT_GATE = "SuppressExitGateOnSuccess";
        static constexpr const char* DESTROY_ON_DISABLE = "DestroyCrossPromoOnDisable";
        static constexpr const char* LOCATIONS = "Locations";
        static constexpr const char* APP_DETAILS = "AppDetails";
    };
    struct Defaults {
        static constexpr const char* CYCLE_TYPE = "NoCycle";
        static constexpr bool SUPPRESS_EXIT_GATE = true;
    };

    std::string Key() const override { return KEY; }

    /// Null when the tray does not offer the app.
    std::shared_ptr<CrossPromoAppData> Item(std::string_view appCode) const;
    const AppMap& AppDetails() const { return m_AppDetails; }
    const LocationMap& Locations() const { return m_Locations; }
    /// Null when there is no such location.
    std::shared_ptr<CrossPromoLocation> Location(std::string_view name) const;

    /// The full addresses of every icon of every offered app, then of the mask and the highlight.
    std::vector<std::string> GetRemoteTextureUris() const;
    std::vector<std::string> TextureUris() const { return GetRemoteTextureUris(); }
    /// Moves the ResumeCycle position on by one and stores it.
    void SaveAppCycleSettings();
    int AppIndex() const { return m_AppIndex; }

    /// Builds a location map from a document's table; the locations of `previous` hand on their counters.
    static LocationMap GetLocationEntries(const LocationMap& previous, const ValueTable* table);

    bool Enabled() const { return m_Enabled; }
    bool SkipLandingPage() const { return m_SkipLandingPage; }
    bool ShowAgeGate() const { return m_ShowAgeGate; }
    bool ShowAgeGateImage() const { return m_ShowAgeGateImage; }
    float AgeGateMessageDisplayDelay() const { return m_AgeGateMessageDisplayDelay; }
    float AutoOpenTime() const { return m_AutoOpenTime; }
    float CrossPromoSceneFadeInTime() const { return m_CrossPromoSceneFadeInTime; }
    float TrayTargetAspectRatio() const { return m_TrayTargetAspectRatio; }
    float TrayScaler() const { return m_TrayScaler; }
    const std::string& AdTextLocalizationKey() const { return m_AdTextLocalizationKey; }
    const std::string& AdText() const { return m_AdText; }
    const std::string& MaskImagePath() const { return m_Mask; }
    const std::string& HighlightImagePath() const { return m_Highlight; }
    eAdTextPosition AdTextPosition() const { return m_AdTextPosition; }
    bool HideTrayIfNoContent() const { return m_HideTrayIfNoContent; }
    float TrayPopUpTime() const { return m_TrayPopUpTime; }
    bool DisableAppButtonUntilLoaded() const { return m_DisableAppButtonUntilLoaded; }
    bool ReprioritizeInstalledApps() const { return m_ReprioritizeInstalledApps; }
    bool ShowInstalledApps() const { return m_ShowInstalledApps; }
    int MaxNbIconInTray() const { return m_MaxNbIconInTray; }
    bool AutoScrollingEnabled() const { return m_AutoScrollingEnabled; }
    const std::string& CycleType() const { return m_CycleType; }
    bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    bool DestroyCrossPromoOnDisable() const { return m_DestroyCrossPromoOnDisable; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
    /// The fields are read more than once for a document; its cycle moves on once.
    void Reload(JSONFile document) override;

private:
    void FilterAppsByCycleType();
    void Rebuild(const std::vector<std::string>& order);

    bool m_Enabled = true;
    bool m_SkipLandingPage = false;
    bool m_ShowAgeGate = false;
    bool m_ShowAgeGateImage = true;
    float m_AgeGateMessageDisplayDelay = 1;
    float m_AutoOpenTime = 15;
    float m_CrossPromoSceneFadeInTime = 1;
    float m_TrayTargetAspectRatio = 1.333333f;
    float m_TrayScaler = 1;
    std::string m_AdTextLocalizationKey = "AD_WORD";
    std::string m_AdText = "AD";
    std::string m_Mask;
    std::string m_Highlight;
    eAdTextPosition m_AdTextPosition = eAdTextPosition::LEFT;
    bool m_HideTrayIfNoContent = false;
    float m_TrayPopUpTime = 0.3f;
    bool m_DisableAppButtonUntilLoaded = false;
    bool m_ReprioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
    int m_MaxNbIconInTray = 0;
    bool m_AutoScrollingEnabled = true;
    std::string m_CycleType = Defaults::CYCLE_TYPE;
    bool m_SuppressExitGateOnSuccess = Defaults::SUPPRESS_EXIT_GATE;
    bool m_DestroyCrossPromoOnDisable = true;

    AppMap m_AppDetails;
    std::vector<std::string> m_ReorderedAppList;
    int m_AppIndex = 0;
    /// The position of the last applied document.
    int m_AppliedAppIndex = 0;
    LocationMap m_Locations;
};

} // namespace plumette
