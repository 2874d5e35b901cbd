#pragma once

#include "crosspromo/cache/CachedDownloadRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace plumette {

class Texture;
struct ConfigURIs;

/// The download cache of the studio's promotional pictures and videos. Batches run one after the other; a
/// file that is in the cache's folder is never asked for again; nothing is written while the storage is
/// nearly full; and the files that it wrote and no module still needs are deleted. Its files never weigh
/// more than a cap together, nor leave the game less room than it needs to start: the oldest of them give
/// way first. Whatever the addresses say, it reads, writes and deletes only inside its own folder.
///
///     VeltoNetworkContentProvider::Download(uris, [this] { ShowIcons(); });
///     ... VeltoNetworkContentProvider::GetTextureForUri(*metadata->IconURI())
class VeltoNetworkContentProvider {
public:
    /// In the unit of Utils::GetAvailableFreeSpace, bytes.
    static constexpr std::int64_t MIN_REQUIRED_SPACE = 1'000'000;
    /// What the files that the cache wrote may weigh together: a video and the pictures of a few screens.
    static constexpr std::int64_t kMostCacheBytes = 96 << 20;
    /// The free space that each write leaves beyond what the game needs to start, for the album and saves.
    static constexpr std::int64_t kSpareSpace = 16 << 20;
    /// The free space that a write of the cache must leave.
    static std::int64_t LeastFreeSpaceAfterWrite();
    /// Reads the list of the files that the cache wrote, and removes the drafts that writes killed midway
    /// left of them and of the list; its first use in a run does so too. A draft that will not go counts
    /// against the cap with its file.
    static void Open();
    /// Deletes the oldest files that the cache wrote until `bytes` are free, so that the game can start.
    static void GiveWay(std::int64_t bytes);

    /// Queues a batch. `callback` runs once every address has completed or failed, at once when all come
    /// from files. With `queueCleanup` the list is also handed in as a keep-list.
    static void Download(const std::vector<std::string>& uris, Callback<> callback = {},
                         bool queueCleanup = false);

    /// A module announces that it will hand in a keep-list.
    static void RequiresCachedAssetCleanup();
    /// Once every announced module has handed in its list, deletes the files that the cache wrote directly in
    /// the folder of the content address and that no list names.
    static void QueueCachedAssetsCleanup(const std::vector<std::string>& uris);

    /// A new texture of a creative, by its path relative to the content address; null when it has not been
    /// downloaded. The caller owns it.
    static std::shared_ptr<Texture> GetTextureForUri(std::string_view assetName);
    static std::shared_ptr<Texture> GetTextureForRemoteURI(std::string_view uri);
    /// An empty texture when there is no such file or it holds no picture that fits a creative; else one of
    /// the size that its header gives, decoded on the decoding threads from then on.
    static std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& filePath);
    /// Whether the texture came from this cache, and so belongs to whoever asked for it.
    static bool IsCachedTexture(const Texture& texture);

    /// The file of a downloaded address, or nothing.
    static std::optional<std::filesystem::path> GetLocalPath(std::string_view uri);

    static int TextureCount();
    static int ActiveRequestsCount();

    static inline Event<CachedDownloadRequest&> DownloadCompleted;
    static inline Event<CachedDownloadRequest&> DownloadFailed;
};

/// Addresses of creatives.
namespace URIExtensions {

/// The network document's content address with the name; empty text without a network.
std::string BuildAssetURI(std::string_view assetName);
/// Appends the address of each creative of the list, in order.
void BuildAssetURI(const ConfigURIs* config, std::vector<std::string>& uris);

} // namespace URIExtensions
} // namespace plumette
