#pragma once

// Pictures that a hostile server could send, made without holding what they claim.

#include "base/Checksum.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace plumette {

inline void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(value >> (24 - 8 * i));
}

inline std::string Chunk(std::string_view type, std::string_view data) {
    std::string chunk;
    AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += type;
    chunk += data;
    AppendBigEndian(chunk, Crc32(chunk.substr(4)));
    return chunk;
}

/// A PNG of `width` by `height` clear pixels, made without holding them: a few bytes whose data would fill
/// memory once decoded. Its data is one block of fixed codes, a zero and then copies of 258 bytes from one
/// back, which shrinks them about 160 times.
inline std::string ClearPng(std::uint32_t width, std::uint32_t height) {
    const std::uint64_t raw = std::uint64_t(height) * (1 + 4ull * width);
    std::string deflated;
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](std::uint32_t value, int length) {
        bits |= value << count;
        for (count += length; count >= 8; count -= 8, bits >>= 8)
            deflated += static_cast<char>(bits & 0xff);
    };
    // Codes go out from their highest bit.
    const auto code = [&](std::uint32_t value, int length) {
        for (int bit = length - 1; bit >= 0; --bit)
            put(value >> bit & 1, 1);
    };
    const auto zero = [&] { code(0x30, 8); };
    put(0b011, 3);
    zero();
    std::uint64_t left = raw - 1;
    for (; left >= 258; left -= 258) {
        code(0xc5, 8);
        code(0, 5);
    }
    for (; left > 0; --left)
        zero();
    code(0, 7);
    put(0, 7);

    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += std::string("\x08\x06\0\0\0", 5);
    std::string data("\x78\x01", 2);
    data += deflated;
    // The checksum of so many zeros.
    AppendBigEndian(data, static_cast<std::uint32_t>(raw % 65521) << 16 | 1);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

/// A PNG whose header is a real one of 256 by 256 pixels, followed by a chunk that claims 2 GiB and carries
/// 8 bytes.
inline std::string ClaimingChunkPng() {
    std::string header;
    AppendBigEndian(header, 256);
    AppendBigEndian(header, 256);
    header += std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) +
           std::string("\x7f\xff\xff\xffzzZz\0\0\0\0\0\0\0\0", 16);
}

/// A PNG of `width` by `height` pixels of noise, kept in stored blocks: the most that a picture of that size
/// weighs, and a whole picture that decodes.
inline std::string NoisePng(std::uint32_t width, std::uint32_t height) {
    std::string raw;
    raw.reserve(std::size_t(height) * (1 + 4 * width));
    std::uint64_t state = 0x9e3779b97f4a7c15;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw += '\0';
        for (std::uint32_t x = 0; x < 4 * width; ++x) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            raw += static_cast<char>(state >> 32);
        }
    }
    std::string data("\x78\x01", 2);
    constexpr std::size_t kMostStored = 65535;
    for (std::size_t at = 0; at < raw.size(); at += kMostStored) {
        const std::size_t length = std::min(kMostStored, raw.size() - at);
        data += static_cast<char>(at + length == raw.size() ? 1 : 0);
        for (const std::size_t half : {length, ~length & 0xffff}) {
            data += static_cast<char>(half & 0xff);
            data += static_cast<char>(half >> 8 & 0xff);
        }
        data.append(raw, at, length);
    }
    std::uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    AppendBigEndian(data, b << 16 | a);

    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

/// The JPEG with `bytes` of comment segments before its frame's header, where a camera puts previews and
/// colour profiles of megabytes: its size is told only after them.
inline std::string JpegWithSegmentsFirst(const std::string& jpeg, std::size_t bytes) {
    std::string segments;
    while (segments.size() < bytes) {
        // The longest segment: its length counts itself.
        segments += std::string("\xff\xfe\xff\xff", 4);
        segments.append(0xffff - 2, 'x');
    }
    return jpeg.substr(0, 2) + segments + jpeg.substr(2);
}

/// The most memory that the process has held so far, in MiB.
inline double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace plumette
