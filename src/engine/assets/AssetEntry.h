#pragma once

#include "engine/assets/DataNode.h"

#include <optional>

namespace plumette {

/// One entry of the catalogue or of a bundle: it turns keys into resource paths.
/// assets/catalogue/README.md gives the format.
struct AssetEntry {
    enum class Kind { Single, Folder, Bundle };

    /// Throws DataError.
    static AssetEntry Read(const DataNode& node);

    /// Where `key` would lie, without looking whether it does: a resource path, or its name in the bundle.
    std::optional<std::string> Locate(std::string_view key) const;

    Kind kind = Kind::Single;
    /// The one key, or what all the keys start with.
    std::string key;
    /// The resource, the folder or the bundle's file.
    std::string target;
    bool isSynchronous = false;
};

} // namespace plumette
