#pragma once

// The voice-over resources that hold a single line.

#include "media/audio/ClipLookup.h"
#include "media/voice/VoiceoverResource.h"

#include <optional>

namespace plumette {

struct AssetBundleSettings;

/// A line whose clip may depend on the locale.
class LocalizedVoiceover : public VoiceoverResource {
public:
    static void Describe(Fields<LocalizedVoiceover>& fields);

    /// The asset's own name when empty.
    std::string AudioClipName;
    bool IsLocalized = true;

protected:
    /// AudioClipName, which an empty one becomes the asset's name.
    const std::string& ClipName();
    bool HasSameSettings(const VoiceoverResource& other) const override;
};

/// A line found among the resources, at "Audio/VO/LOCALE/NAME" or else "Audio/VO/NAME". Once it has fallen
/// back on the clip without a locale, it keeps that one.
class Voiceover : public LocalizedVoiceover {
public:
    static void Describe(Fields<Voiceover>& fields);

    ~Voiceover() override;

    AudioClipPtr GetAudioClip() override;
    /// An assigned clip wins over every locale.
    void SetAudioClip(AudioClipPtr clip) { m_AudioClip = std::move(clip); }
    /// The first of these locales that has the clip; none when the line is not localised.
    AudioClipPtr GetLocalizedAudioClip(std::span<const std::string> localeIds);
    void OnEnded() override;

private:
    AudioClipPtr m_AudioClip;
    AudioClipPtr m_LocalizedAudioClip;
    /// The locale whose folder gave m_LocalizedAudioClip.
    std::string m_LocalizationKey;
};

/// A line loaded by key, and released when it ends. It looks again when the locale changes.
class AddressableVoiceover : public LocalizedVoiceover {
public:
    ~AddressableVoiceover() override { Release(); }

    AudioClipPtr GetAudioClip() override;
    const std::string& AudioClipPath() const { return m_Loaded.Path(); }
    /// The locale that the clip was loaded for.
    std::string LocaleID;
    void Release() { m_Loaded.Unload(); }
    void OnEnded() override { Release(); }

protected:
    bool HasSameSettings(const VoiceoverResource& other) const override;

private:
    /// Tries each locale's key in turn. A key that loads replaces the clip held.
    bool LoadLocalizedAudioClip(std::span<const std::string> localeIds);

    AddressableAudioClip m_Loaded;
};

/// A line from the one bundle of voice-overs of the current locale, which all such lines share.
class AssetBundleVoiceover : public LocalizedVoiceover {
public:
    /// The first bundle along the locale's fallback chain that there is: downloaded, or else shipped.
    /// Throws std::invalid_argument without settings.
    static std::optional<std::filesystem::path> GetAssetBundlePath(const AssetBundleSettings* settings);
    static bool FileExistsInStreamingAssets(const std::filesystem::path& uri);

    AudioClipPtr GetAudioClip() override;
    void OnEnded() override;

protected:
    /// The bundle's lines have no settings of their own to compare.
    bool HasSameSettings(const VoiceoverResource& /*other*/) const override { return true; }

private:
    AudioClipPtr m_AudioClip;
    /// Which opening of the shared bundle m_AudioClip came from.
    int m_BundleOpening = 0;
};

} // namespace plumette
