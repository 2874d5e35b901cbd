#pragma once

#include "base/Ref.h"
#include "engine/scene/Fields.h"

#include <string>

namespace plumette {

/// A shared object made from data that lives outside any scene: settings/PATH.yaml names its class
/// under `type`, beside its fields. A `std::shared_ptr` field to one is authored as a path, or in place.
class SettingsAsset : public Tracked {
public:
    static void Describe(Fields<SettingsAsset>&) {}

    /// Makes one in code, with its default values.
    template <class T>
    static std::shared_ptr<T> Create() {
        return std::static_pointer_cast<T>(Create(TypeOf<T>(), [](SettingsAsset&) {}));
    }

    /// A new asset with the same authored fields.
    template <class T>
    static std::shared_ptr<T> Copy(const T& source) {
        return std::static_pointer_cast<T>(static_cast<const SettingsAsset&>(source).MakeCopy());
    }

    static std::shared_ptr<SettingsAsset> LoadResource(std::string_view path);
    static std::shared_ptr<SettingsAsset> ReadResource(const DataNode& node, const ReadContext& context);

    /// The last part of its path, or what its data gives as `name`.
    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string name) { m_AssetName = std::move(name); }

protected:
    /// Runs once the fields are filled, followed by OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs when the last holder lets go.
    virtual void OnDisable() {}

private:
    static std::shared_ptr<SettingsAsset> Create(const TypeInfo& type,
                                                 const std::function<void(SettingsAsset&)>& fill);
    static std::shared_ptr<SettingsAsset> Read(const DataNode& node, const ReadContext& context,
                                               std::string_view name);
    std::shared_ptr<SettingsAsset> MakeCopy() const;

    const TypeInfo* m_TypeInfo = nullptr;
    std::string m_AssetName;
};

} // namespace plumette
