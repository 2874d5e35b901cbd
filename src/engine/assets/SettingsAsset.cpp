/*
 * Builds shared settings objects from YAML files, from data written in place, or as copies of
 * others. Each way ends in the private Create, which makes the object from its registered type,
 * lets a callback fill the fields, then runs OnCreate and OnEnable. The pointer it returns runs
 * OnDisable before deleting. Read is the step that finds the type by name.
 */
#include "engine/assets/SettingsAsset.h"

#include "engine/scene/TypeRegistry.h"

namespace plumette {

std::shared_ptr<SettingsAsset> SettingsAsset::Create(const TypeInfo& type,
                                                     const std::function<void(SettingsAsset&)>& fill) {
    std::unique_ptr<Tracked> made = type.create();
    auto* asset = dynamic_cast<SettingsAsset*>(made.get());
    if (!asset)
        return nullptr;
    asset->m_TypeInfo = &type;
    fill(*asset);
    asset->OnCreate();
    asset->OnEnable();
    // OnDisable runs in the deleter and not in the destructor of this base, where the derived part
    // would be gone and its override not reached.
    return {static_cast<SettingsAsset*>(made.release()), [](SettingsAsset* unused) {
                unused->OnDisable();
                delete unused;
            }};
}

std::shared_ptr<SettingsAsset> SettingsAsset::Read(const DataNode& node, const ReadContext& context,
                                                   std::string_view name) {
    const DataNode& typeName = node["type"];
    const TypeInfo* type = TypeRegistry::Get().Find(typeName.Text());
    const auto fill = [&](SettingsAsset& asset) {
        asset.m_AssetName = node.Find("name") ? node["name"].Text() : name;
        type->fields.Read(dynamic_cast<void*>(&asset), node, context, {"type", "name"});
    };
    // Without a type the callback is not called, so it never uses a null one.
    auto asset = type ? Create(*type, fill) : nullptr;
    if (!asset)
        typeName.Fail("no settings type '" + typeName.Text() + "' is registered");
    return asset;
}

std::shared_ptr<SettingsAsset> SettingsAsset::LoadResource(std::string_view path) {
    const auto file = Resources::FindFile("settings", path, {".yaml"});
    return file ? Read(DataNode::ParseFile(*file), {}, file->stem().string()) : nullptr;
}

std::shared_ptr<SettingsAsset> SettingsAsset::ReadResource(const DataNode& node, const ReadContext& context) {
    return Read(node, context, "");
}

std::shared_ptr<SettingsAsset> SettingsAsset::MakeCopy() const {
    return Create(*m_TypeInfo, [this](SettingsAsset& copy) {
        copy.m_AssetName = m_AssetName + "(Clone)";
        m_TypeInfo->fields.Copy(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(this), {});
    });
}

} // namespace plumette
