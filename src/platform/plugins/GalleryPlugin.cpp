/*
 * Keeps the gallery folder and the name of one message receiver for the run. Both ways of
 * announcing a picture rest on the same check of the file.
 */
#include "platform/plugins/GalleryPlugin.h"

#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/plugins/PluginMessage.h"
#include "platform/storage/Folders.h"

namespace plumette::GalleryPlugin {
namespace {

struct Gallery {
    std::filesystem::path folder = Folders::Pictures();
    std::string receiver;
};

// A failed file_size returns the largest value of its type, which is above 0, so the error has to
// be checked too. An empty file counts as missing.
bool IsInPlace(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) > 0 && !error;
}

} // namespace

std::filesystem::path GetPhotoGalleryPath() {
    return PerRun<Gallery>().folder;
}

void SetPhotoGalleryPath(std::filesystem::path folder) {
    PerRun<Gallery>().folder = std::move(folder);
}

void InitCallback(std::string objectName) {
    PerRun<Gallery>().receiver = std::move(objectName);
}

void ScanImage(const std::filesystem::path& file) {
    SendPluginMessage(PerRun<Gallery>().receiver, "SaveResult", IsInPlace(file) ? "SUCCESS" : "FAILURE");
}

void AddImageToMediaStore(const std::filesystem::path& file, Callback<> onSucceeded, Callback<> onFailed) {
    Platform::NextFrame(IsInPlace(file) ? onSucceeded : onFailed);
}

} // namespace plumette::GalleryPlugin
