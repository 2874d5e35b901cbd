#pragma once

// The voice-over resources that hold a single line.

#include "media/audio/ClipLookup.h"
#include "media/voice/VoiceoverResource.h"

#include <optional>

namespace plumette {

struct AssetBundleSettings;

/// A line whose clip depends on the locale. It looks again whenever the locale has changed.
class LocalizedVoiceover : public VoiceoverResource {
public:
    static void Describe(Fields<LocalizedVoiceover>& fields);

    AudioClipPtr GetAudioClip() override;

    /// The asset's own name when empty.
    std::string AudioClipName;
    bool IsLocalized = true;

protected:
    /// `localeIds` are in order of preference, and none for a line that is not localised.
    virtual AudioClipPtr FindClip(const std::string& name, std::span<const std::string> localeIds) = 0;
    bool HasSameSettings(const VoiceoverResource& other) const override;
    void ForgetClip() { m_FoundClip = nullptr; }

private:
    AudioClipPtr m_FoundClip;
    std::vector<std::string> m_SearchedLocaleIds;
};

/// A line found among the resources, at "Audio/VO/LOCALE/NAME" or else "Audio/VO/NAME".
class Voiceover : public LocalizedVoiceover {
public:
    static void Describe(Fields<Voiceover>& fields);

    AudioClipPtr GetAudioClip() override;
    /// An assigned clip wins over every locale.
    void SetAudioClip(AudioClipPtr clip) { m_AudioClip = std::move(clip); }
    void OnEnded() override;

protected:
    AudioClipPtr FindClip(const std::string& name, std::span<const std::string> localeIds) override;

private:
    AudioClipPtr m_AudioClip;
};

/// A line loaded by key, and released when it ends.
class AddressableVoiceover : public LocalizedVoiceover {
public:
    const std::string& AudioClipPath() const { return m_Loaded.Path(); }
    void Release();
    void OnEnded() override { Release(); }

protected:
    AudioClipPtr FindClip(const std::string& name, std::span<const std::string> localeIds) override;

private:
    AddressableAudioClip m_Loaded;
};

/// A line from the one bundle of voice-overs that each locale has.
class AssetBundleVoiceover : public LocalizedVoiceover {
public:
    /// The first locale's bundle that there is: downloaded, or else shipped.
    static std::optional<std::filesystem::path> GetAssetBundlePath(const AssetBundleSettings& settings,
                                                                   std::span<const std::string> localeIds);
    void OnEnded() override;

protected:
    AudioClipPtr FindClip(const std::string& name, std::span<const std::string> localeIds) override;
};

} // namespace plumette
