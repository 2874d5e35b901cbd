/*
 * Opens a bundle file on demand and loads single assets out of it. A handle's Load runs in two
 * passes: without an open bundle it subscribes to the source's event and starts the opening, and
 * once the bundle is there it runs again to request the asset. The source shares asset requests
 * between handles and passes loaded assets through its processors. Opening operations are shared
 * by path in a process-wide table, and completions are accepted only while their request is still
 * the current one, so clearing that member is enough to ignore a late result.
 */
#include "content/assets/sources/BundleResources.h"

#include "base/Text.h"
#include "base/Value.h"
#include "content/assets/AssetExceptions.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "platform/storage/Folders.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {
namespace fs = std::filesystem;

namespace {

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
std::map<std::string, std::shared_ptr<BundleRequest>>& CreateOperations() {
    static std::map<std::string, std::shared_ptr<BundleRequest>> operations;
    return operations;
}

// Returns true for an empty text, after reporting it, so that callers can leave at once.
bool ReportEmpty(std::string_view text, std::string_view what) {
    if (!text.empty())
        return false;
    AssetExceptions::Handle(std::invalid_argument(fmt::format("{} is empty/null.", what)));
    return true;
}

/// Whether the bundle names the asset and a file of it is there.
bool Contains(const AssetBundle& bundle, std::string_view name) {
    const auto path = bundle.Locate(name);
    return path && std::ranges::any_of(
                       std::array{"templates", "art", "settings", "materials"}, [&](const char* kind) {
                           return Resources::FindFile(kind, *path, {".yaml", ".png", ".jpg", ""}).has_value();
                       });
}

} // namespace

namespace AssetBundleUtility {

std::shared_ptr<AssetBundle> GetLoadedByPath(std::string_view path) {
    if (ReportEmpty(path, "path"))
        return nullptr;
    // Only the file's stem counts, not its folder: "bundles/ui.main.bundle" looks for a bundle
    // named "ui.main".
    return GetLoadedByName(fs::path(path).stem().string());
}

std::shared_ptr<AssetBundle> GetLoadedByName(std::string_view name) {
    if (ReportEmpty(name, "name"))
        return nullptr;
    for (const auto& bundle : AssetBundle::AllLoaded())
        if (bundle->Name() == name)
            return bundle;
    return nullptr;
}

std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::string& path) {
    if (ReportEmpty(path, "path"))
        return nullptr;
    // The entry stays after the opening has ended, so later calls for the path get the same
    // operation until UnloadByPath erases it.
    auto& operation = CreateOperations()[path];
    if (!operation)
        operation = AssetBundle::LoadFromFileAsync(path);
    return operation;
}

void UnloadByPath(const std::string& path, bool unloadAllLoadedObjects) {
    // The empty path is sorted out here because GetLoadedByPath would report it as an error.
    if (const auto bundle = path.empty() ? nullptr : GetLoadedByPath(path))
        bundle->Unload(unloadAllLoadedObjects);
    // Erased even when no bundle was open, so the next opening of the path starts a new operation.
    CreateOperations().erase(path);
}

} // namespace AssetBundleUtility

void BundleAssetProcessor::Process(const AnyAsset& asset, IAssetResources& /*source*/) {
    // The pictures of an open bundle are found through its folder, so sprites need only choose again.
    const auto root = asset.As<SceneObject>();
    if (!root)
        return;
    const auto fallback = Shader::Find(SPRITE_SHADER_NAME);
    for (const auto& renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        // The shared material is changed in place, so the repair reaches the other renderers that
        // use it. Meeting it again does no harm, as the lookup by name gives the same shader.
        const auto& material = renderer->SharedMaterial();
        if (!material)
            continue;
        const auto& current = material->GetShader();
        const auto found = current ? Shader::Find(current->Name()) : nullptr;
        material->SetShader(found ? found : fallback);
    }
    for (const auto& sprite : root->GetComponentsInChildren<VeltoSprite>(Search::IncludeInactive))
        sprite->Refresh();
}

BundleResources::BundleResources(std::string path) {
    m_AssetProcessors.push_back(std::make_unique<BundleAssetProcessor>());
    // After an empty path m_Path stays empty, and Load then does nothing.
    if (!ReportEmpty(path, "path"))
        m_Path = std::move(path);
}

void BundleResources::Load() {
    if (m_AssetBundle || m_Path.empty())
        return;
    // A bundle that is already open is adopted, and the event is raised before Load returns.
    if (auto held = AssetBundleUtility::GetLoadedByPath(m_Path))
        return OnAssetBundleLoaded(std::move(held));
    if (IsLoading())
        return;
    // The member is set before WhenDone, because the callback compares its operation with it.
    // OnCleared resets the member, so an opening that ends later is ignored.
    const auto operation = m_CreateOperation = AssetBundleUtility::LoadFromFileAsync(m_Path);
    // The operation keeps its callbacks until it ends, so they hold it weakly.
    operation->WhenDone({this, [this, weak = std::weak_ptr(operation)] {
                             if (const auto done = weak.lock(); done && done == m_CreateOperation)
                                 OnAssetBundleCreated();
                         }});
}

void BundleResources::OnAssetBundleCreated() {
    if (m_CreateOperation->Bundle)
        OnAssetBundleLoaded(m_CreateOperation->Bundle);
    else
        Log::Error("The asset bundle \"{}\" could not be opened.", m_Path);
}

void BundleResources::OnAssetBundleLoaded(std::shared_ptr<AssetBundle> bundle) {
    // Stored before the event is raised: the waiting handles call Load again, which looks for the
    // bundle here.
    m_AssetBundle = std::move(bundle);
    AssetBundleLoaded(m_AssetBundle);
}

void BundleResources::Unload() {
    if (m_AssetBundle)
        OnCleared();
}

std::shared_ptr<AssetRequest> BundleResources::GetOrCreate(const std::string& key, const std::string& name,
                                                           const AssetType& type) {
    // Needs an open bundle, which BundleAssetHandle::Load checks before it calls. The name is not
    // part of the map key, since the handle derives it from the key.
    auto& request = m_LoadOperations[{key, &type}];
    if (!request)
        request = m_AssetBundle->LoadAssetAsync(name, type);
    return request;
}

void BundleResources::Preprocess(const std::vector<std::unique_ptr<IAssetProcessor>>* preprocessors,
                                 const AnyAsset& asset, IAssetResources& source) {
    if (!preprocessors)
        return;
    // Processors run in list order, each on the result of those before it; null entries are
    // skipped.
    for (const auto& processor : *preprocessors)
        if (processor)
            processor->Process(asset, source);
}

AssetHandlePtr BundleResources::CreateHandle(std::string_view key, const AssetType& type) {
    return std::make_shared<BundleAssetHandle>(shared_from_this(), key, type);
}

void BundleResources::OnLoaded(IAssetHandle& handle) {
    AssetResources::OnLoaded(handle);
    // Looked at after the base call, so nothing is processed if the bundle has been closed by
    // then.
    if (m_AssetBundle)
        Preprocess(&m_AssetProcessors, handle.UntypedAsset(), *this);
}

void BundleResources::Unload(const std::string& key) {
    // Drops the key's requests for all classes, while the bundle itself stays open.
    std::erase_if(m_LoadOperations, [&key](const auto& entry) { return entry.first.first == key; });
}

void BundleResources::OnCleared() {
    // Only an open bundle is unloaded. An opening still under way keeps its entry in the shared
    // table, where a later Load can pick it up.
    if (m_AssetBundle)
        AssetBundleUtility::UnloadByPath(m_Path, m_DestroyAssetsOnUnload);
    m_LoadOperations.clear();
    // Handles still waiting for the bundle are dropped here and will not be called.
    AssetBundleLoaded.Clear();
    m_AssetBundle = nullptr;
    m_CreateOperation = nullptr;
    AssetResources::OnCleared();
}

float BundleAssetHandle::Progress() const {
    const auto& bundle = Source().CreateOperation();
    // The opening and the asset's load count for half each: an opening at 0.4 gives 0.2, and a
    // finished one with the asset at 0.5 gives 0.75.
    return ((bundle ? bundle->Progress() : 0) + (m_LoadOperation ? m_LoadOperation->Progress() : 0)) / 2;
}

void BundleAssetHandle::Load() {
    if (!RequireLive())
        return;
    if (IsLoaded() && !m_LoadOperation) {
        Log::Warning("Handle is already loaded (Key=\"{}\").", Key());
        return;
    }
    BundleResources& source = Source();
    const auto& bundle = source.GetAssetBundle();
    if (!bundle) {
        // Subscribed before the source loads, because an already open bundle raises the event
        // inside that call and runs this method again. If another handle has started the opening,
        // subscribing is enough.
        source.AssetBundleLoaded.AddOnce(this, &BundleAssetHandle::OnAssetBundleLoaded);
        if (!source.IsLoading())
            source.Load();
        return;
    }
    if (m_LoadOperation)
        return;
    // Folder and extension are dropped, so key "icons/star.png" asks the bundle for "star".
    const std::string name = fs::path(Key()).stem().string();
    if (!Contains(*bundle, name)) {
        // Copied before OnFailed, whose listeners may clear the source and with it the bundle that
        // this reference reads.
        const std::string bundleName = bundle->Name();
        OnFailed();
        AssetExceptions::Handle(std::out_of_range(
            fmt::format("AssetBundle (\"{}\") does not contain key \"{}\".", bundleName, Key())));
        return;
    }
    // The local copy holds the request through WhenDone, even if the callback runs at once and
    // OnAssetLoaded empties the member.
    const auto request = m_LoadOperation = source.GetOrCreate(Key(), name, Type());
    request->WhenDone({this, [this, weak = std::weak_ptr(request)] {
                           if (const auto done = weak.lock(); done && done == m_LoadOperation)
                               OnAssetLoaded();
                       }});
}

void BundleAssetHandle::OnAssetBundleLoaded() {
    Source().AssetBundleLoaded.Remove(this, &BundleAssetHandle::OnAssetBundleLoaded);
    // The second pass of Load, which now finds the bundle and goes on to the asset.
    if (!IsDisposed())
        Load();
}

void BundleAssetHandle::OnAssetLoaded() {
    // Emptied before OnLoaded, so code that runs from there sees no load in progress.
    const auto request = std::exchange(m_LoadOperation, nullptr);
    if (IsDisposed())
        return;
    // Unchecked: an asset of another class comes as nothing, which loading reports.
    OnLoaded(request->Result);
}

void BundleAssetHandle::Unload() {
    if (!RequireLive())
        return;
    if (!IsLoaded() && m_LoadOperation) {
        Log::Warning("Handle is already unloaded (Key=\"{}\").", Key());
        return;
    }
    // Ends a wait for the bundle too: when it opens later, this handle no longer starts its asset
    // load.
    Source().AssetBundleLoaded.Remove(this, &BundleAssetHandle::OnAssetBundleLoaded);
    m_LoadOperation = nullptr;
    OnUnloaded();
}

void BundleResourcesAsset::Describe(Fields<BundleResourcesAsset>& fields) {
    fields.Add("m_Path", &BundleResourcesAsset::m_Path);
    fields.Add("m_DestroyAssetsOnUnload", &BundleResourcesAsset::m_DestroyAssetsOnUnload);
}

std::vector<std::pair<std::string, std::string>> BundleResourcesAsset::PathVariables() {
    return {{"[PersistentData]", Folders::PersistentData().string()},
            {"[StreamingAssets]", Folders::StreamingAssets().string()}};
}

std::string
BundleResourcesAsset::EvaluatePath(std::string path,
                                   const std::vector<std::pair<std::string, std::string>>& substitutions) {
    // Each replacement works on the result of the one before. If "[StreamingAssets]" stands for
    // "/app/data", "[StreamingAssets]/ui" becomes "/app/data/ui".
    for (const auto& [variable, folder] : substitutions)
        path = Replace(path, variable, folder);
    return path;
}

std::shared_ptr<IAssetResources> BundleResourcesAsset::Create() {
    // The variables are resolved when the source is created. The asset keeps the newest source,
    // and its own Load and Unload act on that one, or do nothing before the first Create.
    m_Resources = std::make_shared<BundleResources>(EvaluatePath(m_Path, PathVariables()));
    m_Resources->SetDestroyAssetsOnUnload(m_DestroyAssetsOnUnload);
    return m_Resources;
}

void BundleResourcesAsset::Load() {
    if (m_Resources)
        m_Resources->Load();
}

void BundleResourcesAsset::Unload() {
    if (m_Resources)
        m_Resources->Unload();
}

} // namespace plumette
