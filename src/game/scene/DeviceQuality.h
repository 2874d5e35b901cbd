#pragma once

/// Sorts the device into low-end or not, and sets the frame rate and the quality to match.
namespace plumette::devices::DeviceInfo {

bool IsLowEndDevice();
void InitializeQuality();

} // namespace plumette::devices::DeviceInfo
