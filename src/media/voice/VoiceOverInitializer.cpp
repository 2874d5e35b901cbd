/*
 * Binds the voice-over settings to their stored field names and runs the start-up step, which
 * reads the parents' preference once and hands it to the manager before it reports success.
 */
#include "media/voice/VoiceOverInitializer.h"

#include "media/voice/VoiceoverManager.h"
#include "parents/settings/UserPreferences.h"

namespace plumette {

void AssetBundleSettings::Describe(Fields<AssetBundleSettings>& fields) {
    fields.Add("m_BaseFileName", &AssetBundleSettings::BaseFileName)
        .Add("m_FileExtension", &AssetBundleSettings::FileExtension)
        .Add("m_RelativePath", &AssetBundleSettings::RelativePath);
}

void VoiceOverSettings::Describe(Fields<VoiceOverSettings>& fields) {
    fields.Inherit<ModuleSettings>().Add("m_AssetBundleSettings", &VoiceOverSettings::Bundles);
}

bool VoiceOverSettings::IsVoiceoverAudioEnabled() {
    return UserPreferences::VoiceoversEnabled();
}

void VoiceOverInitializer::InitializeModule() {
    VoiceoverManager::Instance().SetIsEnabled(VoiceOverSettings::IsVoiceoverAudioEnabled());
    OnSuccess();
}

// The manager's existence stands for the finished step, so creating it elsewhere makes this true
// as well.
bool VoiceOverInitializer::IsModuleInitialized() const {
    return !VoiceoverManager::IsInstanceNull();
}

} // namespace plumette
