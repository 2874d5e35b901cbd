#pragma once

#include "engine/canvas/Element.h"

namespace plumette::canvas {

/// Base of the masks. What lies outside a mask's rectangle takes no touches.
class Mask : public Element {};

/// Cuts off the objects under it at the edges of its rectangle, which should not be turned.
class ClipMask : public Mask {};

/// Cuts the objects under it to the shape of its own graphic.
class StencilMask : public Mask {
public:
    static void Describe(Fields<StencilMask>& fields) {
        fields.Add("showsGraphic", &StencilMask::ShowsGraphic);
    }

    bool ShowsGraphic = true;
};

} // namespace plumette::canvas
