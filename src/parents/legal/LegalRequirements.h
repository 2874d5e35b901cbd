#pragma once

// The notice that is shown once for each version of the game and of its message.

#include "data/config/ConfigurationRecords.h"
#include "data/config/FilterableConfiguration.h"
#include "framework/startup/ModuleInitializer.h"
#include "parents/legal/ExternalLogo.h"

namespace plumette {

/// One link of the notice.
struct PopupItem {
    explicit PopupItem(const ValueTable& table);

    /// The localisation key of its label.
    std::string TextKey;
    LocalizedUrl UrlMap;
    bool UseAgeGate;
};

/// The document "LegalPopup".
class LegalPopupConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "LegalPopup"; }

    bool Enabled = false;
    std::string TitleKey;
    /// Also what tells one notice from another.
    std::string MessageKey;
    bool ShowESRB = true;
    bool ShowCloseButton = false;
    /// Shows it every time on the staff's devices, and never on others.
    bool InternalForceShow = false;
    ExternalLogo ESRBLogo;
    std::vector<PopupItem> Links;

protected:
    void LoadFromJsonFile(const JSONFile& document) override;
};

/// The start-up step that loads the notice's configuration.
class LegalRequirementsInitializer : public ModuleInitializer<> {
public:
    /// Null until the step has run.
    static LegalPopupConfiguration* Configuration();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

namespace LegalRequirementsManager {

struct SaveKeys {
    static constexpr const char* LAST_SHOWN_APP_VERSION = "LastShownAppVersion";
    static constexpr const char* LAST_SHOWN_CONFIG_KEY = "LastShownConfigKey";
};

bool ShouldShowPopup();
bool HasLocalizedString(const std::string& key);
/// Whether this message has yet to be confirmed in this version.
bool ShouldShowCurrentPopup(const LegalPopupConfiguration& configuration);
void SaveLastShown(const LegalPopupConfiguration& configuration);

} // namespace LegalRequirementsManager

} // namespace plumette
