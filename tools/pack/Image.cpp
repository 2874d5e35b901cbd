/*
 * Works on pictures held as eight-bit pixels with straight alpha: takes them from cairo's format,
 * prepares them for use as textures, saves them as PNG and measures how far two differ. Steps that
 * mix neighbouring pixels, as in scaling and blurring, go through premultiplied floats, so that
 * the colour of a clear pixel has no weight. The operations that give a new picture leave the
 * source as it was, while Bleed and Paste change the picture they are called on.
 */
#include "pack/Image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace plumette::pack {

Image Image::FromPremultiplied(const unsigned char* data, int width, int height, int stride) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t word;
            // Each pixel is a 32-bit word in the machine's byte order with alpha on top, as cairo
            // lays it out. Copying it avoids any demand on the alignment of the data, and rows are
            // found by the stride, which may be wider than the pixels.
            std::memcpy(&word, data + size_t(y) * stride + size_t(x) * sizeof word, sizeof word);
            const std::uint32_t alpha = word >> 24;
            // A clear pixel has no colour to win back, and the division below would be by zero.
            if (alpha == 0)
                continue;
            const auto straight = [&](int shift) {
                // Adding half of alpha rounds to the nearest level: 64 at alpha 128 gives (64 *
                // 255 + 64) / 128 = 128. The limit catches a channel that is larger than its
                // alpha.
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
    // Marks pixels as they join the queue, so that none joins twice and the reserved space is
    // enough. With no visible pixel the queue stays empty and the picture is left alone.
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
            // The bounds come first because "to" may lie outside the picture, or at the far end of
            // the row above or below.
            if (!inside || coloured[to])
                return;
            coloured[to] = true;
            // Takes over the colour but keeps its own alpha, so the picture looks the same.
            // Filtering that mixes in clear neighbours then finds a fitting colour at the edges
            // instead of a dark one.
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

// Repeats the source's edge pixels around it, so that filtering near the edge does not pick up a
// neighbour. For a width of 4 and a margin of 2 the columns read are 0 0 0 1 2 3 3 3. This picture
// must have room for the margin on all four sides.
void Image::Paste(const Image& source, int left, int top, int margin) {
    for (int y = -margin; y < source.m_Height + margin; ++y) {
        for (int x = -margin; x < source.m_Width + margin; ++x)
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.m_Width - 1), std::clamp(y, 0, source.m_Height - 1));
    }
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(m_Pixels, [](const Pixel& pixel) { return pixel.A == 255; });
}

Image Image::Whitened() const {
    Image white = *this;
    for (Pixel& pixel : white.m_Pixels)
        pixel = {255, 255, 255, pixel.A};
    return white;
}

Image Image::Halved() const {
    // For an odd side this filters as the GPU does when it makes the level itself: each pixel samples the
    // level above at its centre, so that the level still spans the whole picture.
    return Stretched(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
}

namespace {

/// Premultiplied channels, in levels of 255.
std::array<float, 4> Premultiplied(const Pixel& pixel) {
    // Weights colour by opacity, so that a clear red pixel mixed with an opaque blue one does not
    // turn the result purple.
    const float alpha = pixel.A / 255.0f;
    return {pixel.R * alpha, pixel.G * alpha, pixel.B * alpha, float(pixel.A)};
}

std::uint8_t Level(float value) {
    // Rounding errors can carry a value slightly outside the range, where the narrowing would wrap
    // around.
    return std::uint8_t(std::clamp(std::lround(value), 0l, 255l));
}

/// The premultiplied picture blurred over 3 x 3 pixels, edges clamped, four floats a pixel.
std::vector<float> Blurred(const Image& image) {
    const int width = image.Width(), height = image.Height();
    std::vector<float> blurred(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* sum = &blurred[(size_t(y) * width + x) * 4];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Clamping counts edge pixels more than once: a corner pixel makes up 4 of its
                    // own 9 samples.
                    const auto channels = Premultiplied(
                        image.At(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1)));
                    for (int c = 0; c < 4; ++c)
                        sum[c] += channels[c] / 9;
                }
            }
        }
    }
    return blurred;
}

} // namespace

// Bilinear: each new pixel mixes the four old ones around its centre. When a side is halved
// exactly, that is the plain average of pairs: pixel 0 of 2 from 4 lies at 0.5 * 4 / 2 - 0.5 =
// 0.5, midway between old pixels 0 and 1.
Image Image::Stretched(int width, int height) const {
    Image stretched(width, height);
    const auto sample = [&](int x, int y) {
        return Premultiplied(At(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1)));
    };
    for (int y = 0; y < height; ++y) {
        const float v = (y + 0.5f) * m_Height / height - 0.5f;
        const int top = int(std::floor(v));
        const float down = v - top;
        for (int x = 0; x < width; ++x) {
            const float u = (x + 0.5f) * m_Width / width - 0.5f;
            // Rounds down, also below zero. Stretching 2 to 4, the first pixel lies at -0.25, so
            // left is -1 and across 0.75; both samples are then clamped to pixel 0, which keeps
            // the edge as it was.
            const int left = int(std::floor(u));
            const float across = u - left;
            std::array<float, 4> mixed{};
            const std::array<float, 4> corners[] = {sample(left, top), sample(left + 1, top),
                                                    sample(left, top + 1), sample(left + 1, top + 1)};
            const float weights[] = {(1 - across) * (1 - down), across * (1 - down), (1 - across) * down,
                                     across * down};
            for (int i = 0; i < 4; ++i)
                for (int c = 0; c < 4; ++c)
                    mixed[c] += corners[i][c] * weights[i];
            const float alpha = mixed[3] / 255;
            // Back to straight colour; where the mix is fully clear there is nothing to divide by
            // and the colour becomes 0.
            const auto straight = [&](float value) { return Level(alpha > 0 ? value / alpha : 0); };
            stretched.At(x, y) = {straight(mixed[0]), straight(mixed[1]), straight(mixed[2]),
                                  Level(mixed[3])};
        }
    }
    return stretched;
}

// Rounds to 5, 6 and 5 bits by Floyd-Steinberg dithering: what rounding takes from a pixel is
// passed to neighbours not yet visited, so that smooth ramps do not fall into bands. The result is
// opaque whatever the alpha was.
Image Image::InSixteenBits() const {
    Image rounded(m_Width, m_Height);
    // The error still owed to this row and the next, three channels a pixel.
    std::vector<float> owed(size_t(m_Width) * 3), next(owed.size());
    constexpr int kBits[] = {5, 6, 5};
    for (int y = 0; y < m_Height; ++y) {
        // After the swap this buffer still holds the debts of the row just finished.
        std::ranges::fill(next, 0.0f);
        for (int x = 0; x < m_Width; ++x) {
            const Pixel& pixel = At(x, y);
            const std::uint8_t channels[] = {pixel.R, pixel.G, pixel.B};
            std::uint8_t kept[3];
            for (int c = 0; c < 3; ++c) {
                const int bits = kBits[c], top = (1 << bits) - 1;
                const float wanted = channels[c] + owed[size_t(x) * 3 + c];
                // With the debt added the wanted level can lie below 0 or above 255, so the step
                // is clamped.
                const int step = std::clamp(int(std::lround(wanted * top / 255)), 0, top);
                // Widens the step to eight bits by repeating its top bits, so that 31 becomes 248
                // + 7 = 255 and white stays white. A wanted 100 in five bits gives step 12 and
                // level 96 + 3 = 99, leaving an error of 1 to share out.
                kept[c] = std::uint8_t(step << (8 - bits) | step >> (2 * bits - 8));
                const float error = wanted - kept[c];
                // The shares are 7/16 to the right and 3/16, 5/16 and 1/16 to the three pixels
                // below. A share that would fall outside the picture is dropped.
                if (x + 1 < m_Width)
                    owed[size_t(x + 1) * 3 + c] += error * 7 / 16;
                if (x > 0)
                    next[size_t(x - 1) * 3 + c] += error * 3 / 16;
                next[size_t(x) * 3 + c] += error * 5 / 16;
                if (x + 1 < m_Width)
                    next[size_t(x + 1) * 3 + c] += error / 16;
            }
            rounded.At(x, y) = {kept[0], kept[1], kept[2], 255};
        }
        std::swap(owed, next);
    }
    return rounded;
}

void Image::SavePng(const fs::path& file, bool withAlpha) const {
    fs::create_directories(file.parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = m_Width;
    png.height = m_Height;
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    std::vector<std::uint8_t> colours;
    if (!withAlpha) {
        colours.reserve(m_Pixels.size() * 3);
        for (const Pixel& pixel : m_Pixels)
            colours.insert(colours.end(), {pixel.R, pixel.G, pixel.B});
    }
    // With alpha the pixels are handed over as they lie in memory, so Pixel must stay four bytes
    // in the order R, G, B, A. The stride of 0 below tells libpng that rows follow without gaps.
    const void* rows = withAlpha ? static_cast<const void*>(m_Pixels.data()) : colours.data();
    if (!png_image_write_to_file(&png, file.c_str(), 0, rows, 0, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
}

Difference Compare(const Image& a, const Image& b) {
    // The loops below read both pictures by the first one's size.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        throw std::logic_error("pictures of different sizes cannot be compared");
    Difference difference;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // Compared premultiplied, so that colours hidden under clear pixels, such as those
            // Bleed fills in, do not count.
            const auto first = Premultiplied(a.At(x, y)), second = Premultiplied(b.At(x, y));
            for (int c = 0; c < 4; ++c)
                difference.Largest =
                    std::max(difference.Largest, int(std::lround(std::abs(first[c] - second[c]))));
        }
    }
    // Blurring tells scattered noise from a real change of tone. A single pixel that is off by 90
    // inside an otherwise equal picture gives 90 for Largest but 90 / 9 = 10 here.
    const std::vector<float> first = Blurred(a), second = Blurred(b);
    for (size_t i = 0; i < first.size(); ++i)
        difference.LargestBlurred =
            std::max(difference.LargestBlurred, int(std::lround(std::abs(first[i] - second[i]))));
    return difference;
}

} // namespace plumette::pack
