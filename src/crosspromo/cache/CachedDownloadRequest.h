#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "crosspromo/network/NetworkUtilities.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumette {

class WebRequest;

/// One download of the content cache: an address, the file that keeps it, and the figures of the transfer.
class CachedDownloadRequest : public Tracked, public std::enable_shared_from_this<CachedDownloadRequest> {
public:
    /// A text that is no absolute address, or whose path would lead out of the cache's folder, makes a
    /// request that fails when it is sent, without reading or writing anything.
    explicit CachedDownloadRequest(std::string_view uriInfo);
    ~CachedDownloadRequest() override;

    /// The escaped absolute form of an address text, by which the cache knows it; nothing for a text that is
    /// no absolute address.
    static std::optional<std::string> AbsoluteUri(std::string_view text);
    /// The folder of the data folder `root` that holds every file of the cache, and nothing else.
    static std::filesystem::path FolderOf(const std::filesystem::path& root);
    /// The cached file of an address: its unescaped path inside the cache's folder of `root`. A first segment
    /// "prod", which the shipped content address has, is passed over, so that the files of a cache that kept
    /// them under the data folder's "prod" are still found where they are. Scheme, host, port and query play
    /// no part. Nothing when a segment is "." or "..", hides a "/", a "\" or a control character in an
    /// escape, is not UTF-8, or when no segment is left.
    static std::optional<std::filesystem::path> LocalPathOf(std::string_view uri,
                                                            const std::filesystem::path& root);
    /// Whether the text names a file of the cache's folder as a path that LocalPathOf gives, relative to the
    /// folder: plain names in UTF-8 joined by "/", none empty, "." or "..", with no "\" or control character.
    static bool IsLocalName(std::string_view path);
    /// Whether `file` lies inside `folder` with no symbolic link on the way: neither the folder, nor a folder
    /// between, nor the file itself. Parts that do not exist yet are no link.
    static bool LiesPlainlyIn(const std::filesystem::path& file, const std::filesystem::path& folder);

    /// The most that a download may weigh: a promotional picture never comes near the first, a video may.
    static constexpr std::size_t kMostPictureBytes = 16 << 20;
    static constexpr std::size_t kMostVideoBytes = 64 << 20;
    /// Whether the address's file is a video; everything else that the cache keeps is a picture, and a
    /// download that does not decode as one fails.
    static bool IsVideo(const std::filesystem::path& file);
    /// The largest picture that the cache keeps. The largest creative fills a 4:3 screen, 1024 by 768, and
    /// is drawn from twice that on a large screen; more would only take memory, as a few hundred kilobytes
    /// that claim 8000 by 8000 pixels would take a quarter of a gigabyte once decoded.
    static constexpr int kLargestPictureSide = 2048;
    static constexpr std::int64_t kMostPicturePixels = 2048 * 1536;
    /// Whether the header of a picture claims a size within those bounds; false when it has none. Read
    /// before the picture is decoded.
    static bool FitsAsPicture(std::string_view bytes);
    /// Whether a picture of that size is within them.
    static bool FitsAsPicture(IVec2 size);
    /// The bytes at the head of a PNG or JPEG file that its picture takes, through its end marker; nothing
    /// for another format, or when no end is found.
    static std::optional<std::size_t> PictureExtent(std::string_view bytes);
    /// What a picture file may carry beyond its picture, as some tools leave a little there. A download with
    /// more is no picture of ours, and is not kept.
    static constexpr std::size_t kMostBytesBeyondPicture = 16 << 10;

    /// Completes at once from the file when there is one; otherwise asks the server.
    void Send();
    /// Ends as `first`, an ended request for the same address, without asking the server again: with its
    /// figures and outcome, but without bytes of its own to write.
    void EndAs(const CachedDownloadRequest& first, bool completed);

    /// The escaped absolute address, or the text as given when it is no address.
    const std::string& RemoteUri() const { return m_RemoteUri; }
    /// Empty when the address is not usable.
    const std::filesystem::path& LocalUri() const { return m_LocalUri; }
    bool IsUsable() const { return !m_LocalUri.empty(); }

    const std::string& Error() const { return m_Error; }
    bool IsHttpError() const { return m_IsHttpError; }
    bool IsNetworkError() const { return m_IsNetworkError; }
    std::int64_t ResponseCode() const { return m_ResponseCode; }
    /// Null for a request answered from its file, and once the cache has taken the bytes to write them.
    const std::optional<std::string>& DownloadedBytes() const { return m_DownloadedBytes; }
    /// Moves the bytes out, for the writer of the cache, which frees them once they are on the disk.
    std::optional<std::string> TakeDownloadedBytes() {
        return std::exchange(m_DownloadedBytes, std::nullopt);
    }
    bool LoadedFromCache() const { return m_LoadedFromCache; }
    /// Whole milliseconds from sending to the first byte, and to the end.
    double ResponseTime() const { return m_ResponseTime; }
    double DownloadTime() const { return m_DownloadTime; }
    std::uint64_t KBsDownloaded() const { return m_KBsDownloaded; }
    /// Whole kilobytes a second.
    double DataTransferSpeed() const { return m_DataTransferSpeed; }
    /// The answer's "Server" header, or "NA".
    const std::string& SeverInfo() const { return m_SeverInfo; }

    Event<CachedDownloadRequest&> Completed;
    Event<CachedDownloadRequest&> Failed;

private:
    struct Answer;

    void CheckFirstByte();
    void OnRequestCompleted(WebRequest& request);
    /// Takes the answer once its picture has been checked and decoded on another thread.
    void CheckDecoded();
    void Complete(Answer& answer);
    void Fail(std::string error);

    std::string m_RemoteUri;
    std::filesystem::path m_LocalUri;
    std::filesystem::path m_Root;
    std::string m_Error;
    bool m_IsHttpError = false;
    bool m_IsNetworkError = false;
    std::int64_t m_ResponseCode = -1;
    std::optional<std::string> m_DownloadedBytes;
    bool m_LoadedFromCache = false;
    double m_ResponseTime = 0;
    double m_DownloadTime = 0;
    std::uint64_t m_KBsDownloaded = 0;
    double m_DataTransferSpeed = 0;
    std::string m_SeverInfo = "NA";
    DurationTracker m_ResponseTracker;
    DurationTracker m_DownloadTracker;
    std::shared_ptr<WebRequest> m_Request;
    /// The answer whose picture is being decoded, which the decoding thread shares.
    std::shared_ptr<Answer> m_Decoding;
};

} // namespace plumette
