#pragma once

#include "engine/assets/AnyAsset.h"

namespace plumette {

/// One owner's claim on the asset of a key. It is idle, loading, loaded, or for good disposed.
class IAssetHandle : public Tracked {
public:
    virtual const std::string& Key() const = 0;
    virtual const AssetType& Type() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual float Progress() const = 0;
    virtual const AnyAsset& UntypedAsset() const = 0;

    /// The asset as the class that was asked for, or a component of a template. Null unless loaded.
    template <class T>
    std::shared_ptr<T> Asset() const {
        return UntypedAsset().As<T>();
    }

    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Dispose() = 0;
    /// A copy of a loaded template, destroyed when the handle unloads. Keyed handles offer none.
    virtual Ref<SceneObject> Instantiate() = 0;

    Event<IAssetHandle&> Loaded;
    Event<IAssetHandle&> Unloaded;
    /// The load found no such asset. The handle is disposed next, and Loaded never comes.
    Event<IAssetHandle&> Failed;
    Event<IAssetHandle&> Disposed;
};

using AssetHandlePtr = std::shared_ptr<IAssetHandle>;
using AssetCallback = Callback<IAssetHandle&>;

/// Something that hands out handles. Every call makes a new one.
class IAssetResources {
public:
    virtual ~IAssetResources() = default;

    template <class T>
    AssetHandlePtr GetHandle(std::string_view key) {
        return GetTypedHandle(key, AssetTypeOf<T>());
    }
    /// For a class that is known only from data. Not every source offers that.
    virtual AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) = 0;
    virtual AssetHandlePtr GetTypedHandle(std::string_view key, const AssetType& type) = 0;
};

} // namespace plumette
