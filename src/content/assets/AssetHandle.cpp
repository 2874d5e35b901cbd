/*
 * Runs the life of a handle from load to disposal, whatever source it comes from. A source reports
 * its results through OnLoaded, OnUnloaded and OnFailed, which update the state first and raise
 * the matching event afterwards. Dependencies declared on a loaded template follow the handle:
 * they load, unload and are disposed with it.
 */
#include "content/assets/AssetHandle.h"

#include "content/assets/AssetDependencies.h"
#include "content/assets/AssetExceptions.h"
#include "content/assets/AssetResources.h"

namespace plumette {

AssetHandle::AssetHandle(std::shared_ptr<AssetResources> resources, std::string_view key,
                         const AssetType& type)
    : m_Resources(std::move(resources)), m_Key(key), m_Type(type) {}

bool AssetHandle::RequireLive() const {
    if (m_IsDisposed) {
        AssetExceptions::Handle(
            ObjectDisposedError(fmt::format("Handle has already been disposed (Key=\"{}\").", m_Key)));
    }
    return !m_IsDisposed;
}

void AssetHandle::Dispose() {
    if (!RequireLive())
        return;
    // Subscribers called below may drop the last outside reference, so this one keeps the object
    // alive until the method returns.
    const auto keepAlive = shared_from_this();
    if (m_IsLoaded)
        Unload();
    // A subscriber to Unloaded may have disposed the handle meanwhile; Disposed must not be raised
    // twice.
    if (!m_IsDisposed)
        OnDisposed();
}

Ref<SceneObject> AssetHandle::Instantiate() {
    const auto source = Asset<SceneObject>();
    if (!source) {
        AssetExceptions::Handle(std::invalid_argument("Instantiation failed (asset is null)."));
        return nullptr;
    }
    return m_Instances.emplace_back(plumette::Instantiate(*source));
}

void AssetHandle::OnFailed() {
    const auto keepAlive = shared_from_this();
    Failed.Raise(*this);
    if (!m_IsDisposed)
        Dispose();
}

void AssetHandle::OnLoaded(AnyAsset asset) {
    const auto keepAlive = shared_from_this();
    m_Asset = std::move(asset);
    m_IsLoaded = true;

    // Loading again replaces the dependency handles, so the earlier set is disposed before a new
    // one is built.
    if (const auto earlier = std::move(m_Dependencies))
        earlier->Dispose();
    // A source that loads without checking may come here with nothing.
    if (!m_Asset)
        AssetExceptions::Handle(std::invalid_argument("asset is null."));
    else if (const auto declared = Asset<AssetDependencies>()) {
        m_Dependencies =
            declared->GetAssetHandles(*m_Resources, std::bind_front(&AssetHandle::AssetPathToKey, this));
        // Loaded is raised without waiting for these to finish.
        m_Dependencies->Load();
    }
    Loaded.Raise(*this);
}

void AssetHandle::OnUnloaded() {
    const auto keepAlive = shared_from_this();
    m_Asset = {};
    m_IsLoaded = false;
    // The list is emptied before the first Destroy, so code that runs during it finds no
    // half-destroyed entries.
    for (const auto& instance : std::exchange(m_Instances, {}))
        Destroy(instance.Get());
    if (m_Dependencies)
        m_Dependencies->Unload();
    Unloaded.Raise(*this);
}

void AssetHandle::OnDisposed() {
    // Set before any event, so that a nested Dispose stops at RequireLive instead of recursing.
    m_IsDisposed = true;
    if (m_Dependencies)
        m_Dependencies->Dispose();
    Disposed.Raise(*this);
    for (auto* event : {&Disposed, &Loaded, &Unloaded, &Failed})
        event->Clear();
}

} // namespace plumette
