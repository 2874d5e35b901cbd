#include "crosspromo/cache/CachedDownloadRequest.h"

#include <cstring>

namespace plumette {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Through the checksum of the IEND chunk.
std::optional<std::size_t> PngExtent(std::string_view bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::size_t end = at + 12 + length;
        if (bytes.substr(at + 4, 4) == "IEND")
            return end;
        at = end;
    }
    return std::nullopt;
}

/// Through the end-of-image marker, segment by segment, so that a thumbnail's own marker inside a segment
/// does not count.
std::optional<std::size_t> JpegExtent(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xFF)
            return std::nullopt;
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF) {
            ++at; // Fill.
            continue;
        }
        if (marker == 0xD9)
            return at + 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size())
            return std::nullopt;
        at += 2 + BigEndian(bytes, at + 2, 2);
        if (marker != 0xDA)
            continue;
        // The scan's coded data ends at the first marker that is neither a stuffed byte nor a restart.
        while (at + 1 < bytes.size() &&
               (byte(at) != 0xFF || byte(at + 1) == 0 || (byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7)))
            ++at;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> CachedDownloadRequest::PictureExtent(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return PngExtent(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return JpegExtent(bytes);
    return std::nullopt;
}

} // namespace plumette
