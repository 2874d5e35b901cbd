#include "engine/render/Image.h"

#include "base/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <malloc.h>

namespace plumette {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The codecs start themselves on first use, which is not safe from several threads.
/// Below this size a buffer comes from the heap, and above it from pages of its own.
constexpr int kLargestHeapBuffer = 256 << 10;

void StartCodecs() {
    // Pictures are the largest and shortest-lived buffers of the game. A fixed threshold keeps each in
    // pages of its own, which go back to the system as soon as it is freed; otherwise the threshold grows
    // past them after the first is freed, and the heap keeps their space.
    [[maybe_unused]] static const int sized = mallopt(M_MMAP_THRESHOLD, kLargestHeapBuffer);
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

char* RowFromBottom(SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

Stream AppendTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {stream, SDL_RWclose};
}

/// The largest picture that is decoded: a side that a texture can have, and 256 MiB of pixels. A header
/// that claims more is damage, or a picture far larger than any screen, whose pixels would not fit in memory.
constexpr std::uint32_t kLargestSide = 16384;
constexpr std::uint64_t kMostPixels = 64 << 20;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";

template <class Bytes>
std::uint32_t BigEndian(const Bytes& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The bytes of a picture that a reader reads, seen through a small window that moves forward to where
/// they are asked for: what lies between is never read. Where a read fails, the picture ends there.
class ReadWindow {
public:
    ReadWindow(const Image::Reader& read, std::size_t size) : m_Read(read), m_Size(size) {}

    std::size_t size() const { return m_Size; }

    char operator[](std::size_t at) const {
        if (at < m_Start || at >= m_Start + m_Count)
            Move(at);
        return at - m_Start < m_Count ? m_Bytes[at - m_Start] : '\0';
    }

    /// The first offset from `at` on whose byte `is` picks, or the size: for long runs of bytes.
    template <class Is>
    std::size_t Find(std::size_t at, Is is) const {
        while (at < m_Size) {
            if (at < m_Start || at >= m_Start + m_Count)
                Move(at);
            const auto begin = m_Bytes.begin() + static_cast<std::ptrdiff_t>(at - m_Start);
            const auto end = m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Count);
            if (const auto found = std::find_if(begin, end, is); found != end)
                return m_Start + static_cast<std::size_t>(found - m_Bytes.begin());
            at = m_Start + m_Count;
        }
        return m_Size;
    }

private:
    // Bytes read one after the other, such as stray ones between segments, come in ever larger pieces.
    static constexpr std::size_t kLeast = 4 << 10, kMost = 256 << 10;

    void Move(std::size_t at) const {
        const bool onward = m_Count > 0 && at == m_Start + m_Count;
        m_Bytes.resize(onward ? std::min(m_Bytes.size() * 2, kMost) : kLeast);
        m_Start = at;
        m_Count =
            at < m_Size ? m_Read(at, std::span(m_Bytes).first(std::min(m_Bytes.size(), m_Size - at))) : 0;
        if (at + m_Count < m_Size && m_Count < m_Bytes.size())
            m_Size = at + m_Count;
    }

    const Image::Reader& m_Read;
    mutable std::size_t m_Size;
    mutable std::string m_Bytes;
    mutable std::size_t m_Start = 0, m_Count = 0;
};

template <class Is>
std::size_t FindFrom(std::string_view bytes, std::size_t at, Is is) {
    return static_cast<std::size_t>(
        std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size())), bytes.end(),
                     is) -
        bytes.begin());
}

template <class Is>
std::size_t FindFrom(const ReadWindow& bytes, std::size_t at, Is is) {
    return bytes.Find(at, is);
}

/// What a JPEG's segments before its first scan tell: the size that its frame claims, and where the scan's
/// data begins. Like the decoder, this passes over stray bytes between segments.
struct JpegHeader {
    std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    std::optional<std::size_t> dataAt;
};

template <class Bytes>
JpegHeader ReadJpegHeader(const Bytes& bytes) {
    JpegHeader header;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        // Stray bytes lead to the next marker, and a marker's fill bytes to the last of them.
        if (bytes[at] != '\xff') {
            at = FindFrom(bytes, at + 1, [](char byte) { return byte == '\xff'; });
            continue;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {
            at = FindFrom(bytes, at + 1, [](char byte) { return byte != '\xff'; }) - 1;
            continue;
        }
        if (marker == 0xd9)
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2;
            continue;
        }
        const std::size_t next = at + 2 + BigEndian(bytes, at + 2, 2);
        if (marker == 0xda) {
            if (header.size && next <= bytes.size())
                header.dataAt = next;
            break;
        }
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame && !header.size && at + 9 <= bytes.size())
            header.size = std::pair(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        at = next;
    }
    return header;
}

/// The width and height that a PNG's or JPEG's header claims; nothing when it is not found.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ClaimedSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return std::pair(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with(kJpegStart))
        return std::nullopt;
    return ReadJpegHeader(bytes).size;
}

/// Whether a JPEG's data could hold the blocks of 8 by 8 pixels that its frame claims: each takes a bit at
/// the least. The decoder makes up what is missing, so that a few hundred bytes that claim 8000 by 8000
/// pixels would have it make up a quarter of a gigabyte of grey, for seconds.
bool JpegDataFits(std::string_view bytes) {
    const JpegHeader header = ReadJpegHeader(bytes);
    if (!header.size || !header.dataAt)
        return true;
    const std::uint64_t blocks = std::uint64_t(header.size->first + 7) / 8 * ((header.size->second + 7) / 8);
    return (bytes.size() - *header.dataAt) * 8 >= blocks;
}

bool IsTooLarge(std::string_view bytes) {
    const auto size = ClaimedSize(bytes);
    return size && (size->first > kLargestSide || size->second > kLargestSide ||
                    std::uint64_t(size->first) * size->second > kMostPixels);
}

/// Whether each chunk of a PNG that the decoder reads, up to the end of its image data, is all there. The
/// decoder reads a chunk that it does not know a piece at a time until its claimed length is used up, so a
/// few bytes that claim 2 GiB would hold it for seconds before it finds them missing. What follows the
/// image data it never reads.
bool ChunksFit(std::string_view bytes) {
    bool inData = false;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::string_view type = bytes.substr(at + 4, 4);
        const bool isData = type == "IDAT";
        if ((inData && !isData) || type == "IEND")
            return true;
        inData = isData;
        // Length, type, data and checksum.
        const std::uint64_t length = BigEndian(bytes, at, 4);
        if (length + 12 > bytes.size() - at)
            return false;
        at += length + 12;
    }
    return true;
}

} // namespace

Image::Image(int width, int height, Color32 fill)
    : m_Size(std::max(width, 0), std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Size.x) * m_Size.y, fill) {}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    return Decode(Files::Read(file).value_or(""));
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty() || IsTooLarge(bytes) || (bytes.starts_with(kPngSignature) && !ChunksFit(bytes)) ||
        (bytes.starts_with(kJpegStart) && !JpegDataFits(bytes)))
        return std::nullopt;
    StartCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                    : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                              : nullptr,
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(&image.At(0, y), RowFromBottom(*surface, y), image.Width() * sizeof(Color32));
    return image;
}

std::optional<IVec2> Image::ReadSize(std::string_view bytes) {
    const auto size = ClaimedSize(bytes);
    if (!size)
        return std::nullopt;
    constexpr std::uint32_t kMost = std::numeric_limits<int>::max();
    return IVec2(std::min(size->first, kMost), std::min(size->second, kMost));
}

std::optional<IVec2> Image::ReadSize(const Reader& read, std::size_t size) {
    const ReadWindow bytes(read, size);
    // A PNG tells its size in its first chunk.
    std::string head(std::min<std::size_t>(size, 24), '\0');
    for (std::size_t i = 0; i < head.size(); ++i)
        head[i] = bytes[i];
    if (!head.starts_with(kJpegStart))
        return ReadSize(head);
    const auto claimed = ReadJpegHeader(bytes).size;
    if (!claimed)
        return std::nullopt;
    constexpr std::uint32_t kMost = std::numeric_limits<int>::max();
    return IVec2(std::min(claimed->first, kMost), std::min(claimed->second, kMost));
}

std::string Image::EncodePng() const {
    if (IsEmpty())
        return {};
    StartCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface)
        return {};
    for (int y = 0; y < Height(); ++y)
        std::memcpy(RowFromBottom(*surface, y), &m_Pixels[static_cast<size_t>(y) * Width()],
                    Width() * sizeof(Color32));

    std::string bytes;
    return IMG_SavePNG_RW(surface.get(), AppendTo(bytes).get(), 0) == 0 ? bytes : std::string();
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && (std::ofstream(file, std::ios::binary) << bytes << std::flush).good();
}

Color Image::GetPixel(int x, int y) const {
    if (IsEmpty())
        return Color::Clear();
    return At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)).ToColor();
}

Color Image::GetPixelBilinear(Vec2 uv) const {
    const Vec2 point = uv * Vec2(m_Size) - 0.5f;
    const IVec2 low(glm::floor(point));
    const Vec2 t = point - Vec2(low);
    const auto row = [&](int y) { return Lerp(GetPixel(low.x, y), GetPixel(low.x + 1, y), t.x); };
    return Lerp(row(low.y), row(low.y + 1), t.y);
}

void Image::DropRowsAbove(int height) {
    m_Size.y = std::clamp(height, 0, m_Size.y);
    m_Pixels.resize(static_cast<size_t>(m_Size.x) * m_Size.y);
}

Image Image::Cropped(IVec2 origin, IVec2 size) const {
    Image part(size.x, size.y);
    const IVec2 from = glm::max(origin, 0), to = glm::min(origin + size, m_Size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            part.At(x - origin.x, y - origin.y) = At(x, y);
    return part;
}

Image Image::Resized(IVec2 size) const {
    Image resized(size.x, size.y);
    if (IsEmpty() || resized.IsEmpty())
        return resized;
    const Vec2 step = Vec2(m_Size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (step.x <= 1 && step.y <= 1) {
                resized.At(x, y) = GetPixelBilinear((Vec2(x, y) + 0.5f) / Vec2(size));
                continue;
            }
            // The source pixels whose centres the target pixel covers, at least one on each side.
            const IVec2 from = glm::min(IVec2(glm::floor(Vec2(x, y) * step)), m_Size - 1);
            const IVec2 to = glm::clamp(IVec2(glm::ceil((Vec2(x, y) + 1.0f) * step)), from + 1, m_Size);
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = from.y; sy < to.y; ++sy) {
                for (int sx = from.x; sx < to.x; ++sx) {
                    const Color32 pixel = At(sx, sy);
                    r += float(pixel.r) * pixel.a;
                    g += float(pixel.g) * pixel.a;
                    b += float(pixel.b) * pixel.a;
                    a += pixel.a;
                }
            }
            const float count = float((to.x - from.x) * (to.y - from.y));
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            };
            resized.At(x, y) =
                a > 0 ? Color32(byte(r / a), byte(g / a), byte(b / a), byte(a / count)) : Color32(0, 0, 0, 0);
        }
    }
    return resized;
}

void Image::MakeOpaque() {
    for (Color32& pixel : m_Pixels)
        pixel.a = 255;
}

} // namespace plumette
