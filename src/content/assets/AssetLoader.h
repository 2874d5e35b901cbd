#pragma once

// How screens load content by key:
//
//     m_Handle = AssetLoaderExtension::Load<Texture>(this, "Background1", {this, &Album::OnPictureLoaded});
//     void Album::OnPictureLoaded(IAssetHandle& handle) { Show(handle.Asset<Texture>()); }
//     void Album::OnDestroy() { AssetLoaderExtension::Unload(this, m_Handle); }
//
// The callback comes on a later frame. When there is no such asset it never comes: the handle raises Failed.

#include "content/assets/AssetHandleCollection.h"
#include "engine/scene/Operation.h"
#include "framework/core/Singleton.h"

namespace plumette {

class AssetResources;

using AssetCollectionCallback = Callback<AssetHandleCollection&>;

/// Hands out asset handles and remembers whose they are, so that none outlives its owner for long.
class AssetLoader : public Singleton<AssetLoader> {
public:
    enum class eAsyncPriority { DEFAULT, AVERAGE, HIGHEST };

    static constexpr float SANITY_CHECK_TIME = 3;

    AssetLoader();

    AssetHandlePtr Load(const Tracked* caller, std::string_view key, const AssetType& type,
                        const AssetCallback& onLoaded, const AssetCallback& onUnloaded);
    AssetHandlePtr LoadAtPath(const Tracked* caller, std::string_view path, const AssetType& type,
                              const AssetCallback& onLoaded, const AssetCallback& onUnloaded);
    std::unique_ptr<AssetHandleCollection>
    Load(const Tracked* caller, const std::vector<std::string>& keys, const AssetType& type,
         const AssetCollectionCallback& onAllLoaded, const AssetCollectionCallback& onAllUnloaded,
         const AssetCallback& onLoaded, const AssetCallback& onUnloaded);

    // These dispose what the caller owns and empty its pointer. True when that is empty afterwards.
    bool Unload(const Tracked* caller, AssetHandlePtr& handle);
    bool Unload(const Tracked* caller, std::unique_ptr<AssetHandleCollection>& collection);

    /// Gives a handle to another owner; false for no handle, or one that it holds already.
    bool ModifyHandleCaller(const AssetHandlePtr& handle, const Tracked* caller);
    /// The handles of all owners.
    int HandleCount() const;
    /// Logs how far each owner's loads have come, and once that they are done.
    void AssetHandleProgress();

    static void DestroyAsset(IAssetHandle* handle, SceneObject* instance);
    static void SetAsyncLoading(eAsyncPriority priority);
    static void ResetAsyncPriority() { SetAsyncLoading(eAsyncPriority::DEFAULT); }

protected:
    void Initialize() override;

private:
    /// The handles of one owner. Empty only when an owner was given no handle.
    struct CallerHandleCollection {
        bool IsCallerNull() const { return caller && !*caller; }

        Lifetime caller;
        std::string callerName;
        std::vector<AssetHandlePtr> handles{};
        bool isLoaded = false;
    };

    AssetHandlePtr Start(const Tracked* caller, AssetHandlePtr handle, const AssetCallback& onLoaded,
                         const AssetCallback& onUnloaded);
    CallerHandleCollection* FindCaller(const Tracked* caller);
    /// False for no handle, or one that the owner holds already.
    bool Own(const Tracked* caller, AssetHandlePtr handle);
    /// Takes the handle from `owner`, or with null from whoever has it.
    bool Disown(const CallerHandleCollection* owner, const AssetHandlePtr& handle);
    void SanityCheck();
    /// Disposes what the owners still hold, and forgets them.
    void EndRun();

    std::shared_ptr<AssetResources> m_AddressableResources;
    std::shared_ptr<AssetResources> m_BuiltinResources;
    std::vector<CallerHandleCollection> m_CallerHandles;
    float m_SanityTimer = 0;
    bool m_EndsWithTheRun = false;
};

/// The loader as screens call it. `caller` owns the handle, and unloads it when it is done with it.
namespace AssetLoaderExtension {

void WarnOfComponentLoad(std::string_view key);

/// T is Texture, Sprite, a settings class and so on; without it, a template is loaded.
template <class T = SceneObject>
AssetHandlePtr Load(const Tracked* caller, std::string_view key, const AssetCallback& onLoaded = {},
                    const AssetCallback& onUnloaded = {}) {
    if constexpr (std::derived_from<T, Component>)
        WarnOfComponentLoad(key);
    return AssetLoader::Instance().Load(caller, key, AssetTypeOf<T>(), onLoaded, onUnloaded);
}

/// By resource path instead of by key.
template <class T = SceneObject>
AssetHandlePtr LoadAtPath(const Tracked* caller, std::string_view path, const AssetCallback& onLoaded = {},
                          const AssetCallback& onUnloaded = {}) {
    return AssetLoader::Instance().LoadAtPath(caller, path, AssetTypeOf<T>(), onLoaded, onUnloaded);
}

template <class T = SceneObject>
std::unique_ptr<AssetHandleCollection>
Load(const Tracked* caller, const std::vector<std::string>& keys, const AssetCollectionCallback& onAllLoaded,
     const AssetCollectionCallback& onAllUnloaded = {}, const AssetCallback& onLoaded = {},
     const AssetCallback& onUnloaded = {}) {
    return AssetLoader::Instance().Load(caller, keys, AssetTypeOf<T>(), onAllLoaded, onAllUnloaded, onLoaded,
                                        onUnloaded);
}

bool Unload(const Tracked* caller, AssetHandlePtr& handle);
bool Unload(const Tracked* caller, std::unique_ptr<AssetHandleCollection>& collection);

/// Copies the template of a keyed handle on a later frame. The copy is destroyed with the handle.
/// Nothing is called when no copy comes of it.
std::shared_ptr<Operation> InstantiateAsync(const Tracked* caller, const AssetHandlePtr& handle,
                                            Callback<Ref<SceneObject>> onInstantiated,
                                            SceneObject* parent = nullptr, bool worldPositionStays = true);

/// The same, calling back with the copy's component of type T, if it has one.
template <class T>
std::shared_ptr<Operation> InstantiateAsync(const Tracked* caller, const AssetHandlePtr& handle,
                                            Callback<Ref<std::type_identity_t<T>>> onInstantiated,
                                            SceneObject* parent = nullptr, bool worldPositionStays = true) {
    const auto passComponent = [onInstantiated](Ref<SceneObject> instance) {
        onInstantiated(instance->GetComponent<T>());
    };
    return InstantiateAsync(caller, handle, passComponent, parent, worldPositionStays);
}

/// Destroys a copy that InstantiateAsync made, given as an object or a component, and empties the Ref.
template <class T>
void DestroyAsset(const Tracked* /*caller*/, const AssetHandlePtr& handle, Ref<T>& instance) {
    if (T* target = std::exchange(instance, nullptr)) {
        if constexpr (std::is_same_v<T, SceneObject>)
            AssetLoader::DestroyAsset(handle.get(), target);
        else
            AssetLoader::DestroyAsset(handle.get(), &target->Object());
    }
}

} // namespace AssetLoaderExtension
} // namespace plumette
