/*
 * Turns a movie's settings into what the player needs: the scaling for a screen's shape, the
 * stored view count and the paths of picture and sound. Fields are filled by name through the
 * Describe methods, and the movie screen asks for the derived values when it starts to play.
 * Packed movies get paths under the player's module key, with a search through languages for the
 * sound, while movies in the data folder have fixed extensions. The view count lives in the
 * preferences, not in the resource.
 */
#include "media/video/movies/MovieResources.h"

#include "media/video/VideoLanguages.h"
#include "media/video/ViewCounts.h"
#include "media/video/movies/NativeMoviePlayer.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>

namespace plumette {
namespace {

// The order matters: GetAudioFilePath tries each name as mp3 before it tries one as wav.
constexpr const char* SUPPORTED_AUDIO_FILE_EXTENSIONS[] = {"mp3", "wav"};

std::string InAppData(const std::string& name, const char* extension) {
    return Folders::PersistentData() / (name + extension);
}

} // namespace

void VideoResource::AspectRatioScaleType::Describe(Fields<AspectRatioScaleType>& fields) {
    using Self = AspectRatioScaleType;
    fields.Add("ScreenSize", &Self::ScreenSize).Add("ScaleType", &Self::ScaleType);
}

void VideoResource::Describe(Fields<VideoResource>& fields) {
    using Self = VideoResource;
    // Volume goes through its setter, so a described value is clamped as one set in code is: 1.5
    // becomes 1.
    fields.Property("m_Volume", &Self::Volume, &Self::SetVolume);
    fields.Add("m_VideoFileName", &Self::VideoFileName).Add("m_AudioFileName", &Self::AudioFileName);
    fields.Add("m_IsUsingAdjustableScaling", &Self::IsUsingAdjustableScaling);
    fields.Add("m_ScaleType", &Self::ScaleType).Add("m_AspectRatioScales", &Self::AspectRatioScales);
    fields.Add("m_OnSkipOrCompleteAction", &Self::OnSkipOrCompleteAction);
    fields.Add("m_LoadingMode", &Self::LoadingMode).Add("m_GLClearOnLoad", &Self::GLClearOnLoad);
    fields.Add("m_ClearOnLoadColor", &Self::ClearOnLoadColor).Add("m_GLClearOnClose", &Self::GLClearOnClose);
    fields.Add("m_ClearOnCloseColor", &Self::ClearOnCloseColor);
    fields.Add("m_UseNativeControls", &Self::UseNativeControls);
    fields.Add("m_ShowNativeControlsAtStart", &Self::ShowNativeControlsAtStart);
    fields.Add("m_AreNativeControlsAlwaysVisible", &Self::AreNativeControlsAlwaysVisible);
    fields.Add("m_UseActionButton", &Self::UseActionButton);
    fields.Add("m_ShowActionButtonAtStart", &Self::ShowActionButtonAtStart);
    fields.Add("m_IsActionButtonAlwaysVisible", &Self::IsActionButtonAlwaysVisible);
    fields.Add("m_UseSkipButton", &Self::UseSkipButton);
    fields.Add("m_ShowSkipButtonAtStart", &Self::ShowSkipButtonAtStart);
    fields.Add("m_IsSkipButtonAlwaysVisible", &Self::IsSkipButtonAlwaysVisible);
    fields.Add("m_UseFullScreenTransparentSkipButton", &Self::UseFullScreenTransparentSkipButton);
    fields.Add("m_ViewsBeforeSkipEnabled", &Self::ViewsBeforeSkipEnabled);
    fields.Add("m_SkipDelay", &Self::SkipDelay).Add("m_FadeInDuration", &Self::FadeInDuration);
    fields.Add("m_FadeOutDuration", &Self::FadeOutDuration);
}

// Takes the widest listed shape that is no wider than the display. With entries of 4:3 (1.33) and
// 16:9 (1.78), a display of 1.6 gets the scaling of 4:3 and one of 2 gets that of 16:9. A display
// narrower than each entry keeps ScaleType, as does a resource without adjustable scaling. Of two
// equal ratios the later entry wins, because of the >=.
VideoResource::eScaleType VideoResource::ScaleTypeFor(float displayRatio) const {
    eScaleType chosen = ScaleType;
    float widest = 0;
    for (const auto& [screen, scaleType] : AspectRatioScales) {
        const float ratio = screen.x / screen.y;
        if (IsUsingAdjustableScaling && ratio <= displayRatio && ratio >= widest) {
            widest = ratio;
            chosen = scaleType;
        }
    }
    return chosen;
}

int VideoResource::ViewCount() const {
    return ViewCounts::Get(VideoFileName);
}

void VideoResource::SetViewCount(int count) {
    ViewCounts::Set(VideoFileName, count);
}

std::string StreamingAssetsVideoResource::GetVideoFilePath(std::string_view fileName) {
    return fmt::format("{}/{}.mp4", NativeMoviePlayer::MODULE_KEY, fileName);
}

std::string StreamingAssetsVideoResource::GetAudioFilePath(std::string_view fileName) {
    std::vector<std::string> suffixes;
    for (const Locale& locale : videos::FallbackLocales())
        suffixes.push_back("_" + locale.ID());
    // The bare name comes last, so the untranslated file serves when no language has its own.
    suffixes.emplace_back();

    // The extension is the outer loop, so it outranks the language: with Intro_fr.wav and
    // Intro.mp3 present, a French player gets Intro.mp3.
    for (const char* extension : SUPPORTED_AUDIO_FILE_EXTENSIONS) {
        for (const std::string& suffix : suffixes) {
            std::string path =
                fmt::format("{}/{}{}.{}", NativeMoviePlayer::MODULE_KEY, fileName, suffix, extension);
            if (MoviePlayerPlugin::AssetExists(path))
                return path;
        }
    }
    return "";
}

std::string AppDataVideoResource::GetVideoPath() const {
    return InAppData(VideoFileName, ".mov");
}

std::string AppDataVideoResource::GetAudioPath() const {
    return InAppData(GetAudioFileName(), ".mp3");
}

std::string AppDataVideoResource::GetMutedAudioPath() const {
    return InAppData(MUTED_AUDIO_FILENAME, ".mp3");
}

} // namespace plumette
