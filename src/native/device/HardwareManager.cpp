/*
 * Measures the screen, locale and memory once, when Instance first builds the manager, and answers
 * later questions from those values. Orientation, diagonal, system version and staff status are
 * worked out anew on each call. The player's id arrives separately, through a callback from
 * PersistentData.
 */
#include "native/device/HardwareManager.h"

#include "base/Format.h"
#include "base/Text.h"
#include "data/cloud/PersistentData.h"
#include "engine/render/Screen.h"
#include "native/Bridges.h"
#include "native/device/Device.h"
#include "platform/PerRun.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/LocalePlugin.h"

namespace plumette {
namespace {

constexpr int kLongest1xSide = 480;
constexpr int kLongest2xSide = 1536;
constexpr float kLargestPhoneInches = 6;

std::unique_ptr<HardwareManager>& Slot() {
    return PerRun<std::unique_ptr<HardwareManager>>();
}

// Both limits are inclusive: 480 is still 1x, 481 to 1536 are 2x, and 1537 is 4x.
HardwareManager::eScreenResolutionType SizeClass(int longSide) {
    using enum HardwareManager::eScreenResolutionType;
    if (longSide <= kLongest1xSide)
        return REZ_1X;
    return longSide <= kLongest2xSide ? REZ_2X : REZ_4X;
}

std::string NormalizeLocale(std::string_view tag) {
    std::vector<std::string> parts = Split(tag, "_");
    // The withdrawn code of Indonesian.
    if (!parts.empty() && parts[0] == "in")
        parts[0] = "id";
    std::string locale = Replace(Join(parts, "_"), "#", "");
    const std::string upper = ToUpper(locale);
    // A script at the end moves before the country: "zh_CN_#Hans" has lost its "#" by now and
    // becomes "zh_Hans_CN". With only two parts, as in "zh_Hans", the order already fits.
    if (upper.ends_with("HANS") || upper.ends_with("HANT")) {
        parts = Split(locale, "_");
        if (parts.size() == 3)
            locale = Join(std::vector{parts[0], parts[2], parts[1]}, "_");
    }
    return locale;
}

} // namespace

HardwareManager& HardwareManager::Instance() {
    if (!Slot()) {
        // The slot is filled before the two calls below; otherwise a nested Instance would find it
        // empty and build another manager.
        Slot().reset(new HardwareManager);
        // Both may ask for the instance in turn.
        Slot()->LoadPlayerId();
        Device::UpdateStatus();
    }
    return *Slot();
}

bool HardwareManager::IsInstanceNull() {
    return !Slot();
}

// Taking the longer side and the larger of the aspect and its inverse makes both values
// independent of how the device is held. m_DeviceType is declared before m_HardwareMemory and so
// is already set when the memory is looked up.
HardwareManager::HardwareManager()
    : m_ScreenResolutionType(SizeClass(std::max(Screen::Width(), Screen::Height()))),
      m_ScreenRatio(std::max(Screen::Aspect(), 1 / Screen::Aspect())),
      m_HardwareLocale(NormalizeLocale(LocalePlugin::GetHardwareLocale())),
      m_HardwareMemory(MemoryMegabytesOf(m_DeviceType)) {}

void HardwareManager::LoadPlayerId() {
    PersistentData::LoadData({this, [this] { m_UUID = PersistentData::PrivateId(); }});
}

bool HardwareManager::IsPortrait() const {
    return Screen::Width() < Screen::Height();
}

float HardwareManager::GetDeviceScreenSize() const {
    const float dpi = DeviceInfo::Dpi(Screen::Height());
    // Pixels along the diagonal over pixels per inch: 1536 by 2048 at 320 dpi gives 2560 / 320 = 8
    // inches. An unknown density, given as 0, yields 1, which IsTablet takes for a phone.
    return dpi == 0 ? 1 : glm::length(Vec2(Screen::Size())) / dpi;
}

bool HardwareManager::IsTablet() const {
    return GetDeviceScreenSize() > kLargestPhoneInches;
}

std::string HardwareManager::GetOSVersion() const {
    constexpr std::string_view kAndroid = "Android OS ";
    const std::string system = DeviceInfo::OperatingSystem();
    if (!Contains(system, kAndroid))
        return system;
    // "Android OS 10 / API-29" loses its prefix, and what stands before the next space is "10".
    return std::string(SplitOnce(Replace(system, kAndroid, ""), " ").first);
}

float HardwareManager::iOSVersion() const {
    const std::string system = DeviceInfo::OperatingSystem();
    const std::string version = Replace(system, Contains(system, "iOS") ? "iOS " : "iPhone OS ", "");
    // Only the major number is kept, so "iOS 14.2" gives 14. Text that doesn't parse as a number
    // gives -1.
    return ParseFloat(SplitOnce(version, ".").first).value_or(-1);
}

bool HardwareManager::IsInternalDevice() const {
    return Device::IsInternal();
}

OrderedMap<std::string, std::string> HardwareManager::GetDeviceInfo() const {
    const DeviceFacts& facts = DeviceInfo::Facts();
    return {
        {"Model", facts.model},
        {"Operating System", DeviceInfo::OperatingSystem()},
        {"Processor Count", std::to_string(facts.processorCount)},
        {"Processor Type", facts.processorType},
        {"Approximate Memory (MB)", std::to_string(facts.memoryMegabytes)},
        {"Country Code", NativeLocale::GetCountryCode()},
    };
}

} // namespace plumette
