#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "native/device/DeviceType.h"

#include <optional>
#include <string>

namespace plumette {

/// What layout, quality and telemetry code ask about the device. It measures once, on first use, which also
/// starts the staff-device check.
class HardwareManager : public Tracked {
public:
    enum class eScreenResolutionType { REZ_1X, REZ_2X, REZ_4X };

    static HardwareManager& Instance();
    static bool IsInstanceNull();

    /// The long side over the short one.
    float ScreenRatio() const { return m_ScreenRatio; }
    eScreenResolutionType ScreenResolutionType() const { return m_ScreenResolutionType; }
    bool IsRunning1xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_1X; }
    bool IsRunning2xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_2X; }
    bool IsRunning4xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_4X; }
    bool IsPortrait() const;
    /// The diagonal, in inches.
    float GetDeviceScreenSize() const;
    bool IsTablet() const;

    /// The player's private id; none while cloud saving is still loading it.
    const std::optional<std::string>& UUID() const { return m_UUID; }
    /// Such as "10".
    std::string GetOSVersion() const;
    /// -1 on any other system.
    float iOSVersion() const;
    /// Such as "en_US" or "zh_Hans_CN".
    const std::string& HardwareLocale() const { return m_HardwareLocale; }
    DeviceType HardwareDeviceType() const { return m_DeviceType; }
    bool IsInternalDevice() const;
    bool DeviceHasCamera() const { return HasCamera(m_DeviceType); }
    OrderedMap<std::string, std::string> GetDeviceInfo() const;

    bool IsLowEndDevice() const { return IsWorstOrEqualtInMemoryThen(DeviceType::iPhone4S); }
    bool IsWorstOrEqualtInMemoryThen(DeviceType type) const {
        return IsWorstOrEqualInMemoryThen(MemoryMegabytesOf(type));
    }
    bool IsWorstOrEqualInMemoryThen(int memorySize) const { return memorySize >= m_HardwareMemory; }

private:
    HardwareManager();
    void LoadPlayerId();

    DeviceType m_DeviceType = DeviceType::Android;
    eScreenResolutionType m_ScreenResolutionType;
    float m_ScreenRatio;
    std::string m_HardwareLocale;
    int m_HardwareMemory;
    std::optional<std::string> m_UUID;
};

} // namespace plumette
