#pragma once

// The download object that the studio's older code is written against.

#include "platform/AppInfo.h"
#include "platform/network/WebRequest.h"

namespace plumette {

class AssetBundle;
class AudioClip;
class Texture;

namespace compatibility::Application {

inline std::string GetIdentifier() {
    return std::string(AppInfo::kIdentifier);
}

} // namespace compatibility::Application

/// Escaping for URLs ("a+b%26c") and in the quoted-printable style ("a_b=26c"). Text is UTF-8.
namespace WWWTranscoder {

std::string URLEncode(std::string_view text);
std::string URLDecode(std::string_view text);
std::string QPEncode(std::string_view text);
std::string QPDecode(std::string_view text);
bool SevenBitClean(std::string_view text);

} // namespace WWWTranscoder

/// A request that starts as it is made: a GET, or with a body a POST. It is aborted when it is destroyed.
class WWW {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Headers that are the transport's own to set are dropped.
    explicit WWW(std::string url, std::optional<std::string> body = {}, const Headers& headers = {});
    WWW(WWW&&) = default;
    ~WWW() { Dispose(); }

    /// There is no cache: this always downloads.
    static WWW LoadFromCacheOrDownload(std::string url) { return WWW(std::move(url)); }
    static std::string EscapeURL(std::string_view text) { return WWWTranscoder::URLEncode(text); }
    static std::string UnEscapeURL(std::string_view text) { return WWWTranscoder::URLDecode(text); }

    bool IsDone() const { return m_Request->IsDone(); }
    float Progress() const { return m_Request->Progress(); }
    float UploadProgress() const { return m_Request->ResponseCode() != 0 ? 1 : 0; }
    const std::string& Url() const { return m_Request->Url(); }
    const std::string& Error() const { return m_Request->Error(); }
    const std::string& Bytes() const { return m_Request->Body(); }
    std::size_t BytesDownloaded() const { return Bytes().size(); }

    // These throw until the download is done.
    /// Decoded by the charset that the answer names.
    std::string Text() const;
    const Headers& ResponseHeaders() const;
    /// Null when the body is no picture.
    std::shared_ptr<Texture> GetTexture() const;
    /// The body as a bundle's list, named after the last part of the URL. Null when it is no such list.
    std::shared_ptr<AssetBundle> GetAssetBundle() const;

    // A download is never made into a sound: these throw std::logic_error, done or not.
    std::shared_ptr<AudioClip> GetAudioClip(bool threeD = false, bool stream = false) const;
    std::shared_ptr<AudioClip> GetAudioClipCompressed(bool threeD = false) const;
    /// Always null.
    std::shared_ptr<AudioClip> OggVorbis() const { return nullptr; }

    void Dispose();

private:
    void RequireDone(const char* message) const;

    std::shared_ptr<WebRequest> m_Request;
};

} // namespace plumette
