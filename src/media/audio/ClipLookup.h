#pragma once

// Finding clips along the locale's fallback chain, and by key.

#include "engine/audio/AudioClip.h"

namespace plumette {

/// The ids of the current locale's fallback chain, in order; none without a locale.
std::vector<std::string> GetFallbackLocaleIdentifiers();

/// The first clip at FOLDER + id + "/" + PATH among `localeIds`.
AudioClipPtr LoadLocalizedClip(std::string_view folder, std::string_view path,
                               std::span<const std::string> localeIds);

/// A clip loaded by key, which it releases when it is unloaded or goes.
class AddressableAudioClip {
public:
    AddressableAudioClip() = default;
    AddressableAudioClip(const AddressableAudioClip&) = delete;
    AddressableAudioClip& operator=(const AddressableAudioClip&) = delete;
    ~AddressableAudioClip() { Unload(); }

    /// Keeps what it holds when the key is not found.
    bool TryLoad(const std::string& key);
    /// The same, but logs a key that is not found, and answers whether it holds a clip now.
    bool Load(const std::string& key);
    void Unload();

    const std::string& Path() const { return m_AddressablePath; }
    const AudioClipPtr& Audio() const { return m_AudioClip; }
    float Duration() const { return m_AudioClip ? m_AudioClip->Length() : 0; }

    /// The seconds played so far.
    float CurrentTime = 0;

private:
    AudioClipPtr m_AudioClip;
    std::string m_AddressablePath;
};

} // namespace plumette
