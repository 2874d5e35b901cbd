/*
 * Keeps the movie settings and the current movie screen of a run, and opens a new screen for each
 * play. The setters only change the stored settings, so they have to come before the play call
 * that is to use them. Both play calls meet in Show, which closes the old screen and hands the new
 * one its paths and the settings.
 */
#include "platform/plugins/MoviePlayerPlugin.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "platform/PerRun.h"
#include "platform/desktop/MovieScreen.h"
#include "platform/storage/Folders.h"

namespace plumette::MoviePlayerPlugin {
namespace {

struct Player {
    MovieSettings settings;
    Ref<SceneObject> screen;
};

MovieSettings& Settings() {
    return PerRun<Player>().settings;
}

std::optional<std::filesystem::path> PackagedFile(const std::string& path) {
    return path.empty() ? std::nullopt : Resources::FindFile("movies", path);
}

/// Empty when there is no such file.
std::filesystem::path Locate(const std::string& path) {
    // The switch moves the search from the packaged movies to the persistent data folder.
    // AssetExists does not look at it.
    const bool isInDocuments = Settings().Has(MoviePlayerVariables::LoadFromDocuments);
    return (isInDocuments ? Folders::Resolve(Folders::PersistentData(), path) : PackagedFile(path))
        .value_or("");
}

void Show(const std::filesystem::path& video, const std::filesystem::path& sound) {
    Stop();
    // Stored before it plays, so that Stop and the next Show can find it.
    const Ref<SceneObject> screen = PerRun<Player>().screen = Templates::Instantiate("Platform/MovieScreen");
    screen->KeepAcrossLoads();
    screen->GetComponent<MovieScreen>()->Play(video, sound, Settings());
}

} // namespace

void SetBooleanVariable(MoviePlayerVariables variable, bool value) {
    Settings().variables.set(static_cast<size_t>(variable), value);
}

void SetDelayValue(int milliseconds) {
    // Dividing by 1000.0 keeps the fraction: 1500 becomes 1.5.
    Settings().skipDelaySeconds = milliseconds / 1000.0;
}

void SetVolume(float volume) {
    Settings().volume = volume;
}

void SetScale(MovieScale scale) {
    Settings().scale = scale;
}

void SetCallbackObjectName(std::string name) {
    Settings().receiverName = std::move(name);
}

void PlayFromAsset(const std::string& videoPath, const std::string& audioPath) {
    // Without the switch audioPath is ignored. A sound that is not found gives the same empty
    // path.
    const bool hasOwnSound = Settings().Has(MoviePlayerVariables::UseSeparateAudioFile);
    Show(Locate(videoPath), hasOwnSound ? Locate(audioPath) : "");
}

void PlayURL(const std::string& url) {
    Show(url, "");
}

void Stop() {
    DestroyNow(PerRun<Player>().screen);
}

bool AssetExists(const std::string& path) {
    return PackagedFile(path).has_value();
}

} // namespace plumette::MoviePlayerPlugin
