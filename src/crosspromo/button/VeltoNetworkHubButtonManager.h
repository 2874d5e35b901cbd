#pragma once

#include "ads/config/AdConfig.h"
#include "crosspromo/button/VeltoNetworkHubButtonConfiguration.h"
#include "crosspromo/button/VeltoNetworkHubButtonService.h"
#include "framework/core/DistinctEvent.h"
#include "framework/core/Observer.h"
#include "telemetry/core/TelemetryEvent.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class AdStatusListener;
class Texture;
class Transform;
class View;
class VeltoNetworkHubButton;

/// Decides when the hub button exists and when it shows: on the screens that ask for it, once the hub's
/// ad for that location has been preloaded. A tap opens the hub through the advertising framework.
class VeltoNetworkHubButtonManager : public SubjectObserver {
public:
    using eVeltoNetworkHubButtonStatus = VeltoNetworkHubButtonService::eVeltoNetworkHubButtonStatus;
    using LocationEntry = VeltoNetworkHubButtonConfig::LocationEntry;

    static constexpr std::string_view kAdLocationSuffix = "HubButton";
    static constexpr std::string_view kAdServiceName = "VELTONETWORKHUB";
    static constexpr std::string_view kTemplatePathWithLocation = "VeltoNetworkHubButton/{0}{1}";
    static constexpr std::string_view kTemplatePath = "VeltoNetworkHubButton/{0}";
    static constexpr std::string_view kVerificationAction = "GO_TO_MORE_APPS_BUTTON_VERIFICATION";
    static constexpr std::string_view kVerificationViewKey = "MORE_APPS_BUTTON_VERIFICATION";
    static constexpr float kTappedTimeoutSeconds = 0;

    /// Made on first use, on an object of its own that outlives scene loads.
    static VeltoNetworkHubButtonManager& Instance();
    static bool IsInstanceNull();

    static bool Initialized() { return s_Initialized; }
    static const std::string& CurrentButtonAnimationName() { return s_CurrentButtonAnimationName; }

    void Initialize(bool useUnscaledTime);
    void SetCustomOverlayPath(std::string path) { m_VeltoNetworkHubButtonOverlayPath = std::move(path); }

    void ShowHubButton(std::string_view location, Transform* parentObject);
    void RemoveVeltoNetworkHubButton(bool clearCache);
    /// The hub that a tap opened has been dismissed.
    void VeltoNetworkHubButtonFinishedCallback();
    void OpenVeltoNetworkHub();

    virtual void InternetStatusChange(bool isReachable);
    virtual void CreateVeltoNetworkHubButton();

    // For the button and its effects.
    const std::shared_ptr<VeltoNetworkHubButtonConfiguration>& Configuration() const {
        return m_Configuration;
    }
    bool UseUnscaledTime() const { return m_UseUnscaledTime; }
    /// An asset name when it has "mask" or "outline" in it, else an app code. Throws for no key.
    std::shared_ptr<Texture> GetTexture(const std::string* key) const;
    std::shared_ptr<Texture> GetTexture(const std::string& key) const { return GetTexture(&key); }
    std::shared_ptr<Texture> GetMaskTexture() const;
    std::shared_ptr<Texture> GetOutlineTexture() const;
    void LogShowButtonTelemetry() const;
    void LogTelemetryEventWithLocation(std::string_view eventName,
                                       std::optional<TelemetryParameters> parameters) const;

    Ref<VeltoNetworkHubButton> Button() const { return m_VeltoNetworkHubButton; }
    const std::string& LocationCache() const { return m_LocationCache; }
    const std::string& TemplatePathCache() const { return m_TemplatePathCache; }
    bool CanShowHubButton() const { return m_CanShowHubButton; }

    // A handler subscribed twice to one of these is called once.
    DistinctEvent<> OnVeltoNetworkHubButtonTapped;
    DistinctEvent<> OnVeltoNetworkHubButtonOpening;
    DistinctEvent<> OnVeltoNetworkHubButtonFinished;
    DistinctEvent<eVeltoNetworkHubButtonStatus> OnVeltoNetworkHubButtonStatusChanged;

    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    const ValueTable* FindEntryObject(const std::string& location) const;
    /// None where the location has no entry object, or one that does not read.
    std::optional<LocationEntry> ReadLocationEntry(const std::string& location) const;
    bool ShouldShow(const LocationEntry& entry) const;
    void CheckForHubButtonAdLocation();
    void RegisterAdLocation();
    void ConfigurationOnUpdated(DynamicConfiguration& configuration);
    void PreloadAdvertisement();
    void OnPreloadComplete(bool success, const std::string& location);
    void OnAdstatusReceived(AdStatusListener& listener);
    void ShowVeltoNetworkHubButtonFromCache();
    void ShowVeltoNetworkHubButton(const std::string& location, const std::string& templatePath,
                                   Transform* parent);
    std::string GetAnimationType();
    std::string PickSimpleAnimation();
    std::string PickComplexAnimation();
    bool TryCreateVeltoNetworkHubButton();
    void DestroyVeltoNetworkHubButton();
    void OnAgeGateClosed(int result);
    void OpenHub();
    void OnTappedTimeoutTimerDone();
    void InitiateDownload(DynamicConfiguration& configuration);
    void OnDownloadsComplete();
    std::string AdLocation() const;
    bool IsCurrentViewTheCachedOne() const;

    static inline bool s_Initialized = false;
    static inline int s_AnimationIndex = 0;
    static inline std::string s_CurrentButtonAnimationName = "Unknown";

    std::string m_ButtonTemplatePath = std::string(kTemplatePathWithLocation);
    std::shared_ptr<VeltoNetworkHubButtonConfiguration> m_Configuration;
    Ref<VeltoNetworkHubButton> m_VeltoNetworkHubButton;
    Ref<SceneObject> m_VeltoNetworkHubButtonObject;
    Ref<Transform> m_ParentObject;
    int m_ComplexAnimationIndex = -1;
    float m_VeltoNetworkHubButtonWidth = 0;
    bool m_CanShowHubButton = false;
    bool m_UseUnscaledTime = false;
    bool m_IsOpeningHub = false;
    AdConfig::AdEntry m_HubButtonAdEntry = AdConfig::AdEntry::Empty;
    LocationEntry m_LocationEntry = LocationEntry::Empty;
    std::string m_LocationCache;
    std::string m_ViewLocation;
    std::string m_TemplatePathCache;
    std::string m_VeltoNetworkHubButtonOverlayPath;
    std::unique_ptr<Timer> m_TappedTimeoutTimer;
    Ref<View> m_ObservedView;
};

} // namespace plumette
