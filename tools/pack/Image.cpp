#include "pack/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace plumette::pack {

Image Image::FromPremultiplied(const unsigned char* data, int width, int height, int stride) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t word;
            std::memcpy(&word, data + size_t(y) * stride + size_t(x) * sizeof word, sizeof word);
            const std::uint32_t alpha = word >> 24;
            if (alpha == 0)
                continue;
            const auto straight = [&](int shift) {
                return std::uint8_t(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
            };
            image.At(x, y) = {straight(16), straight(8), straight(0), std::uint8_t(alpha)};
        }
    }
    return image;
}

void Image::Bleed() {
    // A breadth-first flood from the visible pixels. Nearly clear ones are filled too: premultiplying
    // has rounded their colour away.
    constexpr int kLeastReliableAlpha = 4;
    std::vector<bool> coloured(m_Pixels.size());
    std::vector<int> queue;
    queue.reserve(m_Pixels.size());
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        if (m_Pixels[i].A >= kLeastReliableAlpha) {
            coloured[i] = true;
            queue.push_back(int(i));
        }
    }
    for (size_t next = 0; next < queue.size() && queue.size() < m_Pixels.size(); ++next) {
        const int from = queue[next];
        const auto spread = [&](bool inside, int to) {
            if (!inside || coloured[to])
                return;
            coloured[to] = true;
            m_Pixels[to] = {m_Pixels[from].R, m_Pixels[from].G, m_Pixels[from].B, m_Pixels[to].A};
            queue.push_back(to);
        };
        const int x = from % m_Width, y = from / m_Width;
        spread(x > 0, from - 1);
        spread(x + 1 < m_Width, from + 1);
        spread(y > 0, from - m_Width);
        spread(y + 1 < m_Height, from + m_Width);
    }
}

void Image::Paste(const Image& source, int left, int top, int margin) {
    for (int y = -margin; y < source.m_Height + margin; ++y) {
        for (int x = -margin; x < source.m_Width + margin; ++x)
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.m_Width - 1), std::clamp(y, 0, source.m_Height - 1));
    }
}

void Image::SavePng(const fs::path& file) const {
    fs::create_directories(file.parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = m_Width;
    png.height = m_Height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, file.c_str(), 0, m_Pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
}

} // namespace plumette::pack
