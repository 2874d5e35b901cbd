#pragma once

/// Sorts the device into low-end or not, and sets the frame rate and the quality to match.
namespace plumette {
struct DeviceFacts;
}

namespace plumette::devices::DeviceInfo {

/// Low-end: a known system memory below 800 MB, or a known graphics memory below 200 MB.
bool IsLowEnd(const DeviceFacts& device);
/// The device's own sorting, made once on first use; the setter overrides it.
bool IsLowEndDevice();
void SetIsLowEndDevice(bool isLowEnd);
void InitializeQuality();

/// Whether a camera for the photo screens has been found ahead of use. The desktop looks for its camera only
/// when the photo screen opens it, so this reads false until something sets it.
bool HasCamera();
void SetHasCamera(bool hasCamera);

/// The picture uploads' time slice (milliseconds a frame) and buffer (megabytes) as they stood once the
/// quality was chosen: what the asset loader goes back to after a burst of loading.
int DefaultAsyncTimeSlice();
void SetDefaultAsyncTimeSlice(int milliseconds);
int DefaultAsyncBufferSize();
void SetDefaultAsyncBufferSize(int megabytes);

/// Looks for cameras before the photo choice uses one. The desktop finds its camera when it opens it.
inline void InitializeCameras() {}

} // namespace plumette::devices::DeviceInfo
