#pragma once

#include "framework/core/Singleton.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class AppDistributionPlatform;
class RateThisAppConfiguration;

/// Asks the store for a rating once enough designs have been finished, and opens the app's page for parents.
class RateThisAppManager : public SingletonComponent<RateThisAppManager> {
public:
    RateThisAppManager();
    ~RateThisAppManager() override;

    /// Counts a finished game loop. True when that led to a request for a rating.
    bool TriggerPopup();
    /// Requests a rating, whatever the conditions.
    void TriggerRateThisApp();
    /// Opens the store page; no request follows ever after.
    void HandleRateItPressed();
    void OpenRateThisAppUrl();

    bool ShouldShowRateThisApp() const;
    bool HasUserCompletedMinLoopsInLifetime() const;
    bool HasUserCompletedMinLoopsThisSession() const;
    bool CanBeTriggeredForUserThisSession() const;
    bool ShouldShowToUserType() const;

    bool IsAppRated() const;
    int GameLoopsCompletedLifetime() const;
    int GameLoopsCompletedThisSession() const { return m_GameLoopsThisSession; }
    int TriggersThisSession() const { return m_TriggersThisSession; }
    std::string ToString() const;

    /// A condition of the game's own.
    static inline std::function<bool()> HasCompletedInitialCondition = [] { return true; };

protected:
    void Initialize() override;

private:
    std::shared_ptr<RateThisAppConfiguration> m_Config;
    std::unique_ptr<AppDistributionPlatform> m_Platform;
    int m_GameLoopsThisSession = 0;
    int m_TriggersThisSession = 0;
};

class RateThisAppSettings : public ModuleSettings {};

class RateThisAppInitializer : public ModuleInitializer<RateThisAppSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return !RateThisAppManager::IsInstanceNull(); }
};

} // namespace plumette
