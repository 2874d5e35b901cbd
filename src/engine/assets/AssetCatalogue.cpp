/*
 * Turns keys into loaded assets or instances and counts each use until it is released. Load and
 * Instantiate both go through Start, which runs Acquire at once or on a later frame. Acquire walks
 * the entries, and on success stores the path and adds the request to the list of uses. Release
 * undoes this, and the list holds strong references, so a use lasts even when the caller drops its
 * request.
 */
#include "engine/assets/AssetCatalogue.h"

#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/World.h"

namespace plumette::AssetCatalogue {
namespace {

constexpr std::string_view kKind = "catalogue";

// Never destroyed: at exit the devices that the assets belong to are gone already.
std::vector<std::shared_ptr<KeyedRequest>>& Uses() {
    static auto* uses = new std::vector<std::shared_ptr<KeyedRequest>>;
    return *uses;
}

// Sorting by kind puts single keys first, then folders, then bundles. The sort is stable, so
// within a kind the order of the file names, and then the written order, decides which entry is
// tried first.
std::vector<AssetEntry> ReadEntries() {
    std::vector<AssetEntry> entries;
    for (const std::string& name : Resources::List(kKind, "", ".yaml")) {
        const DataNode list = DataNode::ParseFile(*Resources::FindFile(kKind, name, {".yaml"}));
        std::ranges::transform(list.Items(), std::back_inserter(entries), AssetEntry::Read);
    }
    // A key that is spelt out wins over a file of that name.
    std::ranges::stable_sort(entries, {}, &AssetEntry::kind);
    return entries;
}

const std::vector<AssetEntry>& Entries() {
    // Read once, on first use. If reading throws, the static stays unset and the next call reads
    // again; after a success, changes to the files go unnoticed.
    static const std::vector<AssetEntry> entries = ReadEntries();
    return entries;
}

std::shared_ptr<AssetBundle> OpenBundle(const std::string& name) {
    const auto file = Resources::FindFile("bundles", name, {AssetBundle::kFileExtension});
    const auto bundle = file ? AssetBundle::LoadFromFile(*file) : nullptr;
    if (!bundle)
        Log::Error("the bundle failed {}", name);
    return bundle;
}

/// Counts the use when the asset is found.
AnyAsset Acquire(const std::shared_ptr<KeyedRequest>& request, const AssetType& type) {
    // Naming the key is not enough: when an entry's asset fails to load, the next entry that
    // covers the key gets its turn.
    for (const AssetEntry& entry : Entries()) {
        const auto path = entry.Locate(request->Key);
        if (!path)
            continue;
        AnyAsset asset;
        if (entry.kind != AssetEntry::Kind::Bundle)
            asset = type.load(*path);
        else if ((request->Bundle = OpenBundle(entry.target)))
            asset = request->Bundle->LoadAsset(*path, type);
        if (asset) {
            // The path marks the use as counted; Release does nothing without it.
            request->Path = *path;
            Uses().push_back(request);
            return asset;
        }
        // Otherwise a bundle that lacked the asset would be held open by a request that a later
        // entry may serve.
        request->Bundle = nullptr;
    }
    return {};
}

bool IsSynchronous(std::string_view key) {
    // One synchronous entry that covers the key is enough, even if another entry ends up supplying
    // the asset.
    return std::ranges::any_of(
        Entries(), [key](const AssetEntry& entry) { return entry.isSynchronous && entry.Locate(key); });
}

template <class Work>
std::shared_ptr<KeyedRequest> Start(std::string_view key, Work work) {
    const auto request = std::make_shared<KeyedRequest>();
    request->Key = key;
    if (IsSynchronous(key)) {
        // The work runs inside the caller's call, so an exception reaches the caller, whereas
        // CompleteLater logs it.
        request->Result = work(request);
        request->Complete();
    } else {
        AssetRequest::CompleteLater(request, [request, work] { return work(request); });
    }
    return request;
}

} // namespace

std::shared_ptr<Operation> Initialize() {
    const auto operation = std::make_shared<Operation>();
    World::Post([operation] {
        // Only the side effect counts: this fills the static list. A request that comes earlier
        // fills it itself.
        World::Guard("the asset catalogue", Entries);
        operation->Complete();
    });
    return operation;
}

std::shared_ptr<KeyedRequest> Load(std::string_view key, const AssetType& type) {
    return Start(key, [&type](const auto& request) { return Acquire(request, type); });
}

std::shared_ptr<KeyedRequest> Instantiate(std::string_view key, SceneObject* parent, Keep keep) {
    return Start(key, [parent = Ref(parent), keep](const auto& request) {
        const AnyAsset asset = Acquire(request, AssetTypeOf<SceneObject>());
        if (const auto source = asset.As<SceneObject>()) {
            // To keep the local pose, the copy is made under the parent. To keep the world pose,
            // it is made without one and attached afterwards.
            request->Instance =
                plumette::Instantiate(*source, keep == Keep::LocalPose ? parent.Get() : nullptr);
            if (parent && keep == Keep::WorldPose)
                request->Instance->SetParent(parent, keep);
        }
        return asset;
    });
}

void Release(KeyedRequest& request) {
    if (request.Path.empty())
        return;
    Destroy(request.Instance.Get());
    request.Result = {};
    // A frame later, when the objects that showed the asset are gone too.
    World::Post([path = std::exchange(request.Path, {}), bundle = std::move(request.Bundle)] {
        // The step also holds the bundle, which therefore stays open at least until this has run.
        Resources::Unload(path);
    });
    std::erase_if(Uses(), [&request](const auto& use) { return use.get() == &request; });
}

bool ReleaseInstance(SceneObject* instance) {
    const auto found =
        std::ranges::find_if(Uses(), [instance](const auto& use) { return use->Instance == instance; });
    // Null is refused even if the search matched, since a plain load has no instance either.
    if (!instance || found == Uses().end())
        return false;
    // The copy keeps the request alive while Release takes it off the list, which may hold the
    // last other reference.
    Release(*std::shared_ptr(*found));
    return true;
}

int UseCount(std::string_view key) {
    // Requests still under way are not in the list: two finished loads of a key and one pending
    // give 2.
    return static_cast<int>(
        std::ranges::count_if(Uses(), [key](const auto& use) { return use->Key == key; }));
}

int UseCount() {
    return static_cast<int>(Uses().size());
}

UploadBudget& Uploads() {
    static UploadBudget budget;
    return budget;
}

} // namespace plumette::AssetCatalogue
