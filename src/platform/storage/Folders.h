#pragma once

#include <filesystem>
#include <optional>

/// Where the game keeps its files. All paths are absolute.
namespace plumette::Folders {

/// The folder of `--data-dir`. The writable folders below lie inside it and exist from the start.
std::filesystem::path Data();
/// Saves, the album and downloads.
std::filesystem::path PersistentData();
std::filesystem::path InternalFiles();
/// As on the phone, the same folder as PersistentData.
std::filesystem::path ExternalFiles();
/// The root of the storage that a phone shares between its apps.
std::filesystem::path SharedStorage();
std::filesystem::path Cache();

/// The built assets: read-only files packaged with the game, such as videos and web pages.
std::filesystem::path StreamingAssets();
/// The user's Pictures folder, which may not exist yet; empty when there is no home folder.
/// A headless run gets one inside the data folder.
std::filesystem::path Pictures();

/// The data folder of a game started without `--data-dir`.
std::filesystem::path DefaultData();

/// `path` as seen from `folder`; nothing when it leads out of that folder.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                             const std::filesystem::path& path);

} // namespace plumette::Folders
