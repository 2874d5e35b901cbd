#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace plumette {

class Texture;

/// Saving a picture to the device's gallery, and the keys that the photo screens share.
namespace PhotoUtilities {

constexpr const char* GALLERY_ITEM_INDEX_KEY = "ITEM_INDEX_KEY";
constexpr const char* SERIALIZE_OUTLINE_IS_LEFT = "OUTLINE_IS_LEFT";
constexpr const char* SERIALIZE_OUTLINE_IS_FRIEND_HAND = "OUTLINE_IS_FRIEND_HAND";
constexpr bool DEFAULT_OUTLINE_IS_LEFT = true;
constexpr bool DEFAULT_OUTLINE_IS_FRIEND_HAND = false;
constexpr const char* LOCALIZED_KEY_ATTACHMENT_NAME = "SHARING_EMAIL_ATTACHMENT_NAME";
constexpr const char* MESSAGE_CAMERA_RESTRICTED = "CAMERA_RESTRICTION_TEXT";
constexpr const char* SAVED_TO_PHOTO_LIBRARY_KEY = "SAVED_TO_PHOTO_LIBRARY";
constexpr const char* PHOTOS_RESTRICTION_KEY = "PHOTOS_RESTRICTION_TEXT_ANDROID";
constexpr int PHOTO_GENERIC_SIZE = 4;

std::filesystem::path TexturesSavePath();

/// Asks for the permission where it must, and tells the player in a message box how it went.
void AddToPhotoLibrary(std::shared_ptr<Texture> photo, const std::string& localizedKeyAttachmentName);

} // namespace PhotoUtilities
} // namespace plumette
