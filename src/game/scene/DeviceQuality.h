#pragma once

/// Sorts the device into low-end or not, and sets the frame rate and the quality to match.
namespace plumette::devices::DeviceInfo {

bool IsLowEndDevice();
void InitializeQuality();

/// Whether a camera for the photo screens has been found. Nothing looks for one yet, so it reads false.
bool HasCamera();
void SetHasCamera(bool hasCamera);
/// Where the photo screens' camera would be looked for; there is nothing to do yet.
inline void InitializeCameras() {}

} // namespace plumette::devices::DeviceInfo
