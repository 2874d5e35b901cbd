/*
 * Answers questions about a device type from fixed tables, except for Android's memory, which is
 * read from the running device.
 */
#include "native/device/DeviceType.h"

#include "platform/device/DeviceInfo.h"

namespace plumette {

int MemoryMegabytesOf(DeviceType type) {
    using enum DeviceType;
    // The enumerators are grouped by memory; each row names the last of its group.
    constexpr std::pair<DeviceType, int> kGroups[] = {
        {iPodTouch2Gen, 128},      {iPad1Gen, 256}, {iPadMini1Gen, 512}, {iPhoneUnknown, 1024},
        {iPadPro10Inch1Gen, 2048}, {iPhoneX, 3072}, {iPadPro2Gen, 4096}, {Other, 1024},
    };
    // Android is the first enumerator, so without this test it would fall in the 128 MB group.
    if (type == Android)
        return DeviceInfo::Facts().memoryMegabytes;
    // Takes the first group whose last member isn't below the type: iPhone4S comes after iPad1Gen
    // and before iPadMini1Gen, hence 512. Other ends both enum and table, so each enumerator finds
    // a row.
    return std::ranges::find_if(kGroups, [type](const auto& group) { return type <= group.first; })->second;
}

bool HasCamera(DeviceType type) {
    using enum DeviceType;
    constexpr std::array kWithout{iPodTouch1Gen, iPodTouch2Gen, iPodTouch3Gen, iPad1Gen, AppleTV, Other};
    return std::ranges::count(kWithout, type) == 0;
}

} // namespace plumette
