#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoPlayer.h"

namespace plumette {
class AssetBundle;
}

/// The names of the in-scene video path that the movie path (movies/) also has.
namespace plumette::videos {

/// One sound track of a video.
struct VideoAudioTrackData {
    static void Describe(Fields<VideoAudioTrackData>& fields);
    std::string ToString() const;

    std::string Name;
    bool IsEnabled = true;
    bool IsMuted = false;
    float Volume = 1;
    std::string Language;
    int SampleRate = 0;
    int ChannelCount = 0;
};

/// A video for VeltoVideoPlayer: its source, how it plays, and the controls that the video screen offers.
class VideoResource : public SettingsAsset {
public:
    enum eUIControlFlags { None = 0, FullscreenButton = 1, SkipButton = 2, PauseButton = 4, Slider = 8 };
    static constexpr int INDEX_NOT_FOUND = 65535;

    static void Describe(Fields<VideoResource>& fields);

    std::shared_ptr<VideoClip> Clip() { return GetVideoClip(); }
    void SetClip(std::shared_ptr<VideoClip> clip);
    /// The clip's, when it holds one itself.
    const std::string& GetName() const { return m_Clip ? m_Clip->name : AssetName(); }
    void SetName(const std::string& name);

    /// How often a video of this name has been watched to its end.
    int ViewCount() const { return GetViewCount(0); }
    /// `defaultValue` when the video was never counted.
    int GetViewCount(int defaultValue) const;
    void SetViewCount(int count);
    bool IsSkippable() const { return ViewCount() >= ViewsBeforeSkipEnabled; }

    /// The last track in this language, or INDEX_NOT_FOUND.
    static int GetAudioLanguageIndex(const VideoClip* clip, std::string_view language);
    int GetAudioLanguageIndex(std::string_view language) const {
        return GetAudioLanguageIndex(m_Clip.get(), language);
    }
    static std::vector<VideoAudioTrackData> GetAudioTracksData(const VideoClip* clip);
    void UpdateAudioTracksData();

    VideoSource Source = VideoSource::Clip;
    std::string Url;
    std::vector<VideoAudioTrackData> AudioTracks;
    int ControlledAudioTrackCount = 1;
    /// Played beside the video by an audio-source target.
    AudioClipPtr AudioClip;

    VideoAspectRatio AspectRatio = VideoAspectRatio::FitInside;
    bool IsLooping = false;
    bool SendFrameReadyEvents = false;
    bool SkipOnDrop = false;
    bool WaitForFirstFrame = true;
    float PlaybackSpeed = 1;
    double StartTime = 0;
    VideoTimeSource TimeSource = VideoTimeSource::AudioClock;

    bool GLClearOnLoad = true;
    Color ClearOnLoadColor = Color::White();
    bool GLClearOnClose = true;
    Color ClearOnCloseColor = Color::Clear();
    Color BackgroundColor = Color::Clear();

    int UIControlsMask = FullscreenButton | SkipButton;
    bool IsUIVisibleOnPlaybackStart = false;
    float UIControlsHideDelay = 3;
    float UIControlsShowDelay = 3;
    int ViewsBeforeSkipEnabled = 1;
    // Where one is missing, the control keeps the scene's picture.
    std::shared_ptr<Sprite> SkipButtonSprite, SkipButtonSpriteOnPress;
    std::shared_ptr<Sprite> PauseButtonSprite, PauseButtonSpriteOnPress;
    std::shared_ptr<Sprite> PlayButtonSprite, PlayButtonSpriteOnPress;
    std::shared_ptr<Sprite> SliderHandleSprite, SliderBackgroundSprite, SliderFillSprite;

protected:
    virtual std::shared_ptr<VideoClip> GetVideoClip() { return m_Clip; }

private:
    std::shared_ptr<VideoClip> m_Clip;
};

/// A video whose clip lies in an asset bundle, which is opened on first use.
class AssetBundleVideoResource : public VideoResource {
public:
    /// In the bundle's path, this stands for the platform's folder.
    static constexpr std::string_view kPlatformPlaceholder = "{platform}";

    static void Describe(Fields<AssetBundleVideoResource>& fields);

    void Unload() { m_VideoClip.reset(); }
    void Dispose();

protected:
    std::shared_ptr<VideoClip> GetVideoClip() override;

private:
    static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(const std::filesystem::path& name);
    /// Among the downloads, or else among the packaged files.
    static std::optional<std::filesystem::path> GetAssetBundlePath(std::string_view relativePath);
    /// Whether the game's package holds that file.
    static bool FileExistsInStreamingAssets(const std::filesystem::path& uri);

    std::string m_AssetBundlePath;
    std::string m_AssetKey;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    std::shared_ptr<VideoClip> m_VideoClip;
};

} // namespace plumette::videos
