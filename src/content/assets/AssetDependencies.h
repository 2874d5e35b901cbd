#pragma once

#include "content/assets/AssetHandleCollection.h"

namespace plumette {

/// An asset that a template needs.
struct AssetDependency {
    static void Describe(Fields<AssetDependency>& fields);

    /// Only these are loaded.
    bool IsHandled = false;
    std::string Path;
    /// SceneObject, Texture, Sprite, Atlas, Material or a settings class.
    std::string TypeName;
};

/// On a template's root: what to load and unload together with it.
class AssetDependencies : public Component {
public:
    static void Describe(Fields<AssetDependencies>& fields);

    std::unique_ptr<AssetHandleCollection>
    GetAssetHandles(IAssetResources& resources,
                    const std::function<std::string(std::string_view)>& getAssetKey) const;
    static AssetHandlePtr GetAssetHandle(IAssetResources& resources, std::string_view key,
                                         std::string_view typeName);

private:
    std::vector<AssetDependency> m_Dependencies;
};

} // namespace plumette
