#pragma once

#include "base/Event.h"

#include <string>

namespace plumette {

/// A platform's own view of whether this is one of the studio's test devices.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual bool IsInternal() const = 0;
    virtual bool UseNetworkValidation() const = 0;
    virtual std::string Name() const = 0;
    virtual void Log(std::string_view message) const = 0;
};

/// Staff by the studio's name in the device's name, or by a marker file. Both are read anew each time.
class AndroidDevice final : public IDevice {
public:
    bool IsInternal() const override;
    bool UseNetworkValidation() const override { return true; }
    std::string Name() const override;
    void Log(std::string_view message) const override;

    static bool HasVeltoGameFile(std::string_view fileName);
};

/// Whether the game runs on a staff device: by the device's own test, or by reaching the studio's network.
namespace Device {

bool IsInternal();
/// Checks the network, unless a check is running or has succeeded, and ends in FileRequestComplete.
void UpdateStatus();
Event<>& FileRequestComplete();

} // namespace Device
} // namespace plumette
