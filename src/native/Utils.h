#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumette {

class SceneObject;

/// The bridge to the device utilities. Every call answers at once.
namespace Utils {

// The app
std::string GetVersionCode();
std::string GetApplicationRevision();
std::string GetNativeApplicationVersion();
std::string GetNativeApplicationShortVersion();
std::string GetNativeApplicationName();
/// The version name, a blank and the version code.
std::string GetVersionLabelString();

// The device
std::string GetDeviceName();
std::string GetAndroidDeviceArchitecture();
int GetAndroidAPILevel();
std::string GetNativeSystemVersion();
std::string GetUserCountry();
/// In milliseconds.
std::int64_t GetDeviceUptime();
/// From 0 to 1.
float GetDeviceVolume();
bool IsDeviceVolumeOff();
std::string GetDeviceAudioOutput();
bool IsPrimaryCameraAvailable();
/// The number of cameras.
int GetDeviceCameraAvailability();
bool DeviceHasMicrophone();
bool IsInternalDevice();
/// Package identifiers joined by ",".
std::string GetInstalledApps();
bool IsAppInstalled(std::string_view urlScheme);
bool IsYouTubeAppOnDevice();

// Storage, in bytes
std::int64_t GetAvailableFreeSpace();
std::int64_t GetTotalDeviceSpace();
double ConvertBytesToMegabytes(std::int64_t bytes);
// Storage, in whole megabytes
double GetPreciseDeviceFreeSpace();
int GetDeviceFreeSpace();

// Files. A folder is absolute or below the external storage, and must lie inside the data folder.
std::string PersistentDataPath();
std::string GetExternalStorageDirectory();
bool HasInternalFile(std::string_view filePath, std::string_view fileName);
bool CreateLocalFile(std::string_view filePath, std::string_view fileName, std::string_view text);
/// Empty when there is no such file.
std::string RetrieveLocalFile(std::string_view filePath, std::string_view fileName);
/// Only on a staff device: deletes all saves and quits.
void ClearData();

// Packaged files
bool FileExistsInStreamingAssets(std::string_view filename, bool addPrefix);
std::optional<std::vector<std::string>> GetAndroidAssets(std::string_view path);
/// Both answer the path of the copy, or "" on failure.
std::string MoveFileFromApkToDisk(std::string_view fileName, std::string_view filePath,
                                  std::string_view destinationAbsolutePath);
std::string MoveFileFromObbToDisk(std::string_view fileName, std::string_view filePath,
                                  std::string_view destinationAbsolutePath);

// Leaving the game. An empty address is ignored.
void OpenUrl(std::string_view url);
/// A page of the game, "packaged:pages/NAME.html", in the current locale when it has one
/// ("pages/NAME.fr.html"); any other address as it is.
std::string PageInCurrentLanguage(std::string_view url);
void OpenGoogleStore(std::string_view url);
/// Only while the internet is reachable.
void OpenStore(std::string_view appId, std::string_view url, bool appendGameNameToCT = false);

// The system's own screens
/// The answers go to `nativePopupDelegate`, provided that it carries an INativePopupListener.
void ShowNativePopup(std::string title, std::string message, std::string cancelButtonTitle,
                     const std::vector<std::string>& otherButtonTitles, SceneObject* nativePopupDelegate,
                     bool setCancelable);
/// Touches are switched off while it shows.
void ShowSpinner(bool show, bool useOverlay = true, std::string_view callbackObjectName = {});
void TriggerAndroidBackButton();

// These belong to other platforms, and only log that.
void RequestReview();
void SetApplicationIconBadgeNumber(int badgeNumber);

// These have no effect here. A desktop window has no system bars, and the game no page in the settings.
inline void OpenAmazonStore(std::string_view /*url*/) {}
inline void CloseStore() {}
inline void SendLogsToConsole(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void DisableIdleTimer(bool /*disable*/) {}
inline void ShowCustomPopup(int /*alignment*/, std::string_view /*message*/, SceneObject* /*delegate*/) {}
inline void HideSystemUI() {}
inline void OpenSettings() {}

} // namespace Utils
} // namespace plumette
