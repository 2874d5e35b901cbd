/*
 * Makes the widget components known to the engine's type registry in one call. A new widget
 * component of this folder belongs in the matching group here.
 */
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/ActionUIButton.h"
#include "ui/widgets/CanvasHelpers.h"
#include "ui/widgets/DialogView.h"
#include "ui/widgets/ToggleInternet.h"
#include "ui/widgets/UIButtonEffects.h"
#include "ui/widgets/UIDirectionalButton.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggleButton.h"
#include "ui/widgets/masks/UIShineEffect.h"
#include "ui/widgets/masks/WorldSpaceMask.h"
#include "ui/widgets/text/BoundedText.h"
#include "ui/widgets/text/TextArea.h"
#include "ui/widgets/text/UnderlineText.h"

namespace plumette {

// The UIButtonEffect bases of both namespaces are left out; only the effects derived from them are
// added.
void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<UIButton, ActionUIButton, UIDirectionalButton, UIToggleButton, ToggleButtonGroup, UISlider>();
    types.Add<UIButtonScaleEffect, UIButtonScaleSmoothEffect>();
    // The qualifier matters: the plain name UIButtonScaleEffect means the observer-based class of
    // the line above, a different type.
    types.Add<effects::UIButtonScaleEffect, effects::UIButtonScaleAndOffsetEffect>();
    types.Add<UIPanel, DialogView, ToggleInternet>();
    types.Add<BoundedText, BoundedTextShadow, TextArea, UnderlineText>();
    types.Add<WorldSpaceMask, UIShineEffect>();
    types.Add<UIImageAlpha, UIResizeScrollRect, UnderlineResizer>();
}

} // namespace plumette
