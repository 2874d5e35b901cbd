/*
 * Saves a photo to the gallery and reports the outcome in a message box. AddToPhotoLibrary hooks
 * up two handlers and starts the save; the one for the permission starts it again once granted,
 * and the one for the result shows how it ended.
 */
#include "game/scene/PhotoUtilities.h"

#include "content/localisation/ILocalizationService.h"
#include "game/FlowUtilities.h"
#include "native/Utils.h"
#include "native/images/NativeImageManager.h"
#include "platform/storage/Folders.h"

namespace plumette::PhotoUtilities {
namespace {

constexpr std::int64_t kLeastFreeSpace = 5;

void OnPictureSaved(NativeImageManager::eImageSaveResult result) {
    // Each save sets this callback anew, so it is cleared as soon as its result is in.
    NativeImageManager::Instance().ImageSaveResultCallback = nullptr;
    const bool saved = result == NativeImageManager::eImageSaveResult::SUCCESS;
    FlowUtilities::ShowMessageBox(saved ? SAVED_TO_PHOTO_LIBRARY_KEY : PHOTOS_RESTRICTION_KEY, true);
}

void OnPhotoAuthorization(Permissions::eStatusType status) {
    NativeImageManager& images = NativeImageManager::Instance();
    images.OnPhotosAuthorization.Remove(&OnPhotoAuthorization);
    // The manager still holds the picture and its name, so the save can be repeated without the
    // caller.
    if (status == Permissions::eStatusType::GRANTED)
        images.SaveImageToLibrary(images.ImageToSave(), images.ImageToSaveName());
    else
        FlowUtilities::ShowMessageBox(PHOTOS_RESTRICTION_KEY, true);
}

} // namespace

std::filesystem::path TexturesSavePath() {
    return Folders::PersistentData() / "Textures";
}

void AddToPhotoLibrary(std::shared_ptr<Texture> photo, const std::string& localizedKeyAttachmentName) {
    if (Utils::GetAvailableFreeSpace() < kLeastFreeSpace)
        return FlowUtilities::ShowMessageBox("NoMemory_PopUp", true);

    NativeImageManager& images = NativeImageManager::Instance();
    // Both handlers are in place before the save starts, so an immediate answer is not missed.
    images.ImageSaveResultCallback = &OnPictureSaved;
    images.OnPhotosAuthorization.AddOnce(&OnPhotoAuthorization);
    if (const auto localization = CoreServices::Get<ILocalizationService>())
        images.SaveImageToLibrary(
            std::move(photo), localization->GetText(localizedKeyAttachmentName, localizedKeyAttachmentName));
}

} // namespace plumette::PhotoUtilities
