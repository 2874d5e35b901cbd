/*
 * Gathers what the settings screen works with: links and switches from its own document, the
 * credits and the help as nested documents, and longer localized texts that are loaded by separate
 * calls. At launch the authored settings are put in place first, then the documents are loaded,
 * then the user's preferences. That order matters because Load hands the authored preference keys
 * to UserPreferences. Later updates of the shared configuration are passed on through
 * ConfigurationUpdated.
 */
#include "parents/settings/SettingsConfiguration.h"

#include "data/cloud/CloudSaving.h"
#include "engine/scene/SceneObject.h"
#include "framework/extensions/Lookups.h"

namespace plumette {

void AuthoredSettings::Describe(Fields<AuthoredSettings>& fields) {
    using Self = AuthoredSettings;
    fields.Add("m_AgeGateFlowAction", &Self::AgeGateFlowAction)
        .Add("m_HomeButtonFlowAction", &Self::HomeButtonFlowAction);
    fields.Add("m_MobileDataPreferenceKey", &Self::MobileDataPreferenceKey);
    fields.Add("m_MusicPreferenceKey", &Self::MusicPreferenceKey);
    fields.Add("m_SoundEffectsPreferenceKey", &Self::SoundEffectsPreferenceKey);
    fields.Add("m_VoiceoversPreferenceKey", &Self::VoiceoversPreferenceKey);
    fields.Add("m_CustomButtons", &Self::CustomButtons);
}

SettingsConfiguration::SettingsConfiguration() {
    // An update of either nested document raises this object's own event, so listeners need to
    // subscribe only here. The casts give the braced list a single element type, without which the
    // loop would not compile.
    for (DynamicConfiguration* text : {static_cast<DynamicConfiguration*>(&m_CreditsConfiguration),
                                       static_cast<DynamicConfiguration*>(&m_HelpConfiguration)})
        text->Updated.Add(this, &SettingsConfiguration::InvokeUpdatedEvent);
}

void SettingsConfiguration::Load() {
    SwrveDynamicConfiguration::Load();
    m_CreditsConfiguration.Load();
    m_HelpConfiguration.Load();
    // Reads from Authored, so an override has to be assigned before Load is called.
    SetUserPreferenceKeys();
}

template <class Document>
void SettingsConfiguration::LoadText(std::unique_ptr<LocalizedTextFileConfiguration>& text) {
    // The object is created on the first call and reloaded on later ones. Until then the title and
    // text getters find a null pointer and return an empty string.
    if (!text)
        text = std::make_unique<Document>();
    text->Load();
}

void SettingsConfiguration::LoadPrivacyPolicyConfiguration() {
    LoadText<PrivacyPolicyConfiguration>(m_PrivacyPolicyConfiguration);
}

void SettingsConfiguration::LoadUserAgreementConfiguration() {
    LoadText<UserAgreementConfiguration>(m_UserAgreementConfiguration);
}

void SettingsConfiguration::LoadHelpAndFaqConfiguration() {
    LoadText<HelpAndFaqConfiguration>(m_HelpAndFaqConfiguration);
}

std::string SettingsConfiguration::GetUrl(eUrlType type) const {
    switch (type) {
    case eUrlType::VELTO: return m_VeltoUrl.Url();
    case eUrlType::FACEBOOK: return m_FacebookUrl;
    case eUrlType::MORE_APPS: return m_MoreAppsUrl.Url();
    // This address belongs to the help document, not to the settings' own.
    case eUrlType::MORE_FAQ: return m_HelpConfiguration.HelpAndFaqUrl();
    case eUrlType::PRIVACY_POLICY: return m_PrivacyPolicyUrl.Url();
    case eUrlType::USER_AGREEMENT: return m_UserAgreementUrl.Url();
    case eUrlType::YOUTUBE: return m_YoutubeUrl;
    default: return "";
    }
}

bool SettingsConfiguration::IsSectionEnabled(std::string_view id) const {
    // Either set is enough to disable a section. A reload empties only m_DisabledSectionIds, so
    // the custom ones last. An empty id counts as enabled.
    return id.empty() || !(m_DisabledSectionIds.contains(id) || CustomDisabledSectionIds.contains(id));
}

std::string SettingsConfiguration::HelpAndFaq() const {
    // The address lands on a line of its own, because a text that has lines ends in a line break.
    // If the document was not loaded, the address is left out as well.
    return m_HelpAndFaqConfiguration ? m_HelpAndFaqConfiguration->Text() + GetUrl(eUrlType::MORE_FAQ) : "";
}

// Missing keys are treated in two ways. Links and addresses keep their earlier values, while the
// switches return to true and the disabled sections are emptied. A document with only
// "FacebookUrl" thus keeps the YouTube address but turns the age gate on again. An empty document
// has the same effect, as there is no early return.
void SettingsConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    const auto reload = [&](UrlMap& urls, std::string_view key) {
        if (const auto* table = GetOrNull<ValueTable>(values, key))
            urls.Load(*table);
    };
    m_DisabledSectionIds.clear();
    reload(m_PrivacyPolicyUrl, "PrivacyPolicyUrl");
    reload(m_UserAgreementUrl, "UserAgreementUrl");
    reload(m_VeltoUrl, "VeltoUrl");
    m_FacebookUrl = GetValue(values, "FacebookUrl", m_FacebookUrl);
    m_YoutubeUrl = GetValue(values, "YoutubeUrl", m_YoutubeUrl);
    reload(m_MoreAppsUrl, "MoreAppsUrl");
    m_ShouldUseAgeGate = GetValue(values, "ShouldUseAgeGate", true);
    m_ShowESRB = GetValue(values, "ShowESRB", true);
    m_ESRBLogo = ExternalLogo::FromDocument(values, false);
    for (std::string& id : GetArray<std::string>(values, "DisabledSections"))
        m_DisabledSectionIds.insert(std::move(id));
}

std::string SettingsConfiguration::TitleOf(const std::unique_ptr<LocalizedTextFileConfiguration>& text) {
    return text ? text->Title() : "";
}

std::string SettingsConfiguration::TextOf(const std::unique_ptr<LocalizedTextFileConfiguration>& text) {
    return text ? text->Text() : "";
}

void SettingsConfiguration::SetUserPreferenceKeys() const {
    UserPreferences::MobileDataEnabledKey = Authored->MobileDataPreferenceKey;
    UserPreferences::MusicEnabledKey = Authored->MusicPreferenceKey;
    UserPreferences::SoundEffectsEnabledKey = Authored->SoundEffectsPreferenceKey;
    UserPreferences::VoiceoversEnabledKey = Authored->VoiceoversPreferenceKey;
}

void SettingsInitializer::OnApplicationLaunch() {
    // The override is optional: without the resource, Authored stays as it was.
    if (auto authored = Resources::Load<AuthoredSettings>(OVERRIDE_CONFIG_PATH))
        Configuration().Authored = std::move(authored);
    Configuration().Load();
    // Subscribed only after the first load, so an update raised during that load is not passed on.
    Configuration().Updated.Add([](const DynamicConfiguration& updated) {
        if (&updated == &Configuration())
            ConfigurationUpdated().Raise(Configuration());
    });
    UserPreferences::Load();
    // Reads the preferences a second time once the cloud save has been read, to pick up what it
    // brought.
    CloudSaving::WhenReadComplete([] { UserPreferences::Load(); });
}

SettingsConfiguration& SettingsInitializer::Configuration() {
    // Never destroyed: at exit, what it depends on may be gone.
    static auto* configuration = new SettingsConfiguration;
    return *configuration;
}

Event<const SettingsConfiguration&>& SettingsInitializer::ConfigurationUpdated() {
    static Event<const SettingsConfiguration&> event;
    return event;
}

} // namespace plumette
