/*
 * Starts loads on behalf of callers and records in m_CallerHandles which caller owns which handle.
 * Load and LoadAtPath differ only in the source they ask; both go through Start, which records the
 * owner, attaches the callbacks and then loads. Unload strikes a handle off that record and
 * disposes it. What callers leave behind is collected by SanityCheck once they are gone, or by
 * EndRun when the platform stops. Disposal can call back into the loader, so the record is brought
 * up to date before a handle is disposed.
 */
#include "content/assets/AssetLoader.h"

#include "content/assets/sources/AddressableResources.h"
#include "content/assets/sources/BuiltinResources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/core/Veltolog.h"
#include "game/scene/DeviceQuality.h"
#include "platform/PerRun.h"

namespace plumette {
namespace {

constexpr std::string_view kTag = "[AssetLoader]";

void DisposeIfLive(IAssetHandle& handle) {
    if (!handle.IsDisposed())
        handle.Dispose();
}

// Types are compared by address, as AssetTypeOf returns a reference to the type's own object. Null
// comes back for a null handle, for a type other than SceneObject and for another class of handle.
AddressableAssetHandle* AsTemplateHandle(IAssetHandle* handle) {
    const bool isTemplate = handle && &handle->Type() == &AssetTypeOf<SceneObject>();
    return isTemplate ? dynamic_cast<AddressableAssetHandle*>(handle) : nullptr;
}

} // namespace

AssetLoader::AssetLoader()
    : m_AddressableResources(std::make_shared<AddressableResources>()),
      m_BuiltinResources(std::make_shared<BuiltinResources>()) {}

void AssetLoader::Initialize() {
    World::AddSystem(Phase::Layout, {this, &AssetLoader::SanityCheck});
}

void AssetLoader::EndRun() {
    // Cleared before the disposals, so that a load started from one of their callbacks registers a
    // stop callback again.
    m_EndsWithTheRun = false;
    m_SanityTimer = 0;
    // Disposal calls back into the game, which may load and unload, so the list is taken first; what that
    // adds is the next end's.
    for (const CallerHandleCollection& owner : std::exchange(m_CallerHandles, {}))
        for (const AssetHandlePtr& handle : owner.handles)
            if (!handle->IsDisposed())
                handle->Dispose();
}

AssetHandlePtr AssetLoader::Load(const Tracked* caller, std::string_view key, const AssetType& type,
                                 const AssetCallback& onLoaded, const AssetCallback& onUnloaded) {
    return Start(caller, m_AddressableResources->GetTypedHandle(key, type), onLoaded, onUnloaded);
}

AssetHandlePtr AssetLoader::LoadAtPath(const Tracked* caller, std::string_view path, const AssetType& type,
                                       const AssetCallback& onLoaded, const AssetCallback& onUnloaded) {
    return Start(caller, m_BuiltinResources->GetTypedHandle(path, type), onLoaded, onUnloaded);
}

std::unique_ptr<AssetHandleCollection>
AssetLoader::Load(const Tracked* caller, const std::vector<std::string>& keys, const AssetType& type,
                  const AssetCollectionCallback& onAllLoaded, const AssetCollectionCallback& onAllUnloaded,
                  const AssetCallback& onLoaded, const AssetCallback& onUnloaded) {
    auto collection = std::make_unique<AssetHandleCollection>();
    collection->AllLoaded.Add(onAllLoaded);
    collection->AllUnloaded.Add(onAllUnloaded);
    // The caller owns each handle just as if it had been loaded singly. The collection only groups
    // them, so destroying it without Unload leaves them loaded and listed.
    for (const std::string& key : keys)
        collection->Add(Load(caller, key, type, onLoaded, onUnloaded));
    return collection;
}

AssetHandlePtr AssetLoader::Start(const Tracked* caller, AssetHandlePtr handle, const AssetCallback& onLoaded,
                                  const AssetCallback& onUnloaded) {
    // The owner and the callbacks are in place before Load, so even a load that reports at once
    // finds both.
    Own(caller, handle);
    handle->Loaded.Add(onLoaded);
    handle->Unloaded.Add(onUnloaded);
    handle->Load();
    return handle;
}

bool AssetLoader::Unload(const Tracked* caller, AssetHandlePtr& handle) {
    // Disown comes first so that a handle which a failed load has disposed is struck off its
    // owner's list as well. The second test lets go of a disposed handle that is no longer listed.
    // The caller's pointer is emptied before the disposal, so callbacks already see it null.
    if (handle && (Disown(FindCaller(caller), handle) || handle->IsDisposed()))
        DisposeIfLive(*std::exchange(handle, nullptr));
    return !handle;
}

bool AssetLoader::Unload(const Tracked* caller, std::unique_ptr<AssetHandleCollection>& collection) {
    // A collection with members is left alone when its caller owns nothing; a null or empty one
    // counts as unloaded.
    if (collection && collection->Count() > 0 && !FindCaller(caller))
        return false;
    if (const auto taken = std::move(collection)) {
        for (const AssetHandlePtr& handle : taken->Handles()) {
            // The owner is looked up anew for each handle, because Disown erases an entry that
            // runs empty and callbacks may add others, and either can leave an earlier pointer
            // dangling. The null test matters too: Disown takes null to mean whichever owner has
            // the handle.
            if (const auto* owner = FindCaller(caller); owner && Disown(owner, handle))
                DisposeIfLive(*handle);
        }
    }
    return true;
}

bool AssetLoader::ModifyHandleCaller(const AssetHandlePtr& handle, const Tracked* caller) {
    // With null, the first entry that lists the handle gives it up, whoever that is.
    if (handle)
        Disown(nullptr, handle);
    return Own(caller, handle);
}

int AssetLoader::HandleCount() const {
    std::size_t count = 0;
    for (const CallerHandleCollection& owner : m_CallerHandles)
        count += owner.handles.size();
    return static_cast<int>(count);
}

// Null callers share a single entry with a null lifetime. IsCallerNull is false for it, so its
// handles stay until they are unloaded or the run ends. The returned pointer leads into the vector
// and is good only until an entry is added or erased.
AssetLoader::CallerHandleCollection* AssetLoader::FindCaller(const Tracked* caller) {
    const Lifetime identity = caller ? caller->GetLifetime() : nullptr;
    const auto found = std::ranges::find(m_CallerHandles, identity, &CallerHandleCollection::caller);
    return found == m_CallerHandles.end() ? nullptr : &*found;
}

bool AssetLoader::Own(const Tracked* caller, AssetHandlePtr handle) {
    // The owners are the run's: what they still hold goes as it ends, and the next run starts with none.
    if (!std::exchange(m_EndsWithTheRun, true)) {
        // Registered once for each run, since EndRun resets the flag. The lambda captures no
        // pointer to the loader, which may no longer exist when the platform stops.
        AtPlatformStop([] {
            if (!IsInstanceNull())
                Instance().EndRun();
        });
    }
    if (!FindCaller(caller)) {
        // The name is stored now because the caller may be gone by the time it is logged. It is
        // the object's path for a component, else the key of the first handle.
        const auto* component = dynamic_cast<const Component*>(caller);
        m_CallerHandles.push_back({.caller = caller ? caller->GetLifetime() : nullptr,
                                   .callerName = component ? component->Object().Path()
                                                 : handle  ? handle->Key()
                                                           : std::string()});
    }
    // Without a handle the owner is still listed, empty, for the sanity check to find.
    std::vector<AssetHandlePtr>& handles = FindCaller(caller)->handles;
    // Only this owner's list is searched, so a handle appears at most once under each owner.
    if (!handle || std::ranges::find(handles, handle) != handles.end())
        return false;
    handles.push_back(std::move(handle));
    return true;
}

bool AssetLoader::Disown(const CallerHandleCollection* owner, const AssetHandlePtr& handle) {
    for (auto entry = m_CallerHandles.begin(); entry != m_CallerHandles.end(); ++entry) {
        if ((!owner || owner == &*entry) && std::erase(entry->handles, handle) > 0) {
            // Removing the emptied entry keeps SanityCheck from reporting a caller that did unload
            // everything. The erase invalidates the iterator, so the method returns straight away.
            if (entry->handles.empty())
                m_CallerHandles.erase(entry);
            return true;
        }
    }
    return false;
}

void AssetLoader::SanityCheck() {
    m_SanityTimer += Time::Delta();
    // At 0.4 seconds a frame the sum is 2.8 after seven frames and 3.2 after eight, when the check
    // runs. The extra 0.2 is dropped, not carried over.
    if (m_SanityTimer < SANITY_CHECK_TIME)
        return;
    m_SanityTimer = 0;

    // Disposal calls back into the game, which may load and unload, so the list is searched anew each time.
    const auto findStale = [this] {
        return std::ranges::find_if(m_CallerHandles, [](const CallerHandleCollection& owner) {
            return owner.handles.empty() || owner.IsCallerNull();
        });
    };
    for (auto found = findStale(); found != m_CallerHandles.end(); found = findStale()) {
        // The entry is moved out and erased before its handles are disposed, so callbacks may
        // change the list freely. Each pass removes one entry, which brings the loop to its end.
        const CallerHandleCollection stale = std::move(*found);
        m_CallerHandles.erase(found);
        if (stale.handles.empty()) {
            Veltolog::LogErrorFormat(kTag, "Sanity Check: Empty caller handle {0} not cleaned up properly.",
                                     stale.callerName);
            continue;
        }
        Veltolog::LogErrorFormat(
            kTag, "Sanity Check: An object had {0} IAssetHandles that were not properly disposed!",
            stale.handles.size());
        for (const AssetHandlePtr& handle : stale.handles) {
            // A failed load disposes its handle without telling the loader, so a disposed one can
            // still be listed. Disposing it again would go to AssetExceptions as an error, hence
            // only a warning.
            if (handle->IsDisposed())
                Veltolog::LogWarningFormat(kTag,
                                           "Sanity Check: Handle has already been disposed:\nHandle has "
                                           "already been disposed (Key=\"{0}\").",
                                           handle->Key());
            else
                handle->Dispose();
        }
    }
}

void AssetLoader::AssetHandleProgress() {
    for (CallerHandleCollection& owner : m_CallerHandles) {
        if (owner.IsCallerNull() || owner.isLoaded)
            continue;
        std::string text = owner.callerName + " async load progress:";
        for (const AssetHandlePtr& handle : owner.handles)
            text += fmt::format("\n   . {:.4f} : {}", handle->Progress(), handle->Key());
        // An owner without handles counts as done, as all_of is true of an empty list. Once set,
        // the flag makes later calls pass over this owner, so its closing line is logged once.
        owner.isLoaded = std::ranges::all_of(owner.handles, &IAssetHandle::IsLoaded);
        Veltolog::Log(kTag, owner.isLoaded ? text + " is Done." : text);
    }
}

// A copy goes back through its handle if that is a keyed template handle. In other cases, a null
// handle included, it is released straight to the catalogue.
void AssetLoader::DestroyAsset(IAssetHandle* handle, SceneObject* instance) {
    if (AddressableAssetHandle* keyed = AsTemplateHandle(handle))
        keyed->Destroy(instance);
    else
        AssetCatalogue::ReleaseInstance(instance);
}

void AssetLoader::SetAsyncLoading(eAsyncPriority priority) {
    // Lowered before the budget is worked out, so a low-end device gets the AVERAGE figures at
    // most, unless its own defaults are higher.
    if (priority == eAsyncPriority::HIGHEST && devices::DeviceInfo::IsLowEndDevice())
        priority = eAsyncPriority::AVERAGE;
    AssetCatalogue::UploadBudget budget{devices::DeviceInfo::DefaultAsyncTimeSlice(),
                                        devices::DeviceInfo::DefaultAsyncBufferSize()};
    // Raises each figure separately and never lowers one. With device defaults of 16 ms and 32 MB,
    // AVERAGE gives 16 ms and 64 MB; DEFAULT leaves both as they are.
    const auto raiseTo = [&budget](int milliseconds, int megabytes) {
        budget = {std::max(budget.timeSliceMilliseconds, milliseconds),
                  std::max(budget.bufferMegabytes, megabytes)};
    };
    if (priority == eAsyncPriority::AVERAGE)
        raiseTo(12, 64);
    else if (priority == eAsyncPriority::HIGHEST)
        raiseTo(33, 128);
    AssetCatalogue::Uploads() = budget;
}

namespace AssetLoaderExtension {

void WarnOfComponentLoad(std::string_view key) {
    Veltolog::LogWarningFormat(kTag, "Load \"{0}\" as a template, and take the component from its instance.",
                               key);
}

bool Unload(const Tracked* caller, AssetHandlePtr& handle) {
    return AssetLoader::Instance().Unload(caller, handle);
}

bool Unload(const Tracked* caller, std::unique_ptr<AssetHandleCollection>& collection) {
    return AssetLoader::Instance().Unload(caller, collection);
}

std::shared_ptr<Operation> InstantiateAsync(const Tracked* /*caller*/, const AssetHandlePtr& handle,
                                            Callback<Ref<SceneObject>> onInstantiated, SceneObject* parent,
                                            bool worldPositionStays) {
    // For a handle that cannot make copies this way, the caller gets a fresh Operation instead of
    // null, and the callback is never called.
    AddressableAssetHandle* keyed = AsTemplateHandle(handle.get());
    if (!keyed)
        return std::make_shared<Operation>();
    const Keep keep = worldPositionStays ? Keep::WorldPose : Keep::LocalPose;
    // The parent is held as a Ref because it may be destroyed before the copy is ready. The copy
    // then stays where it was made and is still passed on. Otherwise it is attached first, so the
    // callback sees it in its final place.
    return keyed->InstantiateAsync([onInstantiated, parent = Ref(parent), keep](Ref<SceneObject> instance) {
        if (!instance)
            return;
        if (parent)
            instance->SetParent(parent, keep);
        onInstantiated(instance);
    });
}

} // namespace AssetLoaderExtension
} // namespace plumette
