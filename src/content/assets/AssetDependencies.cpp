/*
 * Turns the dependency list stored on a template into asset handles. GetAssetHandles maps each
 * handled path to a key through the caller's function, finds the asset type by its stored name and
 * asks the given source for a handle. It starts no load: the caller owns the returned collection
 * and calls Load on it.
 */
#include "content/assets/AssetDependencies.h"

#include "engine/assets/SettingsAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace plumette {
namespace {

// The comparison is exact, case included. A name that matches none of the five, even a misspelt
// one, is treated as a settings asset and not refused.
const AssetType& TypeNamed(std::string_view name) {
    for (const AssetType* type : {&AssetTypeOf<SceneObject>(), &AssetTypeOf<Texture>(),
                                  &AssetTypeOf<Sprite>(), &AssetTypeOf<Atlas>(), &AssetTypeOf<Material>()}) {
        if (type->name == name)
            return *type;
    }
    return AssetTypeOf<SettingsAsset>();
}

} // namespace

void AssetDependency::Describe(Fields<AssetDependency>& fields) {
    fields.Add("m_IsHandled", &AssetDependency::IsHandled)
        .Add("m_Path", &AssetDependency::Path)
        .Add("m_TypeName", &AssetDependency::TypeName);
}

void AssetDependencies::Describe(Fields<AssetDependencies>& fields) {
    fields.Add("m_Dependencies", &AssetDependencies::m_Dependencies);
}

std::unique_ptr<AssetHandleCollection>
AssetDependencies::GetAssetHandles(IAssetResources& resources,
                                   const std::function<std::string(std::string_view)>& getAssetKey) const {
    auto handles = std::make_unique<AssetHandleCollection>();
    for (const AssetDependency& dependency : m_Dependencies) {
        // An unhandled entry gets an empty key, so the test below drops it along with paths that
        // have no key.
        const std::string key = dependency.IsHandled ? getAssetKey(dependency.Path) : "";
        if (!key.empty() && !dependency.TypeName.empty())
            handles->Add(GetAssetHandle(resources, key, dependency.TypeName));
    }
    return handles;
}

AssetHandlePtr AssetDependencies::GetAssetHandle(IAssetResources& resources, std::string_view key,
                                                 std::string_view typeName) {
    return resources.GetHandle(key, TypeNamed(typeName));
}

} // namespace plumette
