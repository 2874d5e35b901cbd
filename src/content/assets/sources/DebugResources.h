/*
 * Serves placeholder assets: the source answers a request with a handle that reports full progress
 * at once and ignores loading and unloading.
 */
#pragma once

#include "content/assets/AssetHandle.h"
#include "content/assets/AssetResources.h"

namespace plumette {

/// A placeholder that never loads.
class DebugAssetHandle : public AssetHandle {
public:
    using AssetHandle::AssetHandle;

    float Progress() const override { return 1; }
    void Load() override {}
    void Unload() override {}
};

/// A source of placeholders.
class DebugResources : public AssetResources {
protected:
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override {
        // The handle receives shared ownership of this source, so the source must itself be owned
        // by a shared pointer.
        return std::make_shared<DebugAssetHandle>(shared_from_this(), key, type);
    }
};

} // namespace plumette
