#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class DynamicConfiguration;
class VeltoNetworkCreativesConfiguration;

class VeltoNetworkCrossPromotionSettings : public ModuleSettings {};

/// Waits for the internet, loads the creatives and then the distribution document, starts the ad module,
/// and once the ads are ready starts the tray, hub and hub-button steps of its list.
class VeltoNetworkCrossPromotionInitializer : public ModuleInitializer<VeltoNetworkCrossPromotionSettings> {
public:
    static void Describe(Fields<VeltoNetworkCrossPromotionInitializer>& fields);

    /// Null until the internet has been reachable.
    static VeltoNetworkCreativesConfiguration* Creatives();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;

private:
    void LoadCreatives(bool reachable);
    void OnCreativesAnswered(DynamicConfiguration& configuration);
    void OnDistributionAnswered(DynamicConfiguration& configuration);
    void OnAdvertisementsReady();
    void RunNetworkStep();

    std::shared_ptr<ModuleInitializer<>> m_VeltoNetworkInitializer;
    std::shared_ptr<ModuleInitializer<>> m_AdvertisementHelperInitializer;
    std::vector<std::shared_ptr<ModuleInitializer<>>> m_CrossPromoInitializers;
    bool m_IsListening = false;
};

/// The music of the landing page's screen.
class CrossPromoSettings : public ModuleSettings {
public:
    static void Describe(Fields<CrossPromoSettings>& fields);
    const std::string& CrossPromoSceneMusic() const { return m_CrossPromoSceneMusic; }

private:
    std::string m_CrossPromoSceneMusic;
};

/// Makes the tray's persistent object.
class CrossPromoInitializer : public ModuleInitializer<CrossPromoSettings> {
public:
    static std::shared_ptr<CrossPromoSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

/// Registers the hub with the ad module.
class VeltoNetworkHubInitializer : public ModuleInitializer<> {
public:
    static constexpr int kHubLayer = 31;

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

class VeltoNetworkHubButtonSettings : public ModuleSettings {
public:
    static void Describe(Fields<VeltoNetworkHubButtonSettings>& fields);
    /// A template to use in place of the button's overlay; empty for the usual one.
    const std::string& OverlayTemplatePath() const { return m_OverlayTemplatePath; }
    /// The button's timers ignore the game's time scale.
    bool UseUnscaledTime() const { return m_UseUnscaledTime; }

private:
    std::string m_OverlayTemplatePath;
    bool m_UseUnscaledTime = false;
};

/// Starts the hub button's manager.
class VeltoNetworkHubButtonInitializer : public ModuleInitializer<VeltoNetworkHubButtonSettings> {
public:
    static std::shared_ptr<VeltoNetworkHubButtonSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace plumette
