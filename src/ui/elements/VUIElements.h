#pragma once

// The parts of the canvas toolkit that the UI framework uses as they are.

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "ui/utilities/UiUtilities.h"

namespace plumette {

class VUIMask : public canvas::StencilMask, public IVUIElement {};
class VUIRectMask2D : public canvas::ClipMask, public IVUIElement {};
class VUIScrollRect : public canvas::ScrollView, public IVUIElement {};
class VUILayoutElement : public canvas::LayoutElement, public IVUIElement {};

} // namespace plumette
