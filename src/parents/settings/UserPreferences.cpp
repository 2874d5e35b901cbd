/*
 * Stores the parents' choices through the save manager and applies the audio ones to the audio and
 * voice-over managers. A setter saves first and applies second, while Load moves old values to
 * their new keys, then reads each audio choice and applies it without saving. Reads, writes and
 * deletions each raise an event with the key.
 */
#include "parents/settings/UserPreferences.h"

#include "data/saving/SaveManager.h"
#include "framework/core/Veltolog.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceoverManager.h"
#include "platform/storage/Preferences.h"

namespace plumette {

namespace {

/// Hands `use` the content of a value whose type can be stored; false for any other.
template <class Use>
bool VisitStorable(const Value& value, Use use) {
    // Save and LoadValue share this switch, so a kind is either accepted by both or refused by
    // both. `use` must compile for all four types.
    switch (value.GetKind()) {
    case Value::Kind::Bool: use(value.As<bool>()); return true;
    case Value::Kind::Float: use(value.As<float>()); return true;
    case Value::Kind::Int: use(value.As<int>()); return true;
    case Value::Kind::Text: use(value.As<std::string>()); return true;
    default: return false;
    }
}

} // namespace

// Pass false for saveState to apply a value that was just read, which avoids a second write and
// its event. The manager is told to mute, hence the negation: enabled false becomes
// MuteMusic(true).
void UserPreferences::SetMusicEnabled(bool isEnabled, bool saveState) {
    if (saveState)
        Save(MusicEnabledKey, isEnabled);
    AudioManager::Instance().MuteMusic(!isEnabled);
}

void UserPreferences::SetSoundEffectsEnabled(bool isEnabled, bool saveState) {
    if (saveState)
        Save(SoundEffectsEnabledKey, isEnabled);
    AudioManager::Instance().MuteSFX(!isEnabled);
}

// Two managers handle voice-overs and both must be told. Neither call is negated, unlike those for
// music and effects.
void UserPreferences::SetVoiceoversEnabled(bool isEnabled, bool saveState) {
    if (saveState)
        Save(VoiceoversEnabledKey, isEnabled);
    AudioManager::Instance().EnableVO(isEnabled);
    VoiceoverManager::Instance().SetIsEnabled(isEnabled);
}

void UserPreferences::Load() {
    // Has to come first, or the reads below would miss a value still under its old key. The target
    // keys are read now, so a configuration that replaces them must do so before this.
    TransferLegacySettings();
    SetMusicEnabled(MusicEnabled(), false);
    SetSoundEffectsEnabled(SoundEffectsEnabled(), false);
    SetVoiceoversEnabled(VoiceoversEnabled(), false);
}

void UserPreferences::Save(const std::string& key, const Value& value) {
    if (key.empty())
        Veltolog::LogError(DEBUG_TAG, "Key is null or empty.");
    else if (value.IsNull())
        Veltolog::LogErrorFormat(DEBUG_TAG, "Value for key \"{0}\" is null.", key);
    else {
        // Raised for every attempt that has a key and a value, stored or not.
        if (!VisitStorable(value, [&](const auto& content) { SaveManager::Instance().Save(key, content); }))
            Veltolog::LogErrorFormat(DEBUG_TAG, "Unable to save object of type \"{0}\".", value.KindName());
        PreferenceSaved(key, value);
    }
}

// The default's type decides what type is read. For a type that cannot be stored, an error is
// logged and the default comes back unchanged; the event is raised either way.
Value UserPreferences::LoadValue(const std::string& key, const Value& defaultValue) {
    Value result = defaultValue;
    if (!VisitStorable(defaultValue,
                       [&](const auto& fallback) { result = SaveManager::Instance().Load(key, fallback); }))
        Veltolog::LogErrorFormat(DEBUG_TAG, "Unable to load object of type \"{0}\".",
                                 defaultValue.KindName());
    PreferenceLoaded(key, result);
    return result;
}

void UserPreferences::Delete(const std::string& key) {
    SaveManager::Instance().Remove(key);
    PreferenceDeleted(key);
}

// Without the old key nothing is written, so the default cannot replace a choice already under the
// new key. The value is saved before the old key is deleted, and listeners hear of the load, the
// save and the deletion in that order.
void UserPreferences::TransferValue(const std::string& fromKey, const std::string& toKey,
                                    const Value& defaultValue) {
    if (!Preferences::HasKey(fromKey) || toKey.empty())
        return;
    Save(toKey, LoadValue(fromKey, defaultValue));
    Delete(fromKey);
}

void UserPreferences::TransferLegacySettings() {
    // Each default equals the one in the matching getter: false for mobile data, true for the
    // audio choices.
    TransferValue("isCellDataEnabled", MobileDataEnabledKey, false);
    TransferValue("isMusicOn", MusicEnabledKey, true);
    TransferValue("isSFXOn", SoundEffectsEnabledKey, true);
    TransferValue("isVOSFXOn", VoiceoversEnabledKey, true);
}

} // namespace plumette
