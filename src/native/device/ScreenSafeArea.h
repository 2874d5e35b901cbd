#pragma once

#include "base/Math.h"

/// The part of the screen that no notch or rounded corner hides, in pixels or, normalised, as fractions of
/// the screen.
namespace plumette::ScreenSafeArea {

Rect GetSafeArea();

/// Left and bottom.
IVec2 Insets();
IVec2 Size();
Vec2 NormalizedInsets();
Vec2 NormalizedSize();

/// For each axis the larger of its two insets, so that a layout stays centred.
IVec2 SymmetricInsets();
Vec2 NormalizedSymmetricInsets();
Vec2 NormalizedSymmetricSize();

} // namespace plumette::ScreenSafeArea
