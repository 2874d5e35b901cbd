/*
 * Converts a test group to and from the server's table form and keeps one group in the save store.
 * Load, Save and ClearSavedData all reach the store through SecureStore, which registers the three
 * keys as encrypted before they are used. The configs are a list in memory and a single text in
 * the store.
 */
#include "data/abtest/ABTestUserGroup.h"

#include "base/Text.h"
#include "data/saving/SaveManager.h"

namespace plumette {
namespace {

constexpr std::string_view kNameKey = "ABTestUserGroupName";
constexpr std::string_view kVariantKey = "ABTestUserGroupVariant";
constexpr std::string_view kConfigsKey = "ABTestUserGroupConfigs";
constexpr std::array kKeys{kNameKey, kVariantKey, kConfigsKey};

SaveManager& SecureStore() {
    SaveManager& store = SaveManager::Instance();
    for (const std::string_view key : kKeys)
        store.AddEncryptedKey(key);
    return store;
}

} // namespace

ABTestUserGroup ABTestUserGroup::FromTable(const Value& table) {
    // The empty fallbacks make IsComplete false, which is how a caller can tell that something was
    // lacking.
    ABTestUserGroup group{
        table.Member("Name").GetOr(std::string()), table.Member("Variant").GetOr(std::string()), {}};
    for (const Value& key : table.Member("Configs").GetOr(ValueList()))
        group.ConfigsAffected.push_back(key.ToString());
    return group;
}

ValueTable ABTestUserGroup::ToTable() const {
    return {{"Name", Name},
            {"Variant", Variant},
            {"Configs", ValueList(ConfigsAffected.begin(), ConfigsAffected.end())}};
}

std::optional<ABTestUserGroup> ABTestUserGroup::Load() {
    const SaveManager& store = SecureStore();
    // A group counts as stored only when all three keys exist; a name and variant without configs
    // restore nothing.
    if (!std::ranges::all_of(kKeys, [&](std::string_view key) { return store.ContainsEncryptedKey(key); }))
        return std::nullopt;
    return ABTestUserGroup{store.Load(kNameKey, ""), store.Load(kVariantKey, ""),
                           Split(store.Load(kConfigsKey, ""), ",")};
}

void ABTestUserGroup::Save() const {
    SaveManager& store = SecureStore();
    store.Save(kNameKey, Name);
    store.Save(kVariantKey, Variant);
    store.Save(kConfigsKey, JoinedConfigs());
}

void ABTestUserGroup::ClearSavedData() {
    // Registered first: removing a key that is not takes it from the preferences alone, and not from the
    // file.
    SaveManager& store = SecureStore();
    for (const std::string_view key : kKeys)
        store.Remove(key);
}

// "a" and "b" become "a,b", which Load splits again, so a config key must not contain a comma.
std::string ABTestUserGroup::JoinedConfigs() const {
    return Join(ConfigsAffected, ",");
}

} // namespace plumette
