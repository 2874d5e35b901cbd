#pragma once

#include "content/assets/AssetHandle.h"
#include "content/assets/AssetResources.h"
#include "engine/assets/AssetCatalogue.h"

namespace plumette {

/// A handle on a key of the asset catalogue. Its instances outlast an unload and go with its disposal.
class AddressableAssetHandle : public AssetHandle {
public:
    static constexpr std::string_view VELTOLOG_TAG = "AddressableAssetHandle";

    using AssetHandle::AssetHandle;

    float Progress() const override { return m_LoadOperation ? m_LoadOperation->Progress() : 0; }
    bool AsyncProcessInProgress() const { return m_LoadOperationInProgress || m_PendingInstantiations > 0; }

    void Load() override;
    /// Waits for a load or an instantiation that is under way.
    void Unload() override;

    Ref<SceneObject> Instantiate() override { return nullptr; }
    /// Needs no Load first. Calls back with null when no instance came, or the handle is disposed by then.
    std::shared_ptr<Operation> InstantiateAsync(Callback<Ref<SceneObject>> instantiateComplete);
    /// Only an instance of its own.
    void Destroy(SceneObject* target);
    void DestroyAll();

protected:
    void OnDisposed() override;

private:
    void OnAssetLoaded();
    void OnInstantiated(const std::shared_ptr<KeyedRequest>& request);
    void OnUnload();

    std::shared_ptr<KeyedRequest> m_LoadOperation;
    std::vector<std::shared_ptr<KeyedRequest>> m_Instantiations;
    int m_PendingInstantiations = 0;
    bool m_LoadOperationInProgress = false;
    bool m_UnloadCalled = false;
};

/// The source of assets by catalogue key. Each of its handles holds and releases a use of its own.
class AddressableResources : public AssetResources {
public:
    using AssetResources::GetHandle;
    /// An error: a key is loaded only as a class that the code names.
    AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) override;

protected:
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override;
};

class AddressableResourcesAsset : public AssetResourcesAsset {
protected:
    std::shared_ptr<IAssetResources> Create() override { return std::make_shared<AddressableResources>(); }
};

} // namespace plumette
