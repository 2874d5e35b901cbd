#pragma once

#include "content/assets/IAssetHandle.h"

namespace plumette {

/// A set of handles that reports when all of them are loaded, or unloaded again.
class AssetHandleCollection : public Tracked {
public:
    AssetHandleCollection() = default;
    explicit AssetHandleCollection(const std::vector<AssetHandlePtr>& handles);
    /// One handle for each key that is not empty.
    AssetHandleCollection(IAssetResources& resources, const std::vector<std::string>& keys,
                          const AssetType& type);
    AssetHandleCollection(const AssetHandleCollection&) = delete;

    void Add(const AssetHandlePtr& handle);
    bool Remove(IAssetHandle& handle);
    bool Contains(const IAssetHandle& handle) const;
    void Clear();
    int Count() const { return static_cast<int>(m_Handles.size()); }
    /// A snapshot, safe to walk while handles come and go.
    std::vector<AssetHandlePtr> Handles() const { return m_Handles; }
    /// The first of this key, or null.
    AssetHandlePtr GetHandle(std::string_view key) const;

    // Both are true of an empty collection.
    bool IsLoaded() const;
    bool IsUnloaded() const;

    // These pass over the members that are disposed already, as every failed one is.
    void Load();
    void Unload();
    void Dispose();

    Event<AssetHandleCollection&> AllLoaded;
    Event<AssetHandleCollection&> AllUnloaded;
    Event<IAssetHandle&> Loaded;
    Event<IAssetHandle&> Unloaded;

private:
    void ForEachLive(void (IAssetHandle::*operation)());
    void OnHandleLoaded(IAssetHandle& handle);
    void OnHandleUnloaded(IAssetHandle& handle);

    std::vector<AssetHandlePtr> m_Handles;
    std::vector<const IAssetHandle*> m_LoadedAssets;
};

} // namespace plumette
