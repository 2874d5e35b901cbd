/*
 * Loads catalogue assets and makes instances of them asynchronously, keeping one request for the
 * asset and one for each instance it made. A finished load ends in OnLoaded or OnFailed, while
 * finished instantiations go into a list that Destroy and DestroyAll empty. An unload asked for
 * during pending work only sets a flag, which the completion callbacks read to carry it out. Those
 * callbacks keep the handle alive, so a request that finishes after disposal is still released.
 */
#include "content/assets/sources/AddressableResources.h"

#include "content/assets/AssetExceptions.h"
#include "framework/core/Veltolog.h"

namespace plumette {

void AddressableAssetHandle::Load() {
    if (!RequireLive())
        return;
    // Takes back an unload that is still waiting: after Load, Unload and Load during one request,
    // the asset arrives as loaded.
    m_UnloadCalled = false;
    if (m_LoadOperationInProgress)
        return;
    if (IsLoaded()) {
        Veltolog::LogWarningFormat(VELTOLOG_TAG, "Handle is already loaded (Key=\"{0}\").", Key());
        return;
    }
    m_LoadOperation = AssetCatalogue::Load(Key(), Type());
    m_LoadOperationInProgress = true;
    // Holds the handle, which must release the load even when its owner has let go by then.
    m_LoadOperation->WhenDone([this, keepAlive = shared_from_this()] { OnAssetLoaded(); });
}

void AddressableAssetHandle::OnAssetLoaded() {
    // Cleared first, because OnUnload releases the request only when no load is in progress.
    m_LoadOperationInProgress = false;
    if (IsDisposed() || m_UnloadCalled) {
        OnUnload();
    } else if (m_LoadOperation->Result) {
        OnLoaded(m_LoadOperation->Result);
    } else {
        OnFailed();
        AssetExceptions::Handle(std::out_of_range(
            fmt::format("The addressable catalogue does not contain the requested key (\"{}\").", Key())));
    }
}

void AddressableAssetHandle::Unload() {
    if (!RequireLive())
        return;
    if (AsyncProcessInProgress())
        m_UnloadCalled = true;
    else
        OnUnload();
}

void AddressableAssetHandle::OnUnload() {
    // The member is emptied in the same step, so a second call finds nothing to release.
    if (m_LoadOperation && !m_LoadOperationInProgress)
        AssetCatalogue::Release(*std::exchange(m_LoadOperation, nullptr));
    OnUnloaded();
}

std::shared_ptr<Operation>
AddressableAssetHandle::InstantiateAsync(Callback<Ref<SceneObject>> instantiateComplete) {
    if (IsDisposed()) {
        Veltolog::LogWarningFormat(VELTOLOG_TAG,
                                   "An instance was asked of a disposed handle (Key=\"{0}\"). "
                                   "Returning an inert operation that never completes.",
                                   Key());
        instantiateComplete(nullptr);
        return std::make_shared<Operation>();
    }
    const auto request = AssetCatalogue::Instantiate(Key());
    ++m_PendingInstantiations;
    // The request stores this callback, so a strong pointer to the request inside it would form a
    // cycle.
    request->WhenDone(
        [this, keepAlive = shared_from_this(), weak = std::weak_ptr(request), instantiateComplete] {
            const auto done = weak.lock();
            OnInstantiated(done);
            instantiateComplete(IsDisposed() ? nullptr : done->Instance);
        });
    return request;
}

void AddressableAssetHandle::OnInstantiated(const std::shared_ptr<KeyedRequest>& request) {
    --m_PendingInstantiations;
    if (IsDisposed())
        AssetCatalogue::Release(*request);
    else if (request->Result)
        m_Instantiations.push_back(request);
    // The last pending instantiation carries out the postponed unload: with two pending, the first
    // leaves the count at 1, and the second brings it to 0 and calls OnUnload.
    if ((IsDisposed() || m_UnloadCalled) && m_PendingInstantiations == 0)
        OnUnload();
}

void AddressableAssetHandle::Destroy(SceneObject* target) {
    const auto isTarget = [target](const auto& request) { return request->Instance == target; };
    // A null target is refused, since it would match the records whose instance is already gone.
    if (target && std::erase_if(m_Instantiations, isTarget) > 0)
        AssetCatalogue::ReleaseInstance(target);
}

void AddressableAssetHandle::DestroyAll() {
    // The list is emptied before the loop, so a nested call cannot release the same requests
    // again.
    for (const auto& request : std::exchange(m_Instantiations, {})) {
        if (!request->Instance) {
            Veltolog::LogWarningFormat(VELTOLOG_TAG,
                                       "An instance was destroyed outside its handle, which kept "
                                       "its template in memory until now (Key=\"{0}\").",
                                       Key());
        }
        AssetCatalogue::Release(*request);
    }
}

void AddressableAssetHandle::OnDisposed() {
    AssetHandle::OnDisposed();
    DestroyAll();
}

AssetHandlePtr AddressableResources::GetHandle(std::string_view, const AssetType&) {
    AssetExceptions::Handle(std::invalid_argument("handle is null."));
    return nullptr;
}

AssetHandlePtr AddressableResources::CreateHandle(std::string_view key, const AssetType& type) {
    return std::make_shared<AddressableAssetHandle>(shared_from_this(), key, type);
}

} // namespace plumette
