#include "crosspromo/cache/CachedDownloadRequest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/Image.h"
#include "native/Utils.h"
#include "platform/network/WebRequest.h"
#include "toolkit/timing/UpdateRunner.h"

#include <algorithm>
#include <array>
#include <cmath>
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
    const std::string& body = request.Body();
    if (!IsVideo(m_LocalUri) && !Image::Decode(body)) {
        m_Error = "Not a picture";
        Failed(*this);
        return;
    }
    m_KBsDownloaded = body.size() / 1024;
    const double elapsed = m_DownloadTracker.CurrentTimeElapsed(true);
    m_DataTransferSpeed = elapsed > 0 ? std::trunc(double(m_KBsDownloaded) / elapsed) : 0;
    m_DownloadTime = std::trunc(elapsed * 1000);
    if (const auto server = request.GetResponseHeader("Server"))
        m_SeverInfo = *server;
    m_DownloadedBytes.emplace(body.begin(), body.end());
    Completed(*this);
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
