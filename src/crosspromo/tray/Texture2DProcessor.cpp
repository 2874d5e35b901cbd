/*
 * Resizes a picture by working backwards: for each target pixel it finds the matching point in the
 * source and blends the four by four pixels around it. Samples are multiplied by their alpha when
 * read, summed with the kernel's weights, and divided by the summed alpha when written.
 */
#include "crosspromo/tray/Texture2DProcessor.h"

#include <array>
#include <cmath>

namespace plumette {
namespace {

using Premultiplied = std::array<float, 4>;

/// The cubic convolution kernel with a = -0.5, which reproduces a straight ramp exactly.
float Weight(float distance) {
    // At distance 0 the weight is 1, at 0.5 it is 0.5625, at 1 it is 0 and at 1.5 it is -0.0625.
    // For a point midway between pixels the four weights add up to 1, so the sum needs no division
    // by a total.
    constexpr float a = -0.5f;
    const float x = std::abs(distance);
    if (x <= 1)
        return ((a + 2) * x - (a + 3)) * x * x + 1;
    if (x < 2)
        return ((a * x - 5 * a) * x + 8 * a) * x - 4 * a;
    return 0;
}

Premultiplied Read(const Image& image, int x, int y) {
    // Coordinates beyond the border repeat the edge pixel, so the caller may ask for column -1.
    const Color32 pixel = image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
    const float alpha = pixel.a / 255.0f;
    return {pixel.r / 255.0f * alpha, pixel.g / 255.0f * alpha, pixel.b / 255.0f * alpha, alpha};
}

Color32 Write(const Premultiplied& value) {
    // Negative weights can push the sum below 0 or above 1. Returning early at 0 also avoids
    // dividing by zero.
    const float alpha = Clamp01(value[3]);
    if (alpha <= 0)
        return Color32(0, 0, 0, 0);
    return Color(value[0] / alpha, value[1] / alpha, value[2] / alpha, alpha);
}

} // namespace

std::shared_ptr<Texture> BicubicTexture2DProcessor::Process(const Texture& source, int width,
                                                            int height) const {
    const Image& pixels = source.Pixels();
    if (width < 1 || height < 1 || pixels.IsEmpty())
        return nullptr;
    return Texture::Create(Resample(pixels, width, height));
}

// Process checks sizes and source first. A direct caller must pass sides of at least 1 and a
// source with pixels, because Read clamps to Width() - 1.
Image BicubicTexture2DProcessor::Resample(const Image& source, int width, int height) {
    Image result(width, height);
    // Pixel centres map onto pixel centres.
    const float stepX = static_cast<float>(source.Width()) / static_cast<float>(width);
    const float stepY = static_cast<float>(source.Height()) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Shrinking 4 pixels to 2 gives a step of 2, so target 0 lands on 0.5 * 2 - 0.5 = 0.5,
        // midway between source pixels 0 and 1.
        const float sourceY = (static_cast<float>(y) + 0.5f) * stepY - 0.5f;
        const int baseY = static_cast<int>(std::floor(sourceY));
        for (int x = 0; x < width; ++x) {
            const float sourceX = (static_cast<float>(x) + 0.5f) * stepX - 0.5f;
            // Rounds down, not towards zero: enlarging 2 pixels to 4 puts target 0 at -0.25, whose
            // base must be -1 for the four columns to surround the point.
            const int baseX = static_cast<int>(std::floor(sourceX));
            Premultiplied sum{};
            for (int j = -1; j <= 2; ++j) {
                const float weightY = Weight(sourceY - static_cast<float>(baseY + j));
                for (int i = -1; i <= 2; ++i) {
                    const float weight = weightY * Weight(sourceX - static_cast<float>(baseX + i));
                    const Premultiplied sample = Read(source, baseX + i, baseY + j);
                    for (std::size_t channel = 0; channel < sum.size(); ++channel)
                        sum[channel] += weight * sample[channel];
                }
            }
            result.At(x, y) = Write(sum);
        }
    }
    return result;
}

} // namespace plumette
