/*
 * Answers questions about folders, files and permissions without letting a standard exception
 * reach the caller. The folder, file and permission queries run through Ask, which logs a failure
 * and returns the fallback given with the question.
 */
#include "data/saving/AndroidFileStorage.h"

#include "framework/core/Veltolog.h"
#include "platform/plugins/PermissionsPlugin.h"
#include "platform/storage/Folders.h"

#include <filesystem>

namespace plumette::AndroidFileStorage {
namespace {

constexpr std::string_view kTag = "AndroidFileStorage";

// The type of the fallback sets the return type. Exceptions that do not derive from std::exception
// still pass through.
template <class Answer, class Question>
Answer Ask(Question question, Answer failed) {
    try {
        return question();
    } catch (const std::exception& failure) {
        Veltolog::LogException(kTag, failure);
        return failed;
    }
}

std::optional<std::string> PathOf(std::filesystem::path (*folder)()) {
    return Ask([folder]() -> std::optional<std::string> { return folder().string(); },
               std::optional<std::string>());
}

} // namespace

std::optional<std::string> GetDataDirectoryPath() {
    return PathOf(&Folders::Data);
}

std::optional<std::string> InternalFilesPath() {
    const auto data = GetDataDirectoryPath();
    if (!data)
        return std::nullopt;
    // Joins the path without checking that the folder exists.
    return (std::filesystem::path(*data) / "files").string();
}

std::optional<std::string> ExternalFilesPath() {
    return PathOf(&Folders::ExternalFiles);
}

std::optional<std::string> PreferredFilesPath() {
    return PathOf(&Folders::InternalFiles);
}

bool FileExists(std::string_view path) {
    // A missing file or a folder gives false without an exception; other errors, such as a denied
    // lookup, throw and are logged by Ask.
    return Ask([path] { return std::filesystem::is_regular_file(std::filesystem::path(path)); }, false);
}

bool IsPermissionGranted(std::string_view name) {
    return Ask(
        [name] {
            // Any other name is answered with false before the plugin is asked.
            return name == Permissions::WRITE_EXTERNAL_STORAGE &&
                   PermissionsPlugin::CheckPermission(Permission::STORAGE);
        },
        false);
}

bool IsExternalStorageWritable() {
    return IsPermissionGranted(Permissions::WRITE_EXTERNAL_STORAGE);
}

} // namespace plumette::AndroidFileStorage
