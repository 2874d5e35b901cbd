/*
 * Registers the canvas components under the short names used in data.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {
namespace {

/// Screens name these types on most lines, so data leaves their namespace out.
template <class... Types>
void AddUnqualified(TypeRegistry& types) {
    (types.AddAs<Types>(TypeName<Types>().substr(std::string_view("canvas::").size())), ...);
}

} // namespace

void RegisterCanvasTypes(TypeRegistry& types) {
    using namespace canvas;
    // Named by hand, because the helper would call it "AnchoredRect".
    types.AddAs<AnchoredRect>("Rect");
    // The helper cuts the eight characters of "canvas::" off the front without checking them, so
    // "canvas::Label" becomes "Label". A type from another namespace would get a mangled name and
    // must not be listed here.
    AddUnqualified<Canvas, CanvasGroup, Picture, Label, ClipMask, StencilMask>(types);
    AddUnqualified<LayoutElement, SizeFitter, AspectFitter, Row, Column, Grid>(types);
    AddUnqualified<EventSystem, Selectable, Button, Toggle, ToggleGroup, Slider, ScrollView>(types);
}

} // namespace plumette
