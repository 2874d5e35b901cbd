/*
 * Finds the audio clip of a narrated line and gives its data back afterwards, in three ways: as a
 * resource, by an addressable key, or from a bundle that the lines of that kind share.
 * GetAudioClip drives each of them: it settles the clip name, checks what is already held, and
 * otherwise works along the locale's fallback chain. OnEnded then unloads the clip's data or
 * releases the loaded handle. The bundle and its locale are common to the whole process, so one
 * line's call can close the bundle that another line's clip came from.
 */
#include "media/voice/Voiceovers.h"

#include "content/localisation/ILocalizationService.h"
#include "engine/assets/AssetBundle.h"
#include "framework/core/Veltolog.h"
#include "framework/metadata/Paths.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceOverInitializer.h"
#include "platform/storage/Folders.h"

namespace plumette {
namespace {

constexpr std::string_view kFolder = AudioManager::kDefaultVOPath;
constexpr auto kTag = "AddressableVoiceover";

// Accepts null, because a line can end or be destroyed before it has found a clip.
void UnloadData(const AudioClipPtr& clip) {
    if (clip)
        clip->UnloadData();
}

// Without a locale this is the empty string, which is also the initial value of the stored locales
// it is compared with, so that case does not count as a change.
std::string ActiveLocaleId() {
    const auto locale = CurrentLocale();
    return locale ? locale->ID() : "";
}

} // namespace

void LocalizedVoiceover::Describe(Fields<LocalizedVoiceover>& fields) {
    fields.Inherit<VoiceoverResource>().Add("m_IsLocalized", &LocalizedVoiceover::IsLocalized);
}

// Stores the asset's name in the field on first use, so a later change of the asset's name does
// not alter which clip is looked up.
const std::string& LocalizedVoiceover::ClipName() {
    if (AudioClipName.empty())
        AudioClipName = Name();
    return AudioClipName;
}

bool LocalizedVoiceover::HasSameSettings(const VoiceoverResource& other) const {
    return IsLocalized == static_cast<const LocalizedVoiceover&>(other).IsLocalized;
}

void Voiceover::Describe(Fields<Voiceover>& fields) {
    fields.Inherit<LocalizedVoiceover>().Add("m_AudioClip", &Voiceover::m_AudioClip);
}

Voiceover::~Voiceover() {
    UnloadData(m_AudioClip);
}

AudioClipPtr Voiceover::GetAudioClip() {
    const std::string& name = ClipName();
    if (m_AudioClip)
        return m_AudioClip;
    const std::vector<std::string> localeIds = GetFallbackLocaleIdentifiers();
    // The clip found stands for as long as the locale that gave it is in the chain.
    if (std::ranges::find(localeIds, m_LocalizationKey) == localeIds.end())
        m_LocalizedAudioClip = GetLocalizedAudioClip(localeIds);
    // Tried after the chain, so a clip found for the override replaces the chain's, and the
    // chain's stays when the override has none.
    if (!LocaleOverride.empty()) {
        if (AudioClipPtr clip = GetLocalizedAudioClip(std::span(&LocaleOverride, 1)))
            m_LocalizedAudioClip = std::move(clip);
    }
    if (m_LocalizedAudioClip)
        return m_LocalizedAudioClip;
    // Held in the member that is checked first, so later calls return it before they look at
    // locales at all.
    m_AudioClip = Resources::Load<AudioClip>(std::string(kFolder) + name);
    return m_AudioClip;
}

AudioClipPtr Voiceover::GetLocalizedAudioClip(std::span<const std::string> localeIds) {
    if (!IsLocalized)
        return nullptr;
    const std::string& name = ClipName();
    for (const std::string& id : localeIds) {
        // One locale is passed at a time so that the id which gave the clip is known and can be
        // stored; GetAudioClip looks for that id in the chain to decide whether the clip still
        // stands.
        if (AudioClipPtr clip = LoadLocalizedClip(kFolder, name, std::span(&id, 1))) {
            m_LocalizationKey = id;
            return clip;
        }
    }
    return nullptr;
}

// The clip found for a locale stays loaded.
void Voiceover::OnEnded() {
    UnloadData(m_AudioClip);
}

AudioClipPtr AddressableVoiceover::GetAudioClip() {
    const std::string& name = ClipName();
    // A change of locale drops the old clip before the new id is stored. With the locale
    // unchanged, a held clip is returned at once, while a line that was released or found nothing
    // goes through the whole search again.
    if (std::string active = ActiveLocaleId(); active != LocaleID) {
        Release();
        LocaleID = std::move(active);
    } else if (m_Loaded.Audio()) {
        return m_Loaded.Audio();
    }
    LoadLocalizedAudioClip(GetFallbackLocaleIdentifiers());
    // Runs even when the chain has given a clip, since a key that loads replaces the one held:
    // this is how the override wins.
    if (!LocaleOverride.empty())
        LoadLocalizedAudioClip(std::span(&LocaleOverride, 1));
    if (!m_Loaded.Audio() && !m_Loaded.TryLoad(std::string(kFolder) + name))
        Veltolog::LogFormat(kTag, "Voiceover {0} not found", name);
    return m_Loaded.Audio();
}

bool AddressableVoiceover::LoadLocalizedAudioClip(std::span<const std::string> localeIds) {
    if (!IsLocalized)
        return false;
    const std::string& name = ClipName();
    for (const std::string& id : localeIds) {
        // With the id "fr" and the name "Intro" the key is "Audio/VO/fr/Intro".
        if (m_Loaded.TryLoad(fmt::format("{}{}/{}", kFolder, id, name)))
            return true;
        Veltolog::LogFormat(kTag, "Voiceover {0} not found for locale {1}, checking fallbacks", name, id);
    }
    return false;
}

bool AddressableVoiceover::HasSameSettings(const VoiceoverResource& other) const {
    return LocalizedVoiceover::HasSameSettings(other) &&
           LocaleID == static_cast<const AddressableVoiceover&>(other).LocaleID;
}

namespace {

/// The bundle that every AssetBundleVoiceover shares, with the locale that it was opened for.
struct SharedBundle {
    std::shared_ptr<AssetBundle> Bundle;
    std::string LocaleID;
    /// Counts the closings, so that a line can tell that its clip went with the bundle.
    int Opening = 1;
};

// Never destroyed at exit, when what the bundle uses may be gone.
SharedBundle& Shared() {
    static auto& shared = *new SharedBundle;
    return shared;
}

} // namespace

std::optional<std::filesystem::path>
AssetBundleVoiceover::GetAssetBundlePath(const AssetBundleSettings* settings) {
    if (!settings)
        throw std::invalid_argument("settings");
    const auto folder =
        std::filesystem::path(settings->RelativePath) / PlatformDirectoryResolver::GetPlatformName();
    // Both folders are tried for one locale before the next locale is, so a shipped bundle in the
    // first locale beats a downloaded one in a fallback. With the base name "vo", the id "fr" and
    // the extension "bundle", the file is "vo.fr.bundle".
    for (const std::string& id : GetFallbackLocaleIdentifiers()) {
        if (id.empty())
            continue;
        std::string name = settings->BaseFileName + "." + id;
        if (!settings->FileExtension.empty())
            name += "." + settings->FileExtension;
        // The overload with an error code makes a path that cannot be examined count as absent
        // instead of throwing.
        if (std::error_code ignored;
            std::filesystem::exists(Folders::PersistentData() / folder / name, ignored))
            return Folders::PersistentData() / folder / name;
        if (FileExistsInStreamingAssets(Folders::StreamingAssets() / folder / name))
            return Folders::StreamingAssets() / folder / name;
    }
    return std::nullopt;
}

bool AssetBundleVoiceover::FileExistsInStreamingAssets(const std::filesystem::path& uri) {
    std::error_code ignored;
    return std::filesystem::exists(uri, ignored);
}

AudioClipPtr AssetBundleVoiceover::GetAudioClip() {
    const std::string& name = ClipName();
    SharedBundle& shared = Shared();
    if (std::string active = ActiveLocaleId(); active != shared.LocaleID) {
        // With everything that was loaded from it.
        if (const auto bundle = std::exchange(shared.Bundle, nullptr)) {
            bundle->Unload(true);
            ++shared.Opening;
        }
        m_AudioClip = nullptr;
        shared.LocaleID = std::move(active);
    }
    // Another line may have closed the bundle since. A clip loaded at opening 1 is dropped here
    // once the count is 2; a new line holds 0 and the count starts at 1, so it never matches
    // before its first load.
    if (m_BundleOpening != shared.Opening)
        m_AudioClip = nullptr;
    // Without settings or a file the bundle stays null, and the next call looks for it again.
    if (!shared.Bundle) {
        const auto all = FrameworkSettings::Instance();
        const auto settings = all ? all->Get<VoiceOverSettings>() : nullptr;
        if (const auto file = settings ? GetAssetBundlePath(&settings->Bundles) : std::nullopt)
            shared.Bundle = AssetBundle::LoadFromFile(*file);
    }
    if (shared.Bundle && !m_AudioClip) {
        m_AudioClip = shared.Bundle->LoadAsset<AudioClip>(name);
        m_BundleOpening = shared.Opening;
    }
    return m_AudioClip;
}

void AssetBundleVoiceover::OnEnded() {
    UnloadData(m_AudioClip);
}

} // namespace plumette
