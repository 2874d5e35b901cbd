#include "crosspromo/cache/CachedDownloadRequest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "native/Utils.h"
#include "platform/network/Network.h"
#include "platform/network/WebRequest.h"
#include "toolkit/timing/UpdateRunner.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <stdexcept>

namespace plumette {

CachedDownloadRequest::CachedDownloadRequest(std::string_view uriInfo) : m_Root(Utils::PersistentDataPath()) {
    const auto absolute = AbsoluteUri(uriInfo);
    m_RemoteUri = absolute.value_or(std::string(uriInfo));
    if (absolute)
        m_LocalUri = LocalPathOf(*absolute, m_Root).value_or(std::filesystem::path());
}

// The per-frame check ends with this object, as every callback with an owner does. A request may outlive the
// update runner's event, so it leaves that event alone.
CachedDownloadRequest::~CachedDownloadRequest() = default;

void CachedDownloadRequest::Send() {
    // A link in the cache's folder, whoever left it there, would lead its reads and writes elsewhere.
    if (!IsUsable() || !LiesPlainlyIn(m_LocalUri, FolderOf(m_Root)))
        return Fail("Not a usable address: " + m_RemoteUri);
    if (Files::Exists(m_LocalUri)) {
        m_LoadedFromCache = true;
        Completed(*this);
        return;
    }
    m_Request = WebRequest::Get(m_RemoteUri);
    m_Request->maxBodyBytes = IsVideo(m_LocalUri) ? kMostVideoBytes : kMostPictureBytes;
    m_Request->Completed.Add(this, &CachedDownloadRequest::OnRequestCompleted);
    m_ResponseTracker.Begin(true);
    m_DownloadTracker.Begin(true);
    UpdateRunner::UpdateCallback.Add(this, &CachedDownloadRequest::CheckFirstByte);
    m_Request->Send();
}

void CachedDownloadRequest::CheckFirstByte() {
    if (!m_Request || m_Request->DownloadedBytes() == 0)
        return;
    m_ResponseTime = std::trunc(m_ResponseTracker.CurrentTimeElapsed(true) * 1000);
    UpdateRunner::UpdateCallback.Remove(this, &CachedDownloadRequest::CheckFirstByte);
}

/// A successful answer, with the figures of its transfer, which count only once it has been checked.
struct CachedDownloadRequest::Answer {
    std::string body;
    double elapsed = 0;
    std::optional<std::string> server;
    /// Whether the body decodes as a picture, which the decoding thread tells.
    std::promise<bool> decoded;
    std::future<bool> isPicture = decoded.get_future();
};

void CachedDownloadRequest::OnRequestCompleted(WebRequest& request) {
    UpdateRunner::UpdateCallback.Remove(this, &CachedDownloadRequest::CheckFirstByte);
    const auto keep = weak_from_this().lock();
    m_Error = request.Error();
    m_IsHttpError = request.IsHttpError();
    m_IsNetworkError = request.IsNetworkError();
    m_ResponseCode = request.ResponseCode();
    m_Request.reset();
    if (m_IsHttpError || m_IsNetworkError) {
        Failed(*this);
        return;
    }
    const auto answer = std::make_shared<Answer>();
    answer->body = request.Body();
    answer->elapsed = m_DownloadTracker.CurrentTimeElapsed(true);
    answer->server = request.GetResponseHeader("Server");
    if (IsVideo(m_LocalUri))
        return Complete(*answer);
    if (answer->body.size() - PictureExtent(answer->body).value_or(answer->body.size()) >
        kMostBytesBeyondPicture) {
        m_Error = "More than a picture";
        Failed(*this);
        return;
    }
    if (!FitsAsPicture(answer->body)) {
        const auto size = Image::ReadSize(answer->body);
        m_Error = size && size->x > 0 && size->y > 0 ? "Too large a picture" : "Not a picture";
        Failed(*this);
        return;
    }
    // A picture that decodes slowly, or fails only after long, must not hold up the frame.
    m_Decoding = answer;
    UpdateRunner::UpdateCallback.Add(this, &CachedDownloadRequest::CheckDecoded);
    Texture::RunOnDecodingThread([answer] {
        bool isPicture = false;
        try {
            isPicture = Image::Decode(answer->body).has_value();
        } catch (const std::bad_alloc&) {
            // What does not fit in memory now is no picture to keep.
        }
        answer->decoded.set_value(isPicture);
    });
}

void CachedDownloadRequest::CheckDecoded() {
    // A headless frame takes no time, and waits a while for the decoding as it does for an answer.
    const std::chrono::milliseconds patience(Network::WaitPerFrameMilliseconds());
    if (!m_Decoding || m_Decoding->isPicture.wait_for(patience) != std::future_status::ready)
        return;
    UpdateRunner::UpdateCallback.Remove(this, &CachedDownloadRequest::CheckDecoded);
    const auto keep = weak_from_this().lock();
    const std::shared_ptr<Answer> answer = std::exchange(m_Decoding, nullptr);
    if (!answer->isPicture.get()) {
        m_Error = "Not a picture";
        Failed(*this);
        return;
    }
    Complete(*answer);
}

void CachedDownloadRequest::Complete(Answer& answer) {
    m_KBsDownloaded = answer.body.size() / 1024;
    m_DataTransferSpeed = answer.elapsed > 0 ? std::trunc(double(m_KBsDownloaded) / answer.elapsed) : 0;
    m_DownloadTime = std::trunc(answer.elapsed * 1000);
    if (answer.server)
        m_SeverInfo = *answer.server;
    m_DownloadedBytes.emplace(answer.body.begin(), answer.body.end());
    Completed(*this);
}

bool CachedDownloadRequest::FitsAsPicture(std::string_view bytes) {
    const auto size = Image::ReadSize(bytes);
    return size && size->x > 0 && size->y > 0 && size->x <= kLargestPictureSide &&
           size->y <= kLargestPictureSide && std::int64_t(size->x) * size->y <= kMostPicturePixels;
}

void CachedDownloadRequest::EndAs(const CachedDownloadRequest& first, bool completed) {
    m_Error = first.m_Error;
    m_IsHttpError = first.m_IsHttpError;
    m_IsNetworkError = first.m_IsNetworkError;
    m_ResponseCode = first.m_ResponseCode;
    m_LoadedFromCache = first.m_LoadedFromCache;
    m_ResponseTime = first.m_ResponseTime;
    m_DownloadTime = first.m_DownloadTime;
    m_KBsDownloaded = first.m_KBsDownloaded;
    m_DataTransferSpeed = first.m_DataTransferSpeed;
    m_SeverInfo = first.m_SeverInfo;
    if (completed)
        Completed(*this);
    else
        Failed(*this);
}

bool CachedDownloadRequest::IsVideo(const std::filesystem::path& file) {
    const std::string extension = ToLower(file.extension().string());
    constexpr std::array<std::string_view, 4> kVideos{".mp4", ".webm", ".mov", ".m4v"};
    return std::ranges::find(kVideos, extension) != kVideos.end();
}

void CachedDownloadRequest::Fail(std::string error) {
    m_Error = std::move(error);
    m_IsNetworkError = true;
    Failed(*this);
}

} // namespace plumette
