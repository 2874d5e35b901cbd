#pragma once

#include "pack/Files.h"

#include <cstdint>

namespace plumette::pack {

struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
};

/// An RGBA picture with straight alpha, top row first.
class Image {
public:
    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height) {}

    /// From rows of native-endian premultiplied ARGB words, as Cairo draws them.
    static Image FromPremultiplied(const unsigned char* data, int width, int height, int stride);

    /// Gives transparent pixels the colour of the nearest visible ones, so that filtering and mip maps
    /// draw no dark fringe.
    void Bleed();

    /// Copies `source` to (`left`, `top`) and repeats its edges `margin` pixels outwards.
    void Paste(const Image& source, int left, int top, int margin);

    void SavePng(const fs::path& file) const;

private:
    Pixel& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace plumette::pack
