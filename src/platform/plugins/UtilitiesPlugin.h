#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plumette {

/// Files in the device storage, and links that open the game. A folder is relative to the shared storage or
/// absolute; one that leads out of the data folder is treated as missing and unwritable.
namespace UtilitiesPlugin {

bool HasFile(const std::filesystem::path& folder, std::string_view name);
/// Replaces the file whole or not at all.
bool CreateFile(const std::filesystem::path& folder, std::string_view name, std::string_view text);
std::optional<std::string> RetrieveFile(const std::filesystem::path& folder, std::string_view name);
/// Empties the preferences and the game's own folders.
void ClearAllData();

/// `path` is relative to the packaged files, or absolute inside them.
bool PackagedFileExists(const std::filesystem::path& path);
/// Sorted names; nothing when there is no such folder.
std::optional<std::vector<std::string>> ListPackagedFiles(const std::filesystem::path& folder);
/// Answers the path of the copy, or "" on failure.
std::string CopyPackagedFile(const std::filesystem::path& folder, std::string_view name,
                             const std::filesystem::path& destinationFolder);

/// Names the object that DeliverLink sends "OnOpenUrl".
void RegisterCallback(std::string objectName);
void DeliverLink(std::string uri);

} // namespace UtilitiesPlugin

/// Texts that older versions of the studio's telemetry left behind, one file each in shared_prefs/.
namespace SharedPreferencesPlugin {

/// "{}" when there is no value.
std::string Load(std::string_view key);
void Store(std::string_view key, std::string_view text);
void Remove(std::string_view key);

} // namespace SharedPreferencesPlugin

/// An e-mail for the user to send.
struct Email {
    std::string receivers;
    std::string subject;
    std::string body;
    bool isHtml = false;
    /// Empty for none.
    std::filesystem::path attachment;
    std::string attachmentName;
    std::string attachmentMimeType;
};

namespace SharingPlugin {

/// Leaves a draft that any mail program opens in Outbox/ of the shared storage, and answers its path.
std::filesystem::path SendEmail(const Email& email);
/// Removes the drafts that writes killed midway left of those e-mails, and of no other name.
void RemoveDrafts();

} // namespace SharingPlugin
} // namespace plumette
