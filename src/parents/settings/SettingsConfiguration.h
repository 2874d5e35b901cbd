#pragma once

#include "engine/assets/SettingsAsset.h"
#include "parents/legal/ExternalLogo.h"
#include "parents/settings/ContentDocuments.h"
#include "parents/settings/ResetHandler.h"
#include "parents/settings/UserPreferences.h"

#include <set>

namespace plumette {

/// The part of the settings' configuration that is authored with the game, and that no server changes.
class AuthoredSettings : public SettingsAsset {
public:
    static void Describe(Fields<AuthoredSettings>& fields);

    std::string AgeGateFlowAction = "GO_TO_AGE_GATE";
    std::string HomeButtonFlowAction = "CLOSE";
    std::string MobileDataPreferenceKey = UserPreferences::MobileDataEnabledKey;
    std::string MusicPreferenceKey = UserPreferences::MusicEnabledKey;
    std::string SoundEffectsPreferenceKey = UserPreferences::SoundEffectsEnabledKey;
    std::string VoiceoversPreferenceKey = UserPreferences::VoiceoversEnabledKey;
    /// Templates of extra rows. One named "Row03..." becomes the fourth row, any other the last but one.
    std::vector<Ref<SceneObject>> CustomButtons;
};

/// The document "Settings": which sections the settings screen shows, and where its links lead.
/// Updated is also raised for the credits and the help, with that document as the argument.
class SettingsConfiguration : public SwrveDynamicConfiguration {
public:
    enum class eUrlType {
        NONE,
        VELTO,
        FACEBOOK,
        MORE_APPS,
        MORE_FAQ,
        PRIVACY_POLICY,
        USER_AGREEMENT,
        YOUTUBE
    };
    BOOST_DESCRIBE_NESTED_ENUM(eUrlType, NONE, VELTO, FACEBOOK, MORE_APPS, MORE_FAQ, PRIVACY_POLICY,
                               USER_AGREEMENT, YOUTUBE)

    /// Those that code asks about; the rest are in the settings scene.
    struct SectionIds {
        static constexpr const char* ADVERTISEMENTS = "ADVERTISEMENTS";
    };

    static inline std::optional<plumette::ResetHandler> ResetHandler;
    /// Hidden whatever the document says.
    static inline std::set<std::string, std::less<>> CustomDisabledSectionIds;

    SettingsConfiguration();

    std::string Key() const override { return "Settings"; }
    using SwrveDynamicConfiguration::Load;
    /// Also loads the credits and the help, not the three legal texts.
    void Load() override;
    // Each makes its document when there is none yet, then loads it.
    void LoadPrivacyPolicyConfiguration();
    void LoadUserAgreementConfiguration();
    void LoadHelpAndFaqConfiguration();

    /// Empty when there is none.
    std::string GetUrl(eUrlType type) const;
    bool IsSectionEnabled(std::string_view id) const;
    bool ShouldUseAgeGate() const { return m_ShouldUseAgeGate; }
    bool ShowESRB() const { return m_ShowESRB; }
    const ExternalLogo& ESRBLogo() const { return m_ESRBLogo; }

    const std::string& Credits() const { return m_CreditsConfiguration.Content(); }
    const HowToPlayEntries& HowToPlay() const { return m_HelpConfiguration.HowToPlay(); }
    // These are empty while their document has not been loaded.
    std::string PrivacyPolicyTitle() const { return TitleOf(m_PrivacyPolicyConfiguration); }
    std::string PrivacyPolicy() const { return TextOf(m_PrivacyPolicyConfiguration); }
    std::string UserAgreementTitle() const { return TitleOf(m_UserAgreementConfiguration); }
    std::string UserAgreement() const { return TextOf(m_UserAgreementConfiguration); }
    std::string HelpAndFaqTitle() const { return TitleOf(m_HelpAndFaqConfiguration); }
    /// Ends with the address of the help page.
    std::string HelpAndFaq() const;

    /// Never null.
    std::shared_ptr<AuthoredSettings> Authored = SettingsAsset::Create<AuthoredSettings>();

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    static std::string TitleOf(const std::unique_ptr<LocalizedTextFileConfiguration>& text);
    static std::string TextOf(const std::unique_ptr<LocalizedTextFileConfiguration>& text);
    template <class Document>
    static void LoadText(std::unique_ptr<LocalizedTextFileConfiguration>& text);
    void SetUserPreferenceKeys() const;

    PlatformSpecificUrl m_MoreAppsUrl;
    PlatformSpecificUrl m_VeltoUrl;
    std::string m_FacebookUrl;
    std::string m_YoutubeUrl;
    LocalizedUrl m_PrivacyPolicyUrl;
    LocalizedUrl m_UserAgreementUrl;
    bool m_ShouldUseAgeGate = true;
    bool m_ShowESRB = true;
    ExternalLogo m_ESRBLogo;
    std::set<std::string, std::less<>> m_DisabledSectionIds;

    CreditsConfiguration m_CreditsConfiguration;
    HelpConfiguration m_HelpConfiguration;
    std::unique_ptr<LocalizedTextFileConfiguration> m_PrivacyPolicyConfiguration;
    std::unique_ptr<LocalizedTextFileConfiguration> m_UserAgreementConfiguration;
    std::unique_ptr<LocalizedTextFileConfiguration> m_HelpAndFaqConfiguration;
};

/// A part of the settings screen, to which the view hands the configuration.
class ISettingsConfigurable {
public:
    virtual ~ISettingsConfigurable() = default;

    virtual void SetConfiguration(const SettingsConfiguration& configuration) = 0;
};

/// Holds the settings' configuration for the whole run. Updates change it in place.
namespace SettingsInitializer {

constexpr std::string_view OVERRIDE_CONFIG_PATH = "DynamicConfigs/Settings";

/// Loads it, and applies the stored preferences.
void OnApplicationLaunch();
/// Has its initial values until launch.
SettingsConfiguration& Configuration();
/// Not raised for the documents of its texts.
Event<const SettingsConfiguration&>& ConfigurationUpdated();

} // namespace SettingsInitializer

} // namespace plumette
