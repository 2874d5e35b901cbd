#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

class AnyAsset;

/// What a loader must know of an asset class to load one without naming the class.
struct AssetType {
    std::string name;
    AnyAsset (*load)(std::string_view path);
};

/// A share in a loaded asset of any class. A template is held as its root object.
class AnyAsset {
public:
    AnyAsset() = default;
    template <class T>
    explicit AnyAsset(std::shared_ptr<T> asset)
        : m_Asset(std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset))), m_Type(&typeid(T)) {}

    explicit operator bool() const { return m_Asset != nullptr; }

    /// The asset, or the component of a template's root. Null when it is neither.
    template <class T>
    std::shared_ptr<T> As() const {
        if constexpr (std::derived_from<T, Component>) {
            const auto root = As<SceneObject>();
            T* component = root ? root->GetComponent<T>().Get() : nullptr;
            return component ? std::shared_ptr<T>(root, component) : nullptr;
        } else {
            return m_Asset && *m_Type == typeid(T) ? std::static_pointer_cast<T>(m_Asset) : nullptr;
        }
    }

    /// Starts to decode a picture on another thread. False for whatever needs no such work.
    bool StartDecoding() const;

    static AnyAsset LoadTemplate(std::string_view path);

private:
    std::shared_ptr<void> m_Asset;
    const std::type_info* m_Type = nullptr;
};

/// T is a class that Resources loads, SceneObject for a template, or a component on a template's root.
template <class T>
const AssetType& AssetTypeOf() {
    static const AssetType& type =
        *new AssetType{TypeName<T>(), [](std::string_view path) {
                           if constexpr (std::is_same_v<T, SceneObject> || std::derived_from<T, Component>) {
                               const AnyAsset root = AnyAsset::LoadTemplate(path);
                               return root.As<T>() ? root : AnyAsset();
                           } else {
                               return AnyAsset(Resources::Load<T>(path));
                           }
                       }};
    return type;
}

} // namespace plumette
