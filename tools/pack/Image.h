#pragma once

#include "pack/Files.h"

#include <cstdint>

namespace plumette::pack {

struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Pixel&) const = default;
};

/// An RGBA picture with straight alpha, top row first.
class Image {
public:
    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height) {}

    /// From rows of native-endian premultiplied ARGB words, as Cairo draws them.
    static Image FromPremultiplied(const unsigned char* data, int width, int height, int stride);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    std::size_t Bytes() const { return m_Pixels.size() * sizeof(Pixel); }
    const Pixel& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }

    /// Gives transparent pixels the colour of the nearest visible ones, so that filtering and mip maps
    /// draw no dark fringe.
    void Bleed();

    /// Copies `source` to (`left`, `top`) and repeats its edges `margin` pixels outwards.
    void Paste(const Image& source, int left, int top, int margin);

    bool IsOpaque() const;
    /// The same picture with every colour white: what a texture of alpha alone shows.
    Image Whitened() const;
    /// The next smaller mip level, half the size rounded down, as the GPU would make it from premultiplied
    /// pixels: the mean of the four that each pixel covers.
    Image Halved() const;
    /// Stretched to another size by bilinear filtering with clamped edges, as the GPU draws a texture.
    Image Stretched(int width, int height) const;
    /// An opaque picture with its colours rounded to 5, 6 and 5 bits, the error spread to the neighbours.
    /// Each channel is written back in 8 bits as the GPU widens it, so that rounding it again loses nothing.
    Image InSixteenBits() const;

    /// `withAlpha` false writes the colour alone, for an opaque picture.
    void SavePng(const fs::path& file, bool withAlpha = true) const;

private:
    Pixel& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

/// How far apart two pictures of one size look, in levels of 255 of their premultiplied channels: at worst,
/// and at worst once both are blurred over 3 x 3 pixels, the distance at which fine dithering disappears.
struct Difference {
    int Largest = 0;
    int LargestBlurred = 0;
};
Difference Compare(const Image& a, const Image& b);

} // namespace plumette::pack
