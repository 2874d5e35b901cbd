#pragma once

// What describes a full-screen movie. The in-scene videos have a family of their own, in `videos`.

#include "engine/assets/SettingsAsset.h"
#include "engine/scene/Scenes.h"
#include "platform/plugins/MoviePlayerPlugin.h"

namespace plumette {

/// A movie: its files, its scaling, the buttons that the device's player shows, and what follows it.
class VideoResource : public SettingsAsset {
public:
    using eScaleType = MovieScale;

    /// The scaling for screens of this shape and wider.
    struct AspectRatioScaleType {
        static void Describe(Fields<AspectRatioScaleType>& fields);

        Vec2 ScreenSize{1};
        eScaleType ScaleType = eScaleType::NONE;
    };

    static void Describe(Fields<VideoResource>& fields);

    const std::string& GetAudioFileName() const {
        return AudioFileName.empty() ? VideoFileName : AudioFileName;
    }
    bool UseSeparateAudioFile() const { return !AudioFileName.empty(); }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }
    /// For a screen whose long side is this many times its short one.
    eScaleType ScaleTypeFor(float displayRatio) const;

    int ViewCount() const;
    void SetViewCount(int count);
    bool CanSkip() const { return ViewCount() >= ViewsBeforeSkipEnabled; }

    /// Without folder or extension. It also names the telemetry and the view count.
    std::string VideoFileName = "Intro";
    std::string AudioFileName;
    bool IsUsingAdjustableScaling = false;
    eScaleType ScaleType = eScaleType::FIT_BEST;
    std::vector<AspectRatioScaleType> AspectRatioScales;

    std::string OnSkipOrCompleteAction = "CLOSE";
    LoadMode LoadingMode = LoadMode::Additive;
    bool GLClearOnLoad = true;
    Color ClearOnLoadColor = Color::White();
    bool GLClearOnClose = true;
    Color ClearOnCloseColor = Color::Clear();

    bool UseNativeControls = false;
    bool ShowNativeControlsAtStart = true;
    bool AreNativeControlsAlwaysVisible = true;
    bool UseActionButton = false;
    bool ShowActionButtonAtStart = false;
    bool IsActionButtonAlwaysVisible = false;
    bool UseSkipButton = true;
    bool ShowSkipButtonAtStart = true;
    bool IsSkipButtonAlwaysVisible = true;
    bool UseFullScreenTransparentSkipButton = false;
    int ViewsBeforeSkipEnabled = 1;
    // In seconds. This platform's player does not fade.
    float SkipDelay = 0;
    float FadeInDuration = 0;
    float FadeOutDuration = 0;

private:
    float m_Volume = 1;
};

/// A movie whose files are on the device. A path is empty when there is no such file.
class LocalVideoResource : public VideoResource {
public:
    static constexpr const char* MUTED_AUDIO_FILENAME = "Muted";

    virtual std::string GetVideoPath() const = 0;
    virtual std::string GetAudioPath() const = 0;
    virtual std::string GetMutedAudioPath() const = 0;
};

/// A movie that is packed with the game, whose sound may be translated.
class StreamingAssetsVideoResource : public LocalVideoResource {
public:
    static std::string GetVideoFilePath(std::string_view fileName);
    /// The first that exists of NAME_fr-CA, NAME_fr and NAME, as mp3 and then as wav.
    static std::string GetAudioFilePath(std::string_view fileName);

    std::string GetVideoPath() const override { return GetVideoFilePath(VideoFileName); }
    std::string GetAudioPath() const override { return GetAudioFilePath(GetAudioFileName()); }
    std::string GetMutedAudioPath() const override { return GetAudioFilePath(MUTED_AUDIO_FILENAME); }
};

/// A movie in the game's data folder.
class AppDataVideoResource : public LocalVideoResource {
public:
    std::string GetVideoPath() const override;
    std::string GetAudioPath() const override;
    std::string GetMutedAudioPath() const override;
};

/// A movie at an address. The movie screen refuses these.
class HTTPVideoResource : public VideoResource {
public:
    virtual std::string GetURL() const = 0;
};

} // namespace plumette
