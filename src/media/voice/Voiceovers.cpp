#include "media/voice/Voiceovers.h"

#include "engine/assets/AssetBundle.h"
#include "framework/core/Veltolog.h"
#include "framework/metadata/Paths.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceOverInitializer.h"
#include "platform/storage/Folders.h"

namespace plumette {
namespace {

constexpr std::string_view kFolder = AudioManager::kDefaultVOPath;

void UnloadData(const AudioClipPtr& clip) {
    if (clip)
        clip->UnloadData();
}

} // namespace

void LocalizedVoiceover::Describe(Fields<LocalizedVoiceover>& fields) {
    fields.Inherit<VoiceoverResource>().Add("m_IsLocalized", &LocalizedVoiceover::IsLocalized);
}

AudioClipPtr LocalizedVoiceover::GetAudioClip() {
    std::vector<std::string> localeIds;
    if (IsLocalized) {
        localeIds = GetFallbackLocaleIdentifiers();
        if (!LocaleOverride.empty())
            localeIds.insert(localeIds.begin(), LocaleOverride);
    }
    if (!m_FoundClip || localeIds != m_SearchedLocaleIds) {
        m_FoundClip = FindClip(AudioClipName.empty() ? Name() : AudioClipName, localeIds);
        m_SearchedLocaleIds = std::move(localeIds);
    }
    return m_FoundClip;
}

bool LocalizedVoiceover::HasSameSettings(const VoiceoverResource& other) const {
    return IsLocalized == static_cast<const LocalizedVoiceover&>(other).IsLocalized;
}

void Voiceover::Describe(Fields<Voiceover>& fields) {
    fields.Inherit<LocalizedVoiceover>().Add("m_AudioClip", &Voiceover::m_AudioClip);
}

AudioClipPtr Voiceover::GetAudioClip() {
    return m_AudioClip ? m_AudioClip : LocalizedVoiceover::GetAudioClip();
}

AudioClipPtr Voiceover::FindClip(const std::string& name, std::span<const std::string> localeIds) {
    const AudioClipPtr clip = LoadLocalizedClip(kFolder, name, localeIds);
    return clip ? clip : Resources::Load<AudioClip>(std::string(kFolder) + name);
}

void Voiceover::OnEnded() {
    UnloadData(GetAudioClip());
}

AudioClipPtr AddressableVoiceover::FindClip(const std::string& name, std::span<const std::string> localeIds) {
    constexpr auto kTag = "AddressableVoiceover";
    m_Loaded.Unload();
    for (const std::string& id : localeIds) {
        if (m_Loaded.TryLoad(fmt::format("{}{}/{}", kFolder, id, name)))
            return m_Loaded.Audio();
        Veltolog::LogFormat(kTag, "Voiceover {0} not found for locale {1}, checking fallbacks", name, id);
    }
    if (!m_Loaded.TryLoad(std::string(kFolder) + name))
        Veltolog::LogFormat(kTag, "Voiceover {0} not found", name);
    return m_Loaded.Audio();
}

void AddressableVoiceover::Release() {
    m_Loaded.Unload();
    ForgetClip();
}

std::optional<std::filesystem::path>
AssetBundleVoiceover::GetAssetBundlePath(const AssetBundleSettings& settings,
                                         std::span<const std::string> localeIds) {
    const auto folder =
        std::filesystem::path(settings.RelativePath) / PlatformDirectoryResolver::GetPlatformName();
    for (const std::string& id : localeIds) {
        if (id.empty())
            continue;
        std::string name = settings.BaseFileName + "." + id;
        if (!settings.FileExtension.empty())
            name += "." + settings.FileExtension;
        for (const auto& root : {Folders::PersistentData(), Folders::StreamingAssets()}) {
            if (std::error_code ignored; std::filesystem::exists(root / folder / name, ignored))
                return root / folder / name;
        }
    }
    return std::nullopt;
}

AudioClipPtr AssetBundleVoiceover::FindClip(const std::string& name, std::span<const std::string> localeIds) {
    // All lines share the one open bundle. It is never destroyed at exit, when what it uses may be gone.
    static auto& bundle = *new std::shared_ptr<AssetBundle>;
    const auto file =
        GetAssetBundlePath(FrameworkSettings::GetOrDefault<VoiceOverSettings>()->Bundles, localeIds);
    const auto wanted = file ? AssetBundle::LoadFromFile(*file) : nullptr;
    if (bundle && bundle != wanted)
        bundle->Unload(true);
    bundle = wanted;
    return bundle ? bundle->LoadAsset<AudioClip>(name) : nullptr;
}

void AssetBundleVoiceover::OnEnded() {
    UnloadData(GetAudioClip());
}

} // namespace plumette
