/*
 * Passes a picture's path to the gallery plugin and turns its two possible answers into events.
 */
#include "native/images/AndroidMediaProvider.h"

#include "platform/device/DeviceInfo.h"
#include "platform/plugins/GalleryPlugin.h"

namespace plumette {

bool AndroidMediaProvider::IsSupported() {
    constexpr int kFirstSupportedLevel = 29;
    return DeviceInfo::Facts().apiLevel >= kFirstSupportedLevel;
}

// Returns without a result; listeners should be added to both events before this call, or they may
// miss the answer.
void AndroidMediaProvider::AddImageToMediaStore(const std::filesystem::path& filePath) {
    GalleryPlugin::AddImageToMediaStore(filePath, {this, &AndroidMediaProvider::OnAddImageSucceeded},
                                        {this, &AndroidMediaProvider::OnAddImageFailed});
}

} // namespace plumette
