/*
 * Loads packed resources through requests that the source caches by key and class. A handle takes
 * its request from the source, waits on it and then reports the asset or an error. Unloading a key
 * drops its requests and posts the release of the resource itself.
 */
#include "content/assets/sources/BuiltinResources.h"

#include "base/Value.h"
#include "content/assets/AssetExceptions.h"
#include "engine/scene/World.h"

namespace plumette {
namespace {

/// Whether there is a template, a picture or a settings asset at the path.
bool ResourceExists(std::string_view path) {
    return std::ranges::any_of(std::array{"templates", "art", "settings"}, [path](const char* kind) {
        return Resources::FindFile(kind, path, {".yaml"}).has_value();
    });
}

} // namespace

std::string BuiltinResources::GetResourcePath(std::string_view rootPath, std::string_view relativePath) {
    // Only the last extension goes: root "ui" and key "icons/star.png" give "ui/icons/star".
    return (std::filesystem::path(rootPath) / relativePath).replace_extension();
}

std::shared_ptr<AssetRequest> BuiltinResources::GetOrCreate(const std::string& key, const AssetType& type) {
    // The class is part of the map key, so one path asked for as two classes gets two requests.
    auto& request = m_LoadOperations[{key, &type}];
    if (!request)
        request = AssetRequest::ForResource(GetResourcePath(m_Path, key), type);
    return request;
}

AssetHandlePtr BuiltinResources::CreateHandle(std::string_view key, const AssetType& type) {
    return std::make_shared<BuiltinAssetHandle>(shared_from_this(), key, type);
}

void BuiltinResources::Unload(const std::string& key) {
    std::erase_if(m_LoadOperations, [&key](const auto& entry) { return entry.first.first == key; });
    // The path is worked out now and captured by value, so the posted task does not need this
    // source.
    World::Post([path = GetResourcePath(m_Path, key)] { Resources::Unload(path); });
}

void BuiltinResources::OnCleared() {
    m_LoadOperations.clear();
    AssetResources::OnCleared();
}

void BuiltinAssetHandle::Load() {
    if (!RequireLive() || m_LoadOperation)
        return;
    if (IsLoaded()) {
        Log::Warning("Handle is already loaded (Key=\"{}\").", Key());
        return;
    }
    // The local copy keeps the request alive during WhenDone, where OnAssetLoaded may already
    // empty the member.
    const auto request = m_LoadOperation = Source().GetOrCreate(Key(), Type());
    request->WhenDone({this, &BuiltinAssetHandle::OnAssetLoaded});
}

void BuiltinAssetHandle::OnAssetLoaded() {
    const auto request = std::exchange(m_LoadOperation, nullptr);
    if (IsDisposed())
        return;
    if (request->Result) {
        OnLoaded(request->Result);
        return;
    }
    // OnFailed may let the owner drop the handle, whose key and source are still needed for the
    // error.
    const auto keepAlive = shared_from_this();
    OnFailed();
    // A file at the path means that the resource is there but not as the requested class;
    // otherwise the key itself is unknown.
    if (const std::string path = BuiltinResources::GetResourcePath(Source().Path(), Key());
        ResourceExists(path))
        AssetExceptions::Handle(
            InvalidCast(fmt::format("Loaded asset type mismatch (Expected: \"{}\").", Type().name)));
    else
        AssetExceptions::Handle(
            std::out_of_range(fmt::format("Resources does not contain the requested key (\"{}\").", path)));
}

void BuiltinAssetHandle::Unload() {
    if (!RequireLive())
        return;
    if (m_LoadOperation)
        Log::Warning("Handle is already unloaded (Key=\"{}\").", Key());
    else
        OnUnloaded();
}

std::string BuiltinAssetHandle::AssetPathToKey(std::string_view path) const {
    const std::string& root = Source().Path();
    if (root.empty())
        return std::string(path);
    const std::size_t start = path.find(root);
    // With root "ui", "assets/ui/star" has its root at 7, so the key starts at 7 + 2 + 1 = 10:
    // "star". For "assets/ui" the limit of 9 yields an empty key, where substr(10) would throw.
    return start == path.npos ? "" : std::string(path.substr(std::min(start + root.size() + 1, path.size())));
}

} // namespace plumette
