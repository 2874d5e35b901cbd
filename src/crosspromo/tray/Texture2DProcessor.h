#pragma once

// Resamplers for the pictures that the tray shows.

#include "engine/render/Texture.h"

#include <memory>

namespace plumette {

/// Makes a picture of another size from a texture's pixels.
class ITexture2DProcessor {
public:
    virtual ~ITexture2DProcessor() = default;
    /// A new texture of `width` by `height` pixels; none for a side below 1 or an empty source.
    virtual std::shared_ptr<Texture> Process(const Texture& source, int width, int height) const = 0;
};

/// Resamples with a cubic curve through the sixteen pixels around each point, which keeps edges sharper than
/// a blend of the four nearest. Colours are weighed by their alpha, so clear pixels leave no fringe.
class BicubicTexture2DProcessor : public ITexture2DProcessor {
public:
    std::shared_ptr<Texture> Process(const Texture& source, int width, int height) const override;
    static Image Resample(const Image& source, int width, int height);
};

} // namespace plumette
