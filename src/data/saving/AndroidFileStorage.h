#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The tablet's answers about its folders, files and permissions, as the save store asks them. A question
/// that fails is logged under "AndroidFileStorage" and answered with nothing or false.
namespace plumette::AndroidFileStorage {

namespace Permissions {
inline constexpr std::string_view WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
}

/// The app's own data folder.
std::optional<std::string> GetDataDirectoryPath();
/// The data folder's "files".
std::optional<std::string> InternalFilesPath();
/// The app's folder on the storage that other apps may read.
std::optional<std::string> ExternalFilesPath();
/// The folder that the studio's plugin prefers for files.
std::optional<std::string> PreferredFilesPath();

bool FileExists(std::string_view path);
/// Whether the named Android permission is granted. A name the tablet does not know is not.
bool IsPermissionGranted(std::string_view name);
bool IsExternalStorageWritable();

} // namespace plumette::AndroidFileStorage
