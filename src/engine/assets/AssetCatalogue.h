#pragma once

#include "engine/assets/AssetRequest.h"

namespace plumette {

class AssetBundle;

/// One counted use of a key: a load, or an instance of a template. It ends with AssetCatalogue::Release.
struct KeyedRequest : AssetRequest {
    std::string Key;
    /// What an instantiation made.
    Ref<SceneObject> Instance;

    // Where the catalogue found it; no path unless the use is counted.
    std::string Path;
    std::shared_ptr<AssetBundle> Bundle;
};

/// The assets that are loaded by key, as the files in assets/catalogue/ list them. Each use of a key is
/// counted, and the asset is freed after the last. A request is done on a later frame, unless its entry is
/// synchronous; one for a missing key is done without a result.
namespace AssetCatalogue {

/// How much of a frame, and how much memory, sending pictures to the GPU may take.
struct UploadBudget {
    int timeSliceMilliseconds = 2;
    int bufferMegabytes = 16;

    bool operator==(const UploadBudget&) const = default;
};

/// Reads the catalogue. Requests need not wait for it.
std::shared_ptr<Operation> Initialize();

std::shared_ptr<KeyedRequest> Load(std::string_view key, const AssetType& type);
std::shared_ptr<KeyedRequest> Instantiate(std::string_view key, SceneObject* parent = nullptr,
                                          Keep keep = Keep::LocalPose);

/// Ends a use that is done, and destroys its instance. A second release does nothing.
void Release(KeyedRequest& request);
/// False, leaving it alone, for an object that Instantiate did not make.
bool ReleaseInstance(SceneObject* instance);

/// The uses of a key, or of all keys, that have not been released.
int UseCount(std::string_view key);
int UseCount();

UploadBudget& Uploads();

} // namespace AssetCatalogue
} // namespace plumette
