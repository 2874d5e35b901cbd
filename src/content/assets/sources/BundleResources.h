#pragma once

#include "content/assets/AssetHandle.h"
#include "content/assets/AssetResources.h"
#include "engine/assets/AssetBundle.h"

namespace plumette {

/// One pending open of a bundle file per path, shared by the whole process until the path is unloaded.
namespace AssetBundleUtility {

/// The open bundle named like the path's file without its extension.
std::shared_ptr<AssetBundle> GetLoadedByPath(std::string_view path);
std::shared_ptr<AssetBundle> GetLoadedByName(std::string_view name);
std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::string& path);
/// With `unloadAllLoadedObjects`, what came out of the bundle is freed too.
void UnloadByPath(const std::string& path, bool unloadAllLoadedObjects);

} // namespace AssetBundleUtility

/// Repairs what comes out of a bundle: renderers get the shader of their material's name again, or the
/// sprite shader when the game has none of that name, and sprites choose their pictures again.
class BundleAssetProcessor : public IAssetProcessor {
public:
    static constexpr std::string_view SPRITE_SHADER_NAME = "VeltoSprite/UnlitBlendColor";

    void Process(const AnyAsset& asset, IAssetResources& source) override;
};

/// The assets of one bundle file. The bundle opens with the first handle's load and closes with the last
/// handle's disposal.
class BundleResources : public AssetResources {
public:
    /// An empty path is an error.
    explicit BundleResources(std::string path);

    Event<const std::shared_ptr<AssetBundle>&> AssetBundleLoaded;

    const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return m_AssetBundle; }
    const std::shared_ptr<BundleRequest>& CreateOperation() const { return m_CreateOperation; }
    const auto& LoadOperations() const { return m_LoadOperations; }
    bool DestroyAssetsOnUnload() const { return m_DestroyAssetsOnUnload; }
    void SetDestroyAssetsOnUnload(bool destroy) { m_DestroyAssetsOnUnload = destroy; }
    bool IsLoading() const { return m_CreateOperation && !m_CreateOperation->IsDone(); }
    const std::string& Path() const { return m_Path; }

    /// Opens the bundle, or takes one that is open already.
    void Load();
    void Unload();

    /// The handles of a key share one request.
    std::shared_ptr<AssetRequest> GetOrCreate(const std::string& key, const std::string& name,
                                              const AssetType& type);

    static void Preprocess(const std::vector<std::unique_ptr<IAssetProcessor>>* preprocessors,
                           const AnyAsset& asset, IAssetResources& source);

protected:
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override;
    void Unload(const std::string& key) override;
    void OnCleared() override;
    void OnLoaded(IAssetHandle& handle) override;

private:
    void OnAssetBundleCreated();
    void OnAssetBundleLoaded(std::shared_ptr<AssetBundle> bundle);

    std::vector<std::unique_ptr<IAssetProcessor>> m_AssetProcessors;
    std::map<std::pair<std::string, const AssetType*>, std::shared_ptr<AssetRequest>> m_LoadOperations;
    std::string m_Path;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    std::shared_ptr<BundleRequest> m_CreateOperation;
    bool m_DestroyAssetsOnUnload = false;
};

/// A handle on an asset of a bundle, named by the key's file name without its extension.
class BundleAssetHandle : public AssetHandle {
public:
    using AssetHandle::AssetHandle;

    float Progress() const override;
    void Load() override;
    void Unload() override;

private:
    BundleResources& Source() const { return static_cast<BundleResources&>(*m_Resources); }
    void OnAssetBundleLoaded();
    void OnAssetLoaded();

    std::shared_ptr<AssetRequest> m_LoadOperation;
};

/// A bundle source as a settings asset. The path may hold "[PersistentData]" and "[StreamingAssets]".
class BundleResourcesAsset : public AssetResourcesAsset {
public:
    static void Describe(Fields<BundleResourcesAsset>& fields);

    static std::vector<std::pair<std::string, std::string>> PathVariables();
    /// Replaces every occurrence of each variable, in the order of the list.
    static std::string EvaluatePath(std::string path,
                                    const std::vector<std::pair<std::string, std::string>>& substitutions);

    void Load();
    void Unload();

protected:
    std::shared_ptr<IAssetResources> Create() override;

private:
    std::string m_Path;
    bool m_DestroyAssetsOnUnload = false;
    std::shared_ptr<BundleResources> m_Resources;
};

} // namespace plumette
