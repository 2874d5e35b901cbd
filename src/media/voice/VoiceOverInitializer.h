#pragma once

// The voice-over start-up step.

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// Where the bundles of voice-overs are: RelativePath/PLATFORM/BaseFileName.LOCALE.FileExtension.
struct AssetBundleSettings {
    static void Describe(Fields<AssetBundleSettings>& fields);

    std::string BaseFileName = "voiceovers";
    std::string FileExtension = "bundle";
    std::string RelativePath = "Bundles/";
};

class VoiceOverSettings : public ModuleSettings {
public:
    static void Describe(Fields<VoiceOverSettings>& fields);

    /// The parents' stored preference.
    static bool IsVoiceoverAudioEnabled();
    bool IsAudioEnabled() const { return IsVoiceoverAudioEnabled(); }

    AssetBundleSettings Bundles;
};

/// Creates the scheduler and switches it on or off as the parents have chosen.
class VoiceOverInitializer : public ModuleInitializer<VoiceOverSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace plumette
