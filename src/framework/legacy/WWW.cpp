/*
 * Wraps a web request that is sent on construction, and turns the finished answer into text,
 * headers, a texture or an asset bundle. Those accessors throw std::logic_error through
 * RequireDone instead of waiting, so callers must wait for IsDone first. The transcoder's URL and
 * quoted-printable methods share one Encode and Decode pair, steered by an Escaping table.
 */
#include "framework/legacy/WWW.h"

#include "base/Charset.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Texture.h"

namespace plumette {
namespace {

// One style of escaping: the sign that opens an escape, the sign written for a space, the
// printable characters that must still be escaped, and the hex digits in order of value.
struct Escaping {
    char escape;
    char space;
    std::string_view forbidden;
    std::string_view digits;
};

// Each forbidden set holds the style's own escape and space signs, so decoding stays unambiguous:
// a literal plus in a URL becomes %2b, while a bare plus means a space.
constexpr Escaping kUrl{'%', '+', "@&;:<>=?\"'/\\!#%+$,{}|^[]`", "0123456789abcdef"};
constexpr Escaping kQuotedPrintable{'=', '_', "&;=?\"'%+_", "0123456789ABCDEF"};

constexpr std::string_view kReservedHeaders[] = {"Accept-Charset",
                                                 "Accept-Encoding",
                                                 "Access-Control-Request-Headers",
                                                 "Access-Control-Request-Method",
                                                 "Connection",
                                                 "Content-Length",
                                                 "Cookie",
                                                 "Cookie2",
                                                 "Date",
                                                 "DNT",
                                                 "Expect",
                                                 "Host",
                                                 "Keep-Alive",
                                                 "Origin",
                                                 "Referer",
                                                 "TE",
                                                 "Trailer",
                                                 "Transfer-Encoding",
                                                 "Upgrade",
                                                 "User-Agent",
                                                 "Via"};

// Takes an unsigned byte so that values above 127 fail the upper bound instead of turning
// negative.
bool IsPrintable(unsigned char byte) {
    return byte >= 32 && byte <= 126;
}

std::string Encode(std::string_view text, const Escaping& style) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The high and low four bits each pick a digit. In URL style "a b&c" becomes "a+b%26c", as
        // & is 0x26; the space is printable and not forbidden, so it takes the other branch.
        if (!IsPrintable(byte) || style.forbidden.find(byte) != std::string_view::npos)
            encoded += {style.escape, style.digits[byte >> 4], style.digits[byte & 15]};
        else
            encoded += byte == ' ' ? style.space : byte;
    }
    return encoded;
}

std::string Decode(std::string_view text, const Escaping& style) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after it; with fewer, the sign is copied as it stands.
        // "%26" gives 0x26, which is &, and a pair that cannot be parsed gives a question mark.
        if (text[i] == style.escape && i + 2 < text.size()) {
            decoded += static_cast<char>(ParseDigits(text.substr(i + 1, 2), 16).value_or('?'));
            i += 2;
        } else {
            decoded += text[i] == style.space ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace

std::string WWWTranscoder::URLEncode(std::string_view text) {
    return Encode(text, kUrl);
}

std::string WWWTranscoder::URLDecode(std::string_view text) {
    return Decode(text, kUrl);
}

std::string WWWTranscoder::QPEncode(std::string_view text) {
    return Encode(text, kQuotedPrintable);
}

std::string WWWTranscoder::QPDecode(std::string_view text) {
    return Decode(text, kQuotedPrintable);
}

// Accepts only bytes 32 to 126, so a tab or line break gives false. Empty text gives true.
bool WWWTranscoder::SevenBitClean(std::string_view text) {
    return std::ranges::all_of(text, IsPrintable);
}

// The presence of a body decides the method: an empty body still makes a POST, and only a missing
// one makes a GET.
WWW::WWW(std::string url, std::optional<std::string> body, const Headers& headers)
    : m_Request(body ? WebRequest::Post(std::move(url), std::move(*body)) : WebRequest::Get(std::move(url))) {
    for (const auto& [name, value] : headers) {
        // Reserved headers are left out without an error. The rest must be set before Send below.
        if (!std::ranges::count(kReservedHeaders, name))
            m_Request->SetRequestHeader(name, value);
    }
    m_Request->Send();
}

// Decodes the answer by the charset named in its Content-Type. With no charset, or one that cannot
// be decoded, the raw bytes are returned.
std::string WWW::Text() const {
    RequireDone("WWW is not ready downloading yet");
    // The parameter's name is matched in any case, but the charset is quoted as the answer gives it.
    const std::string type = m_Request->GetResponseHeader("Content-Type").value_or("");
    const std::size_t at = ToLower(type).find("charset=");
    const std::string_view parameter =
        at == std::string::npos ? std::string_view() : std::string_view(type).substr(at + 8);
    // For text/html; charset="utf-8"; x=1 the parameter begins after the equals sign, the cut at
    // the semicolon leaves "utf-8" in quotes, and trimming gives utf-8.
    const std::string charset(Trim(SplitOnce(parameter, ";").first, " \"'"));
    if (charset.empty())
        return Bytes();
    const auto text = DecodeCharset(Bytes(), charset);
    if (!text)
        Log::Warning("Unsupported encoding: '{}'", charset);
    return text.value_or(Bytes());
}

const WWW::Headers& WWW::ResponseHeaders() const {
    RequireDone("WWW is not finished downloading yet");
    return m_Request->ResponseHeaders();
}

// Returns null when the bytes cannot be decoded as an image.
std::shared_ptr<Texture> WWW::GetTexture() const {
    RequireDone("WWW is not ready downloading yet");
    auto image = Image::Decode(Bytes());
    return image ? Texture::Create(std::move(*image)) : nullptr;
}

std::shared_ptr<AssetBundle> WWW::GetAssetBundle() const {
    RequireDone("WWW is not ready downloading yet");
    // The bundle is named after the file in the URL, without query, fragment or extension:
    // a/level.bundle?v=2 gives level.
    const std::string path(SplitOnce(SplitOnce(Url(), "?").first, "#").first);
    return AssetBundle::LoadFromMemory(Bytes(), std::filesystem::path(path).stem().string());
}

std::shared_ptr<AudioClip> WWW::GetAudioClip(bool /*threeD*/, bool /*stream*/) const {
    throw std::logic_error("WWW has no sound clips: not implemented");
}

std::shared_ptr<AudioClip> WWW::GetAudioClipCompressed(bool /*threeD*/) const {
    throw std::logic_error("WWW has no sound clips: not implemented");
}

// Only a request still running is aborted; once it is done this does nothing.
void WWW::Dispose() {
    if (m_Request && !IsDone())
        m_Request->Abort();
}

void WWW::RequireDone(const char* message) const {
    if (!IsDone())
        throw std::logic_error(message);
}

} // namespace plumette
