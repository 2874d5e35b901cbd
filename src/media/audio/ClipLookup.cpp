#include "media/audio/ClipLookup.h"

#include "engine/assets/Resources.h"
#include "framework/core/Veltolog.h"

namespace plumette {

std::vector<std::string> GetFallbackLocaleIdentifiers() {
    // TODO(content): the ID of each locale in GetFallbacks(Locale) of the localisation service, if there is
    // one.
    return {};
}

AudioClipPtr LoadLocalizedClip(std::string_view folder, std::string_view path,
                               std::span<const std::string> localeIds) {
    for (const std::string& id : localeIds) {
        if (id.empty())
            continue;
        if (auto clip = Resources::Load<AudioClip>(fmt::format("{}{}/{}", folder, id, path)))
            return clip;
    }
    return nullptr;
}

bool AddressableAudioClip::TryLoad(const std::string& key) {
    // TODO(content): SyncAddressables::LoadAsset; a failure there gives no clip here.
    AudioClipPtr clip = Resources::Load<AudioClip>(key);
    if (!clip)
        return false;
    Unload();
    m_AudioClip = std::move(clip);
    m_AddressablePath = key;
    return true;
}

bool AddressableAudioClip::Load(const std::string& key) {
    if (!TryLoad(key))
        Veltolog::LogFormat("AddressableVoiceover", "Voiceover {0} not found", key);
    return m_AudioClip != nullptr;
}

void AddressableAudioClip::Unload() {
    if (!m_AudioClip)
        return;
    // TODO(content): SyncAddressables::Release(m_AddressablePath).
    m_AudioClip = nullptr;
    CurrentTime = 0;
}

} // namespace plumette
