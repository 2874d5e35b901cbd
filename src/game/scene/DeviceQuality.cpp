#include "game/scene/DeviceQuality.h"

#include "engine/Application.h"
#include "engine/assets/AssetCatalogue.h"
#include "platform/device/DeviceInfo.h"

namespace plumette::devices::DeviceInfo {
namespace {

constexpr int kLowSystemMemLimit = 800;
constexpr int kLowGraphicsMemLimit = 200;
constexpr int kTargetFramerate = 30;

bool m_HasCamera = false;

/// An unknown size, reported as 0, never counts as low.
bool IsBelow(int megabytes, int limit) {
    return megabytes > 0 && megabytes < limit;
}

AssetCatalogue::UploadBudget g_DefaultUploads;

} // namespace

bool IsLowEndDevice() {
    const DeviceFacts& device = plumette::DeviceInfo::Facts();
    return IsBelow(device.memoryMegabytes, kLowSystemMemLimit) ||
           IsBelow(device.graphicsMemoryMegabytes, kLowGraphicsMemLimit);
}

void InitializeQuality() {
    Application::SetTargetFrameRate(kTargetFramerate);
    Application::SetQualityLevel(IsLowEndDevice() ? 0 : 1);
    g_DefaultUploads = AssetCatalogue::Uploads();
}

int DefaultAsyncTimeSlice() {
    return g_DefaultUploads.timeSliceMilliseconds;
}

void SetDefaultAsyncTimeSlice(int milliseconds) {
    g_DefaultUploads.timeSliceMilliseconds = milliseconds;
}

int DefaultAsyncBufferSize() {
    return g_DefaultUploads.bufferMegabytes;
}

void SetDefaultAsyncBufferSize(int megabytes) {
    g_DefaultUploads.bufferMegabytes = megabytes;
}

bool HasCamera() {
    return m_HasCamera;
}

void SetHasCamera(bool hasCamera) {
    m_HasCamera = hasCamera;
}

} // namespace plumette::devices::DeviceInfo
