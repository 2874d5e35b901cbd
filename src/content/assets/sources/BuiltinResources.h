#pragma once

#include "content/assets/AssetHandle.h"
#include "content/assets/AssetResources.h"
#include "engine/assets/AssetRequest.h"

namespace plumette {

/// The source of the packed resources below a root path.
class BuiltinResources : public AssetResources {
public:
    explicit BuiltinResources(std::string path = "") : m_Path(std::move(path)) {}

    /// The two joined, without a file extension.
    static std::string GetResourcePath(std::string_view rootPath, std::string_view relativePath);

    const std::string& Path() const { return m_Path; }
    /// The handles of a key share one request, until the last of them unloads.
    std::shared_ptr<AssetRequest> GetOrCreate(const std::string& key, const AssetType& type);

protected:
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override;
    void Unload(const std::string& key) override;
    void OnCleared() override;

private:
    std::string m_Path;
    std::map<std::pair<std::string, const AssetType*>, std::shared_ptr<AssetRequest>> m_LoadOperations;
};

/// A handle on a packed resource. When another has loaded the key, it completes inside Load.
class BuiltinAssetHandle : public AssetHandle {
public:
    using AssetHandle::AssetHandle;

    float Progress() const override { return m_LoadOperation ? m_LoadOperation->Progress() : 0; }
    void Load() override;
    /// Does not stop a load that is under way.
    void Unload() override;
    std::string AssetPathToKey(std::string_view path) const override;

private:
    BuiltinResources& Source() const { return static_cast<BuiltinResources&>(*m_Resources); }
    void OnAssetLoaded();

    std::shared_ptr<AssetRequest> m_LoadOperation;
};

class BuiltinResourcesAsset : public AssetResourcesAsset {
public:
    static void Describe(Fields<BuiltinResourcesAsset>& fields) {
        fields.Add("m_Path", &BuiltinResourcesAsset::m_Path);
    }

protected:
    std::shared_ptr<IAssetResources> Create() override { return std::make_shared<BuiltinResources>(m_Path); }

private:
    std::string m_Path;
};

} // namespace plumette
