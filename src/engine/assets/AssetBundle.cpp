/*
 * Opens bundles, finds the assets they list and closes them again. Loading from a file or from
 * text registers the new bundle in one list of weak references, which AllLoaded prunes before it
 * copies it. Lookups walk the entries in written order, and a successful load records its path.
 * Unload works through those paths, and the destructor calls it for a bundle that is still open.
 */
#include "engine/assets/AssetBundle.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/scene/World.h"

namespace plumette {
namespace {

std::vector<std::weak_ptr<AssetBundle>>& Opened() {
    static std::vector<std::weak_ptr<AssetBundle>> bundles;
    return bundles;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    // AllLoaded leaves out closed bundles, so a file whose bundle was unloaded is opened anew.
    // Paths are compared as written.
    for (const auto& bundle : AllLoaded()) {
        if (bundle->m_File == file)
            return bundle;
    }
    if (!Files::Exists(file))
        return nullptr;
    try {
        auto bundle = std::make_shared<AssetBundle>(file);
        Opened().push_back(bundle);
        return bundle;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view text, std::string name) {
    try {
        auto bundle = std::make_shared<AssetBundle>(std::move(name), text);
        Opened().push_back(bundle);
        return bundle;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<BundleRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
    const auto request = std::make_shared<BundleRequest>();
    World::Post([request, file = std::move(file)] {
        request->Bundle = LoadFromFile(file);
        request->Complete();
    });
    return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllLoaded() {
    std::erase_if(Opened(),
                  [](const auto& bundle) { return bundle.expired() || !bundle.lock()->IsLoaded(); });
    // Making a shared_ptr from an expired weak_ptr throws, so the pruning has to come first.
    return {Opened().begin(), Opened().end()};
}

AssetBundle::AssetBundle(std::filesystem::path file) : m_File(std::move(file)) {
    // Reading comes first: when it throws, the destructor does not run, so the folder must not be
    // registered yet. For "maps/town.bundle" that folder is "maps/town.files".
    ReadEntries(DataNode::ParseFile(m_File));
    m_OwnFolder = std::filesystem::path(m_File).replace_extension(".files");
    Resources::AddFolder(m_OwnFolder);
}

AssetBundle::AssetBundle(std::string name, std::string_view text) : m_File(std::move(name)) {
    ReadEntries(DataNode::Parse(text, m_File.string()));
}

void AssetBundle::ReadEntries(const DataNode& list) {
    for (const DataNode& node : list.Items()) {
        if (m_Entries.emplace_back(AssetEntry::Read(node)).kind == AssetEntry::Kind::Bundle)
            node.Fail("a bundle cannot list another");
    }
}

AssetBundle::~AssetBundle() {
    Unload(true);
}

std::optional<std::string> AssetBundle::Locate(std::string_view name) const {
    for (const AssetEntry& entry : m_Entries) {
        if (auto path = entry.Locate(name))
            return path;
    }
    return std::nullopt;
}

AnyAsset AssetBundle::LoadAsset(std::string_view name, const AssetType& type) {
    // Unlike Locate, this goes on to the next entry when one that names the asset yields nothing.
    // A closed bundle loads nothing.
    for (const AssetEntry& entry : m_Entries) {
        const auto path = entry.Locate(name);
        if (AnyAsset asset = path && m_IsLoaded ? type.load(*path) : AnyAsset()) {
            m_LoadedPaths.insert(*path);
            return asset;
        }
    }
    return {};
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string name, const AssetType& type) {
    const auto request = std::make_shared<AssetRequest>();
    // Holding the bundle keeps it from closing with its last outside holder before the load has
    // run. The type is held by reference and must outlive the load.
    AssetRequest::CompleteLater(request, [self = shared_from_this(), name = std::move(name), &type] {
        return self->LoadAsset(name, type);
    });
    return request;
}

void AssetBundle::Unload(bool unloadAssets) {
    // The first call decides: after Unload(false), the destructor's Unload(true) returns here and
    // the assets stay cached.
    if (!std::exchange(m_IsLoaded, false))
        return;
    if (!m_OwnFolder.empty())
        Resources::RemoveFolder(m_OwnFolder);
    if (unloadAssets)
        std::ranges::for_each(m_LoadedPaths, Resources::Unload);
}

} // namespace plumette
