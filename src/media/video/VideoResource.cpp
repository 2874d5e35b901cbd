/*
 * Holds the settings of a video and finds its clip, either held directly or loaded from an asset
 * bundle on first use. Setting a clip rebuilds the list of its sound tracks, and view counts are
 * stored under the resource's name. Callers reach the clip through Clip(), which goes to the
 * virtual GetVideoClip. The name and the member lookup of a language read only the directly held
 * clip, so a clip loaded from a bundle does not affect them.
 */
#include "media/video/VideoResource.h"

#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "framework/metadata/Paths.h"
#include "media/video/ViewCounts.h"
#include "platform/plugins/UtilitiesPlugin.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>

namespace plumette::videos {

void VideoAudioTrackData::Describe(Fields<VideoAudioTrackData>& fields) {
    using Self = VideoAudioTrackData;
    fields.Add("m_Name", &Self::Name).Add("m_IsEnabled", &Self::IsEnabled).Add("m_IsMuted", &Self::IsMuted);
    fields.Add("m_Volume", &Self::Volume).Add("m_Language", &Self::Language);
    fields.Add("m_SampleRate", &Self::SampleRate).Add("m_ChannelCount", &Self::ChannelCount);
}

std::string VideoAudioTrackData::ToString() const {
    // fmt would print a bool as "true" or "false" in lower case, so the capitalised words are
    // chosen by hand.
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format(R"(VideoAudioTrackData (ChannelCount="{}", IsEnabled="{}", IsMuted="{}", )"
                       R"(Language="{}", Name="{}", SampleRate="{}", Volume="{}"))",
                       ChannelCount, word(IsEnabled), word(IsMuted), Language, Name, SampleRate, Volume);
}

void VideoResource::Describe(Fields<VideoResource>& fields) {
    using Self = VideoResource;
    fields.Add("m_Clip", &Self::m_Clip);
    fields.Add("m_Source", &Self::Source).Add("m_Url", &Self::Url).Add("m_AudioTracks", &Self::AudioTracks);
    fields.Add("m_ControlledAudioTrackCount", &Self::ControlledAudioTrackCount);
    fields.Add("m_AudioClip", &Self::AudioClip).Add("m_AspectRatio", &Self::AspectRatio);
    fields.Add("m_IsLooping", &Self::IsLooping).Add("m_SendFrameReadyEvents", &Self::SendFrameReadyEvents);
    fields.Add("m_SkipOnDrop", &Self::SkipOnDrop).Add("m_WaitForFirstFrame", &Self::WaitForFirstFrame);
    fields.Add("m_PlaybackSpeed", &Self::PlaybackSpeed).Add("m_StartTime", &Self::StartTime);
    fields.Add("m_TimeSource", &Self::TimeSource).Add("m_GLClearOnLoad", &Self::GLClearOnLoad);
    fields.Add("m_ClearOnLoadColor", &Self::ClearOnLoadColor).Add("m_GLClearOnClose", &Self::GLClearOnClose);
    fields.Add("m_ClearOnCloseColor", &Self::ClearOnCloseColor);
    fields.Add("m_BackgroundColor", &Self::BackgroundColor).Add("m_UIControlsMask", &Self::UIControlsMask);
    fields.Add("m_IsUIVisibleOnPlaybackStart", &Self::IsUIVisibleOnPlaybackStart);
    fields.Add("m_UIControlsHideDelay", &Self::UIControlsHideDelay);
    fields.Add("m_UIControlsShowDelay", &Self::UIControlsShowDelay);
    fields.Add("m_ViewsBeforeSkipEnabled", &Self::ViewsBeforeSkipEnabled);
    fields.Add("m_SkipButtonSprite", &Self::SkipButtonSprite);
    fields.Add("m_SkipButtonSpriteOnPress", &Self::SkipButtonSpriteOnPress);
    fields.Add("m_PauseButtonSprite", &Self::PauseButtonSprite);
    fields.Add("m_PauseButtonSpriteOnPress", &Self::PauseButtonSpriteOnPress);
    fields.Add("m_PlayButtonSprite", &Self::PlayButtonSprite);
    fields.Add("m_PlayButtonSpriteOnPress", &Self::PlayButtonSpriteOnPress);
    fields.Add("m_SliderHandleSprite", &Self::SliderHandleSprite);
    fields.Add("m_SliderBackgroundSprite", &Self::SliderBackgroundSprite);
    fields.Add("m_SliderFillSprite", &Self::SliderFillSprite);
}

// The clip has to be stored first, because the track list is rebuilt from the member. A null clip
// empties the list and sets the controlled count to 0.
void VideoResource::SetClip(std::shared_ptr<VideoClip> clip) {
    m_Clip = std::move(clip);
    UpdateAudioTracksData();
}

// Writes both names, because GetName prefers the clip's: changing only the asset name would have
// no visible effect while a clip is held. The clip is shared, so its other holders see the new
// name too, and view counts are looked up under it from then on.
void VideoResource::SetName(const std::string& name) {
    SetAssetName(name);
    if (m_Clip)
        m_Clip->name = name;
}

// Counts go by name, so two resources with the same name share one.
int VideoResource::GetViewCount(int defaultValue) const {
    return ViewCounts::Get(GetName(), defaultValue);
}

void VideoResource::SetViewCount(int count) {
    ViewCounts::Set(GetName(), count);
}

int VideoResource::GetAudioLanguageIndex(const VideoClip* clip, std::string_view language) {
    if (!clip || language.empty())
        return INDEX_NOT_FOUND;
    // Runs backwards so that the last match wins: for tracks "eng", "fre", "ENG" and the language
    // "eng" the result is 2. The index is a signed int because it must reach -1 to end the loop.
    // Callers have to compare a miss with INDEX_NOT_FOUND, which is a positive number.
    for (int index = static_cast<int>(clip->audioTracks.size()) - 1; index >= 0; --index) {
        if (EqualsIgnoreCase(clip->audioTracks[index].language, language))
            return index;
    }
    return INDEX_NOT_FOUND;
}

std::vector<VideoAudioTrackData> VideoResource::GetAudioTracksData(const VideoClip* clip) {
    std::vector<VideoAudioTrackData> tracks;
    if (!clip)
        return tracks;
    for (const auto& [language, channels, rate] : clip->audioTracks) {
        // The size before the insertion is the track's index, so the first stereo track at 48000
        // Hz in "eng" is named "Track 0 (2 ch, 48000 Hz) [eng]". The fields left out keep their
        // defaults: enabled, not muted, volume 1.
        tracks.push_back(
            {.Name = fmt::format("Track {} ({} ch, {} Hz) [{}]", tracks.size(), channels, rate, language),
             .Language = language,
             .SampleRate = rate,
             .ChannelCount = channels});
    }
    return tracks;
}

void VideoResource::UpdateAudioTracksData() {
    AudioTracks = GetAudioTracksData(m_Clip.get());
    ControlledAudioTrackCount = static_cast<int>(AudioTracks.size());
}

void AssetBundleVideoResource::Describe(Fields<AssetBundleVideoResource>& fields) {
    using Self = AssetBundleVideoResource;
    fields.Inherit<VideoResource>();
    // Only the path and the key are registered; the opened bundle and the loaded clip are working
    // state that GetVideoClip fills in.
    fields.Add("m_AssetBundlePath", &Self::m_AssetBundlePath).Add("m_AssetKey", &Self::m_AssetKey);
}

// Lets go of the clip before its bundle. The exchange clears the member first, so a second call
// finds no bundle, while a later GetVideoClip can open it again from the path.
void AssetBundleVideoResource::Dispose() {
    Unload();
    if (const auto bundle = std::exchange(m_AssetBundle, nullptr))
        bundle->Unload(true);
}

std::shared_ptr<VideoClip> AssetBundleVideoResource::GetVideoClip() {
    if (!m_AssetBundle && !m_AssetBundlePath.empty()) {
        // A bundle that is already loaded is looked for by file name without folder or extension:
        // "videos/intro.bundle" is sought as "intro". Only if that fails is a file located and
        // opened.
        m_AssetBundle = GetLoadedAssetBundle(std::filesystem::path(m_AssetBundlePath).stem());
        if (const auto file = m_AssetBundle ? std::nullopt : GetAssetBundlePath(m_AssetBundlePath))
            m_AssetBundle = AssetBundle::LoadFromFile(*file);
    }
    // The clip is kept after the first load. After Unload it is loaded again from the bundle,
    // which is still open. If no bundle was found, the result is null and the next call searches
    // again.
    if (m_AssetBundle && !m_VideoClip)
        m_VideoClip = m_AssetBundle->LoadAsset<VideoClip>(m_AssetKey);
    return m_VideoClip;
}

std::shared_ptr<AssetBundle>
AssetBundleVideoResource::GetLoadedAssetBundle(const std::filesystem::path& name) {
    for (const auto& bundle : AssetBundle::AllLoaded()) {
        if (EqualsIgnoreCase(bundle->Name(), name.string()))
            return bundle;
    }
    return nullptr;
}

std::optional<std::filesystem::path>
AssetBundleVideoResource::GetAssetBundlePath(std::string_view relativePath) {
    const std::string path =
        Replace(relativePath, kPlatformPlaceholder, PlatformDirectoryResolver::GetPlatformName());
    // The persistent folder is asked first, so a downloaded copy takes precedence over the
    // packaged one. For a platform named "Android", "{platform}/intro.bundle" becomes
    // "Android/intro.bundle" in both places.
    if (auto file = Folders::PersistentData() / path; std::filesystem::exists(file))
        return file;
    if (FileExistsInStreamingAssets(path))
        return Folders::StreamingAssets() / path;
    return std::nullopt;
}

bool AssetBundleVideoResource::FileExistsInStreamingAssets(const std::filesystem::path& uri) {
    // Takes the path relative to the package, not the joined one that GetAssetBundlePath returns.
    return UtilitiesPlugin::PackagedFileExists(uri);
}

} // namespace plumette::videos
