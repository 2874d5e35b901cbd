#pragma once

#include "content/assets/AssetHandleCollection.h"

namespace plumette {

class AssetResources;

/// What the handles of all sources share: state, events, instances and dependencies.
class AssetHandle : public IAssetHandle, public std::enable_shared_from_this<AssetHandle> {
public:
    AssetHandle(std::shared_ptr<AssetResources> resources, std::string_view key, const AssetType& type);

    const std::string& Key() const override { return m_Key; }
    const AssetType& Type() const override { return m_Type; }
    bool IsLoaded() const override { return m_IsLoaded; }
    bool IsDisposed() const override { return m_IsDisposed; }
    const AnyAsset& UntypedAsset() const override { return m_Asset; }

    void Dispose() override;
    Ref<SceneObject> Instantiate() override;

    /// The key under which this handle's source knows a dependency's path; empty when it does not.
    virtual std::string AssetPathToKey(std::string_view path) const { return std::string(path); }

protected:
    /// False, after reporting the error, when the handle is disposed.
    bool RequireLive() const;
    /// Ends a load that found nothing. The caller reports the error afterwards.
    void OnFailed();

    virtual void OnLoaded(AnyAsset asset);
    virtual void OnUnloaded();
    virtual void OnDisposed();

    const std::shared_ptr<AssetResources> m_Resources;

private:
    const std::string m_Key;
    const AssetType& m_Type;
    AnyAsset m_Asset;
    std::unique_ptr<AssetHandleCollection> m_Dependencies;
    std::vector<Ref<SceneObject>> m_Instances;
    bool m_IsLoaded = false;
    bool m_IsDisposed = false;
};

} // namespace plumette
