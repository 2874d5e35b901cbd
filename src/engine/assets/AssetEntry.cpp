/*
 * Reads one entry of a list and works out where a key's asset would lie. The field that is present
 * settles the kind, and Locate goes by that kind.
 */
#include "engine/assets/AssetEntry.h"

namespace plumette {

AssetEntry AssetEntry::Read(const DataNode& node) {
    const DataNode* synchronous = node.Find("synchronous");
    const bool isSynchronous = synchronous && synchronous->Bool();
    if (node.Find("key")) {
        node.AllowKeys({"key", "path", "synchronous"});
        return {Kind::Single, node["key"].Text(), node["path"].Text(), isSynchronous};
    }
    const bool isBundle = node.Find("bundle");
    const std::string_view target = isBundle ? "bundle" : "folder";
    // An entry with neither "key" nor "bundle" has to name a folder, or reading the target fails.
    node.AllowKeys({target, "prefix", "synchronous"});
    return {isBundle ? Kind::Bundle : Kind::Folder, node.Find("prefix") ? node["prefix"].Text() : "",
            node[target].Text(), isSynchronous};
}

std::optional<std::string> AssetEntry::Locate(std::string_view wanted) const {
    if (kind == Kind::Single)
        return wanted == key ? std::optional(target) : std::nullopt;
    // The prefix alone names nothing. With prefix "ui/", the key "ui/ok" becomes "art/ok" for the
    // folder "art", and "ok" for a bundle.
    if (!wanted.starts_with(key) || wanted.size() == key.size())
        return std::nullopt;
    const std::string name(wanted.substr(key.size()));
    return kind == Kind::Folder ? target + '/' + name : name;
}

} // namespace plumette
