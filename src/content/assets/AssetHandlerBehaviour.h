/*
 * Ties one asset handle to the life of a component. RefreshHandle gets a handle from the
 * configured source and key on creation, enabling and disabling load and unload it if the flags
 * say so, and destruction disposes it. Each change of the handle reaches the derived class through
 * Handle and then HandleAsset, which gets the typed asset or null.
 */
#pragma once

#include "content/assets/AssetResources.h"

namespace plumette {

class IAssetHandler {
public:
    virtual ~IAssetHandler() = default;
    virtual void Handle(IAssetHandle& handle) = 0;
};

/// Base of a component that owns one handle, and by default has it loaded while it is enabled.
template <class T>
class AssetHandlerBehaviour : public Component, public IAssetHandler {
public:
    static void Describe(Fields<AssetHandlerBehaviour>& fields) {
        fields.Add("m_Resources", &AssetHandlerBehaviour::m_Resources)
            .Add("m_Key", &AssetHandlerBehaviour::m_Key)
            .Add("m_LoadOnEnable", &AssetHandlerBehaviour::m_LoadOnEnable)
            .Add("m_UnloadOnDisable", &AssetHandlerBehaviour::m_UnloadOnDisable);
    }

    const AssetHandlePtr& GetAssetHandle() const { return m_AssetHandle; }

    /// Disposes the earlier handle.
    void SetHandle(AssetHandlePtr handle) {
        // Null is ignored and does not clear the current handle; passing the same handle again
        // must not dispose it.
        if (!handle || handle == m_AssetHandle)
            return;
        DropHandle();
        m_AssetHandle = std::move(handle);
        m_AssetHandle->Loaded.Add(this, &AssetHandlerBehaviour::Handle);
        m_AssetHandle->Unloaded.Add(this, &AssetHandlerBehaviour::Handle);
        // Shows the derived class the present state at once: the asset if the handle is loaded
        // already, otherwise null, which clears what the earlier handle showed.
        Handle(*m_AssetHandle);
    }

    virtual void RefreshHandle() {
        const auto handle = m_Resources && !m_Key.empty() ? m_Resources->GetHandle<T>(m_Key) : nullptr;
        if (!handle)
            return;
        // Read before SetHandle, which disposes the old handle. A loaded handle is thus replaced
        // by one that loads too, even while the component is disabled.
        const bool wasLoaded = m_AssetHandle && m_AssetHandle->IsLoaded();
        SetHandle(handle);
        if (wasLoaded || (IsActiveAndEnabled() && m_LoadOnEnable))
            Load();
    }

    void Load() {
        if (HasLiveHandle())
            m_AssetHandle->Load();
    }
    void Unload() {
        if (HasLiveHandle())
            m_AssetHandle->Unload();
    }

    void Handle(IAssetHandle& handle) override { HandleAsset(handle.Asset<T>()); }

protected:
    /// Runs when a handle is set, loaded or unloaded; the asset is null unless it is loaded.
    virtual void HandleAsset(std::shared_ptr<T> asset) = 0;

    void OnCreate() override { RefreshHandle(); }
    void OnEnable() override {
        if (m_LoadOnEnable)
            Load();
    }
    void OnDisable() override {
        if (m_UnloadOnDisable)
            Unload();
    }
    void OnDestroy() override { DropHandle(); }

    std::shared_ptr<AssetResourcesAsset> m_Resources;
    std::string m_Key;
    bool m_LoadOnEnable = true;
    bool m_UnloadOnDisable = true;

private:
    bool HasLiveHandle() const { return m_AssetHandle && !m_AssetHandle->IsDisposed(); }

    void DropHandle() {
        if (HasLiveHandle()) {
            // Disposing a loaded handle unloads it first. Without this step HandleAsset would be
            // called with null in the middle of a replacement or of the component's destruction.
            m_AssetHandle->Unloaded.RemoveAll(this);
            m_AssetHandle->Dispose();
        }
        m_AssetHandle = nullptr;
    }

    AssetHandlePtr m_AssetHandle;
};

} // namespace plumette
