#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Unknown, Chinese, ChineseSimplified, ChineseTraditional, Dutch,
                        English, French, German, Italian, Japanese, Portuguese, Russian, Spanish, Swedish,
                        Turkish)

/// The state of the battery.
struct Battery {
    BatteryStatus status = BatteryStatus::Unknown;
    /// From 0 to 1, or -1 without a battery.
    float level = -1;
};

/// What is known about the machine, read once per run.
struct DeviceFacts {
    /// Random, made on the first run and kept in the data folder: 32 hexadecimal digits.
    std::string uniqueId;
    std::string name;
    std::string model;
    std::string architecture;
    std::string processorType;
    int processorCount = 1;
    int memoryMegabytes = 0;
    /// 0 when unknown: OpenGL ES does not tell.
    int graphicsMemoryMegabytes = 0;
    /// The Android API level that the plugins imitate.
    int apiLevel = 29;
    /// A hyphenated tag such as "en-US" or "zh-Hant-TW". Headless runs get "en-US".
    std::string locale;
    /// A name such as "Europe/Paris".
    std::string timeZone;
    /// From 0 to 1. A desktop has no single media volume, so this is 1 unless it is set.
    float volume = 1;
    std::string audioOutput = "Speaker";
    std::vector<std::string> installedApps;

    /// When set, these replace what the functions of DeviceInfo would measure.
    std::optional<std::int64_t> freeBytes;
    /// The size of a disk that holds the data folder alone: what the folder holds is no longer free.
    std::optional<std::int64_t> diskBytes;
    std::optional<Battery> battery;
    std::optional<float> dpi;
    std::optional<bool> hasCamera;
};

/// The machine, described as the Android device that the game takes it for.
namespace DeviceInfo {

/// Writable, so that a test can be any device.
DeviceFacts& Facts();

/// The ids that the two copies of the device's id hold, most trusted first, while they leave it in doubt:
/// no copy is whole, or the two do not hold the same id, whatever their checksums, as where one holds none.
/// Empty once the id is settled.
/// Meanwhile the first is the device's, and neither copy is written.
std::vector<std::string> UndecidedIds();
/// Settles the device's id on one of the undecided ids, the one that a signed save verifies with, and
/// writes both copies again. A copy that held anything else is first set aside as ".damaged". Throws
/// std::system_error where the disk refuses.
void KeepUniqueId(const std::string& id);

/// The release that belongs to the API level, such as "10".
std::string AndroidVersion();
/// Such as "Android OS 10 / API-29 (Linux 6.1.0)".
std::string OperatingSystem();
SystemLanguage Language();
/// The locale that the desktop's messages follow, as the environment names it, such as "de_DE.UTF-8": the
/// first of LC_ALL, LC_MESSAGES and LANG that is set, where one that is set but empty counts as unset, as
/// the C library reads them. Empty when none is set.
std::string MessagesLocaleName();

/// The parts of the locale: "zh", "Hant" and "TW". The last two may be empty.
std::string LanguageCode();
std::string ScriptCode();
std::string CountryCode();

/// Of the disk that holds the data folder.
std::int64_t FreeBytes();
std::int64_t TotalBytes();
Battery ReadBattery();
std::int64_t UptimeMilliseconds();

/// A density that makes a screen of this height a tablet and selects the atlas scale that suits it.
float Dpi(int screenHeight);

/// The camera device or video file of `--camera`, else the machine's first camera; empty without one.
std::string CameraSource();
bool HasCamera();
bool HasMicrophone();

} // namespace DeviceInfo
} // namespace plumette
