/*
 * Hands the component classes of the game scene to the type registry, grouped by their use. It is
 * one function without state of its own: the includes bring in the class definitions, and the
 * calls pass the classes on as template arguments.
 */
#include "engine/scene/TypeRegistry.h"
#include "game/scene/PostSplashVideoScreen.h"
#include "game/scene/buttons/CustomUISlider.h"
#include "game/scene/buttons/HomeButton.h"
#include "game/scene/buttons/IconButtons.h"
#include "game/scene/buttons/SpareComponents.h"
#include "game/scene/cameras/CameraComponents.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/cameras/CameraManagerInitializer.h"
#include "game/scene/cameras/GrabPass.h"
#include "game/scene/debug/DebugSubMenus.h"
#include "game/scene/debug/DebugTools.h"
#include "game/scene/debug/DeveloperDiagnostics.h"
#include "game/scene/effects/Confetti.h"
#include "game/scene/effects/Outline.h"
#include "game/scene/effects/PayoffFlash.h"
#include "game/scene/effects/Pulses.h"
#include "game/scene/effects/SceneBlur.h"
#include "game/scene/effects/ShaderTextureAnimation.h"
#include "game/scene/effects/TextOutline.h"
#include "game/scene/hints/HintAnimation.h"
#include "game/scene/hints/MovingHints.h"
#include "game/scene/layout/Frames.h"
#include "game/scene/layout/RepositionToResizeCam.h"
#include "game/scene/layout/ScreenScalers.h"
#include "game/scene/motion/Bloop.h"
#include "game/scene/motion/ContainInPolygon.h"
#include "game/scene/motion/Hover.h"
#include "game/scene/motion/TransitionController.h"
#include "game/scene/motion/Turning.h"

namespace plumette {

// A new component needs its header above and its name in one of the lists. A misspelt name or a
// forgotten header stops the build rather than showing up at run time.
void RegisterGameSceneTypes(TypeRegistry& types) {
    types.Add<PostSplashVideoScreen>();
    // These classes live in several namespaces inside plumette, so some need a qualifier and
    // others do not.
    types.Add<Debugging::DebugMenuButton, Debugging::DebugMenuView, Debugging::DebugSubMenu,
              Debugging::DebugMenuConfirmationPopup, DebugMenu::SaveNailsDebugMenu, Gallery::GalleryDebugging,
              InternalDeviceText, VNCloudStorageDebugButtons, TelemetryConsole,
              ToggleTelemetryConsoleButton>();
    types.Add<Debugging::DebugFreeStyle, Debugging::DebugFtux, Debugging::DebugProgression>();
    types.Add<TextureMemoryProfiler, GrayscaleContrast::GrayscaleContrastEffect>();

    // Buttons
    types.Add<IconUIButton, PlumetteHomeButton, SelectableIconUIButton, HighlightableButton>();
    // CancelButton derives from HomeButton and is still listed by itself. It declares no Describe
    // of its own, so it shares the fields that HomeButton describes.
    types.Add<HomeButton, CancelButton, CustomUISlider>();
    types.Add<IncreasePolygonCollider, HistoryElement>();

    // Cameras
    types.Add<CameraAspect, SceneCameraSetup, CameraManagerSettings, CameraManagerInitializer>();
    types.Add<ManagedCamera, CameraSetup, GrabPass, GrabPassRenderer>();

    // Effects
    types.Add<Outline, SpriteOutline, TextOutline, SceneBlur, ShaderTextureAnimation>();
    // PulseObject is also added while the game runs, by the tray entries that a club design asks
    // for.
    types.Add<PulseObject, PulseAlpha, PayoffFlash, Confetti, ConfettiMaker>();

    // Hints
    types.Add<HintAnimation, ZQVHint, ZQVCircularHint, ZQVFigureEightHint, ZQVDragHint>();

    // Motion
    types.Add<Bloop, Hover, ContainInPolygon, TransitionController>();
    types.Add<OrbitAround, AlignToMovement, ObjectRotator, RotateUpdate>();

    // Layout
    types.Add<AspectRatioTransformer, BinaryAspectRatioTransformer, RepositionToResizeCam>();
    types.Add<AlignToRenderer, AlignRendererToTransform, CenterAndScale, UniformSpacing>();
    types.Add<NineSliceScaler, ScalableBox>();
    types.Add<ScaleByDeviceScreenSize, ScaleToResolution, ScaleToRatio, TransformToScreenRatio,
              ScaleToDevice>();
}

} // namespace plumette
