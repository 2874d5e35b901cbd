/*
 * Accepts only catalogue requests that are finished within the call, and keeps them in a map by
 * key until Release. LoadAsset answers from that map when the held result fits the type, while
 * Instantiate makes a new request each time. Both pass the request through Store, which keeps it
 * or throws. The catalogue must have finished initialising before either is used.
 */
#include "content/assets/SyncAddressableLoader.h"

#include "framework/core/Veltolog.h"

namespace plumette {
namespace {

// Allocated once and never deleted, so the map stays usable during static destruction.
std::map<std::string, std::shared_ptr<KeyedRequest>>& Handles() {
    static auto* handles = new std::map<std::string, std::shared_ptr<KeyedRequest>>;
    return *handles;
}

void RequireReady() {
    if (!SyncAddressableLoader::Ready())
        throw std::runtime_error("SyncAddressableLoader is not initialised.");
}

} // namespace

void SyncAddressableLoader::Init() {
    AssetCatalogue::Initialize()->WhenDone([] { m_Initialized = true; });
}

Ref<SceneObject> SyncAddressableLoader::Instantiate(const std::string& key, SceneObject* parent,
                                                    bool instantiateInWorldSpace) {
    RequireReady();
    const Keep keep = instantiateInWorldSpace ? Keep::WorldPose : Keep::LocalPose;
    return Store(AssetCatalogue::Instantiate(key, parent, keep), "Instantiate", "failed to finish!").Instance;
}

void SyncAddressableLoader::Release(const std::string& key) {
    // The extracted node keeps the request alive while the catalogue releases it.
    if (const auto held = Handles().extract(key))
        AssetCatalogue::Release(*held.mapped());
    else
        Veltolog::LogErrorFormat("SyncAddressableLoader",
                                 "No Handle found for key {0}, nothing will be released.", key);
}

AnyAsset SyncAddressableLoader::Held(const std::string& key) {
    RequireReady();
    const auto found = Handles().find(key);
    return found == Handles().end() ? AnyAsset() : found->second->Result;
}

KeyedRequest& SyncAddressableLoader::Store(const std::shared_ptr<KeyedRequest>& request,
                                           std::string_view operation, std::string_view whenPending) {
    const auto refuse = [&request](const std::string& problem) {
        // A refused request may still be pending, so its release is tied to its completion. The
        // weak pointer keeps the callback from owning the request.
        request->WhenDone([weak = std::weak_ptr(request)] { AssetCatalogue::Release(*weak.lock()); });
        throw std::runtime_error(problem);
    };
    if (!request->IsDone())
        refuse(fmt::format("Sync {} {} {}", operation, whenPending, request->Key));
    if (!request->Result)
        refuse(fmt::format("Sync {} has null result {}", operation, request->Key));
    // emplace leaves an existing entry alone, so instantiating a key that is already held can end
    // here.
    if (!Handles().emplace(request->Key, request).second)
        refuse("An item with the same key has already been added. Key: " + request->Key);
    return *request;
}

} // namespace plumette
