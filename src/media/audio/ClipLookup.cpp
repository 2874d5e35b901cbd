/*
 * Finds audio clips in two ways. The free functions list the locale's fallback ids and try a
 * resource folder for each until one loads. AddressableAudioClip instead holds one clip by key,
 * and must release the old key before it stores a new one.
 */
#include "media/audio/ClipLookup.h"

#include "content/assets/SyncAddressableLoader.h"
#include "content/localisation/ILocalizationService.h"
#include "engine/assets/Resources.h"
#include "framework/core/Veltolog.h"

namespace plumette {

std::vector<std::string> GetFallbackLocaleIdentifiers() {
    std::vector<std::string> ids;
    if (const auto service = CoreServices::Get<ILocalizationService>(); service && service->GetLocale()) {
        for (const Locale& locale : service->GetFallbacks(*service->GetLocale()))
            ids.push_back(locale.ID());
    }
    return ids;
}

AudioClipPtr LoadLocalizedClip(std::string_view folder, std::string_view path,
                               std::span<const std::string> localeIds) {
    for (const std::string& id : localeIds) {
        if (id.empty())
            continue;
        // The folder brings its own closing slash: "Voice/", "fr" and "hello" load
        // "Voice/fr/hello".
        if (auto clip = Resources::Load<AudioClip>(fmt::format("{}{}/{}", folder, id, path)))
            return clip;
    }
    return nullptr;
}

bool AddressableAudioClip::TryLoad(const std::string& key) {
    if (m_AudioClip && key == m_AddressablePath)
        return true;
    AudioClipPtr clip;
    try {
        clip = SyncAddressableLoader::LoadAsset<AudioClip>(key);
    } catch (const std::exception&) {
        // Most locales have no recording of their own, so a miss is routine.
    }
    if (!clip)
        return false;
    // Only now is the old clip let go, so a miss keeps it, and Unload still finds its key in
    // m_AddressablePath.
    Unload();
    m_AudioClip = std::move(clip);
    m_AddressablePath = key;
    return true;
}

bool AddressableAudioClip::Load(const std::string& key) {
    if (!TryLoad(key))
        Veltolog::LogFormat("AddressableVoiceover", "Voiceover {0} not found", key);
    // After a miss the answer can still be true, from the clip held before.
    return m_AudioClip != nullptr;
}

void AddressableAudioClip::Unload() {
    if (!m_AudioClip)
        return;
    SyncAddressableLoader::Release(m_AddressablePath);
    m_AudioClip = nullptr;
    CurrentTime = 0;
}

} // namespace plumette
