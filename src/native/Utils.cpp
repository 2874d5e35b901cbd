/*
 * Gives the game one set of free functions for device facts, storage, files, web pages and native
 * popups. Most pass straight through to DeviceInfo, Folders or a plugin, and the rest add checks
 * on the way. Pages go through OpenUrl, which swaps a packaged page for its translation when there
 * is one. Nothing is cached here, so each query asks its source again.
 */
#include "native/Utils.h"

#include "base/Log.h"
#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"
#include "native/device/Device.h"
#include "native/device/VeltoInternetReachability.h"
#include "native/popup/NativePopupProxy.h"
#include "platform/AppInfo.h"
#include "platform/desktop/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/PopupPlugin.h"
#include "platform/plugins/UtilitiesPlugin.h"
#include "platform/storage/Folders.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette::Utils {
namespace {

constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;
constexpr std::string_view kTitleSeparator = "__-__";

// Leaves out empty titles: "Yes", "" and "No" become "Yes__-__No". A title must not contain the
// separator itself, or it could not be told from a boundary.
std::string JoinButtonTitles(const std::vector<std::string>& titles) {
    std::string joined;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (!titles[i].empty())
            joined.append(i > 0 ? kTitleSeparator : "").append(titles[i]);
    }
    return joined;
}

} // namespace

std::string GetVersionCode() {
    return std::to_string(AppInfo::kVersionCode);
}

std::string GetApplicationRevision() {
    return GetVersionCode();
}

std::string GetNativeApplicationVersion() {
    return std::string(AppInfo::kVersion);
}

std::string GetNativeApplicationShortVersion() {
    return GetNativeApplicationVersion();
}

std::string GetNativeApplicationName() {
    return std::string(AppInfo::kProductName);
}

// Version "1.4.0" with code 57 reads "1.4.0 57".
std::string GetVersionLabelString() {
    return GetNativeApplicationVersion() + " " + GetVersionCode();
}

std::string GetDeviceName() {
    return DeviceInfo::Facts().name;
}

std::string GetAndroidDeviceArchitecture() {
    return DeviceInfo::Facts().architecture;
}

int GetAndroidAPILevel() {
    return DeviceInfo::Facts().apiLevel;
}

std::string GetNativeSystemVersion() {
    return DeviceInfo::AndroidVersion();
}

std::string GetUserCountry() {
    return DeviceInfo::CountryCode();
}

std::int64_t GetDeviceUptime() {
    return DeviceInfo::UptimeMilliseconds();
}

float GetDeviceVolume() {
    return DeviceInfo::Facts().volume;
}

// Compares with exactly 0, so the faintest volume counts as on.
bool IsDeviceVolumeOff() {
    return GetDeviceVolume() == 0;
}

std::string GetDeviceAudioOutput() {
    return DeviceInfo::Facts().audioOutput;
}

bool IsPrimaryCameraAvailable() {
    return DeviceInfo::HasCamera();
}

int GetDeviceCameraAvailability() {
    return DeviceInfo::HasCamera() ? 1 : 0;
}

bool DeviceHasMicrophone() {
    return DeviceInfo::HasMicrophone();
}

bool IsInternalDevice() {
    return Device::IsInternal();
}

std::string GetInstalledApps() {
    return Join(DeviceInfo::Facts().installedApps, ",");
}

// An entry must equal the argument as a whole, including case; a part of a name does not match. An
// empty argument counts as not installed.
bool IsAppInstalled(std::string_view urlScheme) {
    return !urlScheme.empty() && std::ranges::count(DeviceInfo::Facts().installedApps, urlScheme) > 0;
}

bool IsYouTubeAppOnDevice() {
    return IsAppInstalled("com.google.android.youtube");
}

std::int64_t GetAvailableFreeSpace() {
    return DeviceInfo::FreeBytes();
}

std::int64_t GetTotalDeviceSpace() {
    return DeviceInfo::TotalBytes();
}

// Keeps the fraction, but divides in float before widening to double, so only about seven
// significant digits hold.
double ConvertBytesToMegabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / kBytesPerMegabyte;
}

// The division is between integers, so the result is whole megabytes: 1,572,864 bytes give 1 here
// and 1.5 from ConvertBytesToMegabytes.
double GetPreciseDeviceFreeSpace() {
    return static_cast<double>(GetAvailableFreeSpace() / kBytesPerMegabyte);
}

int GetDeviceFreeSpace() {
    const std::int64_t megabytes = GetAvailableFreeSpace() / kBytesPerMegabyte;
    // Checked before the cast, which would otherwise change the value silently. The limit is
    // reached at 2^31 megabytes, or 2^51 bytes.
    if (!std::in_range<int>(megabytes))
        throw std::overflow_error("The free space in megabytes does not fit 32 bits");
    return static_cast<int>(megabytes);
}

std::string PersistentDataPath() {
    return Folders::PersistentData();
}

std::string GetExternalStorageDirectory() {
    return Folders::SharedStorage();
}

bool HasInternalFile(std::string_view filePath, std::string_view fileName) {
    return UtilitiesPlugin::HasFile(filePath, fileName);
}

bool CreateLocalFile(std::string_view filePath, std::string_view fileName, std::string_view text) {
    if (UtilitiesPlugin::CreateFile(filePath, fileName, text))
        return true;
    Veltolog::LogErrorFormat("NativeUtilities",
                             "Failed to create file (\"{0}\"). Check WRITE_EXTERNAL_STORAGE permission!",
                             (std::filesystem::path(filePath) / fileName).string());
    return false;
}

// An empty result stands both for a file that could not be retrieved and for one without text.
std::string RetrieveLocalFile(std::string_view filePath, std::string_view fileName) {
    return UtilitiesPlugin::RetrieveFile(filePath, fileName).value_or("");
}

// Does nothing on a device that is not internal. Quitting straight after the clearing keeps the
// running game from going on with state whose stored data is gone.
void ClearData() {
    if (!IsInternalDevice())
        return;
    UtilitiesPlugin::ClearAllData();
    Application::Quit();
}

bool FileExistsInStreamingAssets(std::string_view filename, bool addPrefix) {
    return UtilitiesPlugin::PackagedFileExists(addPrefix ? Folders::StreamingAssets() / filename : filename);
}

std::optional<std::vector<std::string>> GetAndroidAssets(std::string_view path) {
    return UtilitiesPlugin::ListPackagedFiles(path);
}

std::string MoveFileFromApkToDisk(std::string_view fileName, std::string_view filePath,
                                  std::string_view destinationAbsolutePath) {
    // The plugin takes the folder before the name, the reverse of this function. Both are string
    // views, so the compiler would not notice a swap.
    return UtilitiesPlugin::CopyPackagedFile(filePath, fileName, destinationAbsolutePath);
}

std::string MoveFileFromObbToDisk(std::string_view fileName, std::string_view filePath,
                                  std::string_view destinationAbsolutePath) {
    // All packaged files lie in one folder here.
    return MoveFileFromApkToDisk(fileName, filePath, destinationAbsolutePath);
}

void OpenUrl(std::string_view url) {
    if (!url.empty())
        Browser::Open(PageInCurrentLanguage(url));
}

// Returns the address unchanged unless it is a packaged page that ends in ".html", there is a
// locale, and the translated file exists. With the locale "fr", a page "help.html" becomes
// "help.fr.html".
std::string PageInCurrentLanguage(std::string_view url) {
    constexpr std::string_view kPage = ".html";
    const auto locale = CurrentLocale();
    if (!locale || !Browser::IsPackagedPage(url) || !url.ends_with(kPage))
        return std::string(url);
    const std::string_view stem = url.substr(0, url.size() - kPage.size());
    std::string localized = std::string(stem) + "." + locale->ID() + std::string(kPage);
    // The file is looked up by what follows the first colon, without the scheme. If there is no
    // colon, npos + 1 wraps round to 0 and the whole text is used.
    const auto page = Folders::Resolve(Folders::StreamingAssets(), localized.substr(localized.find(':') + 1));
    return page && std::filesystem::is_regular_file(*page) ? localized : std::string(url);
}

void OpenGoogleStore(std::string_view url) {
    OpenUrl(url);
}

// The id serves as a condition and is not put into the address, so `url` must already be complete.
// Offline or without an id the call does nothing.
void OpenStore(std::string_view appId, std::string_view url, bool /*appendGameNameToCT*/) {
    if (VeltoInternetReachability::Instance().IsInternetReachable() && !appId.empty())
        OpenUrl(url);
}

void ShowNativePopup(std::string title, std::string message, std::string cancelButtonTitle,
                     const std::vector<std::string>& otherButtonTitles, SceneObject* nativePopupDelegate,
                     bool setCancelable) {
    // A refused popup is logged and never shown, so the caller must not wait for an answer from
    // it.
    if (cancelButtonTitle.empty()) {
        Log::Error("Utils: A Native Popup must have a cancel button.");
        return;
    }
    if (title.empty() && message.empty()) {
        Log::Error("Utils: A Native Popup must have a title or a message.");
        return;
    }
    // The delegate's name is passed on when it has a listener component; otherwise the name is
    // empty, as it is for a null delegate.
    const bool listens = nativePopupDelegate && nativePopupDelegate->GetComponent<INativePopupListener>();
    // The separator travels with the joined titles, so it has to be the one that JoinButtonTitles
    // used.
    PopupPlugin::ShowPopup(std::move(title), std::move(message), std::move(cancelButtonTitle),
                           JoinButtonTitles(otherButtonTitles), kTitleSeparator,
                           listens ? nativePopupDelegate->Name() : "", setCancelable);
}

// Touches are switched off while the spinner is up, so a call that shows it needs a later one that
// hides it, or the game stays deaf to touch.
void ShowSpinner(bool show, bool /*useOverlay*/, std::string_view /*callbackObjectName*/) {
    TouchManager::Instance().SetIsHandlingTouches(!show);
    PopupPlugin::ShowSpinner(show);
}

// The release follows in the same call, so the key is not left held down.
void TriggerAndroidBackButton() {
    Input::PressKey(Key::Back);
    Input::ReleaseKey(Key::Back);
}

void RequestReview() {
    Log::Message("RequestReview is only supported on iOS");
}

void SetApplicationIconBadgeNumber(int /*badgeNumber*/) {
    Log::Message("SetApplicationBadgeNumber is only supported on iOS");
}

} // namespace plumette::Utils
