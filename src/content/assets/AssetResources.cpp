/*
 * Tracks each handle from its creation to its disposal, and keeps for each key the set of handles
 * now loaded. The handles drive this through their events: loading adds to the key's set,
 * unloading removes from it, and the last removal unloads the key. The settings asset forwards
 * requests to a source that it holds only while enabled, and returns null without one.
 */
#include "content/assets/AssetResources.h"

#include "engine/scene/World.h"

namespace plumette {

AssetHandlePtr AssetResources::GetHandle(std::string_view key, const AssetType& type) {
    return GetTypedHandle(key, type);
}

AssetHandlePtr AssetResources::GetTypedHandle(std::string_view key, const AssetType& type) {
    const AssetHandlePtr handle = CreateHandle(key, type);
    handle->Disposed.Add(this, &AssetResources::OnDisposed);
    handle->Loaded.Add(this, &AssetResources::OnLoaded);
    handle->Unloaded.Add(this, &AssetResources::OnUnloaded);
    m_Handles.push_back(handle);
    return handle;
}

void AssetResources::Clear() {
    // With no handles, no disposal would reach OnCleared through OnDisposed, so it is called here.
    if (m_Handles.empty())
        OnCleared();
    // Disposing a handle erases it from m_Handles through OnDisposed, so the loop walks a copy.
    for (const AssetHandlePtr& handle : std::vector(m_Handles)) {
        // A dependency goes with the handle that declared it.
        if (!handle->IsDisposed())
            handle->Dispose();
    }
}

int AssetResources::ReferenceCount(const std::string& key) const {
    const auto found = m_LoadedHandles.find(key);
    return found == m_LoadedHandles.end() ? 0 : static_cast<int>(found->second.size());
}

void AssetResources::OnCleared() {
    World::Post(&Resources::UnloadUnused);
}

void AssetResources::OnLoaded(IAssetHandle& handle) {
    m_LoadedHandles[handle.Key()].insert(&handle);
}

void AssetResources::OnUnloaded(IAssetHandle& handle) {
    // A handle that unloaded before its disposal comes here twice. The second time it is in no
    // set, and Unload does not run again.
    const auto found = m_LoadedHandles.find(handle.Key());
    if (found == m_LoadedHandles.end())
        return;
    found->second.erase(&handle);
    if (found->second.empty()) {
        m_LoadedHandles.erase(found);
        Unload(handle.Key());
    }
}

void AssetResources::OnDisposed(IAssetHandle& handle) {
    // An unload that waits for pending work is never announced once the handle is disposed.
    AssetResources::OnUnloaded(handle);
    std::erase_if(m_Handles, [&handle](const auto& live) { return live.get() == &handle; });
    if (m_Handles.empty())
        OnCleared();
}

AssetHandlePtr AssetResourcesAsset::GetHandle(std::string_view key, const AssetType& type) {
    return m_Resources ? m_Resources->GetHandle(key, type) : nullptr;
}

AssetHandlePtr AssetResourcesAsset::GetTypedHandle(std::string_view key, const AssetType& type) {
    return m_Resources ? m_Resources->GetTypedHandle(key, type) : nullptr;
}

} // namespace plumette
