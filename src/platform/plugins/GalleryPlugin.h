#pragma once

#include "base/Event.h"

#include <filesystem>
#include <string>

/// The photo gallery: the user's Pictures folder. A desktop needs no telling about a new picture, so both
/// ways of announcing one only confirm that it is there.
namespace plumette::GalleryPlugin {

/// Empty when the user has no home folder.
std::filesystem::path GetPhotoGalleryPath();
/// Replaces that answer, for tests.
void SetPhotoGalleryPath(std::filesystem::path folder);

/// Names the object that ScanImage sends "SaveResult", with "SUCCESS" or "FAILURE".
void InitCallback(std::string objectName);
void ScanImage(const std::filesystem::path& file);

/// Calls one of the two in the next frame.
void AddImageToMediaStore(const std::filesystem::path& file, Callback<> onSucceeded, Callback<> onFailed);

} // namespace plumette::GalleryPlugin
