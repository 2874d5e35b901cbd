#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// How much free storage the game needs to start, and what to say without it.
class NativeUtilitiesSettings : public ModuleSettings {
public:
    static void Describe(Fields<NativeUtilitiesSettings>& fields);

    /// In bytes; a negative value never stops the start.
    std::int64_t RequiredFreeSpace = -1;
    std::string StorageErrorMessageKey = "NO_MEMORY_POPUP_MSG";
    std::string StorageErrorTitleKey = "Error";
    std::string StorageErrorButtonKey = "OK";
    bool IsSearchAdAttributionEnabled = true;
    bool IsNativeAudioEnabled = true;
};

/// The start-up step that refuses to start on a full disk. Its notice looks again when it is confirmed: with
/// room made meanwhile the start goes on, and otherwise the game ends.
class NativeUtilitiesInitializer : public ModuleInitializer<NativeUtilitiesSettings> {
public:
    static void ShowInsufficientFreeSpaceDialog(const NativeUtilitiesSettings& settings,
                                                Callback<> onConfirm);
    /// `defaultValue` while there is no localisation service.
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;

private:
    /// The content cache gives way first where there is too little.
    bool HasRoomToStart() const;
    void Start();
    void OnStorageConfirmed();
};

} // namespace plumette
