/*
 * Sorts the device by its memory and keeps the result, with the upload defaults and the camera
 * flag, in variables shared by the whole program. The getters and setters go through Classify
 * first, so whichever is called first also fixes the frame rate.
 */
#include "game/scene/DeviceQuality.h"

#include "engine/Application.h"
#include "engine/assets/AssetCatalogue.h"
#include "platform/device/DeviceInfo.h"

#include <optional>

namespace plumette::devices::DeviceInfo {
namespace {

constexpr int kLowSystemMemLimit = 800;
constexpr int kLowGraphicsMemLimit = 200;
constexpr int kTargetFramerate = 30;

bool m_HasCamera = false;

/// An unknown size, reported as 0, never counts as low.
bool IsBelow(int megabytes, int limit) {
    // With a limit of 800, 799 is low, while 800 and 0 are not.
    return megabytes > 0 && megabytes < limit;
}

AssetCatalogue::UploadBudget g_DefaultUploads;
std::optional<bool> g_IsLowEndDevice;

/// The device is sorted and the frame rate fixed once, the first time anything here is asked.
void Classify() {
    if (g_IsLowEndDevice)
        return;
    g_IsLowEndDevice = IsLowEnd(plumette::DeviceInfo::Facts());
    Application::SetTargetFrameRate(kTargetFramerate);
}

} // namespace

bool IsLowEnd(const DeviceFacts& device) {
    return IsBelow(device.memoryMegabytes, kLowSystemMemLimit) ||
           IsBelow(device.graphicsMemoryMegabytes, kLowGraphicsMemLimit);
}

bool IsLowEndDevice() {
    Classify();
    return *g_IsLowEndDevice;
}

void SetIsLowEndDevice(bool isLowEnd) {
    // Needed before the override: once a value is stored, Classify returns early and would never
    // set the frame rate.
    Classify();
    g_IsLowEndDevice = isLowEnd;
}

void InitializeQuality() {
    Application::SetQualityLevel(IsLowEndDevice() ? 0 : 1);
    // Read after the quality level is set, so the defaults are those that hold under it.
    g_DefaultUploads = AssetCatalogue::Uploads();
}

int DefaultAsyncTimeSlice() {
    Classify();
    return g_DefaultUploads.timeSliceMilliseconds;
}

void SetDefaultAsyncTimeSlice(int milliseconds) {
    Classify();
    g_DefaultUploads.timeSliceMilliseconds = milliseconds;
}

int DefaultAsyncBufferSize() {
    Classify();
    return g_DefaultUploads.bufferMegabytes;
}

void SetDefaultAsyncBufferSize(int megabytes) {
    Classify();
    g_DefaultUploads.bufferMegabytes = megabytes;
}

bool HasCamera() {
    Classify();
    return m_HasCamera;
}

void SetHasCamera(bool hasCamera) {
    Classify();
    m_HasCamera = hasCamera;
}

} // namespace plumette::devices::DeviceInfo
