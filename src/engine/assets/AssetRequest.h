#pragma once

#include "engine/assets/AnyAsset.h"
#include "engine/scene/Operation.h"

namespace plumette {

/// A load under way, and then its result.
class AssetRequest : public Operation {
public:
    /// Runs `load` in the next frame. A picture then gets a few more to decode on another thread.
    /// An exception is logged and leaves the request without a result.
    static void CompleteLater(std::shared_ptr<AssetRequest> request, std::function<AnyAsset()> load);
    /// A resource by its path.
    static std::shared_ptr<AssetRequest> ForResource(std::string path, const AssetType& type);

    /// Empty until it is done, and when there is no such asset.
    AnyAsset Result;
};

} // namespace plumette
