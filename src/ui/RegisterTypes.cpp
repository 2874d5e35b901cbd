/*
 * Adds the UI classes to the type registry and hooks the UI's launch function in ahead of the
 * first scene.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/buttons/ButtonEffects.h"
#include "ui/buttons/LookEffects.h"
#include "ui/config/VeltoUIConfiguration.h"
#include "ui/dialogs/DialogPromptView.h"
#include "ui/elements/VUISlider.h"
#include "ui/layouts/LayoutFinalizer.h"
#include "ui/layouts/SplitLayoutGroup.h"
#include "ui/layouts/VUIExpandable.h"
#include "ui/navigation/TelevisionNavigation.h"
#include "ui/styles/Stylers.h"
#include "ui/text/VUITextContent.h"
#include "ui/toggles/VUIToggleButton.h"
#include "ui/toggles/VUIToggleSwitch.h"
#include "ui/utilities/CanvasElementEvents.h"
#include "ui/utilities/GraphicHelpers.h"
#include "ui/utilities/Scalers.h"

namespace plumette {

// The Add calls all go to the same registry and differ only in the classes that they list, grouped
// by subject: buttons, toggles, styles and so on. A new UI class joins the list that fits it, and
// its header joins the includes, because its name must be known here.
void RegisterUiTypes(TypeRegistry& types) {
    // VUIButtonEffect itself is not listed: the effects bring in its fields through Inherit in
    // their Describe functions.
    types.Add<VUIButton, FlowButtonEffect, SoundButtonEffect, TelemetryButtonEffect, PressedButtonEffect,
              PressedImageButtonEffect, ShakeButtonEffect>();
    types.Add<VUIToggle, VUIToggleButton, VUIToggleSwitch, VUIToggleGroup, VUISlider, VUISliderHandle>();
    types.Add<VUIStyleResource, VUIStyle, ButtonStyler, GraphicColorStyler, TextFieldStyler>();
    types.Add<VUICanvas, VUIEventSystem, VUITouchBlocker, VeltoUICanvasSetup>();
    types.Add<VUIImage, VUIGrayscaleImage, VUIBackground, VeltoGamesImage, VUIText, VUITextContent>();
    types.Add<VUIMask, VUIRectMask2D, VUIScrollRect, VUILayoutElement, LayoutFinalizer, SplitLayoutGroup,
              VUIExpandableLayoutElement, VUIExpandableSection, VUIExpandableSectionOverlay>();
    types.Add<NavigationGroup, VUIAutoScroller, InitializeFirstSelected>();
    types.Add<AppleTVHighlightedColor, AppleTVScrollBar, AutoSelectScrollBar, ScrollInputModifier>();
    types.Add<CanvasElementEvents, GraphicFader, SpriteSwapper, GridLayoutGroupScaler,
              OrientationSpecificScaler, SafeAreaPadding, VUIImagePool, VUITextPool>();
    types.Add<VUIView, DialogPromptView, DialogNavigationLayout>();

    // Passes the function without calling it, and comes last, so the types above are already added
    // whenever this hook runs it.
    Scenes::BeforeFirstScene(&VUIInitializer::OnApplicationLaunch);
}

} // namespace plumette
