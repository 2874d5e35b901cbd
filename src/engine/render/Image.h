#pragma once

#include "base/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plumette {

/// A colour in four bytes, as pixels and vertices store it. White unless given.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f);
    }
};

/// Pixels in main memory: straight alpha, with (0, 0) at the bottom left. Usable on any thread.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = Color::Clear());

    /// Reads a PNG or JPEG; nothing if it is missing, damaged, of another kind, or larger than 16384 pixels
    /// on a side or 64 Mi pixels in all.
    static std::optional<Image> Load(const std::filesystem::path& file);
    static std::optional<Image> Decode(std::string_view bytes);
    /// The width and height that a PNG's or JPEG's header claims, read without decoding, so that a reader can
    /// refuse a picture larger than its use before it is decoded. Nothing when no such header is found.
    static std::optional<IVec2> ReadSize(std::string_view bytes);
    /// Reads the bytes of a picture from offset `at` on into `into`, and tells how many it read: fewer only
    /// at the end, or where it cannot read.
    using Reader = std::function<std::size_t(std::size_t at, std::span<char> into)>;
    /// The same for a picture of `size` bytes that `read` reads, forward once and a small piece at a time: a
    /// JPEG's segments before its frame's header are passed over, not read, however many megabytes they take.
    static std::optional<IVec2> ReadSize(const Reader& read, std::size_t size);

    std::string EncodePng() const;
    /// A plain write, for screenshots. For a player's data, write `EncodePng()` atomically.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    IVec2 Size() const { return m_Size; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    /// Row after row, from the bottom.
    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }
    Color32& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Size.x + x]; }
    Color32 At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Size.x + x]; }

    /// Beyond an edge this reads the nearest pixel.
    Color GetPixel(int x, int y) const;
    /// Blends the four pixels around `uv`, which runs 0..1 across the image.
    Color GetPixelBilinear(Vec2 uv) const;

    /// The part that starts at `origin`; what lies outside this image comes out clear.
    Image Cropped(IVec2 origin, IVec2 size) const;
    /// The whole picture at another size: each pixel the mean of what it covers, weighted by alpha, or a
    /// blend of its neighbours where the picture grows.
    Image Resized(IVec2 size) const;
    void MakeOpaque();
    /// Keeps the lowest `height` rows where they are, in the same memory: for a writer that needed rows to
    /// spare above the picture.
    void DropRowsAbove(int height);

    bool operator==(const Image&) const = default;

private:
    IVec2 m_Size{};
    std::vector<Color32> m_Pixels;
};

} // namespace plumette
