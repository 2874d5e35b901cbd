#pragma once

#include "pack/Image.h"

#include <array>
#include <memory>

typedef struct _cairo cairo_t;
typedef struct _RsvgHandle RsvgHandle;

namespace plumette::pack {

/// A source picture and what the attributes of its root element say about it, in its own units.
class Svg {
public:
    explicit Svg(const std::string& text);

    /// Whether the picture is data (a ramp or a mask), judged without parsing it.
    static bool IsExact(std::string_view text);

    int PixelWidth() const;
    int PixelHeight() const;

    /// Draws the picture stretched over a rectangle.
    void Draw(cairo_t* context, double left, double top, double width, double height) const;
    /// At `scale` pixels a unit, a side rounded up to whole pixels.
    Image Rasterise(double scale) const;

    std::array<double, 2> Size{};
    std::array<double, 2> Pivot{};
    std::array<double, 4> Border{};

private:
    std::shared_ptr<RsvgHandle> m_Handle;
};

} // namespace plumette::pack
