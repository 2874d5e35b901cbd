#pragma once

#include "engine/assets/AssetEntry.h"
#include "engine/assets/AssetRequest.h"

#include <set>

namespace plumette {

struct BundleRequest;

/// A named set of assets that is opened from a file and closed as a whole, at the latest with its last
/// holder. assets/catalogue/README.md gives the format.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr std::string_view kFileExtension = ".bundle";

    /// Null when the file is missing or, with a logged error, malformed. An open one is shared.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<BundleRequest> LoadFromFileAsync(std::filesystem::path file);
    /// A bundle's list as text, as downloaded: it names assets and brings none. Null, with a logged error,
    /// when the text is malformed.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view text, std::string name);
    /// The open bundles, oldest first.
    static std::vector<std::shared_ptr<AssetBundle>> AllLoaded();

    /// Throws DataError.
    explicit AssetBundle(std::filesystem::path file);
    /// Throws DataError.
    AssetBundle(std::string name, std::string_view text);
    AssetBundle(const AssetBundle&) = delete;
    ~AssetBundle();

    /// The file's name without its extension.
    std::string Name() const { return m_File.stem(); }
    bool IsLoaded() const { return m_IsLoaded; }

    /// The resource path of the first entry that names it, whether or not a file lies there.
    std::optional<std::string> Locate(std::string_view name) const;

    AnyAsset LoadAsset(std::string_view name, const AssetType& type);
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name, const AssetType& type);

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, AssetTypeOf<T>()).template As<T>();
    }

    /// Every asset of that class that the bundle lists by a key of its own.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> assets;
        for (const AssetEntry& entry : m_Entries) {
            if (auto asset = LoadAsset<T>(entry.key))
                assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// With `unloadAssets`, what came out of it is freed too, as soon as nothing holds it.
    void Unload(bool unloadAssets);

private:
    void ReadEntries(const DataNode& list);

    std::filesystem::path m_File;
    std::filesystem::path m_OwnFolder;
    std::vector<AssetEntry> m_Entries;
    std::set<std::string> m_LoadedPaths;
    bool m_IsLoaded = true;
};

/// A bundle being opened.
struct BundleRequest : Operation {
    /// Null until it is done, and when the file did not open.
    std::shared_ptr<AssetBundle> Bundle;
};

} // namespace plumette
