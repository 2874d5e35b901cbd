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
    /// Why the body is no picture to keep, or nothing when it is one, which the decoding thread tells.
    std::promise<std::optional<std::string>> checked;
    std::future<std::optional<std::string>> whyNoPicture = checked.get_future();
};

namespace {

/// Why a downloaded body is no picture that the cache keeps; nothing when it is one. It reads the whole
/// body, and decodes it, so it runs beside the frames.
std::optional<std::string> WhyNoPicture(std::string_view body) {
    if (body.size() - CachedDownloadRequest::PictureExtent(body).value_or(body.size()) >
        CachedDownloadRequest::kMostBytesBeyondPicture)
        return "More than a picture";
    if (!CachedDownloadRequest::FitsAsPicture(body)) {
        const auto size = Image::ReadSize(body);
        return size && size->x > 0 && size->y > 0 ? "Too large a picture" : "Not a picture";
    }
    try {
        if (Image::Decode(body))
            return std::nullopt;
    } catch (const std::bad_alloc&) {
        // What does not fit in memory now is no picture to keep.
    }
    return "Not a picture";
}

} // namespace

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
    // The body is moved from the network to the disk, never copied: a large one would hold up the frame.
    const auto answer = std::make_shared<Answer>();
    answer->body = request.TakeBody();
    answer->elapsed = m_DownloadTracker.CurrentTimeElapsed(true);
    answer->server = request.GetResponseHeader("Server");
    if (IsVideo(m_LocalUri))
        return Complete(*answer);
    // A picture that decodes slowly, fails only after long, or is large, must not hold up the frame.
    m_Decoding = answer;
    UpdateRunner::UpdateCallback.Add(this, &CachedDownloadRequest::CheckDecoded);
    Texture::RunOnDecodingThread([answer] {
        std::optional<std::string> why = WhyNoPicture(answer->body);
        // What is not kept is freed here too.
        if (why)
            std::string().swap(answer->body);
        answer->checked.set_value(std::move(why));
    });
}

void CachedDownloadRequest::CheckDecoded() {
    // A headless frame takes no time, and waits a while for the decoding as it does for an answer.
    const std::chrono::milliseconds patience(Network::WaitPerFrameMilliseconds());
    if (!m_Decoding || m_Decoding->whyNoPicture.wait_for(patience) != std::future_status::ready)
        return;
    UpdateRunner::UpdateCallback.Remove(this, &CachedDownloadRequest::CheckDecoded);
    const auto keep = weak_from_this().lock();
    const std::shared_ptr<Answer> answer = std::exchange(m_Decoding, nullptr);
    if (std::optional<std::string> why = answer->whyNoPicture.get()) {
        m_Error = std::move(*why);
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
    m_DownloadedBytes = std::move(answer.body);
    Completed(*this);
}

bool CachedDownloadRequest::FitsAsPicture(std::string_view bytes) {
    const auto size = Image::ReadSize(bytes);
    return size && FitsAsPicture(*size);
}

bool CachedDownloadRequest::FitsAsPicture(IVec2 size) {
    return size.x > 0 && size.y > 0 && size.x <= kLargestPictureSide && size.y <= kLargestPictureSide &&
           std::int64_t(size.x) * size.y <= kMostPicturePixels;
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
