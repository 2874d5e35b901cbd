#pragma once

#include "base/Event.h"
#include "base/Value.h"

namespace plumette {

/// What the parents have chosen. Setting an audio preference also applies it at once.
class UserPreferences {
public:
    static constexpr std::string_view DEBUG_TAG = "VeltoSettings";
    static constexpr const char* kAdvertisementsKey = "AdvertisementPromoKey";

    // The stored keys, which the settings configuration may replace at launch.
    static inline std::string MobileDataEnabledKey = "MobileDataEnabled";
    static inline std::string MusicEnabledKey = "MusicEnabled";
    static inline std::string SoundEffectsEnabledKey = "SoundEffectsEnabled";
    static inline std::string VoiceoversEnabledKey = "VoiceoversEnabled";

    static bool MusicEnabled() { return Load<bool>(MusicEnabledKey, true); }
    static bool SoundEffectsEnabled() { return Load<bool>(SoundEffectsEnabledKey, true); }
    static bool VoiceoversEnabled() { return Load<bool>(VoiceoversEnabledKey, true); }
    static bool MobileDataEnabled() { return Load<bool>(MobileDataEnabledKey, false); }
    static bool AreAdvertisementsEnabled() { return Load<bool>(kAdvertisementsKey, true); }

    static void SetMusicEnabled(bool isEnabled, bool saveState = true);
    static void SetSoundEffectsEnabled(bool isEnabled, bool saveState = true);
    static void SetVoiceoversEnabled(bool isEnabled, bool saveState = true);
    static void SetMobileDataEnabled(bool isEnabled) { Save(MobileDataEnabledKey, isEnabled); }
    static void SetAdvertisementsEnabled(bool isEnabled) { Save(kAdvertisementsKey, isEnabled); }

    /// Moves the values of older versions, and applies the stored audio preferences.
    static void Load();

    // For a bool, float, int or text; any other type is refused with an error.
    static void Save(const std::string& key, const Value& value);
    template <class T>
    static T Load(const std::string& key, T defaultValue) {
        const Value value = LoadValue(key, Value::Of(std::move(defaultValue)));
        return value.As<T>();
    }
    static void Delete(const std::string& key);

    static void TransferValue(const std::string& fromKey, const std::string& toKey,
                              const Value& defaultValue);
    static void TransferLegacySettings();

    static inline Event<const std::string&> PreferenceDeleted;
    static inline Event<const std::string&, const Value&> PreferenceLoaded;
    /// After every attempt with a key and a value, stored or not.
    static inline Event<const std::string&, const Value&> PreferenceSaved;

private:
    static Value LoadValue(const std::string& key, const Value& defaultValue);
};

} // namespace plumette
