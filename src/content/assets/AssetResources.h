#pragma once

#include "content/assets/IAssetHandle.h"
#include "engine/assets/SettingsAsset.h"

#include <map>
#include <set>

namespace plumette {

/// A step that a source runs on each asset that it has loaded.
class IAssetProcessor {
public:
    virtual ~IAssetProcessor() = default;
    virtual void Process(const AnyAsset& asset, IAssetResources& source) = 0;
};

/// A source of assets. It holds its handles until they are disposed, counts the loaded ones of each key,
/// and unloads the key with the last. Its handles share in owning it, so it is made with make_shared.
class AssetResources : public IAssetResources,
                       public Tracked,
                       public std::enable_shared_from_this<AssetResources> {
public:
    using IAssetResources::GetHandle;
    AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) override;
    AssetHandlePtr GetTypedHandle(std::string_view key, const AssetType& type) override;

    /// Disposes every handle.
    void Clear();

    int HandleCount() const { return static_cast<int>(m_Handles.size()); }
    int ReferenceCount(const std::string& key) const;

protected:
    virtual AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) = 0;
    /// The last loaded handle of the key has unloaded.
    virtual void Unload(const std::string& /*key*/) {}
    /// The last handle has been disposed.
    virtual void OnCleared();

    virtual void OnLoaded(IAssetHandle& handle);
    virtual void OnUnloaded(IAssetHandle& handle);
    virtual void OnDisposed(IAssetHandle& handle);

private:
    std::vector<AssetHandlePtr> m_Handles;
    std::map<std::string, std::set<const IAssetHandle*>> m_LoadedHandles;
};

/// A source as a settings asset, which scene data can point to.
class AssetResourcesAsset : public SettingsAsset, public IAssetResources {
public:
    using IAssetResources::GetHandle;
    AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) override;
    AssetHandlePtr GetTypedHandle(std::string_view key, const AssetType& type) override;

protected:
    virtual std::shared_ptr<IAssetResources> Create() = 0;

    void OnEnable() override { m_Resources = Create(); }
    void OnDisable() override { m_Resources = nullptr; }

private:
    std::shared_ptr<IAssetResources> m_Resources;
};

} // namespace plumette
