/*
 * Groups handles and turns their single Loaded and Unloaded events into AllLoaded and AllUnloaded.
 * Add subscribes to each handle, and the two OnHandle methods keep m_LoadedAssets in step with
 * what the handles report. Since callbacks may change or destroy the collection, operations walk a
 * snapshot of the members, and a tracked Ref shows whether the collection is still there.
 */
#include "content/assets/AssetHandleCollection.h"

namespace plumette {

AssetHandleCollection::AssetHandleCollection(const std::vector<AssetHandlePtr>& handles) {
    for (const AssetHandlePtr& handle : handles)
        Add(handle);
}

AssetHandleCollection::AssetHandleCollection(IAssetResources& resources, const std::vector<std::string>& keys,
                                             const AssetType& type) {
    for (const std::string& key : keys) {
        if (!key.empty())
            Add(resources.GetTypedHandle(key, type));
    }
}

// Duplicates are recognised by object and not by key, so two handles with the same key can both be
// members.
void AssetHandleCollection::Add(const AssetHandlePtr& handle) {
    if (!handle || Contains(*handle))
        return;
    m_Handles.push_back(handle);
    handle->Loaded.AddOnce(this, &AssetHandleCollection::OnHandleLoaded);
    handle->Unloaded.AddOnce(this, &AssetHandleCollection::OnHandleUnloaded);
    // A handle that is loaded already is counted without an event, as its Loaded has passed.
    if (handle->IsLoaded())
        m_LoadedAssets.push_back(handle.get());
}

bool AssetHandleCollection::Remove(IAssetHandle& handle) {
    handle.Loaded.RemoveAll(this);
    handle.Unloaded.RemoveAll(this);
    // This list holds raw pointers that m_Handles keeps valid, so a handle has to leave both.
    std::erase(m_LoadedAssets, &handle);
    return std::erase_if(m_Handles, [&handle](const auto& member) { return member.get() == &handle; }) > 0;
}

bool AssetHandleCollection::Contains(const IAssetHandle& handle) const {
    return std::ranges::any_of(m_Handles, [&handle](const auto& member) { return member.get() == &handle; });
}

void AssetHandleCollection::Clear() {
    for (const AssetHandlePtr& handle : Handles())
        Remove(*handle);
}

AssetHandlePtr AssetHandleCollection::GetHandle(std::string_view key) const {
    const auto found = std::ranges::find(m_Handles, key, &IAssetHandle::Key);
    return found == m_Handles.end() ? nullptr : *found;
}

bool AssetHandleCollection::IsLoaded() const {
    return std::ranges::all_of(m_Handles, &IAssetHandle::IsLoaded);
}

bool AssetHandleCollection::IsUnloaded() const {
    return std::ranges::none_of(m_Handles, &IAssetHandle::IsLoaded);
}

void AssetHandleCollection::Load() {
    ForEachLive(&IAssetHandle::Load);
}

void AssetHandleCollection::Unload() {
    ForEachLive(&IAssetHandle::Unload);
}

void AssetHandleCollection::Dispose() {
    const Ref self(this);
    ForEachLive(&IAssetHandle::Dispose);
    if (self)
        Clear();
}

void AssetHandleCollection::ForEachLive(void (IAssetHandle::*operation)()) {
    // The loop uses only the snapshot and no member, so it can finish even after a callback has
    // destroyed the collection.
    for (const AssetHandlePtr& handle : Handles()) {
        if (!handle->IsDisposed())
            std::invoke(operation, *handle);
    }
}

// A subscriber may let go of the collection, so each of these checks that it is still there.

void AssetHandleCollection::OnHandleLoaded(IAssetHandle& handle) {
    if (std::ranges::find(m_LoadedAssets, &handle) == m_LoadedAssets.end())
        m_LoadedAssets.push_back(&handle);
    const Ref self(this);
    Loaded.Raise(handle);
    // With three members, one of them loaded when it was added, the count goes from 1 to 2 to 3,
    // and AllLoaded comes with the second Loaded event.
    if (self && m_LoadedAssets.size() == m_Handles.size())
        AllLoaded.Raise(*this);
}

void AssetHandleCollection::OnHandleUnloaded(IAssetHandle& handle) {
    const bool wasLoaded = std::erase(m_LoadedAssets, &handle) > 0;
    const Ref self(this);
    Unloaded.Raise(handle);
    // Without wasLoaded, a handle that was never counted could raise AllUnloaded on a collection
    // that had nothing loaded.
    if (self && wasLoaded && m_LoadedAssets.empty())
        AllUnloaded.Raise(*this);
}

} // namespace plumette
